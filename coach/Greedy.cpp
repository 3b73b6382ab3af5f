/*
 * Tries each listed move on a copy of the board and ranks it by balls removed, then by line
 * length, before any coming ball drops.
 */
#include "coach/Greedy.h"

#include <vector>

#include "coach/Turn.h"

CCoachMove GreedyMove(const CCoachPosition& position, bool& found) {
    using namespace coach;
    const Grid grid = GridOf(position.board);
    std::vector<Move> moves(kMaxMoves);
    const int count = ListMoves(grid, moves.data());
    found = count > 0;
    // Below any real result, so the first move is taken even when it removes nothing.
    int bestRemoved = -1;
    int bestLine = -1;
    Move best{};
    for (int i = 0; i < count; ++i) {
        const Move move = moves[static_cast<std::size_t>(i)];
        Grid after = grid;
        after[move.to] = after[move.from];
        after[move.from] = kEmpty;
        // Measured before RemoveRuns, which may empty the target cell and turn this into 0.
        const int line = LongestLineThrough(after, move.to);
        int removed = 0;
        RemoveRuns(after, &removed);
        // Moves come in row order: only a strictly better one replaces the best so far.
        if (removed > bestRemoved || (removed == bestRemoved && line > bestLine)) {
            bestRemoved = removed;
            bestLine = line;
            best = move;
        }
    }
    return found ? ToCoachMove(best) : CCoachMove{};
}
