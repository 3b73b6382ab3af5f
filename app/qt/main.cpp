#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "app/qt/CommandLine.h"
#include "app/qt/MainFrame.h"
#include "app/qt/PebrixApp.h"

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
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    CPebrixApp app(argc, argv);
    qInstallMessageHandler(previous);
    CMainFrame frame;
    // Placed before it shows, so that it opens where it belongs.
    frame.FitMainWindow();
    frame.show();
    return CPebrixApp::exec();
}
