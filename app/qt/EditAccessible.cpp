/*
 * Lets assistive technology read, select and change the text of a QLineEdit. The object keeps no
 * copy of the text: queries read the widget as it is at that moment, and changes go straight back
 * into it. Offsets are clamped before they reach the widget or its text. Inserting and deleting
 * both run through replaceText, so the check for a read-only field stands in one place.
 */
#include "app/qt/EditAccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <algorithm>

#include "app/qt/AccessibleLeaf.h"

namespace {

class CEditAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit CEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Edit()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }
    // Each interface is a base at its own address inside the object, so the cast to the exact base
    // must come before the pointer loses its type as void*.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        // Without a selection selectionStart() is -1; 0 and 0 are reported instead, as for an
        // index other than 0.
        const bool has = selectionIndex == 0 && Edit()->hasSelectedText();
        *startOffset = has ? Edit()->selectionStart() : 0;
        *endOffset = has ? Edit()->selectionEnd() : 0;
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            Edit()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            // Qt takes a start and a length: offsets 2 and 5 become start 2, length 3. Reversed
            // offsets, 5 and 2, give length -3, which selects the same characters with the caret
            // at their front.
            Edit()->setSelection(Clamp(startOffset), Clamp(endOffset) - Clamp(startOffset));
        }
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(Clamp(position)); }
    QString text(int startOffset, int endOffset) const override {
        const int start = Clamp(startOffset);
        // In a text of 5 characters, offsets 3 and 99 give the last 2. The max matters because
        // mid() reads a length of -1 as "up to the end".
        return Edit()->text().mid(start, std::max(0, Clamp(endOffset) - start));
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override {
        (void)offset;
        return {};
    }
    int offsetAtPoint(const QPoint& point) const override {
        (void)point;
        return -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        (void)startIndex;
        (void)endIndex;
    }
    // No attributes, over the whole text.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        (void)offset;
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Edit()->isReadOnly()) {
            return;
        }
        QString now = Edit()->text();
        const int start = Clamp(startOffset);
        now.replace(start, std::max(0, Clamp(endOffset) - start), text);
        // setText() also moves the caret to the end, drops the selection and clears the undo
        // history.
        Edit()->setText(now);
    }

private:
    // The count itself is a valid offset, the place after the last character: with 5 characters,
    // -1 becomes 0 and 9 becomes 5.
    int Clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

}  // namespace

namespace edit_accessible {

void Install() {
    InstallAccessibleFactory(PresentWidget<QLineEdit, CEditAccessible>);
}

}  // namespace edit_accessible
