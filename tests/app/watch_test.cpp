// Help > Watch the Computer Play: the coach plays step by step on the watch timer, its
// moves travel and are spoken and undone like the player's; any click, key or command
// stops it and does nothing else; a game it finishes is not the player's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BoardDescription.h"
#include "app/ResourceTables.h"
#include "app_support.h"
#include "coach/Coach.h"
#include "coach_fixture.h"
#include "model/FrameGeometry.h"
#include "store/ResultsTable.h"

namespace {

using namespace apptest;

class WatchTest : public AppTest {
public:
    CPebrixView& View() { return *view; }

    // One tick of the watch timer, as the host delivers it while it runs.
    void TickWatch() {
        ASSERT_EQ(host.timers.count(CPebrixView::kWatchTimerId), 1u);
        view->OnTimer(CPebrixView::kWatchTimerId);
    }
    // The travel timer's ticks until the ball has arrived.
    void Arrive() {
        for (int tick = 0; view->IsTravelling() && tick < 64; ++tick) {
            ASSERT_EQ(host.timers.count(CPebrixView::kTravelTimerId), 1u);
            view->OnTimer(CPebrixView::kTravelTimerId);
        }
        ASSERT_FALSE(view->IsTravelling());
    }

protected:
    void SetUp() override {
        AppTest::SetUp();
        // The computer's moves travel whatever this option says.
        ASSERT_TRUE(WriteSetting("MoveAnim", "0"));
        MakeView();
        ASSERT_EQ(view->GetMoveAnim(), 0);
        SetBoard(*g_puzzle, kFourthRedJoins);
        view->SetHintBudget(kNodes);
        host.Clear();
    }
};

TEST_F(WatchTest, TheComputerSelectsThenMovesATravellingBallAndItsTurnIsSpokenAndUndone) {
    const CCoachAdvice advice = AdviseMove(CoachPositionOf(*g_puzzle), kNodes);
    ASSERT_TRUE(advice.found);
    const CCoachMove move = advice.best;
    const std::string ball =
        BallName(g_puzzle->GetTileset(), g_puzzle->GetCell(move.from.x, move.from.y));

    ASSERT_TRUE(view->OnCommand(ID_HELP_WATCH));
    EXPECT_TRUE(view->IsWatching());
    EXPECT_EQ(host.timers[CPebrixView::kWatchTimerId], CPebrixView::kWatchPauseMs);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 0);  // nothing happens before the first tick

    TickWatch();
    EXPECT_EQ(view->GetSelectedCell(), move.from);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 0);

    TickWatch();
    ASSERT_TRUE(view->IsTravelling());
    // No step of the computer's while its ball is on the way.
    EXPECT_EQ(host.timers.count(CPebrixView::kWatchTimerId), 0u);
    Arrive();
    EXPECT_EQ(g_puzzle->GetHistorySize(), 1);
    EXPECT_EQ(g_puzzle->GetCell(move.from.x, move.from.y), -1);
    EXPECT_EQ(host.timers[CPebrixView::kWatchTimerId], CPebrixView::kWatchPauseMs);
    const std::string moved = "Moved " + ball + " to row " + std::to_string(move.to.y + 1) +
                              ", column " + std::to_string(move.to.x + 1) + ".";
    ASSERT_FALSE(host.announcements.empty());
    EXPECT_EQ(host.announcements.back().rfind(moved, 0), 0u) << host.announcements.back();

    // Taken back: the key only stops the computer; the game goes on, the move undoable.
    EXPECT_TRUE(view->OnKeyDown(CKey::Backspace, false, false));
    EXPECT_FALSE(view->IsWatching());
    EXPECT_EQ(host.timers.count(CPebrixView::kWatchTimerId), 0u);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 1);
    EXPECT_TRUE(view->OnKeyDown(CKey::Backspace, false, false));
    EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
    EXPECT_EQ(GetBoard(*g_puzzle), kFourthRedJoins);
}

// Whatever stops the computer, at whichever of its steps, does nothing more: no cursor,
// no selection, no undo, no second Watch. A ball on its way arrives and its turn ends; a
// ball the computer selected is let go; the player plays on from there.
TEST_F(WatchTest, AnyClickKeyOrCommandStopsItAndDoesNothingElse) {
    struct Stop {
        const char* what;
        void (*act)(WatchTest&);
    };
    const Stop stops[] = {
        {"arrow key",
         [](WatchTest& t) { EXPECT_TRUE(t.View().OnKeyDown(CKey::Left, false, false)); }},
        {"Enter", [](WatchTest& t) { EXPECT_TRUE(t.View().OnKeyDown(CKey::Enter, false, false)); }},
        {"click on a ball", [](WatchTest& t) { t.ClickCell(6, 6); }},
        {"panel's undo", [](WatchTest& t) { t.View().PressPanelButton(CPanelItem::Undo); }},
        {"Watch again", [](WatchTest& t) { EXPECT_TRUE(t.View().OnCommand(ID_HELP_WATCH)); }},
        {"a key the board does not know",
         [](WatchTest& t) { EXPECT_TRUE(t.View().InterruptWatching()); }},
    };
    struct When {
        const char* what;
        int ticks;
        int movesAfter;  // the computer's moves made when it has stopped
    };
    const When whens[] = {{"before its first step", 0, 0},
                          {"its ball selected", 1, 0},
                          {"its ball on the way", 2, 1}};
    for (const Stop& stop : stops) {
        for (const When& when : whens) {
            SCOPED_TRACE(std::string(stop.what) + ", " + when.what);
            SetBoard(*g_puzzle, kFourthRedJoins);
            g_puzzle->DropSelection();
            const int undoSteps = g_puzzle->GetHistorySize();
            view->OnCommand(ID_HELP_WATCH);
            for (int i = 0; i < when.ticks; ++i) {
                TickWatch();
            }
            stop.act(*this);
            EXPECT_FALSE(view->IsWatching());
            EXPECT_FALSE(view->IsTravelling());
            EXPECT_EQ(host.timers.count(CPebrixView::kWatchTimerId), 0u);
            EXPECT_EQ(host.timers.count(CPebrixView::kTravelTimerId), 0u);
            EXPECT_EQ(g_puzzle->GetHistorySize(), undoSteps + when.movesAfter);
            EXPECT_FALSE(OnBoard(view->GetSelectedCell().x, view->GetSelectedCell().y));
            EXPECT_FALSE(OnBoard(view->GetCursor().x, view->GetCursor().y));
            // The timer has gone: a late tick plays nothing.
            view->OnTimer(CPebrixView::kWatchTimerId);
            EXPECT_EQ(g_puzzle->GetHistorySize(), undoSteps + when.movesAfter);
            // The player plays on: a click selects a ball.
            CCell ball{0, 0};
            while (g_puzzle->GetCell(ball.x, ball.y) == -1) {
                ball = ball.x + 1 < kBoardCells ? CCell{ball.x + 1, ball.y} : CCell{0, ball.y + 1};
            }
            ClickCell(ball.x, ball.y);
            EXPECT_EQ(view->GetSelectedCell(), ball);
            g_puzzle->DropSelection();
        }
    }
}

// A host that asks the coach away from the view (the web page's worker): the computer
// waits for the answer, its ticks meanwhile do nothing, and an answer that comes after it
// stopped moves nothing; when the host's coach is lost it asks its own.
TEST_F(WatchTest, WithTheHostsCoachTheComputerWaitsForItsAnswer) {
    const CCoachAdvice advice = AdviseMove(CoachPositionOf(*g_puzzle), kNodes);
    ASSERT_TRUE(advice.found);
    host.coachAway = true;

    view->OnCommand(ID_HELP_WATCH);
    TickWatch();
    TickWatch();
    ASSERT_EQ(host.coachQuestions.size(), 1u);
    EXPECT_EQ(host.coachQuestions[0].board, CoachPositionOf(*g_puzzle).board);
    EXPECT_FALSE(OnBoard(view->GetSelectedCell().x, view->GetSelectedCell().y));
    view->OnCoachAnswer(true, advice.best);
    EXPECT_EQ(view->GetSelectedCell(), advice.best.from);
    EXPECT_FALSE(OnBoard(view->GetHintFrom().x, view->GetHintFrom().y));  // no hint
    TickWatch();
    Arrive();
    EXPECT_EQ(g_puzzle->GetHistorySize(), 1);

    // Stopped while the coach thinks: its answer comes too late.
    TickWatch();
    ASSERT_EQ(host.coachQuestions.size(), 2u);
    view->OnKeyDown(CKey::Left, false, false);
    view->OnCoachAnswer(true, advice.best);
    EXPECT_FALSE(OnBoard(view->GetSelectedCell().x, view->GetSelectedCell().y));
    EXPECT_EQ(g_puzzle->GetHistorySize(), 1);

    // The host's coach lost while the computer waits: it asks its own at the next tick.
    view->OnCommand(ID_HELP_WATCH);
    TickWatch();
    ASSERT_EQ(host.coachQuestions.size(), 3u);
    host.coachAway = false;
    view->OnCoachLost();
    TickWatch();
    EXPECT_TRUE(OnBoard(view->GetSelectedCell().x, view->GetSelectedCell().y));
    EXPECT_TRUE(view->IsWatching());
}

TEST_F(WatchTest, AGameTheComputerFinishesEntersNeitherTheResultsNorTheBest) {
    // A full board but for three cells, worth more than the best: the computer's move
    // completes no line, the new balls fill the board.
    Rows rows = FullBoard();
    rows[7][5] = '.';
    CBackOne state = g_puzzle->GetSnapshot();
    state.m_score = 50;
    g_puzzle->RestoreGame(state, {});
    SetBoard(*g_puzzle, rows);
    ASSERT_TRUE(WriteSetting("Best\\Rez", "10"));

    view->OnCommand(ID_HELP_WATCH);
    for (int step = 0; step < 4 && view->IsWatching(); ++step) {
        TickWatch();
        Arrive();
    }
    EXPECT_FALSE(view->IsWatching());
    EXPECT_EQ(host.timers.count(CPebrixView::kWatchTimerId), 0u);
    // The end is shown, with no name box, and nothing is kept.
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].id, IDD_GAMEOVER);
    EXPECT_EQ(ReadSetting("Best\\Rez"), "10");
    EXPECT_TRUE(ReadResults().empty());
    // The history keeps the game, as one the player left unfinished.
    const std::vector<CGameSummary> kept = history.All();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept[0].ended);
    EXPECT_TRUE(host.shares.empty());
    // A new game is under way, and it is the player's.
    EXPECT_EQ(g_puzzle->GetScore(), 0);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
}

}  // namespace
