#pragma once

#include <QApplication>

// The application object: its name is "Pebrix", and it checks for a display before
// the toolkit would give up on its own.
class CPebrixApp : public QApplication {
    Q_OBJECT
public:
    CPebrixApp(int& argc, char** argv);

    // True when a graphical display can be reached: an X or Wayland display is named,
    // or a Qt platform is chosen explicitly.
    static bool HasDisplay();
};
