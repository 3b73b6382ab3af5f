/*
 * Plays one CPuzzle through 150000 randomly drawn operations and checks after each step that its
 * state still obeys the rules. The test keeps its own count of undo entries, raised by a move,
 * lowered by an undo and zeroed by a new game, and the checker compares it with the puzzle's. A
 * fixed seed and a pinned clock make a run repeatable, so a reported step number is enough to
 * reach the same state again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "model/Puzzle.h"
#include "tests/model/ModelTestSupport.h"

namespace {

// Checks what must hold between any two calls; returns a description of the
// first broken rule, or an empty string.
std::string BrokenInvariant(const CPuzzle& p, int expectedHistory) {
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const int c = p.GetCell(x, y);
            if (c < -1 || c > 5) {
                return "cell " + std::to_string(x) + "," + std::to_string(y) + " holds " +
                       std::to_string(c);
            }
        }
    }
    const int sx = p.GetSelX();
    const int sy = p.GetSelY();
    // The two coordinates must be unset together: a half-set pair such as (-1, 3) fits neither
    // test and is reported.
    const bool noSelection = sx == -1 && sy == -1;
    const bool onBoard = sx >= 0 && sx < 8 && sy >= 0 && sy < 8;
    if (!noSelection && !onBoard) {
        return "selection " + std::to_string(sx) + "," + std::to_string(sy);
    }
    // One bit per column and row already taken. A coming cell (2, 7) sets bit 2 here and bit 7 in
    // rows, so a later (2, 1) is caught by its column.
    unsigned columns = 0;
    unsigned rows = 0;
    for (int i = 0; i < 3; ++i) {
        const int c = p.GetNextColor(i);
        if (c < -1 || c > 5) {
            return "coming colour " + std::to_string(c);
        }
        const int x = p.GetNextX(i);
        const int y = p.GetNextY(i);
        if (x == -1 && y == -1) {
            continue;
        }
        // Also keeps the shift counts below within 0 to 7.
        if (x < 0 || x >= 8 || y < 0 || y >= 8) {
            return "coming cell " + std::to_string(x) + "," + std::to_string(y);
        }
        if ((columns & (1u << x)) != 0 || (rows & (1u << y)) != 0) {
            return "coming cells share a column or a row";
        }
        columns |= 1u << x;
        rows |= 1u << y;
    }
    if (p.GetHistorySize() != expectedHistory) {
        return "history " + std::to_string(p.GetHistorySize()) + ", expected " +
               std::to_string(expectedHistory);
    }
    return {};
}

// Random clicks, undos, new games, spawns and freed cells from a fixed seed,
// with a clock that sometimes stands still and sometimes jumps.
TEST(Soak, RandomPlayKeepsEveryInvariant) {
    constexpr int kSteps = 150000;
    std::mt19937 rng(20261215u);
    long long now = 1765760000;
    modeltest::PinnedClock clock(now);

    CPuzzle p;
    p.NewGame();
    int history = 0;
    int moves = 0;
    int undos = 0;
    int games = 1;
    int endTests = 0;
    // Pixels at and beyond the edges: the board is 8 cells of 50 pixels, so 399 is the last one on
    // it.
    const int wild[] = {INT_MIN, -1, 400, 401, 100000, INT_MAX};

    for (int step = 0; step < kSteps; ++step) {
        const std::uint32_t roll = rng() % 1000;
        // The clock moves on in about one step of three, so successive spawns often fall in the
        // same second.
        now += rng() % 3 == 0 ? 1 : 0;
        if (rng() % 5000 == 0) {
            // Widened before the shift so that the upper bits of the draw are kept.
            now += static_cast<long long>(rng()) << 8;  // crosses 32-bit boundaries
        }
        clock.Set(now);

        if (roll < 850) {
            int px = static_cast<int>(rng() % 400);
            int py = static_cast<int>(rng() % 400);
            // With a ball selected, mostly aim at an empty cell.
            for (int tries = 0; tries < 8 && p.GetSelX() != -1 && rng() % 10 < 7; ++tries) {
                // Needs pixels from 0 to 399, which give cells 0 to 7; the wild values are
                // therefore put in only after this loop.
                if (p.GetCell(px / 50, py / 50) == -1) {
                    break;
                }
                px = static_cast<int>(rng() % 400);
                py = static_cast<int>(rng() % 400);
            }
            if (rng() % 50 == 0) {
                px = wild[rng() % 6];
            }
            if (rng() % 50 == 0) {
                py = wild[rng() % 6];
            }
            if (p.ClickCell(px, py) == 1) {
                ++moves;
                ++history;
                // One call may leave further runs, so it is repeated until nothing is removed. The
                // second loop does the same for runs completed by the balls that just landed.
                while (p.RemoveFirstRun() > 0) {
                }
                if (p.PlaceNextBalls() == -1) {
                    ++endTests;
                }
                while (p.RemoveFirstRun() > 0) {
                }
                // Usually the game ends; sometimes play goes on regardless.
                if (p.CountEmpty() < 3 && rng() % 4 != 0) {
                    p.NewGame();
                    history = 0;
                    ++games;
                }
            }
        } else if (roll < 910) {
            // Read before the call, because a successful undo shortens the history. The result, 1
            // or 0, is then also the amount to subtract.
            const int before = p.GetHistorySize();
            const int undone = p.Undo();
            ASSERT_EQ(undone, before > 0 ? 1 : 0) << "step " << step;
            history -= undone;
            undos += undone;
        } else if (roll < 912) {
            p.NewGame();
            history = 0;
            ++games;
        } else if (roll < 940) {
            // A removal elsewhere frees a cell.
            p.SetCell(static_cast<int>(rng() % 8), static_cast<int>(rng() % 8), -1);
        } else {
            // A spawn without a move must leave the history length alone.
            if (p.PlaceNextBalls() == -1) {
                ++endTests;
            }
        }

        const std::string broken = BrokenInvariant(p, history);
        ASSERT_TRUE(broken.empty()) << "step " << step << ": " << broken;
    }
    std::printf("moves %d undos %d games %d end tests %d\n", moves, undos, games, endTests);
    // The walk must have reached the interesting places.
    EXPECT_GT(moves, 8000);
    EXPECT_GT(undos, 4000);
    EXPECT_GT(games, 200);
    EXPECT_GT(endTests, 100);
}

}  // namespace
