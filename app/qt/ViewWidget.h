#pragma once

#include <QWidget>

#include "model/FrameGeometry.h"
#include "render/Surface.h"

class CPebrixView;

// The game view's window: a client area of 600z x 401z logical pixels for zoom z, which
// shows the window context's surface. The surface holds the frame at scale
// s = ceil(z x device pixel ratio), at most 3: it is shown pixel for pixel when s is
// exactly z x the ratio, otherwise scaled smoothly to the device's pixels. A copy into
// the surface reaches the screen at once; a paint after an invalidation or an exposure
// lets the view draw the whole frame. It takes the keyboard
// focus, so the board's keys reach the view.
class CViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit CViewWidget(QWidget* parent = nullptr);

    // The view that receives paints and clicks; null before it exists and after it
    // has gone.
    void SetView(CPebrixView* view) { m_view = view; }
    CPebrixView* View() const { return m_view; }
    CWindowDC& WindowDC() { return m_windowDC; }
    // The next paint calls the view's OnDraw.
    void InvalidateView();
    bool IsInvalidated() const { return m_invalidated; }

    // Zoom 0 (automatic: 1), 1, 2 or 3; any other value counts as automatic. Sets the
    // widget's fixed size and the surface's scale and invalidates the view.
    void SetZoom(int zoom);
    int Zoom() const { return m_zoom; }
    // The zoom the size follows: 1..3.
    int EffectiveZoom() const;
    // Takes the scale that suits the zoom and the screen the widget is on now; when it
    // changed, the surface is made anew and the view invalidated.
    void FitScale();
    // The pixel of a surface at `scale` that logical position `at` of a view at `zoom`
    // falls in: floor(at x scale / zoom), never rounded.
    static QPoint ToSurface(QPointF at, int scale, int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click arrives here and is not a click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The board's keys go to the view; the accelerators never arrive here, except while
    // the computer plays, when any key stops it.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Assistive technology follows the keyboard: back on the board, it hears the cell
    // that has the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab take a screen reader to Points and Best and back to the board.
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    void ShowChanged(const CRect& rect);
    // Tells assistive technology, once the events under way are done, that the view has
    // the focus, if it still has it and no menu is open.
    void TellFocusSoon();

    CPebrixView* m_view = nullptr;
    CWindowDC m_windowDC;
    int m_zoom = 0;
    double m_ratio = 0;         // the device pixel ratio the scale was chosen for
    bool m_invalidated = true;  // the first paint starts the game
    bool m_inPaint = false;
    bool m_showingChange = false;  // a repaint of what the view drew just now
};
