#include <cstdio>

#include "app/qt/MainFrame.h"
#include "app/qt/PebrixApp.h"

int main(int argc, char** argv) {
    if (!CPebrixApp::HasDisplay()) {
        std::fputs(
            "Pebrix needs a graphical display, but none was found (neither DISPLAY nor "
            "WAYLAND_DISPLAY is set).\nStart it from a desktop session, or set "
            "QT_QPA_PLATFORM to choose a Qt platform.\n",
            stderr);
        return 1;
    }
    CPebrixApp app(argc, argv);
    CMainFrame frame;
    frame.show();
    return CPebrixApp::exec();
}
