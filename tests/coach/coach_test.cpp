// The coach's moves: always legal, the same for the same position and node budget, a
// line completed when one is there to complete, a run kept open rather than broken.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "coach/Coach.h"
#include "model/Puzzle.h"
#include "tests/model/ModelTestSupport.h"

using modeltest::Px;
using modeltest::Rows;
using modeltest::SetBoard;

namespace {

// Small budgets keep the tests quick; the answers do not depend on the machine. The
// quick one weighs the best-looking moves against one sampled future, the thorough one
// against several, as in play (about 20 ms on a desktop core).
constexpr CCoachBudget kQuick{3000, 0};
constexpr CCoachBudget kThorough{40000, 0};

void Load(CPuzzle& p, const CBoard& board) {
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            p.SetCell(x, y, board[x][y]);
        }
    }
}

// True when the game itself takes `move` on `board`.
bool Legal(const CBoard& board, const CCoachMove& move) {
    CPuzzle p;
    Load(p, board);
    if (p.GetCell(move.from.x, move.from.y) == -1) {
        return false;
    }
    p.ClickCell(Px(move.from.x), Px(move.from.y));
    return p.ClickCell(Px(move.to.x), Px(move.to.y)) == 1;
}

std::string Text(const CCoachMove& m) {
    std::ostringstream text;
    text << "(" << m.from.x << "," << m.from.y << ")->(" << m.to.x << "," << m.to.y << ")";
    return text.str();
}

std::string Text(const CCoachAdvice& advice) {
    std::ostringstream text;
    for (const CCoachCandidate& c : advice.candidates) {
        text << Text(c.move) << " " << c.estimate << " " << c.samples << "\n";
    }
    return text.str();
}

// A game with `balls` balls at random, coming balls on random cells (now and then on a
// taken cell or on none) and now and then a selected ball.
void RandomGame(std::mt19937& random, int balls, CPuzzle& p) {
    int placed = 0;
    while (placed < balls) {
        const int x = static_cast<int>(random() % 8);
        const int y = static_cast<int>(random() % 8);
        if (p.GetCell(x, y) == -1) {
            p.SetCell(x, y, static_cast<int>(random() % 6));
            ++placed;
        }
    }
    // The coming balls are chosen as the game chooses them, from the generator's state.
    SeedRandom(static_cast<std::uint32_t>(random()));
    p.PlaceNextBalls();
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            p.SetCell(x, y, -1);
        }
    }
    placed = 0;
    while (placed < balls) {
        const int x = static_cast<int>(random() % 8);
        const int y = static_cast<int>(random() % 8);
        if (p.GetCell(x, y) == -1) {
            p.SetCell(x, y, static_cast<int>(random() % 6));
            ++placed;
        }
    }
    if (balls > 0 && random() % 2 == 0) {
        for (int x = 0; x < 8; ++x) {
            if (p.GetCell(x, 3) != -1) {
                p.ClickCell(Px(x), Px(3));
                break;
            }
        }
    }
}

TEST(Coach, EveryMoveItWeighsIsLegal) {
    std::mt19937 random(33);
    const int fills[] = {0, 1, 3, 10, 25, 40, 52, 58, 60, 61, 62, 63, 64};
    for (const int balls : fills) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::to_string(balls) + " balls, round " + std::to_string(round));
            CPuzzle p;
            RandomGame(random, balls, p);
            const CCoachPosition position = CoachPositionOf(p);
            const CCoachAdvice advice = AdviseMove(position, kQuick);
            bool any = false;
            for (int x = 0; x < 8 && !any; ++x) {
                for (int y = 0; y < 8 && !any; ++y) {
                    for (int tx = 0; tx < 8 && !any; ++tx) {
                        for (int ty = 0; ty < 8 && !any; ++ty) {
                            any = Legal(position.board, {{x, y}, {tx, ty}});
                        }
                    }
                }
            }
            ASSERT_EQ(advice.found, any);
            if (!any) {
                EXPECT_TRUE(advice.candidates.empty());
                continue;
            }
            EXPECT_TRUE(Legal(position.board, advice.best)) << Text(advice.best);
            ASSERT_FALSE(advice.candidates.empty());
            EXPECT_EQ(advice.candidates.front().move, advice.best);
            std::set<std::pair<int, int>> seen;
            for (const CCoachCandidate& c : advice.candidates) {
                EXPECT_TRUE(Legal(position.board, c.move)) << Text(c.move);
                const int from = c.move.from.x * 8 + c.move.from.y;
                const int to = c.move.to.x * 8 + c.move.to.y;
                EXPECT_TRUE(seen.insert({from, to}).second) << "twice: " << Text(c.move);
            }
            // The game plays the advice through to the end of the turn.
            p.DropSelection();
            EXPECT_TRUE(modeltest::PlayMove(
                p, {advice.best.from.x, advice.best.from.y, advice.best.to.x, advice.best.to.y}));
        }
    }
}

// Numbered game 7 after a few turns of the coach's own play.
CCoachPosition MidGame() {
    CPuzzle p;
    p.SetGameNumber(7);
    p.NewGame();
    for (int turn = 0; turn < 6; ++turn) {
        const CCoachAdvice advice = AdviseMove(CoachPositionOf(p), kQuick);
        EXPECT_TRUE(modeltest::PlayMove(
            p, {advice.best.from.x, advice.best.from.y, advice.best.to.x, advice.best.to.y}));
    }
    return CoachPositionOf(p);
}

TEST(Coach, SameAnswerForTheSamePositionAndNodes) {
    const CCoachPosition position = MidGame();
    const CCoachAdvice first = AdviseMove(position, kThorough);
    // Whatever the game's generator does in between plays no part.
    SeedRandom(12345);
    DrawRandom();
    const CCoachAdvice second = AdviseMove(position, kThorough);
    ASSERT_TRUE(first.found);
    EXPECT_EQ(first.best, second.best);
    EXPECT_EQ(first.nodes, second.nodes);
    ASSERT_EQ(first.candidates.size(), second.candidates.size());
    for (std::size_t i = 0; i < first.candidates.size(); ++i) {
        EXPECT_EQ(first.candidates[i].move, second.candidates[i].move);
        EXPECT_EQ(first.candidates[i].estimate, second.candidates[i].estimate);
        EXPECT_EQ(first.candidates[i].samples, second.candidates[i].samples);
    }
    EXPECT_GT(first.candidates.front().samples, 0);
    EXPECT_LE(first.nodes, 2 * kThorough.nodes);
}

// The answer for one fixed position (numbered game 7 after fourteen greedy turns), the
// same on every machine and every build: the move, the work done and the estimate.
TEST(Coach, FixedAnswerForAFixedPosition) {
    CPuzzle p;
    SetBoard(p, {"...5.1.2", "...5...2", "433....2", ".5.03..5", "4...0..2", "5.05.01.", ".5..3...",
                 "...3..2."});
    CCoachPosition position = CoachPositionOf(p);
    const int colors[3] = {3, 0, 3};
    const CCell cells[3] = {{3, 6}, {1, 1}, {7, 7}};
    for (int i = 0; i < 3; ++i) {
        position.comingColor[i] = colors[i];
        position.comingCell[i] = cells[i];
    }
    position.score = 20;
    const CCoachAdvice advice = AdviseMove(position, kThorough);
    ASSERT_TRUE(advice.found);
    EXPECT_EQ(Text(advice.best), "(2,2)->(3,4)");
    EXPECT_EQ(advice.nodes, 42150);
    EXPECT_DOUBLE_EQ(advice.candidates.front().estimate, 78.25);
    EXPECT_EQ(advice.candidates.front().samples, 13);
}

struct Completion {
    const char* what;
    Rows rows;
    CCell gap;  // a cell that completes the run; a ball of another colour is coming there
    int coming;
};

// Each board has one run of three with a like ball that can complete it now; the next
// drop would fill the gap, so later is too late.
const Completion kCompletions[] = {
    {"row",
     {"........", "000.....", "........", "3...1...", "........", "2.....0.", "....5...",
      "1......."},
     {3, 1},
     3},
    {"column with a gap",
     {"..4.....", "..4.....", "........", "..4...3.", "........", ".1..5...", "......4.",
      "2......."},
     {2, 2},
     1},
    {"diagonal",
     {"2.......", ".2......", "..2.....", "........", "....3...", ".1....2.", "........",
      "5......4"},
     {3, 3},
     5},
    {"other diagonal, closed beyond",
     {".......5", "......5.", "........", "....5...", "...1....", "......1.", "..3.....",
      "5......."},
     {5, 2},
     0},
    {"crowded board, one way out",
     {"01234501", "23450123", "45012345", "01234.01", "2345..23", "4501234.", "000.1234",
      "23400120"},
     {3, 6},
     2},
};

TEST(Coach, CompletesTheLineThatIsThere) {
    for (const Completion& c : kCompletions) {
        SCOPED_TRACE(c.what);
        CPuzzle p;
        SetBoard(p, c.rows);
        CCoachPosition position = CoachPositionOf(p);
        position.comingColor[0] = c.coming;
        position.comingCell[0] = c.gap;
        const CCoachAdvice advice = AdviseMove(position, kThorough);
        ASSERT_TRUE(advice.found);
        p.ClickCell(Px(advice.best.from.x), Px(advice.best.from.y));
        ASSERT_EQ(p.ClickCell(Px(advice.best.to.x), Px(advice.best.to.y)), 1);
        EXPECT_GE(p.RemoveFirstRun(), 4) << Text(advice);
    }
}

// True when three colour-0 balls stand in a line whose cells on both sides are empty.
bool OpenRunOfThree(const CPuzzle& p) {
    constexpr int kAxes[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            for (const auto& a : kAxes) {
                bool run = true;
                for (int k = 0; k < 3; ++k) {
                    run = run && p.GetCell(x + k * a[0], y + k * a[1]) == 0;
                }
                const int bx = x - a[0];
                const int by = y - a[1];
                const int ax = x + 3 * a[0];
                const int ay = y + 3 * a[1];
                if (run && OnBoard(bx, by) && p.GetCell(bx, by) == -1 && OnBoard(ax, ay) &&
                    p.GetCell(ax, ay) == -1) {
                    return true;
                }
            }
        }
    }
    return false;
}

struct OpenRun {
    const char* what;
    Rows rows;
};

// A run of three colour-0 balls open at both ends, and no fourth ball of its colour.
const OpenRun kOpenRuns[] = {
    {"row",
     {"1.......", "........", "........", "..000...", "........", "....2...", "........",
      "3......4"}},
    {"column",
     {"........", "........", "....0...", "....0...", "....0...", "........", "5.......",
      "1.2....3"}},
    {"diagonal",
     {"........", "......1.", "..0.....", "...0....", "....0...", "..2.....", "........",
      "..3....4"}},
};

TEST(Coach, KeepsARunOpen) {
    for (const OpenRun& c : kOpenRuns) {
        SCOPED_TRACE(c.what);
        CPuzzle p;
        SetBoard(p, c.rows);
        ASSERT_TRUE(OpenRunOfThree(p));
        const CCoachAdvice advice = AdviseMove(CoachPositionOf(p), kThorough);
        ASSERT_TRUE(advice.found);
        p.ClickCell(Px(advice.best.from.x), Px(advice.best.from.y));
        ASSERT_EQ(p.ClickCell(Px(advice.best.to.x), Px(advice.best.to.y)), 1);
        EXPECT_TRUE(OpenRunOfThree(p)) << Text(advice);
    }
}

}  // namespace
