/*
 * Checks the stored state of the model: its starting values, what the setters and Reset change or
 * leave alone, and how coordinates and indices out of range are answered. Most tests go through
 * CPuzzle's public calls on a fresh object, with the clock pinned where NewGame draws an opening.
 * The last two look directly at CBackOne and CBoard, whose entries include spare ones beyond the 8
 * by 8 board.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "model/BackOne.h"
#include "model/Board.h"
#include "model/Puzzle.h"
#include "tests/model/ModelTestSupport.h"

using modeltest::GetBoard;
using modeltest::PinnedClock;
using modeltest::Rows;
using modeltest::SetBoard;

TEST(State, ConstructionDefaults) {
    CPuzzle p;
    EXPECT_EQ(p.CountEmpty(), 64);
    EXPECT_EQ(p.GetSelX(), -1);
    EXPECT_EQ(p.GetSelY(), -1);
    EXPECT_EQ(p.GetPulse(), 0);
    EXPECT_EQ(p.GetAnimation(), 1);
    EXPECT_EQ(p.GetHideNext(), 0);
    EXPECT_EQ(p.GetTileset(), 142);
    EXPECT_EQ(p.GetBackground(), 151);
    EXPECT_EQ(p.GetHistorySize(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.GetNextColor(i), -1);
    }
}

// Every setting is first moved away from its starting value, so a Reset that cleared too much
// would show. NewGame has to come first, as it would itself wipe the selection, score and history
// built up here.
TEST(State, ResetEmptiesBoardAndComingBallsOnly) {
    PinnedClock clock(1);
    CPuzzle p;
    p.NewGame();
    // The opening of second 1 has no ball at (0, 0), so one is put there for the click to select.
    p.SetCell(0, 0, 3);
    p.ClickCell(modeltest::Px(0), modeltest::Px(0));  // select (0, 0)
    p.AddLineScore(5);
    p.SaveUndo();
    p.SetAnimation(0);
    p.SetHideNext(2);
    p.SetTileset(143);
    p.SetBackground(152);

    p.Reset();

    EXPECT_EQ(p.CountEmpty(), 64);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.GetNextColor(i), -1);
        EXPECT_EQ(p.GetNextX(i), -1);
        EXPECT_EQ(p.GetNextY(i), -1);
    }
    // The selection stays although its ball is gone; Reset does not do the work of DropSelection.
    EXPECT_EQ(p.GetSelX(), 0);
    EXPECT_EQ(p.GetSelY(), 0);
    EXPECT_EQ(p.GetScore(), 8);
    EXPECT_EQ(p.GetHistorySize(), 1);
    EXPECT_EQ(p.GetAnimation(), 0);
    // The 2 comes from SetAnimation(0) above; a new object has 0.
    EXPECT_EQ(p.GetPulse(), 2);
    EXPECT_EQ(p.GetHideNext(), 2);
    EXPECT_EQ(p.GetTileset(), 143);
    EXPECT_EQ(p.GetBackground(), 152);
}

TEST(State, CountEmptyCountsOnlyTheBoard) {
    CPuzzle p;
    SetBoard(p, Rows{"0.......", "........", "........", "........", "........", "........",
                     "........", ".......5"});
    EXPECT_EQ(p.CountEmpty(), 62);
    // Cells beyond the board cannot be written and do not count.
    p.SetCell(8, 0, 1);
    p.SetCell(0, 9, 1);
    p.SetCell(-1, 3, 1);
    EXPECT_EQ(p.CountEmpty(), 62);
    // Off the board the answer is the same -1 as for an empty cell, so the value alone does not
    // tell the two apart.
    EXPECT_EQ(p.GetCell(8, 0), -1);
    EXPECT_EQ(p.GetCell(0, 9), -1);
}

struct AnimationCase {
    int on;
    int step;
};

class SetAnimationTest : public testing::TestWithParam<AnimationCase> {};

// A new object has pulse 0, so the 2 shows that the call sets it, even when it turns the animation
// off. Any nonzero argument, negative ones included, gives step 1.
TEST_P(SetAnimationTest, StepFollowsOnAndOffsetIsTwo) {
    CPuzzle p;
    p.SetAnimation(GetParam().on);
    EXPECT_EQ(p.GetAnimation(), GetParam().step);
    EXPECT_EQ(p.GetPulse(), 2);
}

INSTANTIATE_TEST_SUITE_P(State, SetAnimationTest,
                         testing::Values(AnimationCase{5, 1}, AnimationCase{1, 1},
                                         AnimationCase{-1, 1}, AnimationCase{0, 0},
                                         AnimationCase{INT_MIN, 1}));

TEST(State, DisplayChoicesAreStoredUnchanged) {
    CPuzzle p;
    p.SetHideNext(2);
    EXPECT_EQ(p.GetHideNext(), 2);
    p.SetTileset(-7);
    EXPECT_EQ(p.GetTileset(), -7);
    p.SetBackground(99999);
    EXPECT_EQ(p.GetBackground(), 99999);
}

struct CellCoord {
    int x;
    int y;
};

class OutsideCellTest : public testing::TestWithParam<CellCoord> {};

TEST_P(OutsideCellTest, GetGivesMinusOneAndSetDoesNothing) {
    CPuzzle p;
    // The whole board is compared, so a write that landed in some other cell would be noticed too.
    const Rows before = GetBoard(p);
    p.SetCell(GetParam().x, GetParam().y, 2);
    EXPECT_EQ(p.GetCell(GetParam().x, GetParam().y), -1);
    EXPECT_EQ(GetBoard(p), before);
    EXPECT_EQ(p.CountEmpty(), 64);
}

// CBoard has entries for indices 0 to 9, so (8, 0), (0, 8) and (9, 9) test the limit of the board,
// while (-1, 0) and (10, 3) lie outside the storage as well.
INSTANTIATE_TEST_SUITE_P(State, OutsideCellTest,
                         testing::Values(CellCoord{-1, 0}, CellCoord{0, -1}, CellCoord{8, 0},
                                         CellCoord{0, 8}, CellCoord{9, 9}, CellCoord{10, 3},
                                         CellCoord{INT_MIN, INT_MIN}, CellCoord{INT_MAX, 0}));

TEST(State, SetCellTakesOnlyEmptyOrAColour) {
    CPuzzle p;
    p.SetCell(3, 4, 5);
    EXPECT_EQ(p.GetCell(3, 4), 5);
    // 6 and -2 are the nearest values outside -1 to 5; a refused value leaves the old colour in
    // place.
    p.SetCell(3, 4, 6);
    p.SetCell(3, 4, -2);
    EXPECT_EQ(p.GetCell(3, 4), 5);
    p.SetCell(3, 4, -1);
    EXPECT_EQ(p.GetCell(3, 4), -1);
}

TEST(State, ComingBallGettersOutsideZeroToTwo) {
    PinnedClock clock(1);
    CPuzzle p;
    // Sets all three coming balls, so a -1 below can only be the answer to a bad index.
    p.NewGame();
    for (int i : {-1, 3, 5, 6, INT_MIN, INT_MAX}) {
        EXPECT_EQ(p.GetNextColor(i), -1) << i;
        EXPECT_EQ(p.GetNextX(i), -1) << i;
        EXPECT_EQ(p.GetNextY(i), -1) << i;
    }
}

// Zero would not do as the unset value, since it is a valid colour and a valid coordinate.
TEST(State, SnapshotStartsWithEveryEntryUnset) {
    CBackOne s;
    for (int v : s.m_board) {
        EXPECT_EQ(v, -1);
    }
    for (int v : s.m_nextColor) {
        EXPECT_EQ(v, -1);
    }
    for (int v : s.m_nextPos) {
        EXPECT_EQ(v, -1);
    }
}

// Each of the 100 entries is a place of its own, [x][y] with x the column: an entry off
// the board never stands for a board cell, and the empty count sees only the 64 cells.
TEST(State, BoardEntriesAreApartAndOnlyBoardCellsCount) {
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            CBoard board;
            board[x][y] = 4;
            const bool onBoard = x < kBoardCells && y < kBoardCells;
            EXPECT_EQ(board.CountEmpty(), onBoard ? 63 : 64) << x << "," << y;
            // Counts how many places show the one written value. If rows were 8 entries apart
            // instead of 10, (0, 8) and (1, 0) would share an entry and the count would be 2.
            int written = 0;
            for (int cx = 0; cx < 10; ++cx) {
                for (int cy = 0; cy < 10; ++cy) {
                    written += board[cx][cy] == 4 ? 1 : 0;
                }
            }
            EXPECT_EQ(written, 1) << x << "," << y;
            EXPECT_EQ(std::as_const(board)[x][y], 4);
            CBoard copy = board;  // a value: the copy keeps the spare entries too
            EXPECT_EQ(copy, board);
            board.Clear();
            // Clear empties only the 64 board cells while equality compares the spare entries as
            // well: a 4 at (3, 3) is gone afterwards, but one at (9, 0) remains and keeps the
            // boards unequal.
            EXPECT_EQ(board == CBoard{}, onBoard) << x << "," << y;
        }
    }
}
