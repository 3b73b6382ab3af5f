/*
 * Gives the application object its names, then its translations and icon; the display test reads
 * environment variables and opens no connection.
 */
#include "app/qt/PebrixApp.h"

#include <cstdlib>

#include "app/BuildTexts.h"
#include "app/qt/MainFrame.h"
#include "app/qt/Translation.h"

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as not set.
    return value != nullptr && *value != '\0';
}

}  // namespace

CPebrixApp::CPebrixApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(build_texts::kAppName.data(),
                                         static_cast<qsizetype>(build_texts::kAppName.size())));
    setDesktopFileName(QString::fromUtf8(build_texts::kAppId.data(),
                                         static_cast<qsizetype>(build_texts::kAppId.size())));
    InstallCoreTranslator();
    LoadTranslations(QLocale::system());
    const QIcon icon = LoadAppIcon();
    if (!icon.isNull()) {
        setWindowIcon(icon);
    }
}

// Static, so that it can be asked before construction: QApplication ends the process when no
// platform can start.
bool CPebrixApp::HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}
