// The coach's replay of a turn against the game's own: the same board and points after
// the move, its runs, the drop and the runs after it, over whole numbered games.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "coach/Greedy.h"
#include "coach/Turn.h"
#include "model/Puzzle.h"
#include "tests/model/ModelTestSupport.h"

namespace {

TEST(CoachTurn, ReplaysTheGamesTurns) {
    std::mt19937 random(4711);
    int compared = 0;
    int withRuns = 0;
    for (std::uint32_t number = 1; number <= 30; ++number) {
        CPuzzle p;
        p.SetGameNumber(number);
        p.NewGame();
        while (p.CountEmpty() >= kMinEmptyCells) {
            // Moves onto a coming ball's cell now and then: the coach picks another cell
            // for it with its own generator, as it does for a coming ball that has none,
            // so those turns are played but not compared.
            // The greedy player's moves make runs; random ones fill the board.
            modeltest::Move m{};
            bool found = false;
            const CCoachMove greedy = GreedyMove(CoachPositionOf(p), found);
            if (found && random() % 3 != 0) {
                m = {greedy.from.x, greedy.from.y, greedy.to.x, greedy.to.y};
            } else if (!modeltest::ChooseMove(p, static_cast<unsigned>(random()), random() % 4 == 0,
                                              m)) {
                break;
            }
            const CCoachPosition before = CoachPositionOf(p);
            coach::Grid grid = coach::GridOf(before.board);
            const coach::Coming coming = coach::ComingOf(before);
            bool taken = false;
            for (int i = 0; i < kComingBalls; ++i) {
                taken = taken || (before.comingColor[i] >= 0 &&
                                  (before.comingCell[i] == CCell{m.toX, m.toY} ||
                                   !OnBoard(before.comingCell[i].x, before.comingCell[i].y)));
            }
            coach::Prng prng(1);
            const int points =
                coach::PlayTurn(grid,
                                {static_cast<std::int8_t>(coach::Index(m.fromX, m.fromY)),
                                 static_cast<std::int8_t>(coach::Index(m.toX, m.toY))},
                                coming, prng);
            ASSERT_TRUE(modeltest::PlayMove(p, m));
            if (taken) {
                continue;
            }
            SCOPED_TRACE("game " + std::to_string(number) + " turn " + std::to_string(compared));
            ASSERT_EQ(grid, coach::GridOf(CoachPositionOf(p).board));
            ASSERT_EQ(before.score + points, p.GetScore());
            EXPECT_EQ(coach::GameOver(grid), p.CountEmpty() < kMinEmptyCells);
            ++compared;
            withRuns += points > 0 ? 1 : 0;
        }
    }
    // Enough turns, runs among them, to have tried the removal passes.
    EXPECT_GT(compared, 300);
    EXPECT_GT(withRuns, 100);
}

// Boards crowded with few colours stand full of runs, crossing and overlapping: the
// removal passes take them in the game's order, a run cut short by an earlier one
// staying.
TEST(CoachTurn, RemovesRunsInTheGamesOrder) {
    std::mt19937 random(1218);
    for (int round = 0; round < 200; ++round) {
        CPuzzle p;
        const int colors = 2 + round % 3;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                if (random() % 5 != 0) {
                    p.SetCell(x, y, static_cast<int>(random() % static_cast<unsigned>(colors)));
                }
            }
        }
        coach::Grid grid = coach::GridOf(CoachPositionOf(p).board);
        int balls = 0;
        const int points = coach::RemoveRuns(grid, &balls);
        int removed = 0;
        for (int n = p.RemoveFirstRun(); n > 0; n = p.RemoveFirstRun()) {
            removed += n;
        }
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(grid, coach::GridOf(CoachPositionOf(p).board));
        EXPECT_EQ(points, p.GetScore());
        EXPECT_EQ(balls, removed);
        EXPECT_FALSE(coach::HasRun(grid));
    }
}

}  // namespace
