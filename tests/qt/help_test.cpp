// Help (F1 and the Help menu): the help window with the program's own page.
#include <QTextBrowser>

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
