#pragma once

#include <QDialog>
#include <QTextBrowser>

class QTextCursor;

// The help page's pane: a read-only text with a caret that the arrow keys move line by
// line, so that a screen reader reads the page line by line rather than as one block.
// Its rows of a table are lines of their own: Up and Down go from row to row and a
// screen reader reads a row's cells together ("Esc put the picked-up ball back").
// H and Shift+H go to the next and the previous heading, as in a screen reader's
// browse mode.
class CHelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit CHelpBrowser(QWidget* parent);

    // The line a screen reader reads at document position `position`: the visual line
    // around it, or the whole row of a table; from `start` to `end`.
    QString LineAt(int position, int* start, int* end) const;
    // The document's text from `start` to `end`, one character for each position: the
    // marks between blocks and around tables and cells read as line breaks, or as
    // spaces between the cells of a row.
    QString PlainText(int start, int end) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The caret to the next (`forward`) or the previous heading; false when there is none.
    bool GoToHeading(bool forward);
    // The caret to the next or the previous row when it is in a table; false when not.
    bool GoToRow(bool forward);
    void PlaceCaret(int position);
};

// The help window: the program's own HTML help page in a browser pane. It does not
// block the game; links to the web open in the desktop's browser.
class CHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent);

    void SetPage(const QString& html);
    CHelpBrowser* Browser() const { return m_browser; }

protected:
    bool event(QEvent* event) override;

private:
    CHelpBrowser* m_browser;
};
