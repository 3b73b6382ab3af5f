#include <gtest/gtest.h>

#include <vector>

#include "model/Puzzle.h"
#include "tests/model/ModelTestSupport.h"

using modeltest::GetBoard;
using modeltest::PinnedClock;
using modeltest::Px;
using modeltest::Rows;
using modeltest::SetBoard;

namespace {

struct Snapshot {
    Rows board;
    int score;
    std::vector<int> coming;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const CPuzzle& p) {
    Snapshot s{GetBoard(p), p.GetScore(), {}};
    for (int i = 0; i < 3; ++i) {
        s.coming.push_back(p.GetNextColor(i));
        s.coming.push_back(p.GetNextX(i));
        s.coming.push_back(p.GetNextY(i));
    }
    return s;
}

// One whole turn as the view plays it: the move, the runs it completed, the
// coming balls and the runs those completed.
void FinishTurn(CPuzzle& p) {
    while (p.RemoveFirstRun() > 0) {
    }
    p.PlaceNextBalls();
    while (p.RemoveFirstRun() > 0) {
    }
}

// Finds some legal move on the board and plays it; false when there is none.
bool PlayAnyMove(CPuzzle& p) {
    for (int bx = 0; bx < 8; ++bx) {
        for (int by = 0; by < 8; ++by) {
            if (p.GetCell(bx, by) == -1) {
                continue;
            }
            for (int tx = 0; tx < 8; ++tx) {
                for (int ty = 0; ty < 8; ++ty) {
                    if (p.GetCell(tx, ty) != -1) {
                        continue;
                    }
                    p.ClickCell(Px(bx), Px(by));
                    if (p.GetSelX() == bx && p.ClickCell(Px(tx), Px(ty)) == 1) {
                        FinishTurn(p);
                        return true;
                    }
                    if (p.GetSelX() != -1) {
                        p.ClickCell(Px(p.GetSelX()), Px(p.GetSelY()));  // drop it again
                    }
                }
            }
        }
    }
    return false;
}

TEST(Undo, RightAfterNewGameDoesNothing) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    const Snapshot before = Take(p);
    EXPECT_EQ(p.Undo(), 0);
    EXPECT_EQ(Take(p), before);
}

TEST(Undo, TakesBackEveryTurnToTheOpening) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    std::vector<Snapshot> states{Take(p)};
    for (int turn = 0; turn < 6; ++turn) {
        clock.Set(100 + turn);
        ASSERT_TRUE(PlayAnyMove(p));
        states.push_back(Take(p));
    }
    EXPECT_EQ(p.GetHistorySize(), 6);
    for (int turn = 5; turn >= 0; --turn) {
        EXPECT_EQ(p.Undo(), 1);
        EXPECT_EQ(Take(p), states[turn]) << "after taking back turn " << turn + 1;
    }
    EXPECT_EQ(p.GetScore(), 0);
    EXPECT_EQ(p.Undo(), 0);
    EXPECT_EQ(Take(p), states[0]);
}

TEST(Undo, RestoresARemovedRunAndItsPoints) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    p.Reset();  // keep the coming balls out of the way
    SetBoard(p, Rows{"........", "........", "........", "222.....", "........", "........",
                     "........", "...2...."});
    const Snapshot before = Take(p);
    p.ClickCell(Px(3), Px(7));
    ASSERT_EQ(p.ClickCell(Px(3), Px(3)), 1);
    ASSERT_EQ(p.RemoveFirstRun(), 4);
    p.PlaceNextBalls();
    EXPECT_EQ(p.GetScore(), 4);
    EXPECT_EQ(p.Undo(), 1);
    EXPECT_EQ(Take(p), before);
    EXPECT_EQ(p.GetScore(), 0);
}

TEST(Undo, NextMovePlacesTheRestoredComingBalls) {
    PinnedClock clock(26);  // coming: (2, 7) colour 2, (0, 1) colour 5, (7, 3) colour 1
    CPuzzle p;
    p.NewGame();
    const Snapshot opening = Take(p);
    ASSERT_TRUE(PlayAnyMove(p));
    ASSERT_EQ(p.Undo(), 1);
    ASSERT_EQ(Take(p), opening);
    // Move the ball at (4, 1) to (4, 6): neither filling nor lining up anything.
    p.ClickCell(Px(4), Px(1));
    ASSERT_EQ(p.ClickCell(Px(4), Px(6)), 1);
    p.PlaceNextBalls();
    EXPECT_EQ(p.GetCell(2, 7), 2);
    EXPECT_EQ(p.GetCell(0, 1), 5);
    EXPECT_EQ(p.GetCell(7, 3), 1);
}

TEST(Undo, KeepsASelectedBallThatStillStands) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    p.ClickCell(Px(4), Px(1));
    ASSERT_EQ(p.ClickCell(Px(4), Px(6)), 1);
    FinishTurn(p);
    p.ClickCell(Px(3), Px(2));  // the opening ball, there before and after
    ASSERT_EQ(p.GetSelX(), 3);
    EXPECT_EQ(p.Undo(), 1);
    EXPECT_EQ(p.GetSelX(), 3);
    EXPECT_EQ(p.GetSelY(), 2);
}

// The selected ball came with the taken-back turn: after the undo its cell is
// empty, so the selection goes, and a click on an empty cell is no move.
TEST(Undo, DropsASelectionWhoseCellIsEmptyAfterwards) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    p.ClickCell(Px(4), Px(1));
    ASSERT_EQ(p.ClickCell(Px(4), Px(6)), 1);
    FinishTurn(p);
    p.ClickCell(Px(4), Px(6));  // the ball just moved there
    ASSERT_EQ(p.GetSelX(), 4);
    ASSERT_EQ(p.Undo(), 1);
    EXPECT_EQ(p.GetCell(4, 6), -1);
    EXPECT_EQ(p.GetSelX(), -1);
    EXPECT_EQ(p.GetSelY(), -1);

    const Snapshot before = Take(p);
    EXPECT_EQ(p.ClickCell(Px(5), Px(5)), 0);
    EXPECT_EQ(Take(p), before);
    EXPECT_EQ(p.GetHistorySize(), 0);
}

TEST(Undo, LeavesTheDisplayChoicesAlone) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    ASSERT_TRUE(PlayAnyMove(p));
    p.SetAnimation(0);
    p.SetHideNext(3);
    p.SetTileset(146);
    p.SetBackground(154);
    ASSERT_EQ(p.Undo(), 1);
    EXPECT_EQ(p.GetAnimation(), 0);
    EXPECT_EQ(p.GetPulse(), 2);
    EXPECT_EQ(p.GetHideNext(), 3);
    EXPECT_EQ(p.GetTileset(), 146);
    EXPECT_EQ(p.GetBackground(), 154);
}

TEST(Undo, NewGameEmptiesTheHistory) {
    PinnedClock clock(26);
    CPuzzle p;
    p.NewGame();
    ASSERT_TRUE(PlayAnyMove(p));
    ASSERT_TRUE(PlayAnyMove(p));
    ASSERT_EQ(p.GetHistorySize(), 2);
    p.NewGame();
    EXPECT_EQ(p.GetHistorySize(), 0);
    EXPECT_EQ(p.Undo(), 0);
}

}  // namespace
