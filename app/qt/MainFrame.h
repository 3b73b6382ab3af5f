#pragma once

#include <QMainWindow>
#include <memory>

#include "app/qt/SoundOut.h"

class CMenuBuilder;
class CPebrixView;
class CQtHost;
class CViewWidget;
class QAction;

// The main window: a fixed-size frame with the menu bar of the menu table, the
// accelerators, the program's icon and the game view as its only content.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // `sound` receives every sound; by default the desktop's audio output.
    explicit CMainFrame(std::unique_ptr<CSoundOut> sound = nullptr, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CPebrixView& View() { return *m_view; }
    CViewWidget& ViewWidget() { return *m_viewWidget; }
    CQtHost& Host() { return *m_host; }
    // The menu action of a command id; null when the menu has none.
    QAction* MenuAction(int id) const;

    // A command from the menu or an accelerator: the view first, then the
    // application's own (About, Exit).
    void OnCommand(int id);
    void OnTimer(int id);
    // The view at its size under the menu bar; the window goes where the player left
    // it (when that still lies on a screen), else to the middle of its screen.
    void FitMainWindow();
    // The view at zoom `zoom` (0: automatic), the window refitted around it.
    void SetZoom(int zoom);
    // Whether the window at zoom `zoom` fits its screen's area for windows (the Size
    // menu greys out the sizes that do not).
    bool ZoomFits(int zoom) const;

protected:
    // A request to maximise (from the window manager, a key or a program) is undone.
    void changeEvent(QEvent* event) override;
    // The window's place is kept for the next start.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildAccelerators();
    void UpdateAction(int id, QAction& action);

    std::unique_ptr<CSoundOut> m_sound;
    CViewWidget* m_viewWidget;
    CQtHost* m_host;
    std::unique_ptr<CPebrixView> m_view;
    std::unique_ptr<CMenuBuilder> m_menus;
    bool m_closed = false;  // the view was told the program ends
};

// The program's icon in every size that is embedded.
QIcon LoadAppIcon();
