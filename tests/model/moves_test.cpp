/*
 * Checks how clicks given in pixels become selections and moves. A first click on a ball selects
 * it; a click on an empty cell then moves it if a way of free cells joined side by side leads
 * there. ClickCell returns 1 for a completed move only, and 0 for selecting, dropping or a refused
 * click. A move clears the selection and adds one snapshot to the history, while a refused one
 * leaves the board, the selection and the history as they were. Most boards are walls drawn by
 * hand, so that each has a known answer.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/Puzzle.h"
#include "tests/model/ModelTestSupport.h"

using modeltest::GetBoard;
using modeltest::Px;
using modeltest::Rows;
using modeltest::SetBoard;

namespace {

class Moves : public testing::Test {
protected:
    // Call it only for a ball that is not selected yet, since a second click on the same ball
    // drops the selection. A failed ASSERT leaves just this helper, and the calling test runs on.
    void Select(int x, int y) {
        ASSERT_EQ(p.ClickCell(Px(x), Px(y)), 0);
        ASSERT_EQ(p.GetSelX(), x);
        ASSERT_EQ(p.GetSelY(), y);
    }
    CPuzzle p;
};

TEST_F(Moves, ClickOnTheSelectedBallDropsTheSelection) {
    p.SetCell(2, 3, 1);
    Select(2, 3);
    EXPECT_EQ(p.ClickCell(Px(2), Px(3)), 0);
    EXPECT_EQ(p.GetSelX(), -1);
    EXPECT_EQ(p.GetSelY(), -1);
    EXPECT_EQ(p.GetCell(2, 3), 1);
}

TEST_F(Moves, ClickOnAnotherBallMovesTheSelectionOnly) {
    p.SetCell(2, 3, 1);
    p.SetCell(6, 0, 4);
    Select(2, 3);
    const Rows before = GetBoard(p);
    EXPECT_EQ(p.ClickCell(Px(6), Px(0)), 0);
    EXPECT_EQ(p.GetSelX(), 6);
    EXPECT_EQ(p.GetSelY(), 0);
    EXPECT_EQ(GetBoard(p), before);
    EXPECT_EQ(p.GetHistorySize(), 0);
}

TEST_F(Moves, ClickOnEmptyCellWithoutSelectionChangesNothing) {
    p.SetCell(2, 3, 1);
    const Rows before = GetBoard(p);
    EXPECT_EQ(p.ClickCell(Px(5), Px(5)), 0);
    EXPECT_EQ(p.GetSelX(), -1);
    EXPECT_EQ(p.GetSelY(), -1);
    EXPECT_EQ(GetBoard(p), before);
    EXPECT_EQ(p.GetHistorySize(), 0);
}

// The ball is not stuck: it can reach (1, 0), (0, 1) and (1, 1). The click is refused because the
// target lies outside that pocket, not because the ball has no free neighbour.
TEST_F(Moves, UnreachableTargetKeepsTheSelection) {
    // The ball at (0, 0) is shut in by the wall of 2s.
    SetBoard(p, Rows{"1.2.....", "..2.....", "222.....", "........", "........", "........",
                     "........", "........"});
    Select(0, 0);
    const Rows before = GetBoard(p);
    EXPECT_EQ(p.ClickCell(Px(5), Px(5)), 0);
    EXPECT_EQ(p.GetSelX(), 0);
    EXPECT_EQ(p.GetSelY(), 0);
    EXPECT_EQ(GetBoard(p), before);
    EXPECT_EQ(p.GetHistorySize(), 0);
}

// The targets are the four diagonal neighbours and two far corners. One Select serves them all,
// because a refused click keeps the ball selected.
TEST_F(Moves, WalledBallCannotMoveEvenWithEmptyDiagonals) {
    SetBoard(p, Rows{"........", "........", "...3....", "..303...", "...3....", "........",
                     "........", "........"});
    Select(3, 3);
    for (const auto& [x, y] : {std::pair{2, 2}, {4, 2}, {2, 4}, {4, 4}, {0, 0}, {7, 7}}) {
        EXPECT_EQ(p.ClickCell(Px(x), Px(y)), 0) << x << "," << y;
        EXPECT_EQ(p.GetSelX(), 3);
        EXPECT_EQ(p.GetSelY(), 3);
    }
    EXPECT_EQ(p.GetCell(3, 3), 0);
    EXPECT_EQ(p.GetHistorySize(), 0);
}

TEST_F(Moves, WalledTargetIsUnreachable) {
    // (6, 6) is boxed in by four balls, (7, 7) by two balls and the corner.
    SetBoard(p, Rows{"0.......", "........", "........", "........", "........", "......1.",
                     ".....1.1", "......1."});
    Select(0, 0);
    // NoPath searches from the selected ball, so the selection has to come first; 1 means that
    // there is no way.
    EXPECT_EQ(p.NoPath(6, 6), 1);
    EXPECT_EQ(p.ClickCell(Px(6), Px(6)), 0);
    EXPECT_EQ(p.ClickCell(Px(7), Px(7)), 0);
    EXPECT_EQ(p.GetCell(0, 0), 0);
}

// The two 4s fill both side neighbours of the corner, so (1, 1) touches the ball only across the
// diagonal.
TEST_F(Moves, DiagonalStepIsNotAMove) {
    SetBoard(p, Rows{"04......", "4.......", "........", "........", "........", "........",
                     "........", "........"});
    Select(0, 0);
    EXPECT_EQ(p.ClickCell(Px(1), Px(1)), 0);
    EXPECT_EQ(p.GetCell(0, 0), 0);
    EXPECT_EQ(p.GetCell(1, 1), -1);
}

TEST_F(Moves, MoveToTheNeighbourCell) {
    p.SetCell(4, 4, 2);
    Select(4, 4);
    EXPECT_EQ(p.ClickCell(Px(4), Px(5)), 1);
    EXPECT_EQ(p.GetCell(4, 5), 2);
    EXPECT_EQ(p.GetCell(4, 4), -1);
    EXPECT_EQ(p.GetSelX(), -1);
    EXPECT_EQ(p.GetSelY(), -1);
    EXPECT_EQ(p.GetHistorySize(), 1);
}

// The way runs right along row 0, down at x = 7, back along row 2, down at x = 0, right along row
// 4, down at x = 7 and back along row 6. That is 34 steps to a cell six rows below the start, so a
// search that gave up early or only headed towards the target would fail.
TEST_F(Moves, MoveAlongAWindingCorridor) {
    // A serpentine of 35 free cells from (0, 0) to (0, 6).
    SetBoard(p, Rows{"5.......", "1111111.", "........", ".2222222", "........", "3333333.",
                     "........", "44444444"});
    Select(0, 0);
    EXPECT_EQ(p.NoPath(0, 6), 0);
    EXPECT_EQ(p.ClickCell(Px(0), Px(6)), 1);
    EXPECT_EQ(p.GetCell(0, 6), 5);
    EXPECT_EQ(p.GetCell(0, 0), -1);
    EXPECT_EQ(p.GetHistorySize(), 1);
}

// The same corridor with a ball at (4, 4). The way is one cell wide there, so a single ball cuts
// it.
TEST_F(Moves, CorridorClosedByOneBallIsUnreachable) {
    SetBoard(p, Rows{"5.......", "1111111.", "........", ".2222222", "....0...", "3333333.",
                     "........", "44444444"});
    Select(0, 0);
    EXPECT_EQ(p.ClickCell(Px(0), Px(6)), 0);
    EXPECT_EQ(p.GetCell(0, 0), 5);
    EXPECT_EQ(p.GetHistorySize(), 0);
}

// After the first three clicks nothing is selected, which is why (0, 0) can be selected anew. The
// second move starts from (1, 0), where the first one ended.
TEST_F(Moves, HistoryGrowsByOneSnapshotPerMoveOnly) {
    p.SetCell(0, 0, 1);
    p.SetCell(7, 7, 2);
    Select(0, 0);
    p.ClickCell(Px(7), Px(7));  // reselect, no move
    p.ClickCell(Px(7), Px(7));  // drop, no move
    p.ClickCell(Px(3), Px(3));  // empty, nothing selected
    EXPECT_EQ(p.GetHistorySize(), 0);
    Select(0, 0);
    EXPECT_EQ(p.ClickCell(Px(1), Px(0)), 1);
    EXPECT_EQ(p.GetHistorySize(), 1);
    Select(1, 0);
    EXPECT_EQ(p.ClickCell(Px(1), Px(5)), 1);
    EXPECT_EQ(p.GetHistorySize(), 2);
}

struct Pixel {
    int px;
    int py;
};

class ClickOutsideTest : public testing::TestWithParam<Pixel> {};

// The selection checks matter as much as the return value: a pixel wrongly read as cell (0, 0)
// would hit the selected ball and drop it, which also returns 0.
TEST_P(ClickOutsideTest, ReturnsZeroAndChangesNothing) {
    CPuzzle p;
    p.SetCell(0, 0, 3);
    ASSERT_EQ(p.ClickCell(Px(0), Px(0)), 0);  // any board cell would now be a move
    const Rows before = GetBoard(p);
    EXPECT_EQ(p.ClickCell(GetParam().px, GetParam().py), 0);
    EXPECT_EQ(GetBoard(p), before);
    EXPECT_EQ(p.GetSelX(), 0);
    EXPECT_EQ(p.GetSelY(), 0);
    EXPECT_EQ(p.GetHistorySize(), 0);
}

// The board is 8 * 50 = 400 pixels wide and high, so 400 is the first pixel outside. Integer
// division rounds towards zero, so -1 / 50 and -49 / 50 both give 0; negative pixels must be
// refused before a quotient is trusted as a cell.
INSTANTIATE_TEST_SUITE_P(Moves, ClickOutsideTest,
                         testing::Values(Pixel{400, 0}, Pixel{0, 400}, Pixel{400, 400},
                                         Pixel{-1, 10}, Pixel{10, -1}, Pixel{-49, -49},
                                         Pixel{450, 100}, Pixel{INT_MIN, 10}, Pixel{10, INT_MIN},
                                         Pixel{INT_MAX, INT_MAX}, Pixel{INT_MIN, INT_MAX}));

struct PixelToCell {
    int px;
    int py;
    int x;
    int y;
};

class ClickCellMappingTest : public testing::TestWithParam<PixelToCell> {};

// The only ball stands in the expected cell, so a pixel mapped anywhere else would hit an empty
// cell and select nothing.
TEST_P(ClickCellMappingTest, PixelSelectsItsCell) {
    const PixelToCell c = GetParam();
    CPuzzle p;
    p.SetCell(c.x, c.y, 1);
    EXPECT_EQ(p.ClickCell(c.px, c.py), 0);
    EXPECT_EQ(p.GetSelX(), c.x);
    EXPECT_EQ(p.GetSelY(), c.y);
}

// Pixels 49 and 50 lie on either side of a cell border, and 399 / 50 = 7 is the last cell. The
// uneven pairs, such as (50, 49) for cell (1, 0), would also show swapped axes.
INSTANTIATE_TEST_SUITE_P(Moves, ClickCellMappingTest,
                         testing::Values(PixelToCell{0, 0, 0, 0}, PixelToCell{49, 49, 0, 0},
                                         PixelToCell{50, 49, 1, 0}, PixelToCell{49, 50, 0, 1},
                                         PixelToCell{399, 399, 7, 7}, PixelToCell{350, 0, 7, 0},
                                         PixelToCell{0, 399, 0, 7}));

TEST(NoPath, WithoutSelectionOrOffBoardTargetFindsNoWay) {
    CPuzzle p;
    EXPECT_EQ(p.NoPath(3, 3), 1);
    p.SetCell(0, 0, 1);
    ASSERT_EQ(p.ClickCell(Px(0), Px(0)), 0);
    // Targets off the board must give "no way" even with a ball selected, without being used as an
    // index.
    EXPECT_EQ(p.NoPath(-1, 0), 1);
    EXPECT_EQ(p.NoPath(8, 8), 1);
    EXPECT_EQ(p.NoPath(INT_MAX, INT_MIN), 1);
    EXPECT_EQ(p.NoPath(7, 7), 0);
    // The selected cell itself counts as reached.
    EXPECT_EQ(p.NoPath(0, 0), 0);
}

}  // namespace
