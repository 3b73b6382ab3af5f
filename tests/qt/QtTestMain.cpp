// main() of the front-end tests: the offscreen platform, the application object, then
// GoogleTest.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "app/qt/PebrixApp.h"

// Qt's own libraries keep a few allocations until the process ends (fonts, the
// platform plugin); they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6\n"
           "leak:libfontconfig\n"
           "leak:libglib\n"
           "leak:libdbus\n";
}

int main(int argc, char** argv) {
    // Never a real display, whatever the environment says; the settings store and the
    // records of a test run live in a folder of their own.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir config;
    if (config.isValid()) {
        setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_HOME", (config.path() + "/data").toLocal8Bit().constData(), 1);
        setenv("XDG_STATE_HOME", (config.path() + "/state").toLocal8Bit().constData(), 1);
    }
#ifdef PEBRIX_TEST_LANG
    // A desktop session in this language: LANG decides, nothing overrides it.
    setenv("LANG", PEBRIX_TEST_LANG, 1);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        unsetenv(name);
    }
#endif
    ::testing::InitGoogleTest(&argc, argv);
    CPebrixApp app(argc, argv);
    // Closing a window in a test must not end the run.
    CPebrixApp::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
