// Help > Hint: the coach's move marked on the board and spoken, never made, gone with the
// next click, key or command, and counted per game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BoardDescription.h"
#include "app/ResourceTables.h"
#include "app_support.h"
#include "coach/Coach.h"
#include "coach_fixture.h"
#include "render/BoardMarks.h"

namespace {

using namespace apptest;

// Starts each test with a painted view, the fixed board of coach_fixture.h and a coach limited by
// nodes. View() is public because the tables of actions below reach the fixture through a HintTest
// reference, from where the protected `view` is out of reach.
class HintTest : public AppTest {
public:
    CPebrixView& View() { return *view; }

protected:
    void SetUp() override {
        AppTest::SetUp();
        MakeView();
        // Comes after MakeView, so that the board of the view's new game is replaced and not the
        // other way round.
        SetBoard(*g_puzzle, kFourthRedJoins);
        // The same budget as in the tests' own AdviseMove calls. It counts nodes and not time, so
        // both searches arrive at the same move.
        view->SetHintBudget(kNodes);
        host.Clear();
    }
};

// The expected move is worked out first, by asking the coach directly about the same position. An
// unchanged board and an empty history then show that the hint was not played.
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
    // Goes over the whole board, so a mark on a wrong cell fails just as a missing one does.
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            const CCell cell{x, y};
            EXPECT_EQ(MarksOfCell(*g_puzzle, x, y).hint, cell == from || cell == to)
                << x << "," << y;
        }
    }
    ASSERT_FALSE(host.announcements.empty());
    // Spoken rows and columns count from 1 and the row comes first: cell (3, 2) is read out as row
    // 3, column 4.
    const std::string ball = BallName(g_puzzle->GetTileset(), g_puzzle->GetCell(from.x, from.y));
    EXPECT_EQ(host.announcements.back(),
              "Hint: move " + ball + " from row " + std::to_string(from.y + 1) + ", column " +
                  std::to_string(from.x + 1) + " to row " + std::to_string(to.y + 1) + ", column " +
                  std::to_string(to.x + 1) + ".");
}

TEST_F(HintTest, TheNextClickKeyOrCommandTakesTheMarksAway) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing and get the fixture
        // as their argument.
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
        // Makes sure there is a hint to take away; otherwise the checks after the action would
        // pass without proving anything.
        ASSERT_TRUE(OnBoard(view->GetHintFrom().x, view->GetHintFrom().y));
        // Also sets the frame count back to 0, so the frame found below was drawn by the action
        // and not by the hint.
        host.Clear();
        c.act(*this);
        EXPECT_FALSE(OnBoard(view->GetHintFrom().x, view->GetHintFrom().y));
        // Cell (3, 2) holds the fourth red ball, the one the fixed board invites the coach to
        // move.
        EXPECT_FALSE(MarksOfCell(*g_puzzle, 3, 2).hint);
        // The board without the marks is on the screen already.
        EXPECT_GE(host.window.FrameCount(), 1);
    }
}

// Asking twice in the same position counts twice; a new game starts again at 0.
TEST_F(HintTest, HintsAreCountedPerGame) {
    view->OnCommand(ID_HELP_HINT);
    view->OnCommand(ID_HELP_HINT);
    EXPECT_EQ(view->GetHintsUsed(), 2);
    view->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(view->GetHintsUsed(), 0);
}

// A host that asks the coach away from the view (the web page's worker): the hint shows
// when the answer comes, the same as the view's own, unless the player went on meanwhile.
TEST_F(HintTest, TheHostsCoachAnswersLaterAndALateAnswerIsDropped) {
    const CCoachAdvice advice = AdviseMove(CoachPositionOf(*g_puzzle), kNodes);
    ASSERT_TRUE(advice.found);
    // From here on AskCoach accepts the question and only stores it, so nothing is shown until the
    // test calls OnCoachAnswer.
    host.coachAway = true;

    view->OnCommand(ID_HELP_HINT);
    ASSERT_EQ(host.coachQuestions.size(), 1u);
    const CCoachPosition asked = host.coachQuestions[0];
    EXPECT_EQ(asked.board, CoachPositionOf(*g_puzzle).board);
    EXPECT_EQ(host.coachBudgets[0].nodes, kNodes.nodes);
    // The waiting state: a question is open, but there is no mark, and nothing has been spoken
    // yet.
    EXPECT_TRUE(view->IsHintAsked());
    EXPECT_FALSE(OnBoard(view->GetHintFrom().x, view->GetHintFrom().y));
    EXPECT_TRUE(host.announcements.empty());

    // The test plays the worker, using only the position and budget the host was handed.
    const CCoachAdvice answer = AdviseMove(asked, host.coachBudgets[0]);
    view->OnCoachAnswer(answer.found, answer.best);
    EXPECT_EQ(view->GetHintFrom(), advice.best.from);
    EXPECT_EQ(view->GetHintTo(), advice.best.to);
    EXPECT_EQ(view->GetHintsUsed(), 1);
    ASSERT_EQ(host.announcements.size(), 1u);
    // rfind with start 0 can match only at the beginning, so this checks the prefix.
    EXPECT_EQ(host.announcements[0].rfind("Hint: move ", 0), 0u);

    struct Late {
        const char* what;
        void (*act)(HintTest&);
    };
    const Late lates[] = {
        {"arrow key", [](HintTest& t) { t.View().OnKeyDown(CKey::Left, false, false); }},
        {"click", [](HintTest& t) { t.ClickCell(7, 7); }},
        {"new game", [](HintTest& t) { t.View().OnCommand(ID_FILE_NEW); }},
    };
    for (const Late& late : lates) {
        SCOPED_TRACE(late.what);
        view->OnCommand(ID_HELP_HINT);
        ASSERT_TRUE(view->IsHintAsked());
        late.act(*this);
        host.Clear();
        // Read after the action, because a new game has just set the count to 0; the late answer
        // must not raise it.
        const int used = view->GetHintsUsed();
        // The move itself suits the fixed board, so after the arrow key it can only be dropped for
        // coming late.
        view->OnCoachAnswer(true, advice.best);
        EXPECT_FALSE(OnBoard(view->GetHintFrom().x, view->GetHintFrom().y));
        EXPECT_EQ(view->GetHintsUsed(), used);
        EXPECT_TRUE(host.announcements.empty());
    }

    // An answer that is no move on this board is not shown.
    SetBoard(*g_puzzle, kFourthRedJoins);
    // Asks again so that the answer is awaited: it is then refused for its move and not for being
    // late.
    view->OnCommand(ID_HELP_HINT);
    view->OnCoachAnswer(true, CCoachMove{{7, 7}, {0, 1}});  // (7, 7) holds no ball
    EXPECT_FALSE(OnBoard(view->GetHintFrom().x, view->GetHintFrom().y));
}

TEST_F(HintTest, AFollowedHintIsALegalMove) {
    view->OnCommand(ID_HELP_HINT);
    // Both cells are read before clicking, as the first click takes the hint away.
    const CCell from = view->GetHintFrom();
    const CCell to = view->GetHintTo();
    ClickCell(from.x, from.y);
    ClickCell(to.x, to.y);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 1);
    // -1 is an empty cell: the ball has left its place.
    EXPECT_EQ(g_puzzle->GetCell(from.x, from.y), -1);
}

}  // namespace
