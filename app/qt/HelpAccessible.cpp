/*
 * Presents the help browser as a read-only text whose offsets are positions in its QTextDocument.
 * Characters and lines come from the browser's PlainText and LineAt, while the caret and the
 * selection are the browser's own text cursor, so a change made here shows in the pane. The lines
 * before and after are found by stepping one position beyond the current line. All this relies on
 * PlainText giving one character for each position; otherwise offsets and positions would drift
 * apart.
 */
#include "app/qt/HelpAccessible.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/qt/AccessibleLeaf.h"
#include "app/qt/HelpWindow.h"

namespace {

// The help pane as a read-only text; its caret is the pane's caret.
class CHelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is that of an editable text; state() below corrects this by setting readOnly and
    // clearing editable.
    explicit CHelpTextAccessible(CHelpBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::EditableText) {}

    CHelpBrowser* Browser() const { return static_cast<CHelpBrowser*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->window() != nullptr) {
            return widget()->window()->windowTitle();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.editable = false;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    // Selections: the caret's selection, if any.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = Browser()->textCursor();
        const bool has = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = has ? cursor.selectionStart() : 0;
        *endOffset = has ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            // textCursor() returns a copy, so a change takes effect only when the cursor is set
            // back. Clearing the selection leaves the caret where it was.
            QTextCursor cursor = Browser()->textCursor();
            cursor.clearSelection();
            Browser()->setTextCursor(cursor);
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) {
            return;
        }
        QTextCursor cursor = Browser()->textCursor();
        // The first call sets both anchor and caret, the second moves the caret alone. With an end
        // before the start the caret therefore stands at the front of the selection.
        cursor.setPosition(Clamp(startOffset));
        cursor.setPosition(Clamp(endOffset), QTextCursor::KeepAnchor);
        Browser()->setTextCursor(cursor);
    }

    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Clamp(position));
        Browser()->setTextCursor(cursor);
    }

    QString text(int startOffset, int endOffset) const override {
        return Browser()->PlainText(startOffset, endOffset);
    }
    int characterCount() const override {
        // The last place a cursor can stand is the count. The document's own characterCount() is
        // one higher, as it includes the final paragraph mark: an empty document has 1, and this
        // gives 0.
        QTextCursor cursor(Browser()->document());
        cursor.movePosition(QTextCursor::End);
        return cursor.position();
    }

    // Lines are the pane's lines; the other units as Qt finds them in the text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override {
        if (boundaryType != QAccessible::LineBoundary) {
            // Qt's version searches the text that text() and characterCount() deliver, so the
            // offsets it finds are document positions too.
            return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset,
                                                          endOffset);
        }
        return Line(Clamp(offset), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override {
        if (boundaryType != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                              endOffset);
        }
        int start = 0;
        int end = 0;
        Line(Clamp(offset), &start, &end);
        // Nothing comes before the first line; offsets of -1 with an empty text say so.
        if (start == 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // The position just before a line's start belongs to the line above: for a line from 10 to
        // 14, that is position 9.
        return Line(start - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override {
        if (boundaryType != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                             endOffset);
        }
        int start = 0;
        int end = 0;
        Line(Clamp(offset), &start, &end);
        // The next line starts one position after this one's end: a line from 0 to 9 is followed
        // by one from 10. On the last line the end is already the count, so there is none.
        if (end + 1 >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return Line(end + 1, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Clamp(offset));
        // cursorRect() gives the caret's rectangle at the offset, in the viewport's coordinates,
        // while the interface deals in screen coordinates; offsetAtPoint maps the other way.
        const QRect r = Browser()->cursorRect(cursor);
        return {Browser()->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Browser()->viewport()->mapFromGlobal(point);
        return Browser()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        (void)endIndex;
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Clamp(startIndex));
        // ensureCursorVisible() scrolls to the pane's own caret, so the caret has to move to the
        // start of the substring first, which also drops a selection.
        Browser()->setTextCursor(cursor);
        Browser()->ensureCursorVisible();
    }
    // No attributes, over the whole text: a screen reader that finds a run of no
    // length at each offset reads a line without its last character.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        (void)offset;
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    int Clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // Callers clamp the offset first, because LineAt passes it to QTextCursor::setPosition(),
    // which does not move for a position outside the document.
    QString Line(int offset, int* start, int* end) const {
        return Browser()->LineAt(offset, start, end);
    }
};

}  // namespace

namespace help_accessible {

void Install() {
    InstallAccessibleFactory(PresentWidget<CHelpBrowser, CHelpTextAccessible>);
}

}  // namespace help_accessible
