// The way a moving ball takes: FindPath returns a shortest way through empty cells
// exactly where a click moves the selected ball, and nowhere else.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "model/Puzzle.h"
#include "tests/model/ModelTestSupport.h"

using modeltest::Px;
using modeltest::Rows;
using modeltest::SetBoard;

namespace {

using Path = std::vector<CCell>;

void Select(CPuzzle& p, int x, int y) {
    ASSERT_EQ(p.ClickCell(Px(x), Px(y)), 0);
    ASSERT_EQ(p.GetSelX(), x);
    ASSERT_EQ(p.GetSelY(), y);
}

// Every cell a side neighbour of the one before, every cell after the first empty,
// no cell twice, from `from` to `to`.
void ExpectValidWay(const CPuzzle& p, const Path& path, CCell from, CCell to) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int step = std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y);
        EXPECT_EQ(step, 1) << "step " << i;
        EXPECT_EQ(p.GetCell(path[i].x, path[i].y), -1) << "cell " << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(path[i] == path[j]) << "cell " << i << " again";
        }
    }
}

TEST(FindPath, WindingCorridorIsWalkedCellByCell) {
    CPuzzle p;
    // A serpentine from (0, 0) to (0, 6): the only way, 35 cells with both ends.
    SetBoard(p, Rows{"5.......", "1111111.", "........", ".2222222", "........", "3333333.",
                     "........", "44444444"});
    Select(p, 0, 0);
    const Path path = p.FindPath(0, 6);
    ASSERT_EQ(path.size(), 35u);
    ExpectValidWay(p, path, {0, 0}, {0, 6});
    // Along row 0 to the right, down at column 7, back along row 2, ...
    EXPECT_EQ(path[7], (CCell{7, 0}));
    EXPECT_EQ(path[8], (CCell{7, 1}));
    EXPECT_EQ(path[16], (CCell{0, 2}));
    EXPECT_EQ(path[18], (CCell{0, 4}));
    // Closed by one ball: no way, as for the click.
    p.SetCell(4, 4, 0);
    EXPECT_TRUE(p.FindPath(0, 6).empty());
    EXPECT_EQ(p.NoPath(0, 6), 1);
}

TEST(FindPath, OpenBoardTakesAsFewStepsAsTheCellsLieApart) {
    CPuzzle p;
    p.SetCell(3, 4, 2);
    Select(p, 3, 4);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (x == 3 && y == 4) {
                continue;
            }
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const Path path = p.FindPath(x, y);
            ExpectValidWay(p, path, {3, 4}, {x, y});
            EXPECT_EQ(path.size(), static_cast<std::size_t>(std::abs(x - 3) + std::abs(y - 4) + 1));
        }
    }
}

TEST(FindPath, GoesAroundAWallTheShortWay) {
    CPuzzle p;
    // From (0, 3) to (2, 3): the wall in column 1 leaves a gap at row 0 (7 steps) and
    // one at row 5 (5 steps).
    SetBoard(p, Rows{"........", ".1......", ".1......", "41......", ".1......", "........",
                     ".1......", ".1......"});
    Select(p, 0, 3);
    const Path path = p.FindPath(2, 3);
    ExpectValidWay(p, path, {0, 3}, {2, 3});
    EXPECT_EQ(path.size(), 7u);
    EXPECT_EQ(path[3], (CCell{1, 5}));
}

TEST(FindPath, NoWayWhereAClickMovesNothing) {
    CPuzzle p;
    SetBoard(p, Rows{"1.2.....", "..2.....", "222.....", "........", "........", "......3.",
                     ".....3.3", "......3."});
    // No selection.
    EXPECT_TRUE(p.FindPath(1, 0).empty());
    Select(p, 0, 0);
    struct Case {
        const char* what;
        int x, y;
    };
    const Case cases[] = {
        {"a ball", 2, 0},         {"the selected ball", 0, 0},      {"walled off", 5, 5},
        {"boxed in", 6, 6},       {"corner boxed in", 7, 7},        {"off the board", 8, 0},
        {"off the board", -1, 0}, {"far off", 1 << 30, -(1 << 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(p.FindPath(c.x, c.y).empty());
    }
    EXPECT_EQ(p.FindPath(1, 1).size(), 3u);  // within the walls
}

// On many random boards, for every selected ball and every cell: a way exactly where
// the click would move the ball, and then a valid shortest one.
TEST(FindPath, AgreesWithTheClickOnRandomBoards) {
    std::mt19937 rng(2024u);
    for (int board = 0; board < 60; ++board) {
        CPuzzle p;
        const int fill = 10 + board % 45;
        for (int i = 0; i < fill; ++i) {
            p.SetCell(static_cast<int>(rng() % 8), static_cast<int>(rng() % 8),
                      static_cast<int>(rng() % 6));
        }
        // The same search by distances, worked out here from scratch.
        for (int sx = 0; sx < 8; ++sx) {
            for (int sy = 0; sy < 8; ++sy) {
                if (p.GetCell(sx, sy) == -1) {
                    continue;
                }
                p.DropSelection();
                ASSERT_EQ(p.ClickCell(Px(sx), Px(sy)), 0);
                int dist[8][8];
                for (auto& column : dist) {
                    for (int& d : column) {
                        d = -1;
                    }
                }
                dist[sx][sy] = 0;
                for (bool grew = true; grew;) {
                    grew = false;
                    for (int x = 0; x < 8; ++x) {
                        for (int y = 0; y < 8; ++y) {
                            if (dist[x][y] >= 0 || p.GetCell(x, y) != -1) {
                                continue;
                            }
                            for (const auto& [dx, dy] :
                                 {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                                const int nx = x + dx;
                                const int ny = y + dy;
                                if (nx >= 0 && nx < 8 && ny >= 0 && ny < 8 && dist[nx][ny] >= 0 &&
                                    (dist[x][y] < 0 || dist[nx][ny] + 1 < dist[x][y])) {
                                    dist[x][y] = dist[nx][ny] + 1;
                                    grew = true;
                                }
                            }
                        }
                    }
                }
                for (int x = 0; x < 8; ++x) {
                    for (int y = 0; y < 8; ++y) {
                        const Path path = p.FindPath(x, y);
                        const bool moves = p.GetCell(x, y) == -1 && p.NoPath(x, y) == 0;
                        ASSERT_EQ(!path.empty(), moves) << "board " << board << " from " << sx
                                                        << "," << sy << " to " << x << "," << y;
                        if (moves) {
                            ExpectValidWay(p, path, {sx, sy}, {x, y});
                            EXPECT_EQ(static_cast<int>(path.size()) - 1, dist[x][y]);
                        }
                    }
                }
            }
        }
    }
}

TEST(DropSelection, DropsAnySelectionAndLeavesTheBoard) {
    CPuzzle p;
    p.SetCell(1, 1, 3);
    p.DropSelection();
    EXPECT_EQ(p.GetSelX(), -1);
    Select(p, 1, 1);
    p.DropSelection();
    EXPECT_EQ(p.GetSelX(), -1);
    EXPECT_EQ(p.GetSelY(), -1);
    EXPECT_EQ(p.GetCell(1, 1), 3);
    EXPECT_EQ(p.GetHistorySize(), 0);
}

}  // namespace
