// Help > Hint: the coach's move marked on the board and spoken, never made, gone with the
// next click, key or command, and counted per game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BoardDescription.h"
#include "app/ResourceTables.h"
#include "app_support.h"
#include "coach/Coach.h"
#include "render/BoardMarks.h"

namespace {

using namespace apptest;

// Three red balls at the top left and a fourth that can join them: the move that
// completes the line stands out.
const Rows kFourthRedJoins = {
    "000.....",  //
    "........",  //
    "...0....",  //
    "........",  //
    "....1...",  //
    "........",  //
    "......2.",  //
    "........",
};

constexpr CCoachBudget kNodes{.nodes = 4000, .milliseconds = 0};

class HintTest : public AppTest {
public:
    CPebrixView& View() { return *view; }

protected:
    void SetUp() override {
        AppTest::SetUp();
        MakeView();
        SetBoard(*g_puzzle, kFourthRedJoins);
        view->SetHintBudget(kNodes);
        host.Clear();
    }
};

TEST_F(HintTest, MarksAndSpeaksTheCoachsMoveAndMovesNothing) {
    const CCoachAdvice advice = AdviseMove(CoachPositionOf(*g_puzzle), kNodes);
    ASSERT_TRUE(advice.found);
    const CCell from = advice.best.from;
    const CCell to = advice.best.to;

    ASSERT_TRUE(view->OnCommand(ID_HELP_HINT));
    EXPECT_EQ(view->GetHintFrom(), from);
    EXPECT_EQ(view->GetHintTo(), to);
    EXPECT_EQ(GetBoard(*g_puzzle), kFourthRedJoins);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
    EXPECT_EQ(view->GetHintsUsed(), 1);
    // Shown at once: the board is drawn, and both cells, and no other, show the mark.
    EXPECT_GE(host.window.FrameCount(), 1);
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            const CCell cell{x, y};
            EXPECT_EQ(MarksOfCell(*g_puzzle, x, y).hint, cell == from || cell == to)
                << x << "," << y;
        }
    }
    ASSERT_FALSE(host.announcements.empty());
    const std::string ball = BallName(g_puzzle->GetTileset(), g_puzzle->GetCell(from.x, from.y));
    EXPECT_EQ(host.announcements.back(),
              "Hint: move " + ball + " from row " + std::to_string(from.y + 1) + ", column " +
                  std::to_string(from.x + 1) + " to row " + std::to_string(to.y + 1) + ", column " +
                  std::to_string(to.x + 1) + ".");
}

TEST_F(HintTest, TheNextClickKeyOrCommandTakesTheMarksAway) {
    struct Case {
        const char* what;
        void (*act)(HintTest&);
    };
    const Case cases[] = {
        {"arrow key", [](HintTest& t) { t.View().OnKeyDown(CKey::Left, false, false); }},
        {"click", [](HintTest& t) { t.ClickCell(7, 7); }},
        {"option", [](HintTest& t) { t.View().OnCommand(ID_OPTIONS_SOUND); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->OnCommand(ID_HELP_HINT);
        ASSERT_TRUE(OnBoard(view->GetHintFrom().x, view->GetHintFrom().y));
        host.Clear();
        c.act(*this);
        EXPECT_FALSE(OnBoard(view->GetHintFrom().x, view->GetHintFrom().y));
        EXPECT_FALSE(MarksOfCell(*g_puzzle, 3, 2).hint);
        // The board without the marks is on the screen already.
        EXPECT_GE(host.window.FrameCount(), 1);
    }
}

TEST_F(HintTest, HintsAreCountedPerGame) {
    view->OnCommand(ID_HELP_HINT);
    view->OnCommand(ID_HELP_HINT);
    EXPECT_EQ(view->GetHintsUsed(), 2);
    view->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(view->GetHintsUsed(), 0);
}

TEST_F(HintTest, AFollowedHintIsALegalMove) {
    view->OnCommand(ID_HELP_HINT);
    const CCell from = view->GetHintFrom();
    const CCell to = view->GetHintTo();
    ClickCell(from.x, from.y);
    ClickCell(to.x, to.y);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 1);
    EXPECT_EQ(g_puzzle->GetCell(from.x, from.y), -1);
}

}  // namespace
