#pragma once

// The coach: the move a strong player would make in a position, with its estimate of
// every candidate it weighed. It knows what a player knows, the board and the announced
// balls; the later balls it guesses with a generator of its own, seeded from the
// position, so that a position and a node budget give the same answer everywhere.

#include <cstdint>
#include <vector>

#include "model/Board.h"
#include "model/Puzzle.h"

// What the coach looks at: the board, the coming balls and the score.
struct CCoachPosition {
    CBoard board;
    // Coming ball i: its colour (-1 for none) and the cell it was announced for
    // ({-1, -1} for none: it drops on a cell chosen as it falls).
    int comingColor[kComingBalls] = {-1, -1, -1};
    CCell comingCell[kComingBalls] = {{-1, -1}, {-1, -1}, {-1, -1}};
    int score = 0;
    int colors = kBallColors;
};

// The position of a game as its player sees it; a selected ball plays no part.
CCoachPosition CoachPositionOf(const CPuzzle& puzzle);

// A move: the ball at `from` travels to the empty cell `to`.
struct CCoachMove {
    CCell from{-1, -1};
    CCell to{-1, -1};
    bool operator==(const CCoachMove&) const = default;
};

// How long the coach may think. With `nodes` > 0 it stops after about that many
// simulated turns (it finishes the round of sampled futures under way, a few thousand at
// most) and its answer depends on the position alone; otherwise it stops after
// `milliseconds` of wall-clock time. One pass over every move is always made.
struct CCoachBudget {
    std::int64_t nodes = 0;
    int milliseconds = 50;
};

// One move the coach weighed: its estimate in points (higher is better): the move's own
// points, the next turn's in the sampled futures, and what the board left after them is
// judged worth; only the differences between candidates mean something. A move that
// ends the game scores far below the rest. `samples`: how many sampled futures back the
// estimate (0: judged by the board after the move's turn alone).
struct CCoachCandidate {
    CCoachMove move;
    double estimate = 0;
    int samples = 0;
};

struct CCoachAdvice {
    bool found = false;  // false: no ball can move
    CCoachMove best;
    // Every legal move, those weighed against sampled futures first, each group best
    // estimate first; `best` is the first.
    std::vector<CCoachCandidate> candidates;
    std::int64_t nodes = 0;  // simulated turns spent
};

// The coach's move for `position` within `budget`.
CCoachAdvice AdviseMove(const CCoachPosition& position, const CCoachBudget& budget);
