// Help (F1 and the Help menu): the help window with the program's own page, and its
// pane as a screen reader reads it.
#include <QAccessible>
#include <QTextBrowser>
#include <QTextCursor>

#include "app/qt/HelpWindow.h"
#include "app/qt/QtHost.h"
#include "tests/qt/QtTestSupport.h"

namespace {

class HelpTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        if (FindResource("HELP", "HELP").empty()) {
            GTEST_SKIP() << "no help page embedded";
        }
    }
};

TEST_F(HelpTest, F1OpensTheHelpWindowWithThePage) {
    Start();
    EXPECT_EQ(m_frame->Host().HelpWindow(), nullptr);
    QTest::keyClick(m_frame.get(), Qt::Key_F1);
    CHelpWindow* help = m_frame->Host().HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->Browser()->toPlainText().trimmed().isEmpty());
    // The game goes on beside it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(HelpTest, HelpMenuReusesTheOneHelpWindow) {
    Start();
    m_frame->MenuAction(ID_HELP)->trigger();
    CHelpWindow* first = m_frame->Host().HelpWindow();
    ASSERT_NE(first, nullptr);
    first->close();
    m_frame->MenuAction(ID_HELP)->trigger();
    EXPECT_EQ(m_frame->Host().HelpWindow(), first);
    EXPECT_TRUE(first->isVisible());
}

// A page with headings, a table and paragraphs, in a pane wide enough that no line wraps.
class HelpPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window.resize(900, 600);
        m_window.SetPage(QStringLiteral(
            "<h1>Top</h1><p>One</p><h2>Keys</h2>"
            "<table><tr><th>key</th><th>what it does</th></tr>"
            "<tr><td>Esc</td><td>drop it</td></tr><tr><td>H</td><td>a hint</td></tr></table>"
            "<p>After</p><h2>End</h2><p>Last</p>"));
        m_window.show();
    }
    CHelpBrowser& Pane() { return *m_window.Browser(); }
    QAccessibleTextInterface* Text() {
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(&Pane());
        return pane != nullptr ? pane->textInterface() : nullptr;
    }
    int Find(const QString& text) { return Pane().document()->find(text).selectionStart(); }
    // The line a screen reader reads where the caret is.
    static QString CaretLine(QAccessibleTextInterface& text) {
        int start = 0;
        int end = 0;
        return text.textAtOffset(text.cursorPosition(), QAccessible::LineBoundary, &start, &end);
    }

    CHelpWindow m_window{nullptr};
};

// A line is the text between its offsets (a screen reader reads it so), a table's row is
// one line of its cells, and no mark of the document's structure shows.
TEST_F(HelpPaneTest, LinesAreTheTextBetweenTheirOffsetsAndARowIsOneLine) {
    QAccessibleTextInterface* text = Text();
    ASSERT_NE(text, nullptr);
    const struct {
        const char* at;
        const char* line;
    } cases[] = {
        {"Top", "Top"},          {"One", "One"},       {"what", "key what it does"},
        {"drop", "Esc drop it"}, {"hint", "H a hint"}, {"After", "After"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        int start = 0;
        int end = 0;
        const QString line = text->textAtOffset(Find(QString::fromUtf8(c.at)),
                                                QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(line, QString::fromUtf8(c.line));
        EXPECT_EQ(text->text(start, end), line);
    }
    const QString all = text->text(0, text->characterCount());
    for (const QChar mark : {QChar(0xfdd0), QChar(0xfdd1), QChar(QChar::ParagraphSeparator)}) {
        EXPECT_FALSE(all.contains(mark)) << std::hex << static_cast<int>(mark.unicode());
    }
}

// H and Shift+H go from heading to heading; Up and Down go from row to row of a table.
TEST_F(HelpPaneTest, KeysGoToHeadingsAndRows) {
    QAccessibleTextInterface* text = Text();
    ASSERT_NE(text, nullptr);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* line;
    } steps[] = {
        {Qt::Key_H, Qt::NoModifier, "Keys"},
        {Qt::Key_H, Qt::NoModifier, "End"},
        {Qt::Key_H, Qt::NoModifier, "End"},  // no heading after the last
        {Qt::Key_H, Qt::ShiftModifier, "Keys"},
        {Qt::Key_Down, Qt::NoModifier, "key what it does"},
        {Qt::Key_Down, Qt::NoModifier, "Esc drop it"},
        {Qt::Key_Down, Qt::NoModifier, "H a hint"},
        {Qt::Key_Up, Qt::NoModifier, "Esc drop it"},
        {Qt::Key_Down, Qt::NoModifier, "H a hint"},
        {Qt::Key_Down, Qt::NoModifier, "After"},  // out of the table
    };
    QTextCursor start(Pane().document());
    Pane().setTextCursor(start);
    for (const auto& step : steps) {
        QTest::keyClick(&Pane(), step.key, step.modifiers);
        EXPECT_EQ(CaretLine(*text), QString::fromUtf8(step.line));
    }
}

// Without a page to show the host says so, and the player sees the message box.
TEST(HelpHostTest, EmptyOrBlankPageCannotBeShown) {
    std::vector<std::string> sounds;
    CMainFrame frame(std::make_unique<CRecordingSoundOut>(sounds));
    EXPECT_FALSE(frame.Host().ShowHelp({}));
    static const std::uint8_t kBlank[] = {' ', '\n', '\t'};
    EXPECT_FALSE(frame.Host().ShowHelp(kBlank));
    EXPECT_EQ(frame.Host().HelpWindow(), nullptr);
}

TEST(HelpHostTest, MessageBoxIsCaptionedWithTheProgramName) {
    std::vector<std::string> sounds;
    CMainFrame frame(std::make_unique<CRecordingSoundOut>(sounds));
    frame.show();
    MainFrameTest::WithModalDialog([&frame] { frame.Host().MessageBox("Failed to launch help."); },
                                   [](QDialog& box) {
                                       EXPECT_EQ(box.windowTitle(), "Pebrix");
                                       QTest::keyClick(&box, Qt::Key_Return);
                                   });
}

}  // namespace
