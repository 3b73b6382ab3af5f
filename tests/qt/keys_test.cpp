// The keyboard in the Qt window: keys reach the board without a click for the focus,
// the accelerators keep working, the cursor is drawn, no key reaches the board while a
// dialog is open, and any key only stops the computer while it plays.
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <functional>

#include "app/qt/HelpWindow.h"
#include "app/qt/QtHost.h"
#include "tests/qt/QtTestSupport.h"

namespace {

class KeysWindowTest : public MainFrameTest {
protected:
    // A key pressed and released as the window system delivers it.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(m_frame->windowHandle(), key, modifiers);
    }
    CPebrixView& GameView() { return m_frame->View(); }

    static void ClearBoard() {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                g_puzzle->SetCell(x, y, -1);
            }
        }
    }
};

TEST_F(KeysWindowTest, KeysReachTheBoardWithoutAClickAndTheCursorIsShown) {
    Start();
    EXPECT_TRUE(View().hasFocus());
    Press(Qt::Key_Left);
    ASSERT_EQ(GameView().GetCursor(), (CCell{3, 3}));
    Press(Qt::Key_Left);
    Press(Qt::Key_Up);
    EXPECT_EQ(GameView().GetCursor(), (CCell{2, 2}));
    // On the screen at once: the outline inside cell (2, 2), dark at the edge, light
    // within.
    const QImage shown = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(100, 100), 0xFF000000u);
    EXPECT_EQ(shown.pixel(149, 125), 0xFF000000u);
    EXPECT_EQ(shown.pixel(101, 125), 0xFFFFFFFFu);
    EXPECT_EQ(shown.pixel(125, 102), 0xFFFFFFFFu);
}

TEST_F(KeysWindowTest, EnterMovesABallAndBackspaceTakesItBack) {
    Start();
    ClearBoard();
    g_puzzle->SetCell(3, 3, 2);
    Press(Qt::Key_Right);  // shows the cursor on (3, 3)
    Press(Qt::Key_Return);
    EXPECT_EQ(g_puzzle->GetSelX(), 3);
    Press(Qt::Key_Down);
    Press(Qt::Key_Enter);  // the keypad's Enter
    EXPECT_EQ(g_puzzle->GetCell(3, 4), 2);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 1);
    EXPECT_EQ(m_sounds, std::vector<std::string>{"DOWN"});
    Press(Qt::Key_Backspace);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
    EXPECT_EQ(g_puzzle->GetCell(3, 3), 2);
    EXPECT_EQ(g_puzzle->GetCell(3, 4), -1);
}

TEST_F(KeysWindowTest, AcceleratorsStillWorkWhileTheBoardHasTheFocus) {
    Start();
    ASSERT_TRUE(View().hasFocus());
    g_puzzle->SetTileset(131);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(g_puzzle->GetTileset(), 142);  // a new game object
    Press(Qt::Key_F1);
    CHelpWindow* help = m_frame->Host().HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->close();
    // The board still has the keys.
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    Press(Qt::Key_Right);
    EXPECT_EQ(GameView().GetCursor(), (CCell{3, 3}));
}

// After Esc closes a menu the menu bar keeps the keyboard; the keys that its items name
// must still act, once per press.
TEST_F(KeysWindowTest, AcceleratorsWorkWhileTheMenuBarHasTheKeyboard) {
    Start();
    m_frame->menuBar()->setFocus();
    ASSERT_TRUE(m_frame->menuBar()->hasFocus());
    for (int press = 0; press < 2; ++press) {
        g_puzzle->SetTileset(131);
        Press(Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(g_puzzle->GetTileset(), 142) << "press " << press;  // a new game object
    }
    Press(Qt::Key_F1);
    CHelpWindow* help = m_frame->Host().HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->close();
}

// While the computer plays every key reaches the view and only stops it: an accelerator
// (H would show a hint), a key the board does not know, any mouse button.
TEST_F(KeysWindowTest, WhileTheComputerPlaysAnyKeyOrButtonOnlyStopsIt) {
    Start();
    ASSERT_TRUE(View().hasFocus());
    GameView().SetHintBudget(CCoachBudget{.nodes = 500, .milliseconds = 0});
    struct Stop {
        const char* what;
        std::function<void()> act;
    };
    const Stop stops[] = {
        {"H", [this] { Press(Qt::Key_H); }},
        {"Ctrl+N", [this] { Press(Qt::Key_N, Qt::ControlModifier); }},
        {"A", [this] { Press(Qt::Key_A); }},
        {"right button",
         [this] { QTest::mouseClick(&View(), Qt::RightButton, {}, QPoint(175, 175)); }},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.what);
        m_frame->MenuAction(ID_HELP_WATCH)->trigger();
        ASSERT_TRUE(GameView().IsWatching());
        // A mark on this game object: a new game would start from the player's look. (The
        // object's address cannot tell: a new game may be allocated where the old one was.)
        g_puzzle->SetTileset(131);
        stop.act();
        EXPECT_FALSE(GameView().IsWatching());
        EXPECT_FALSE(OnBoard(GameView().GetHintFrom().x, GameView().GetHintFrom().y));
        EXPECT_EQ(g_puzzle->GetTileset(), 131);  // the same game
        EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
    }
    // The game is the player's again: H gives a hint.
    Press(Qt::Key_H);
    EXPECT_TRUE(OnBoard(GameView().GetHintFrom().x, GameView().GetHintFrom().y));
}

TEST_F(KeysWindowTest, NoKeyReachesTheBoardWhileTheEndOfGameDialogIsOpen) {
    Start();
    FillBoard(2);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);  // (4, 3), a ball
    const CCell cursor = GameView().GetCursor();
    WithModalDialog([this] { Press(Qt::Key_Space); },
                    [this, cursor](QDialog& dialog) {
                        const int score = g_puzzle->GetScore();
                        const int empty = g_puzzle->CountEmpty();
                        // Through the window system, and straight to the view widget.
                        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Return, Qt::Key_Space,
                                                  Qt::Key_Backspace, Qt::Key_Escape}) {
                            QTest::keyClick(m_frame->windowHandle(), key);
                            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                            QApplication::sendEvent(&View(), &press);
                        }
                        EXPECT_EQ(GameView().GetCursor(), cursor);
                        EXPECT_EQ(g_puzzle->CountEmpty(), empty);
                        EXPECT_EQ(g_puzzle->GetScore(), score);
                        EXPECT_EQ(g_puzzle->GetSelX(), cursor.x);
                        dialog.accept();
                    });
    EXPECT_EQ(g_puzzle->CountEmpty(), 61);  // the new game
}

TEST_F(KeysWindowTest, AHundredQueuedKeysNeverStartTwoTurns) {
    Start();
    m_frame->MenuAction(ID_OPTIONS_MOVEANIM)->trigger();
    ASSERT_EQ(GameView().GetMoveAnim(), 1);
    ClearBoard();
    g_puzzle->SetCell(0, 0, 1);
    g_puzzle->SetCell(7, 7, 2);
    // Queued all at once, as a held key or a fast typist would: the cursor walks to the
    // corners and Enter moves balls back and forth.
    const Qt::Key pattern[] = {Qt::Key_Return, Qt::Key_Left, Qt::Key_Left,  Qt::Key_Left,
                               Qt::Key_Up,     Qt::Key_Up,   Qt::Key_Up,    Qt::Key_Return,
                               Qt::Key_Right,  Qt::Key_Down, Qt::Key_Return};
    for (int i = 0; i < 100; ++i) {
        const Qt::Key key = pattern[i % std::size(pattern)];
        QApplication::postEvent(&View(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        QApplication::postEvent(&View(), new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    }
    int history = g_puzzle->GetHistorySize();
    bool overlap = false;
    QObject watcher;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &watcher, [&] {
        if (GameView().IsTravelling() !=
            m_frame->Host().IsTimerActive(CPebrixView::kTravelTimerId)) {
            overlap = true;
        }
    });
    poll.start(1);
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !GameView().IsTravelling(); }, 5000));
    poll.stop();
    EXPECT_FALSE(overlap);
    const CCell cursor = GameView().GetCursor();
    EXPECT_TRUE(cursor.x >= 0 && cursor.x < 8 && cursor.y >= 0 && cursor.y < 8);
    EXPECT_GT(g_puzzle->GetHistorySize(), history);
    // Every ball is still on the board once: the moves carried them, the turns added
    // three each, the way the model counts them.
    history = g_puzzle->GetHistorySize();
    EXPECT_EQ(64 - g_puzzle->CountEmpty(), 2 + 3 * history);
}

}  // namespace
