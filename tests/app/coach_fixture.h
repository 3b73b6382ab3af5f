#pragma once

// The position the coach tests play from: three red balls at the top left and a fourth
// two cells below the gap, so that the move completing the line stands out (it travels
// a way of three cells).

#include "app_support.h"
#include "coach/Coach.h"

namespace apptest {

inline const Rows kFourthRedJoins = {
    "000.....",  //
    "........",  //
    "...0....",  //
    "........",  //
    "....1...",  //
    "........",  //
    "......2.",  //
    "........",
};

// A budget in nodes: the same move on every machine.
inline constexpr CCoachBudget kNodes{.nodes = 4000, .milliseconds = 0};

}  // namespace apptest
