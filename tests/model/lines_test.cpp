/*
 * Checks how the board finds, removes and scores runs of at least four balls of one colour. Boards
 * are drawn as text, and the tests call FindLine, which only reports a run, or RemoveFirstRun,
 * which takes one run per call and adds its points. Since one removal can break a crossing run,
 * the results depend on the scan order the tests fix: starting cells column by column, and from
 * one cell the column down, the rising diagonal, the row, then the falling diagonal. CollectRun
 * and AddLineScore are also called directly, with arguments no real board would produce.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "model/Puzzle.h"
#include "tests/model/ModelTestSupport.h"

using modeltest::GetBoard;
using modeltest::Rows;
using modeltest::SetBoard;

namespace {

// Removes runs pass by pass, as the view's removal loop does, and gives the
// length removed in each pass.
std::vector<int> RemoveAll(CPuzzle& p) {
    std::vector<int> passes;
    // The pass that finds nothing returns 0, which ends the loop and is not recorded, so a board
    // without a run gives an empty list.
    while (int n = p.RemoveFirstRun()) {
        passes.push_back(n);
    }
    return passes;
}

// Must stay above kRemovalCases: objects at namespace scope in one file are initialised in order
// of definition, and that table copies this board.
const Rows kEmpty{"........", "........", "........", "........",
                  "........", "........", "........", "........"};

struct RemovalCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters GoogleTest accepts there.
    const char* name;
    Rows board;
    // The length of each run in the order of removal, which pins the scan order as well as the
    // lengths.
    std::vector<int> passes;
    // The total over all passes, each run of n adding 2^(n-2): lengths 5 and 4 give 8 + 4 = 12.
    int score;
    Rows after;
};

class RemovalTest : public testing::TestWithParam<RemovalCase> {};

// A new puzzle starts with no points, so the score is that of the removals alone. RemoveAll has to
// run before the score and the board are compared.
TEST_P(RemovalTest, RemovesScoresAndLeavesTheRest) {
    const RemovalCase& c = GetParam();
    CPuzzle p;
    SetBoard(p, c.board);
    EXPECT_EQ(RemoveAll(p), c.passes);
    EXPECT_EQ(p.GetScore(), c.score);
    EXPECT_EQ(GetBoard(p), c.after);
}

// The last four cases depend on order. In TwoRunsInScanOrder the row starting at x = 0 goes before
// the column at x = 7, although that column starts higher up. At the shared corner the column wins
// and takes the corner ball, leaving three in the row, too few to go. In the fifth-row-and-column
// cross of 1s, the row starts at x = 1, before the column at x = 3, and its removal leaves two
// balls on either side of the gap. In the last case the column of five loses only its lowest ball,
// so four remain for a second pass.
const RemovalCase kRemovalCases[] = {
    {"ThreeStay",
     {"000.....", "1.......", "1.......", "1.......", "..2.....", "...2....", "....2...",
      "........"},
     {},
     0,
     {"000.....", "1.......", "1.......", "1.......", "..2.....", "...2....", "....2...",
      "........"}},
    {"FourInARow",
     {"........", "........", "..3333..", "........", "........", "........", "........",
      "........"},
     {4},
     4,
     kEmpty},
    {"FourInAColumn",
     {"........", "........", "........", "........", ".......5", ".......5", ".......5",
      ".......5"},
     {4},
     4,
     kEmpty},
    {"FourOnTheFallingDiagonal",
     {"1.......", ".1......", "..1.....", "...1....", "........", "........", "........",
      "........"},
     {4},
     4,
     kEmpty},
    {"FourOnTheRisingDiagonal",
     {"........", "........", "........", "........", ".......4", "......4.", ".....4..",
      "....4..."},
     {4},
     4,
     kEmpty},
    {"EightAcross",
     {"........", "........", "........", "........", "........", "........", "........",
      "22222222"},
     {8},
     64,
     kEmpty},
    {"BrokenByAnotherColour",
     {"00010000", "........", "........", "........", "........", "........", "........",
      "........"},
     {4},
     4,
     {"0001....", "........", "........", "........", "........", "........", "........",
      "........"}},
    {"TwoRunsInScanOrder",
     {"........", ".......3", ".......3", ".......3", ".......3", ".......3", "........",
      "4444...."},
     {4, 5},
     12,
     kEmpty},
    {"ColumnBeforeRowAtTheCorner",
     {"0000....", "0.......", "0.......", "0.......", "........", "........", "........",
      "........"},
     {4},
     4,
     {".000....", "........", "........", "........", "........", "........", "........",
      "........"}},
    {"CrossingRowFirstColumnBroken",
     {"........", "...1....", "...1....", ".11111..", "...1....", "...1....", "........",
      "........"},
     {5},
     8,
     {"........", "...1....", "...1....", "........", "...1....", "...1....", "........",
      "........"}},
    {"CrossingRunStillFourAfterTheGap",
     {"...2....", "...2....", "...2....", "...2....", "22222...", "........", "........",
      "........"},
     {5, 4},
     12,
     kEmpty},
};

INSTANTIATE_TEST_SUITE_P(Lines, RemovalTest, testing::ValuesIn(kRemovalCases),
                         [](const testing::TestParamInfo<RemovalCase>& param) {
                             return std::string(param.param.name);
                         });

// Takes the first n entries as (x, y) pairs. The callers assert the length FindLine returned
// first, so that n does not reach past the run.
std::vector<std::pair<int, int>> Cells(const CCellList& list, int n) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < n; ++i) {
        cells.emplace_back(list.x[i], list.y[i]);
    }
    return cells;
}

TEST(FindLine, RunOfFiveIsFoundWholeFromItsEnd) {
    CPuzzle p;
    SetBoard(p, Rows{"........", "........", "........", "........", "..44444.", "........",
                     "........", "........"});
    CCellList list;
    ASSERT_EQ(p.FindLine(list), 5);
    EXPECT_EQ(Cells(list, 5),
              (std::vector<std::pair<int, int>>{{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}));
    // Five balls on 64 cells leave 59 empty.
    EXPECT_EQ(p.CountEmpty(), 59);  // finding removes nothing
}

// Each step empties the far end of the run just found. That leaves three balls in that direction,
// so the search from the same start has to fall through to the next one.
TEST(FindLine, DirectionOrderDecidesAtASharedStart) {
    // From (0, 3): a column down, a rising diagonal, a row and a falling diagonal.
    const Rows board{"...1....", "..1.....", ".1......", "1111....",
                     "11......", "1.1.....", "1..1....", "........"};
    CPuzzle p;
    SetBoard(p, board);
    CCellList list;
    ASSERT_EQ(p.FindLine(list), 4);
    EXPECT_EQ(Cells(list, 4), (std::vector<std::pair<int, int>>{{0, 3}, {0, 4}, {0, 5}, {0, 6}}));

    p.SetCell(0, 6, -1);  // column too short now: the rising diagonal is next
    ASSERT_EQ(p.FindLine(list), 4);
    EXPECT_EQ(Cells(list, 4), (std::vector<std::pair<int, int>>{{0, 3}, {1, 2}, {2, 1}, {3, 0}}));

    p.SetCell(3, 0, -1);  // then the row
    ASSERT_EQ(p.FindLine(list), 4);
    EXPECT_EQ(Cells(list, 4), (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));

    p.SetCell(3, 3, -1);  // then the falling diagonal
    ASSERT_EQ(p.FindLine(list), 4);
    EXPECT_EQ(Cells(list, 4), (std::vector<std::pair<int, int>>{{0, 3}, {1, 4}, {2, 5}, {3, 6}}));
}

TEST(FindLine, EmptyBoardHasNoRun) {
    CPuzzle p;
    CCellList list;
    EXPECT_EQ(p.FindLine(list), 0);
    EXPECT_EQ(p.RemoveFirstRun(), 0);
    EXPECT_EQ(p.GetScore(), 0);
}

TEST(RemoveFirstRun, LeavesSelectionComingBallsAndHistoryAlone) {
    // The pinned clock makes the deal the same on each run, so the balls below the top row cannot
    // vary the outcome.
    modeltest::PinnedClock clock(1);
    CPuzzle p;
    p.NewGame();
    const int nx = p.GetNextX(0);
    const int ny = p.GetNextY(0);
    const int nc = p.GetNextColor(0);
    // Gives the history one entry, so that a removal which added or dropped a snapshot would show
    // in the size.
    p.SaveUndo();
    // Without clearing the row first, a dealt ball of colour 2 at (4, 0) would make the run longer
    // than four.
    for (int x = 0; x < 8; ++x) {
        p.SetCell(x, 0, -1);
    }
    for (int x = 0; x < 4; ++x) {
        p.SetCell(x, 0, 2);
    }
    ASSERT_EQ(p.RemoveFirstRun(), 4);
    EXPECT_EQ(p.GetScore(), 4);
    EXPECT_EQ(p.GetHistorySize(), 1);
    EXPECT_EQ(p.GetNextX(0), nx);
    EXPECT_EQ(p.GetNextY(0), ny);
    EXPECT_EQ(p.GetNextColor(0), nc);
    EXPECT_EQ(p.GetSelX(), -1);
}

// n is both input and output: the call appends from index n and returns the new count. A run on
// the board has at most eight cells, so the list's end at ten is reached only with a count set
// beforehand or with a step of zero.
TEST(CollectRun, WalksForwardsOnlyAndStaysInsideTheList) {
    CPuzzle p;
    SetBoard(p, Rows{"33333333", "........", "........", "........", "........", "........",
                     "........", "........"});
    CCellList list;
    int n = 0;
    EXPECT_EQ(p.CollectRun(3, 0, list, n, 1, 0), 5);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(list.x[0], 3);
    EXPECT_EQ(list.x[4], 7);

    n = 7;  // room for three more entries only
    EXPECT_EQ(p.CollectRun(0, 0, list, n, 1, 0), 10);
    n = 10;
    EXPECT_EQ(p.CollectRun(0, 0, list, n, 1, 0), 10);
    // A negative count would index before the list, so it comes back unchanged.
    n = -3;
    EXPECT_EQ(p.CollectRun(0, 0, list, n, 1, 0), -3);
    n = 0;
    EXPECT_EQ(p.CollectRun(0, 0, list, n, 0, 0), 10);  // no direction: stops at the list's end
    n = 0;
    // The starting ball is taken, then the huge step has to count as leaving the board rather than
    // overflow the coordinates.
    EXPECT_EQ(p.CollectRun(0, 0, list, n, INT_MAX, INT_MIN), 1);
    n = 0;
    EXPECT_EQ(p.CollectRun(0, 1, list, n, 1, 0), 0);  // empty cell
    // n is not reset here or below, because a call that collects nothing leaves it at 0.
    EXPECT_EQ(p.CollectRun(-1, 0, list, n, 1, 0), 0);
    EXPECT_EQ(p.CollectRun(INT_MAX, INT_MAX, list, n, 1, 1), 0);
}

struct ScoreCase {
    int n;
    int points;
};

class AddLineScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(AddLineScoreTest, AddsTwoToTheNMinusTwo) {
    CPuzzle p;
    p.AddLineScore(GetParam().n);
    EXPECT_EQ(p.GetScore(), GetParam().points);
}

// Lengths of 2 and less give one point, so the exponent n - 2 never goes negative. Length 32 gives
// 2^30, the largest power of two an int holds; 33 would need 2^31 and gives INT_MAX instead.
INSTANTIATE_TEST_SUITE_P(Lines, AddLineScoreTest,
                         testing::Values(ScoreCase{4, 4}, ScoreCase{5, 8}, ScoreCase{6, 16},
                                         ScoreCase{7, 32}, ScoreCase{8, 64}, ScoreCase{3, 2},
                                         ScoreCase{2, 1}, ScoreCase{1, 1}, ScoreCase{0, 1},
                                         ScoreCase{-5, 1}, ScoreCase{INT_MIN, 1},
                                         ScoreCase{32, 1 << 30}, ScoreCase{33, INT_MAX},
                                         ScoreCase{INT_MAX, INT_MAX}));

// The sum is limited as well as the single award: 12 + 2^30 + 2^30 passes INT_MAX, and a further
// run must not wrap the score round.
TEST(AddLineScore, AccumulatesAndStopsAtTheLargestInt) {
    CPuzzle p;
    p.AddLineScore(4);
    p.AddLineScore(5);
    EXPECT_EQ(p.GetScore(), 12);
    p.AddLineScore(32);
    p.AddLineScore(32);
    EXPECT_EQ(p.GetScore(), INT_MAX);
    p.AddLineScore(4);
    EXPECT_EQ(p.GetScore(), INT_MAX);
}

}  // namespace
