#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/qt/CommandLine.h"
#include "app/qt/MainFrame.h"
#include "app/qt/PebrixApp.h"
#include "store/SqliteHistory.h"
#include "store/XdgFolders.h"

namespace {

constexpr const char* kNoDisplay =
    "Pebrix needs a graphical display, but none was found (neither DISPLAY nor "
    "WAYLAND_DISPLAY is set).\nStart it from a desktop session, or set "
    "QT_QPA_PLATFORM to choose a Qt platform.\n";

constexpr const char* kDisplayUnreachable =
    "Pebrix needs a graphical display, but the one named could not be opened.\n"
    "Check DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.\n";

// While the application object starts, a fatal message (the display cannot be
// reached) ends the program with a clear word and status 1 instead of an abort.
void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    (void)context;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fputs(kDisplayUnreachable, stderr);
        std::_Exit(1);
    }
}

// A request to end (SIGTERM, SIGINT, SIGHUP) is written to this pipe by the handler and
// read in the event loop, which closes the window as File > Exit does.
int g_endPipe[2] = {-1, -1};

void RequestEnd(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_endPipe[1], &byte, 1);
}

// From now on a request to end waits in the pipe until the event loop reads it.
void CatchRequestsToEnd() {
    if (::pipe2(g_endPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = RequestEnd;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
}

// Ends the program through the window's normal close when a request to end arrives.
void CloseOnRequestToEnd(QWidget& window) {
    if (g_endPipe[0] < 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(g_endPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char bytes[16];
        while (::read(g_endPipe[0], bytes, sizeof bytes) > 0) {
        }
        window.close();
    });
}

}  // namespace

int main(int argc, char** argv) {
    const CCommandLine line = ParseCommandLine(ArgumentsOf(argc, argv));
    if (const int status = AnswerCommandLine(line, stdout, stderr); status >= 0) {
        return status;
    }
    if (!line.platformChosen && !CPebrixApp::HasDisplay()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    CatchRequestsToEnd();
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    CPebrixApp app(argc, argv);
    qInstallMessageHandler(previous);
    // Every game played, in the data folder; without one the games are kept in memory.
    std::optional<CSqliteHistory> history;
    if (const auto folder = ProgramDataFolder()) {
        history.emplace(*folder);
        SetGameHistory(&*history);
    }
    CMainFrame frame;
    CloseOnRequestToEnd(frame);
    // Placed before it shows, so that it opens where it belongs.
    frame.FitMainWindow();
    frame.show();
    const int status = CPebrixApp::exec();
    SetGameHistory(nullptr);
    return status;
}
