#pragma once

// The greedy player, the yardstick of the coach's strength: the move that removes the
// most balls at once; among equals the one whose target joins the longest line of the
// moved ball's colour along its row, column or a diagonal; remaining equals by the first
// source, then the first target, in row order (row by row, left to right).

#include "coach/Coach.h"

// The greedy player's move; `found` is false when no ball can move.
CCoachMove GreedyMove(const CCoachPosition& position, bool& found);
