// The coach on its own, for the page's worker (coach-worker.js): the program asks it for
// a hint there, so that the page goes on answering while it thinks. It holds the coach
// and the model only, and is fetched when the first hint is asked for.

#include <emscripten.h>

#include <cstdint>

#include "coach/Coach.h"
#include "web/CoachPacking.h"

extern "C" {

// The coach's move for the packed position at `position` (PackPosition) within `nodes`
// simulated turns, or without a node count `milliseconds`; the packed answer goes to
// `answer` (kPackedAnswerSize entries).
EMSCRIPTEN_KEEPALIVE void coach_advise(const std::int32_t* position, int nodes, int milliseconds,
                                       std::int32_t* answer) {
    const CCoachAdvice advice = AdviseMove(
        UnpackPosition(position), CCoachBudget{.nodes = nodes, .milliseconds = milliseconds});
    answer[0] = advice.found ? 1 : 0;
    answer[1] = advice.best.from.x;
    answer[2] = advice.best.from.y;
    answer[3] = advice.best.to.x;
    answer[4] = advice.best.to.y;
}

// The sizes the worker allocates for a question and its answer, in entries.
EMSCRIPTEN_KEEPALIVE int coach_position_size() {
    return static_cast<int>(kPackedPositionSize);
}
EMSCRIPTEN_KEEPALIVE int coach_answer_size() {
    return static_cast<int>(kPackedAnswerSize);
}

}  // extern "C"
