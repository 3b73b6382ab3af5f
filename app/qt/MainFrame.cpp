#include "app/qt/MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app/WindowPlace.h"
#include "app/qt/AudioSinkOut.h"
#include "app/qt/KeyMap.h"
#include "app/qt/MenuBuilder.h"
#include "app/qt/QtHost.h"
#include "app/qt/ViewWidget.h"
#include "res/Resources.h"

namespace {

CDesktopArea AreaOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

QIcon LoadAppIcon() {
    QIcon icon;
    static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    for (const int size : kSizes) {
        for (const std::string& name :
             {"pebrix-" + std::to_string(size),
              std::to_string(IDR_MAINFRAME) + "_" + std::to_string(size)}) {
            const ResourceBytes bytes = FindResource(name.c_str(), "ICON");
            QPixmap pixmap;
            if (!bytes.empty() &&
                pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size()))) {
                icon.addPixmap(pixmap);
                break;
            }
        }
    }
    return icon;
}

CMainFrame::CMainFrame(std::unique_ptr<CSoundOut> sound, QWidget* parent)
    : QMainWindow(parent), m_sound(std::move(sound)) {
    if (!m_sound) {
        m_sound = std::make_unique<CAudioSinkOut>();
    }
    // A caption, a system menu, a minimise and a close button: no maximise button and
    // no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    const std::string_view title = LoadString(IDS_APP_TITLE);
    setWindowTitle(title.empty()
                       ? QStringLiteral("Pebrix")
                       : QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    const QIcon icon = LoadAppIcon();
    if (!icon.isNull()) {
        setWindowIcon(icon);
    }

    // The client area has a sunken edge of 2 pixels around the view.
    auto* edge = new QFrame(this);
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* edgeLayout = new QVBoxLayout(edge);
    edgeLayout->setContentsMargins(0, 0, 0, 0);
    m_viewWidget = new CViewWidget(edge);
    edgeLayout->addWidget(m_viewWidget);
    setCentralWidget(edge);
    m_host = new CQtHost(*this, *m_viewWidget, *m_sound);
    m_view = std::make_unique<CPebrixView>(*m_host);
    m_viewWidget->SetView(m_view.get());
    // Keys go to the board from the start, without a click to give it the focus.
    m_viewWidget->setFocus();

    m_menus = std::make_unique<CMenuBuilder>(
        [this](int id) { OnCommand(id); },
        [this](int id, QAction& action) { UpdateAction(id, action); });
    m_menus->Build(*menuBar(), MainMenu());
    BuildAccelerators();

    // The player cannot change the window's size: it follows the view (600z x 401z for
    // zoom z) and its edge under the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

CMainFrame::~CMainFrame() {
    // The view goes first (it stops its timer through the host); the widgets, the
    // host among them, go with the window.
    m_viewWidget->SetView(nullptr);
    m_view.reset();
}

void CMainFrame::BuildAccelerators() {
    // F10 opens the menu bar's first menu, as on other desktops.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        if (!menuBar()->actions().isEmpty()) {
            menuBar()->setActiveAction(menuBar()->actions().first());
        }
    });
    for (const CAccelerator& accel : Accelerators()) {
        auto* shortcut = new QShortcut(ToKeySequence(accel), this);
        shortcut->setContext(Qt::WindowShortcut);
        const int id = accel.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] { OnCommand(id); });
        // The same keys on a menu item, while the menu bar has the keyboard.
        connect(shortcut, &QShortcut::activatedAmbiguously, this, [this, id] { OnCommand(id); });
    }
}

QAction* CMainFrame::MenuAction(int id) const {
    return m_menus->Action(id);
}

void CMainFrame::UpdateAction(int id, QAction& action) {
    CCmdUI ui;
    if (!RouteUpdateCommand(*m_view, id, ui)) {
        action.setCheckable(false);
        return;
    }
    action.setCheckable(true);
    if (ui.checkSet) {
        action.setChecked(ui.checked);
    }
    action.setEnabled(ui.enabled);
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    constexpr Qt::WindowStates kLarge = Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((windowState() & kLarge) != 0) {
        setWindowState(windowState() & ~kLarge);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        KeepWindowPlace({pos().x(), pos().y()});
        if (m_view && !m_closed) {
            m_closed = true;
            m_view->OnClose();
        }
    }
}

void CMainFrame::OnCommand(int id) {
    RouteCommand(*m_view, *m_host, id);
}

void CMainFrame::OnTimer(int id) {
    if (m_view) {
        m_view->OnTimer(id);
    }
}

bool CMainFrame::ZoomFits(int zoom) const {
    const QScreen* target = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (target == nullptr) {
        return true;
    }
    // The window around the view at that zoom: what the window adds to the view (menu
    // bar, edge and, once shown, the window manager's border) stays the same.
    const int z = frame_geometry::EffectiveZoom(zoom);
    const QSize border = frameGeometry().size() - size();
    const QSize around = border + layout()->minimumSize() - m_viewWidget->minimumSize();
    const QSize window =
        around + QSize(frame_geometry::kFrameWidth * z, frame_geometry::kClientHeight * z);
    const QSize available = target->availableGeometry().size();
    return window.width() <= available.width() && window.height() <= available.height();
}

void CMainFrame::SetZoom(int zoom) {
    m_viewWidget->SetZoom(zoom);
    // The layouts take the view's new size at once, and the window fits around it.
    centralWidget()->layout()->activate();
    layout()->activate();
    adjustSize();
}

void CMainFrame::FitMainWindow() {
    // The layout keeps the window at its natural size: the menu bar over the view.
    adjustSize();
    const QScreen* target = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (target == nullptr) {
        return;
    }
    std::vector<CDesktopArea> screens;
    for (const QScreen* each : QGuiApplication::screens()) {
        screens.push_back(AreaOf(each->availableGeometry()));
    }
    const QSize outer = frameGeometry().size();
    const CWindowPlace place = ChooseWindowPlace(ReadWindowPlace(), outer.width(), outer.height(),
                                                 AreaOf(target->availableGeometry()), screens);
    move(place.x, place.y);
}
