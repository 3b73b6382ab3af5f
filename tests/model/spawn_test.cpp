#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <set>
#include <vector>

#include "model/Puzzle.h"
#include "model/Random.h"
#include "tests/model/ModelTestSupport.h"

using modeltest::GetBoard;
using modeltest::PinnedClock;
using modeltest::Rows;
using modeltest::SetBoard;

namespace {

struct Ball {
    int x;
    int y;
    int color;
    bool operator==(const Ball&) const = default;
};

std::vector<Ball> Balls(const CPuzzle& p) {
    std::vector<Ball> balls;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (p.GetCell(x, y) != -1) {
                balls.push_back({x, y, p.GetCell(x, y)});
            }
        }
    }
    return balls;
}

std::vector<Ball> Coming(const CPuzzle& p) {
    std::vector<Ball> coming;
    for (int i = 0; i < 3; ++i) {
        coming.push_back({p.GetNextX(i), p.GetNextY(i), p.GetNextColor(i)});
    }
    return coming;
}

// The set coming cells stand in distinct columns and rows, each on an empty cell.
void ExpectComingCellsApart(const CPuzzle& p) {
    std::set<int> columns;
    std::set<int> rows;
    int set = 0;
    for (int i = 0; i < 3; ++i) {
        if (p.GetNextX(i) == -1) {
            EXPECT_EQ(p.GetNextY(i), -1);
            continue;
        }
        ++set;
        columns.insert(p.GetNextX(i));
        rows.insert(p.GetNextY(i));
        EXPECT_EQ(p.GetCell(p.GetNextX(i), p.GetNextY(i)), -1) << "coming ball " << i;
    }
    EXPECT_EQ(static_cast<int>(columns.size()), set);
    EXPECT_EQ(static_cast<int>(rows.size()), set);
}

TEST(Random, DrawsFollowTheGenerator) {
    SeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962};
    for (int e : expected) {
        EXPECT_EQ(DrawRandom(), e);
    }
    // The state wraps at 2^32 and a draw never exceeds 15 bits.
    SeedRandom(0xffffffffu);
    for (int i = 0; i < 1000; ++i) {
        const int d = DrawRandom();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, 32767);
    }
}

TEST(Random, TimeSourceCanBeReplacedAndRestored) {
    {
        PinnedClock clock(123456789);
        EXPECT_EQ(CurrentTime(), 123456789);
    }
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    EXPECT_NEAR(static_cast<double>(CurrentTime()), static_cast<double>(now), 5.0);
}

struct OpeningCase {
    long long now;
    std::vector<Ball> board;
    std::vector<Ball> coming;
};

class OpeningTest : public testing::TestWithParam<OpeningCase> {};

// Worked by hand from the generator. Seed 1 draws 41, 18467, 6334, 26500, 19169,
// 15724, ...: ball (41 % 8, 18467 % 8) = (1, 3) of colour 6334 % 6 = 4, then (4, 1)
// and (6, 6); coming colours; then a cell for each coming ball out of 61, 46 and
// 34 candidates. Seed 26 draws the taken cell (3, 2) a second time, which costs
// no colour draw.
TEST_P(OpeningTest, NewGameMakesTheOpeningOfItsSecond) {
    PinnedClock clock(GetParam().now);
    CPuzzle p;
    p.NewGame();
    std::vector<Ball> board = GetParam().board;
    std::sort(board.begin(), board.end(),
              [](const Ball& a, const Ball& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    EXPECT_EQ(Balls(p), board);
    EXPECT_EQ(Coming(p), GetParam().coming);
}

INSTANTIATE_TEST_SUITE_P(
    Spawn, OpeningTest,
    testing::Values(
        OpeningCase{1, {{1, 3, 4}, {4, 1, 4}, {6, 6, 4}}, {{5, 2, 2}, {6, 5, 5}, {7, 7, 5}}},
        OpeningCase{26, {{3, 2, 2}, {4, 1, 4}, {7, 2, 4}}, {{2, 7, 2}, {0, 1, 5}, {7, 3, 1}}},
        // Only the low 32 bits of the time seed the generator.
        OpeningCase{26 + (1LL << 32),
                    {{3, 2, 2}, {4, 1, 4}, {7, 2, 4}},
                    {{2, 7, 2}, {0, 1, 5}, {7, 3, 1}}}));

TEST(NewGame, StartsAFreshGame) {
    PinnedClock clock(1700000000);
    CPuzzle p;
    p.SetTileset(145);
    p.SetBackground(153);
    p.SetHideNext(1);
    p.NewGame();
    // Play a little so that every field has something to reset.
    p.AddLineScore(6);
    p.SaveUndo();
    p.SetAnimation(0);
    const auto balls = Balls(p);
    p.ClickCell(balls[0].x * 50, balls[0].y * 50);
    ASSERT_NE(p.GetSelX(), -1);

    clock.Set(1700000001);
    p.NewGame();
    EXPECT_EQ(p.CountEmpty(), 61);
    EXPECT_EQ(p.GetScore(), 0);
    EXPECT_EQ(p.GetSelX(), -1);
    EXPECT_EQ(p.GetSelY(), -1);
    EXPECT_EQ(p.GetHistorySize(), 0);
    EXPECT_EQ(p.GetPulse(), 0);
    EXPECT_EQ(p.GetAnimation(), 1);
    EXPECT_EQ(p.GetTileset(), 145);
    EXPECT_EQ(p.GetBackground(), 153);
    EXPECT_EQ(p.GetHideNext(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(p.GetNextColor(i), 0);
        EXPECT_LE(p.GetNextColor(i), 5);
        EXPECT_NE(p.GetNextX(i), -1);
    }
    ExpectComingCellsApart(p);
}

TEST(NewGame, SameSecondSameOpening) {
    PinnedClock clock(1765700000);
    CPuzzle a;
    a.NewGame();
    CPuzzle b;
    b.NewGame();
    b.NewGame();
    EXPECT_EQ(GetBoard(a), GetBoard(b));
    EXPECT_EQ(Coming(a), Coming(b));
    clock.Set(1765700001);
    b.NewGame();
    EXPECT_NE(std::make_pair(Balls(a), Coming(a)), std::make_pair(Balls(b), Coming(b)));
}

TEST(PlaceNextBalls, HandWorkedSpawnOnAnEmptyBoard) {
    // A new object has no coming balls, so nothing lands; seed 1 then draws the
    // colours 41 % 6, 18467 % 6, 6334 % 6 and cells 26500 % 64, 19169 % 49, 15724 % 36.
    PinnedClock clock(1);
    CPuzzle p;
    EXPECT_EQ(p.PlaceNextBalls(), 0);
    EXPECT_EQ(p.CountEmpty(), 64);
    EXPECT_EQ(Coming(p), (std::vector<Ball>{{0, 4, 5}, {2, 3, 5}, {6, 6, 4}}));
}

TEST(PlaceNextBalls, DropsTheComingBallsOnTheirCells) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    const auto coming = Coming(p);
    clock.Set(1);
    EXPECT_EQ(p.PlaceNextBalls(), 0);
    for (const Ball& b : coming) {
        EXPECT_EQ(p.GetCell(b.x, b.y), b.color);
    }
    EXPECT_EQ(p.CountEmpty(), 58);
    // Seed 1 again chooses the colours 5, 5, 4.
    EXPECT_EQ(p.GetNextColor(0), 5);
    EXPECT_EQ(p.GetNextColor(1), 5);
    EXPECT_EQ(p.GetNextColor(2), 4);
    ExpectComingCellsApart(p);
}

TEST(PlaceNextBalls, SameSecondSameColours) {
    PinnedClock clock(1765700000);
    CPuzzle a;
    a.NewGame();
    clock.Set(1765700123);
    a.PlaceNextBalls();
    const auto first = Coming(a);
    a.PlaceNextBalls();
    const auto second = Coming(a);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i].color, second[i].color) << i;
    }
}

TEST(PlaceNextBalls, FilledCellGetsANewOne) {
    PinnedClock clock(26);  // coming cells (2, 7), (0, 1), (7, 3)
    CPuzzle p;
    p.NewGame();
    p.SetCell(0, 1, 3);  // as if the player had moved a ball there
    const auto before = Coming(p);
    EXPECT_EQ(p.PlaceNextBalls(), 0);
    EXPECT_EQ(p.GetCell(0, 1), 3);
    EXPECT_EQ(p.GetCell(2, 7), before[0].color);
    EXPECT_EQ(p.GetCell(7, 3), before[2].color);
    EXPECT_EQ(p.CountEmpty(), 57);
    // The replacement cell avoids the columns and rows of the other two.
    int found = 0;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const bool opening = (x == 3 && y == 2) || (x == 4 && y == 1) || (x == 7 && y == 2);
            const bool known = (x == 0 && y == 1) || (x == 2 && y == 7) || (x == 7 && y == 3);
            if (!opening && !known && p.GetCell(x, y) != -1) {
                EXPECT_EQ(p.GetCell(x, y), before[1].color);
                EXPECT_TRUE(x != 2 && x != 7 && y != 7 && y != 3) << x << "," << y;
                ++found;
            }
        }
    }
    EXPECT_EQ(found, 1);
}

TEST(PickNextPosition, NoCandidateLeavesTheCellAsItWas) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    // Fill every cell outside the columns and rows of coming balls 0 and 2.
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (x != 2 && x != 7 && y != 7 && y != 3) {
                p.SetCell(x, y, 0);
            }
        }
    }
    const auto before = Coming(p);
    EXPECT_EQ(p.PickNextPosition(1), 0);
    EXPECT_EQ(Coming(p), before);
}

TEST(PickNextPosition, ThreeEmptyCellsInOneRow) {
    PinnedClock clock(5);
    CPuzzle p;
    SetBoard(p, Rows{"00000000", "00000000", "00000000", "00000000", "0.0.0.00", "00000000",
                     "00000000", "00000000"});
    EXPECT_EQ(p.PickNextPosition(0), 3);
    EXPECT_EQ(p.GetNextY(0), 4);
    EXPECT_EQ(p.PickNextPosition(1), 0);
    EXPECT_EQ(p.PickNextPosition(2), 0);
    EXPECT_EQ(p.GetNextX(1), -1);
    EXPECT_EQ(p.GetNextX(2), -1);
}

TEST(PickNextPosition, OutsideZeroToTwoDoesNothing) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    const auto before = Coming(p);
    for (int i : {-1, 3, 5, 6, INT_MIN, INT_MAX}) {
        EXPECT_EQ(p.PickNextPosition(i), 0);
    }
    EXPECT_EQ(Coming(p), before);
    EXPECT_EQ(p.CountEmpty(), 61);
}

bool IsComingCellOfSeed26(int x, int y) {
    return (x == 2 && y == 7) || (x == 0 && y == 1) || (x == 7 && y == 3);
}

// Fills every cell except the coming cells and the first `keep` of `spares`.
void FillAllBut(CPuzzle& p, const std::vector<std::pair<int, int>>& spares, int keep) {
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            bool spare = false;
            for (int i = 0; i < keep; ++i) {
                spare = spare || (spares[i] == std::pair{x, y});
            }
            if (!IsComingCellOfSeed26(x, y) && !spare && p.GetCell(x, y) == -1) {
                p.SetCell(x, y, (x + y) % 2);
            }
        }
    }
}

struct EndTestCase {
    int emptyAfter;
    int result;
};

class EndTest : public testing::TestWithParam<EndTestCase> {};

TEST_P(EndTest, ChoosesNewBallsOnlyWithThreeOrMoreEmpty) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    const auto coming = Coming(p);
    FillAllBut(p, {{4, 4}, {5, 5}, {6, 6}}, GetParam().emptyAfter);
    ASSERT_EQ(p.CountEmpty(), GetParam().emptyAfter + 3);
    EXPECT_EQ(p.PlaceNextBalls(), GetParam().result);
    EXPECT_EQ(p.CountEmpty(), GetParam().emptyAfter);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.GetCell(coming[i].x, coming[i].y), coming[i].color);
        if (GetParam().result == -1) {
            EXPECT_EQ(p.GetNextX(i), -1);
            EXPECT_EQ(p.GetNextY(i), -1);
            EXPECT_EQ(p.GetNextColor(i), coming[i].color);  // the colours just placed stay
        } else {
            EXPECT_NE(p.GetNextX(i), -1);
        }
    }
    ExpectComingCellsApart(p);
}

INSTANTIATE_TEST_SUITE_P(Spawn, EndTest,
                         testing::Values(EndTestCase{3, 0}, EndTestCase{2, -1},
                                         EndTestCase{0, -1}));

// After an end test left the coming cells unset, cells freed by a removal let
// play go on: the next placement finds cells for the coming balls first.
TEST(PlaceNextBalls, UnsetCellsGetCellsBeforePlacing) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    FillAllBut(p, {}, 0);
    ASSERT_EQ(p.PlaceNextBalls(), -1);
    ASSERT_EQ(p.CountEmpty(), 0);
    // A removal frees the whole left half of the board.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 8; ++y) {
            p.SetCell(x, y, -1);
        }
    }
    EXPECT_EQ(p.PlaceNextBalls(), 0);
    EXPECT_EQ(p.CountEmpty(), 29);
    // The three landed in distinct columns and rows of the freed half.
    std::set<int> columns;
    std::set<int> rows;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (p.GetCell(x, y) != -1) {
                columns.insert(x);
                rows.insert(y);
            }
        }
    }
    EXPECT_EQ(columns.size(), 3u);
    EXPECT_EQ(rows.size(), 3u);
    ExpectComingCellsApart(p);
}

// A coming ball that finds no cell at all is not placed.
TEST(PlaceNextBalls, BallWithoutAnyCellIsNotPlaced) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    FillAllBut(p, {}, 0);
    ASSERT_EQ(p.PlaceNextBalls(), -1);
    ASSERT_EQ(p.CountEmpty(), 0);
    // One cell is freed: the first coming ball takes it, the others find none.
    p.SetCell(4, 4, -1);
    const int first = p.GetNextColor(0);
    EXPECT_EQ(p.PlaceNextBalls(), -1);
    EXPECT_EQ(p.GetCell(4, 4), first);
    EXPECT_EQ(p.CountEmpty(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.GetNextX(i), -1);
    }
}

}  // namespace
