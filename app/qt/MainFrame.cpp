#include "app/qt/MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>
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

namespace {

// The program's icon in the sizes embedded, each decoded from its PNG only when the
// toolkit asks for a picture and not kept: a desktop asks once, when the window is
// shown, and the pictures of every size would otherwise stay in memory twice (the
// application's icon and the window's).
class CEmbeddedIconEngine : public QIconEngine {
public:
    using Sizes = std::vector<std::pair<int, ResourceBytes>>;  // by size, smallest first
    explicit CEmbeddedIconEngine(Sizes sizes) : m_sizes(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        (void)mode;
        (void)state;
        // The pictures are square.
        const int side = std::min({Nearest(size).first, size.width(), size.height()});
        return {side, side};
    }
    // The smallest embedded size that is at least `size` (else the largest), reduced to
    // fit `size` when it is larger.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        (void)mode;
        (void)state;
        const ResourceBytes bytes = Nearest(size).second;
        QPixmap picture;
        if (!picture.loadFromData(bytes.data(), static_cast<uint>(bytes.size()))) {
            return {};
        }
        if (picture.width() > size.width() || picture.height() > size.height()) {
            return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return picture;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        (void)mode;
        (void)state;
        QList<QSize> sizes;
        for (const auto& entry : m_sizes) {
            sizes.append(QSize(entry.first, entry.first));
        }
        return sizes;
    }
    bool isNull() override { return m_sizes.empty(); }
    QIconEngine* clone() const override { return new CEmbeddedIconEngine(*this); }

private:
    const std::pair<int, ResourceBytes>& Nearest(const QSize& size) const {
        for (const auto& entry : m_sizes) {
            if (entry.first >= size.width() && entry.first >= size.height()) {
                return entry;
            }
        }
        return m_sizes.back();
    }

    Sizes m_sizes;
};

}  // namespace

QIcon LoadAppIcon() {
    static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    CEmbeddedIconEngine::Sizes sizes;
    for (const int size : kSizes) {
        for (const std::string& name :
             {"pebrix-" + std::to_string(size),
              std::to_string(IDR_MAINFRAME) + "_" + std::to_string(size)}) {
            const ResourceBytes bytes = FindResource(name.c_str(), "ICON");
            if (!bytes.empty()) {
                sizes.emplace_back(size, bytes);
                break;
            }
        }
    }
    if (sizes.empty()) {
        return {};
    }
    return QIcon(new CEmbeddedIconEngine(std::move(sizes)));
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
