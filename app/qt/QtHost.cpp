/*
 * Turns the application's requests into Qt calls on the frame, the view widget and the sound
 * output, which it holds by reference and does not own. Timer ticks take the opposite way, from a
 * QTimer kept here by id through the frame's OnTimer.
 */
#include "app/qt/QtHost.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "app/Dialog.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app/Translate.h"
#include "app/qt/BoardAccessible.h"
#include "app/qt/DialogWindow.h"
#include "app/qt/HelpWindow.h"
#include "app/qt/MainFrame.h"
#include "app/qt/SoundOut.h"
#include "app/qt/Translation.h"
#include "app/qt/ViewWidget.h"

CQtHost::CQtHost(CMainFrame& frame, CViewWidget& viewWidget, CSoundOut& sound)
    : QObject(&frame), m_frame(frame), m_viewWidget(viewWidget), m_sound(sound) {}

CQtHost::~CQtHost() {
    // The timers are children of this object, and the QObject destructor deletes them after
    // m_timers is gone; until then they must not tick.
    for (auto& [id, timer] : m_timers) {
        timer->stop();
    }
}

CDC& CQtHost::GetWindowDC() {
    return m_viewWidget.WindowDC();
}

void CQtHost::Invalidate() {
    m_viewWidget.InvalidateView();
}

void CQtHost::SetCaption(const std::string& text) {
    m_frame.setWindowTitle(QString::fromStdString(text));
}

void CQtHost::SetTimer(int id, int periodMs) {
    // A new id gets a null entry here, filled through the reference. A known id keeps its timer
    // and its one connection, and start replaces the period: 100 ms and then 50 ms for the same id
    // leave one timer at 50 ms.
    QTimer*& timer = m_timers[id];
    if (timer == nullptr) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { m_frame.OnTimer(id); });
    }
    timer->start(periodMs);
}

void CQtHost::KillTimer(int id) {
    const auto found = m_timers.find(id);
    if (found != m_timers.end()) {
        // The stopped timer stays in the map for the next SetTimer; an unknown id is ignored.
        found->second->stop();
    }
}

bool CQtHost::IsTimerActive(int id) const {
    const auto found = m_timers.find(id);
    return found != m_timers.end() && found->second->isActive();
}

int CQtHost::TimerPeriod(int id) const {
    // A stopped QTimer still remembers its interval, so activity is tested first; that also proves
    // that at() finds the id.
    return IsTimerActive(id) ? m_timers.at(id)->interval() : 0;
}

void CQtHost::FitMainWindow() {
    m_frame.FitMainWindow();
}

void CQtHost::SetZoom(int zoom) {
    m_frame.SetZoom(zoom);
}

bool CQtHost::ZoomFits(int zoom) {
    return m_frame.ZoomFits(zoom);
}

int CQtHost::DoModal(CDialog& dialog) {
    CDialogWindow window(dialog, m_frame.windowIcon(), &m_frame);
    // A nested event loop: the view's timer goes on ticking under the dialog.
    window.exec();
    // The result comes from the caller's dialog object, not from what exec returns.
    return dialog.GetResult();
}

void CQtHost::PlayWave(ResourceBytes wave) {
    m_sound.Play(wave);
}

void CQtHost::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

bool CQtHost::ShowHelp(ResourceBytes page) {
    if (page.empty()) {
        return false;
    }
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(page.data()),
                                           static_cast<qsizetype>(page.size()));
    // A page of nothing but white space counts as missing too; a help window already open then
    // keeps its page.
    if (html.trimmed().isEmpty()) {
        return false;
    }
    // Null before the first call and again once the window has been destroyed; otherwise the same
    // window is used again, where the player left it.
    CHelpWindow* help = m_help.data();
    if (help == nullptr) {
        help = new CHelpWindow(&m_frame);
        // Beside the game when the screen has room, so that both stay in view.
        const QScreen* screen = m_frame.screen();
        // QRect's right edge is its last column, hence the 1: a frame at x 100 that is 400 wide
        // ends at 499, and the help starts at 500.
        const QPoint beside = m_frame.frameGeometry().topRight() + QPoint(1, 0);
        if (screen != nullptr &&
            screen->availableGeometry().contains(QRect(beside, help->size()))) {
            help->move(beside);
        }
        m_help = help;
    }
    help->SetPage(html);
    help->show();
    // show alone does nothing for a window that is already visible but covered.
    help->raise();
    help->activateWindow();
    return true;
}

void CQtHost::MessageBox(const std::string& text) {
    std::string_view title = LoadString(IDS_APP_TITLE);
    if (title.empty()) {
        title = "Pebrix";
    }
    QMessageBox box(QMessageBox::NoIcon,
                    QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                    Tr(tr_context::kMessage, text), QMessageBox::Ok, &m_frame);
    box.exec();
}

void CQtHost::Exit() {
    // Closing, rather than quitting outright, takes the frame through its closeEvent.
    m_frame.close();
}

std::string CQtHost::ShortDate(long long time) {
    // The seconds are read in local time, so the date is the player's own calendar day.
    const QDate date = QDateTime::fromSecsSinceEpoch(time).date();
    return QLocale::system().toString(date, QLocale::ShortFormat).toStdString();
}

void CQtHost::AccessibleCellChanged(int x, int y) {
    board_accessible::CellChanged(m_viewWidget, x, y);
}

void CQtHost::AccessibleCursorMoved(int x, int y) {
    board_accessible::CursorMoved(m_viewWidget, x, y);
}

void CQtHost::AccessiblePanelChanged() {
    board_accessible::PanelChanged(m_viewWidget);
}

void CQtHost::Announce(const std::string& text) {
    board_accessible::Announce(m_viewWidget, text);
}
