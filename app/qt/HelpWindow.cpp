#include "app/qt/HelpWindow.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/qt/AtspiEvents.h"
#include "app/qt/HelpAccessible.h"

namespace {

// The characters that a document holds between its blocks and around its tables.
bool IsBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xfdd0) ||
           c == QChar(0xfdd1);  // a frame (a table, a cell) begins, ends
}

// Where the text of a table's row ends: at the end of its last cell.
int RowEnd(const QTextTable& table, int row) {
    return table.cellAt(row, table.columns() - 1).lastPosition();
}

}  // namespace

CHelpBrowser::CHelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    help_accessible::Install();
}

QString CHelpBrowser::PlainText(int start, int end) const {
    QTextDocument* doc = document();
    QString out;
    for (int p = std::max(0, start); p < end && p < doc->characterCount(); ++p) {
        const QChar c = doc->characterAt(p);
        if (!IsBreak(c)) {
            out += c;
            continue;
        }
        // Between the cells of a table's row a space, so that the row reads as one line.
        QTextCursor at(doc);
        at.setPosition(p);
        const QTextTable* table = at.currentTable();
        const bool inRow = table != nullptr && p < RowEnd(*table, table->cellAt(at).row()) &&
                           p >= table->cellAt(table->cellAt(at).row(), 0).firstPosition();
        out += inRow ? QChar(' ') : QChar('\n');
    }
    return out;
}

QString CHelpBrowser::LineAt(int position, int* start, int* end) const {
    QTextCursor cursor(document());
    cursor.setPosition(position);
    if (const QTextTable* table = cursor.currentTable()) {
        // The row's cells, one after the other.
        const int row = table->cellAt(cursor).row();
        *start = table->cellAt(row, 0).firstPosition();
        *end = RowEnd(*table, row);
        return PlainText(*start, *end);
    }
    cursor.movePosition(QTextCursor::StartOfLine);
    *start = cursor.position();
    cursor.movePosition(QTextCursor::EndOfLine);
    *end = cursor.position();
    return PlainText(*start, *end);
}

void CHelpBrowser::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    if (plain && event->key() == Qt::Key_H && GoToHeading(!shift)) {
        return;
    }
    if (plain && !shift && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
        GoToRow(event->key() == Qt::Key_Down)) {
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

bool CHelpBrowser::GoToHeading(bool forward) {
    QTextBlock block = textCursor().block();
    block = forward ? block.next() : block.previous();
    while (block.isValid() && block.blockFormat().headingLevel() == 0) {
        block = forward ? block.next() : block.previous();
    }
    if (!block.isValid()) {
        return false;
    }
    PlaceCaret(block.position());
    // A screen reader reads the line the caret moves to only after keys that move it
    // by themselves (the arrows, Home, End, Page Up, Page Down); the heading is told as
    // the pane's new description, which it speaks at once.
    if (QAccessible::isActive()) {
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(this);
        int start = 0;
        int end = 0;
        atspi_events::SendDescription(pane, QString());
        atspi_events::SendDescription(pane, LineAt(block.position(), &start, &end));
    }
    return true;
}

bool CHelpBrowser::GoToRow(bool forward) {
    const QTextCursor cursor = textCursor();
    const QTextTable* table = cursor.currentTable();
    if (table == nullptr) {
        return false;
    }
    const int row = table->cellAt(cursor).row() + (forward ? 1 : -1);
    if (row >= table->rows()) {
        // Down from the last row: to the line after the table.
        QTextCursor after(document());
        after.setPosition(table->lastPosition());
        // (past the empty block that may close the table)
        while (after.movePosition(QTextCursor::NextBlock) && after.block().text().isEmpty() &&
               after.block().next().isValid()) {
        }
        PlaceCaret(after.position());
        return true;
    }
    if (row < 0) {
        return false;  // Up from the first row goes to the line above, as usual
    }
    PlaceCaret(table->cellAt(row, 0).firstPosition());
    return true;
}

void CHelpBrowser::PlaceCaret(int position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    ensureCursorVisible();
}

CHelpWindow::CHelpWindow(QWidget* parent) : QDialog(parent), m_browser(new CHelpBrowser(this)) {
    setWindowTitle(tr("Pebrix Help"));
    setWindowFlags(Qt::Window);
    m_browser->setOpenExternalLinks(true);
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

bool CHelpWindow::event(QEvent* event) {
    // A screen reader drops the pane's focus told before the window is active: it is
    // told again once it is.
    if (event->type() == QEvent::WindowActivate) {
        QTimer::singleShot(0, m_browser, [browser = m_browser] {
            if (browser->hasFocus() && QAccessible::isActive()) {
                QAccessibleEvent focus(browser, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        });
    }
    return QDialog::event(event);
}

void CHelpWindow::SetPage(const QString& html) {
    m_browser->setHtml(html);
}
