#include "app/qt/HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

CHelpWindow::CHelpWindow(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser(this)) {
    setWindowTitle(tr("Pebrix Help"));
    setWindowFlags(Qt::Window);
    m_browser->setOpenExternalLinks(true);
    // A caret that the arrow keys move line by line, so that a screen reader reads the
    // page line by line rather than as one block.
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

void CHelpWindow::SetPage(const QString& html) {
    m_browser->setHtml(html);
}
