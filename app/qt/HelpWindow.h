#pragma once

#include <QDialog>

class QTextBrowser;

// The help window: the program's own HTML help page in a browser pane. It does not
// block the game; links to the web open in the desktop's browser.
class CHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent);

    void SetPage(const QString& html);
    QTextBrowser* Browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};
