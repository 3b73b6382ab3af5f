// The greedy player against its definition: the move removing the most balls, then the
// longest line of the moved ball's colour through its target, then the first source and
// target in row order. The reference below finds it through the game's own moves.

#include <gtest/gtest.h>

#include <random>

#include "coach/Greedy.h"
#include "model/Puzzle.h"
#include "tests/model/ModelTestSupport.h"

using modeltest::Px;
using modeltest::Rows;
using modeltest::SetBoard;

namespace {

// The longest line of the colour at (x, y) through it along the four lines.
int LongestLine(const CPuzzle& p, int x, int y) {
    // The walk below compares only with this colour, so (x, y) must hold a ball; an empty cell's
    // -1 would count stretches of empty cells instead.
    const int color = p.GetCell(x, y);
    constexpr int kAxes[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    int longest = 0;
    for (const auto& a : kAxes) {
        // The ball itself counts once, then both directions add to the same n: a 2 landing at (2,
        // 0) beside 2s at (0, 0) and (1, 0) gives 3.
        int n = 1;
        for (int s = -1; s <= 1; s += 2) {
            // There is no bounds check here: the walk ends at the edge only because GetCell gives
            // a cell off the board something other than a ball's colour.
            for (int k = 1; p.GetCell(x + s * k * a[0], y + s * k * a[1]) == color; ++k) {
                ++n;
            }
        }
        longest = n > longest ? n : longest;
    }
    return longest;
}

// Boards are indexed column first, board[x][y]. Empty cells are copied too.
void Load(CPuzzle& p, const CBoard& board) {
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            p.SetCell(x, y, board[x][y]);
        }
    }
}

// The definition, played out with the game's clicks and removal passes.
bool ReferenceGreedy(const CBoard& board, CCoachMove& best) {
    // Below any real count, so even a move that removes nothing and makes a line of 1 is taken as
    // the first best.
    int bestRemoved = -1;
    int bestLine = -1;
    for (int fy = 0; fy < 8; ++fy) {
        for (int fx = 0; fx < 8; ++fx) {
            for (int ty = 0; ty < 8; ++ty) {
                for (int tx = 0; tx < 8; ++tx) {
                    // Each pair starts from a fresh copy, because the clicks and removals below
                    // change the puzzle.
                    CPuzzle p;
                    Load(p, board);
                    if (p.GetCell(fx, fy) == -1) {
                        continue;
                    }
                    p.ClickCell(Px(fx), Px(fy));
                    // Only a result of 1 counts as a move made; the pair is passed over otherwise,
                    // such as when no path leads to the target.
                    if (p.ClickCell(Px(tx), Px(ty)) != 1) {
                        continue;
                    }
                    // Measured before the removal passes, which may take the moved ball off its
                    // target.
                    const int line = LongestLine(p, tx, ty);
                    int removed = 0;
                    for (int n = p.RemoveFirstRun(); n > 0; n = p.RemoveFirstRun()) {
                        removed += n;
                    }
                    // Both comparisons are strict, so on a full tie the pair met first stays. With
                    // y looped outside x, that is the first in row order.
                    if (removed > bestRemoved || (removed == bestRemoved && line > bestLine)) {
                        bestRemoved = removed;
                        bestLine = line;
                        best = {{fx, fy}, {tx, ty}};
                    }
                }
            }
        }
    }
    // Still -1 only if no pair could move; best is then left as the caller passed it.
    return bestRemoved >= 0;
}

CCoachPosition PositionOfRows(const Rows& rows) {
    CPuzzle p;
    SetBoard(p, rows);
    return CoachPositionOf(p);
}

struct Case {
    const char* what;
    Rows rows;
    CCoachMove expected;
};

// Each string is a row y and each character a column x. In the first case the 1 at (7, 6) could
// fill (2, 2) for four and comes earlier in row order, yet the 0 from (7, 7) completes five at (2,
// 0). In the last, the 0 in the corner has an empty diagonal neighbour but cannot step there.
const Case kCases[] = {
    {"a run of five beats a run of four",
     {"00.00...", "........", "11.1....", "........", "........", "........", ".......1",
      ".......0"},
     {{7, 7}, {2, 0}}},
    {"no run: the longest line through the target",
     {"22......", "........", "........", "........", "........", "........", "........",
      "3......2"},
     {{7, 7}, {2, 0}}},
    {"a longer line beats an earlier source",
     {"4.......", "........", "........", "........", "........", ".......5", ".......5",
      ".......5"},
     {{7, 7}, {7, 4}}},
    {"all equal: the first source, then the first target",
     {"........", "..3.....", "........", "........", "........", "........", "........",
      "......1."},
     {{2, 1}, {0, 0}}},
    {"a ball boxed in cannot move: the next one does",
     {"01......", "2.......", "........", "........", "........", "........", "........",
      "........"},
     {{1, 0}, {2, 0}}},
};

TEST(Greedy, MovesOfTheTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const CCoachPosition position = PositionOfRows(c.rows);
        bool found = false;
        const CCoachMove move = GreedyMove(position, found);
        ASSERT_TRUE(found);
        EXPECT_EQ(move, c.expected) << "from " << move.from.x << "," << move.from.y << " to "
                                    << move.to.x << "," << move.to.y;
        CCoachMove reference;
        // The reference is held to the same written answer, so a mistake shared by both players
        // would still show.
        ASSERT_TRUE(ReferenceGreedy(position.board, reference));
        EXPECT_EQ(reference, c.expected);
    }
}

// Boards of every fullness, filled at random from fixed seeds, with runs possible.
TEST(Greedy, MatchesTheDefinitionOnRandomBoards) {
    std::mt19937 random(20261218);
    for (int round = 0; round < 40; ++round) {
        // Runs from 2 balls in round 0 to 2 + 2379 / 40 = 61 in round 39, so at least three cells
        // stay empty and the filling loop can end.
        const int balls = 2 + round * 61 / 40;
        CPuzzle p;
        int placed = 0;
        while (placed < balls) {
            const int x = static_cast<int>(random() % 8);
            const int y = static_cast<int>(random() % 8);
            // An occupied cell is drawn again, so exactly the wanted number of balls is placed.
            if (p.GetCell(x, y) == -1) {
                // Few colours, so that lines and runs are common.
                p.SetCell(x, y, static_cast<int>(random() % 3));
                ++placed;
            }
        }
        SCOPED_TRACE("round " + std::to_string(round));
        const CCoachPosition position = CoachPositionOf(p);
        bool found = false;
        const CCoachMove move = GreedyMove(position, found);
        CCoachMove reference;
        const bool any = ReferenceGreedy(position.board, reference);
        ASSERT_EQ(found, any);
        if (any) {
            EXPECT_EQ(move, reference);
        }
    }
}

TEST(Greedy, NoMoveOnAFullOrEmptyBoard) {
    CPuzzle p;
    // Starts true so that the check proves GreedyMove itself clears it.
    bool found = true;
    GreedyMove(CoachPositionOf(p), found);
    EXPECT_FALSE(found);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            // Neighbours differ by 1, 2, 3 or -1 modulo 6 along the four axes, so no two touching
            // cells match and the board is full without a run.
            p.SetCell(x, y, (x + 2 * y) % 6);
        }
    }
    found = true;
    GreedyMove(CoachPositionOf(p), found);
    EXPECT_FALSE(found);
}

}  // namespace
