#pragma once

#include <QWidget>

#include "model/FrameGeometry.h"
#include "render/Surface.h"

class CPebrixView;

// The game view's window: a client area of exactly 600 x 401 pixels that shows the
// window context's surface. A copy into the surface reaches the screen at once; a
// paint after an invalidation lets the view draw the whole frame. It takes the keyboard
// focus, so the board's keys reach the view.
class CViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit CViewWidget(QWidget* parent = nullptr);

    // The view that receives paints and clicks; null before it exists and after it
    // has gone.
    void SetView(CPebrixView* view) { m_view = view; }
    CWindowDC& WindowDC() { return m_windowDC; }
    // The next paint calls the view's OnDraw.
    void InvalidateView();
    bool IsInvalidated() const { return m_invalidated; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click arrives here and is not a click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The board's keys go to the view; the accelerators never arrive here.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowChanged(const CRect& rect);

    CPebrixView* m_view = nullptr;
    CWindowDC m_windowDC;
    bool m_invalidated = true;  // the first paint starts the game
    bool m_inPaint = false;
};
