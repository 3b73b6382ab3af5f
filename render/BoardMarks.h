#pragma once

#include "model/Puzzle.h"

class CDC;

// What the view shows over the board besides the game: the keyboard cursor, the marks
// of the cells the selected ball can reach, a moved ball on its way, and the coach's
// hint. The view owns
// it and hands it to the game (CPuzzle::SetMarks); every board the game composes, full
// frame and pulse frame alike, shows it.
struct CBoardMarks {
    CCell cursor{-1, -1};    // the keyboard cursor's cell; hidden when off the board
    bool showReach = false;  // mark the empty cells that a click moves the selected ball to
    CCell travelAt{-1, -1};  // the travelling ball's cell; none when off the board
    CCell travelTo{-1, -1};  // where it goes: the game already has it there, not shown yet
    int travelColor = -1;
    CCell hintFrom{-1, -1};  // the hint: the ball to move and where; none when off the board
    CCell hintTo{-1, -1};

    bool IsTravelling() const;
    bool HasHint() const;
    // The cell's ball is not drawn: it is still on its way there.
    bool HidesCell(int x, int y) const;
};

// The marks that cell (x, y) shows of the game's CBoardMarks: the colour of the
// selected ball when it can go there (-1: no mark), the colour of the travelling ball
// when it is there (-1: none), the cursor, and whether the hint names the cell.
struct CCellMarks {
    int reach = -1;
    int travel = -1;
    bool cursor = false;
    bool hint = false;
    bool operator==(const CCellMarks&) const = default;
};
CCellMarks MarksOfCell(CPuzzle& game, int x, int y);

// Draws the marks of cell (x, y) over the composed cell in `frame`: the reach mark, the
// travelling ball, the hint, then the cursor, each inside the cell. `source` holds the ball strip.
void DrawCellMarks(CDC& frame, CDC& source, int x, int y, const CCellMarks& marks);
