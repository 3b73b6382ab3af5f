/*
 * Plays simulated turns on a flat Grid for the coach and the greedy player. ListMoves labels the
 * empty regions and pairs each ball with the cells it can reach; PlayTurn then moves one ball,
 * clears runs and drops the coming balls, changing the caller's grid in place. Nothing is kept
 * between calls: randomness comes only from the Prng passed in, so the same grid, move, coming
 * balls and seed give the same result.
 */
#include "coach/Turn.h"

namespace coach {

namespace {

// The four lines through a cell, one direction each.
constexpr int kAxes[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// Like balls from `cell` on in direction (dx, dy), `cell` excluded.
int CountFrom(const Grid& grid, int cell, int color, int dx, int dy) {
    int n = 0;
    int x = XOf(cell) + dx;
    int y = YOf(cell) + dy;
    while (OnBoard(x, y) && grid[Index(x, y)] == color) {
        ++n;
        x += dx;
        y += dy;
    }
    return n;
}

// The cell must hold a ball, since on an empty one this would count empty cells; callers test that
// first. The cell itself is the 1: two like balls on one side and one on the other give 4.
int LineThrough(const Grid& grid, int cell, int dx, int dy) {
    const int color = grid[cell];
    return 1 + CountFrom(grid, cell, color, dx, dy) + CountFrom(grid, cell, color, -dx, -dy);
}

// The first run in the game's order: cells column by column, each looked at in the
// directions (dx, dy) with dx, then dy, from -1 to 1; a run counts from its first cell
// forwards. Returns its length (0: none) and its cell and direction.
int FirstRun(const Grid& grid, int& start, int& runDx, int& runDy) {
    for (int cell = 0; cell < kCells; ++cell) {
        const int color = grid[cell];
        if (color == kEmpty) {
            continue;
        }
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) {
                    continue;
                }
                // The lowest cell of a line is reached before its others, so this counts the whole
                // line and not a part of it.
                const int n = 1 + CountFrom(grid, cell, color, dx, dy);
                if (n >= kMinRun) {
                    start = cell;
                    runDx = dx;
                    runDy = dy;
                    return n;
                }
            }
        }
    }
    return 0;
}

}  // namespace

Grid GridOf(const CBoard& board) {
    Grid grid;
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            const int c = board[x][y];
            // Anything that is not a known colour becomes kEmpty, so a ball in the grid can be
            // used as an index by colour.
            grid[Index(x, y)] = static_cast<std::int8_t>(c >= 0 && c < kBallColors ? c : kEmpty);
        }
    }
    return grid;
}

Coming ComingOf(const CCoachPosition& position) {
    Coming coming{};
    for (int i = 0; i < kComingBalls; ++i) {
        const int c = position.comingColor[i];
        // A colour outside those in play counts as no ball, and DropComing skips it.
        const bool valid = c >= 0 && c < position.colors && c < kBallColors;
        coming.color[i] = static_cast<std::int8_t>(valid ? c : -1);
        const CCell at = position.comingCell[i];
        coming.cell[i] =
            static_cast<std::int8_t>(OnBoard(at.x, at.y) ? Index(at.x, at.y) : kNoCell);
    }
    return coming;
}

// Doubles for every ball past the second: 4 balls give 4 points, 5 give 8, 6 give 16.
int RunPoints(int n) {
    int points = 1;
    for (int i = 2; i < n; ++i) {
        points *= 2;
    }
    return points;
}

bool RunThrough(const Grid& grid, int cell) {
    if (grid[cell] == kEmpty) {
        return false;
    }
    for (const auto& axis : kAxes) {
        if (LineThrough(grid, cell, axis[0], axis[1]) >= kMinRun) {
            return true;
        }
    }
    return false;
}

int LongestLineThrough(const Grid& grid, int cell) {
    if (grid[cell] == kEmpty) {
        return 0;
    }
    int longest = 0;
    for (const auto& axis : kAxes) {
        const int n = LineThrough(grid, cell, axis[0], axis[1]);
        longest = n > longest ? n : longest;
    }
    return longest;
}

// Clears one run, then searches again from the start, so a ball shared by two crossing runs goes
// with the first. The second scores only if enough of it is left: where a run needs 4, two runs of
// 4 sharing a ball give one clearance and leave 3 balls. Each pass empties cells, so the loop
// ends.
int RemoveRuns(Grid& grid, int* balls) {
    int points = 0;
    int removed = 0;
    int start = 0;
    int dx = 0;
    int dy = 0;
    for (int n = FirstRun(grid, start, dx, dy); n > 0; n = FirstRun(grid, start, dx, dy)) {
        for (int k = 0; k < n; ++k) {
            grid[Index(XOf(start) + k * dx, YOf(start) + k * dy)] = kEmpty;
        }
        points += RunPoints(n);
        removed += n;
    }
    if (balls != nullptr) {
        *balls = removed;
    }
    return points;
}

void FindRegions(const Grid& grid, Regions& regions) {
    regions.count = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        regions.label[cell] = kNoCell;
    }
    std::int8_t stack[kCells];
    for (int cell = 0; cell < kCells; ++cell) {
        if (grid[cell] != kEmpty || regions.label[cell] != kNoCell) {
            continue;
        }
        const auto label = static_cast<std::int8_t>(regions.count++);
        int size = 0;
        int top = 0;
        stack[top++] = static_cast<std::int8_t>(cell);
        regions.label[cell] = label;
        while (top > 0) {
            const int at = stack[--top];
            ++size;
            const int x = XOf(at);
            const int y = YOf(at);
            // Only side neighbours join a region; cells touching at a corner do not connect.
            const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& n : next) {
                if (!OnBoard(n[0], n[1])) {
                    continue;
                }
                const int c = Index(n[0], n[1]);
                if (grid[c] == kEmpty && regions.label[c] == kNoCell) {
                    // Labelled when pushed, not when popped, so no cell is stacked twice and
                    // kCells slots are enough.
                    regions.label[c] = label;
                    stack[top++] = static_cast<std::int8_t>(c);
                }
            }
        }
        regions.size[label] = static_cast<std::int8_t>(size);
    }
}

// Fills `moves`, which needs room for kMaxMoves, and returns the count.
int ListMoves(const Grid& grid, Move* moves) {
    Regions regions;
    FindRegions(grid, regions);
    int count = 0;
    // Rows are the outer loop although cells are indexed by column: GreedyMove and the coach's
    // stable sort settle equal moves by this order.
    for (int fy = 0; fy < kBoardCells; ++fy) {
        for (int fx = 0; fx < kBoardCells; ++fx) {
            const int from = Index(fx, fy);
            if (grid[from] == kEmpty) {
                continue;
            }
            // The regions beside the ball are the ones it can reach.
            bool reach[kCells] = {};
            bool any = false;
            const int next[4][2] = {{fx + 1, fy}, {fx - 1, fy}, {fx, fy + 1}, {fx, fy - 1}};
            for (const auto& n : next) {
                if (OnBoard(n[0], n[1]) && grid[Index(n[0], n[1])] == kEmpty) {
                    reach[regions.label[Index(n[0], n[1])]] = true;
                    any = true;
                }
            }
            if (!any) {
                continue;
            }
            for (int ty = 0; ty < kBoardCells; ++ty) {
                for (int tx = 0; tx < kBoardCells; ++tx) {
                    const int to = Index(tx, ty);
                    // The empty test must come first, because an occupied cell has no region label
                    // to look up in `reach`.
                    if (grid[to] == kEmpty && reach[regions.label[to]]) {
                        moves[count++] = {static_cast<std::int8_t>(from),
                                          static_cast<std::int8_t>(to)};
                    }
                }
            }
        }
    }
    return count;
}

// Draws an empty cell that shares no row or column with the cells of the other coming balls; ball
// i's own entry is ignored. Returns kNoCell, without using the generator, when no such cell
// exists.
int PickCell(const Grid& grid, const Coming& coming, int i, Prng& prng) {
    int candidates[kCells];
    int count = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        if (grid[cell] != kEmpty) {
            continue;
        }
        bool free = true;
        for (int k = 0; k < kComingBalls; ++k) {
            const int other = coming.cell[k];
            if (k != i && other != kNoCell &&
                (XOf(other) == XOf(cell) || YOf(other) == YOf(cell))) {
                free = false;
            }
        }
        if (free) {
            candidates[count++] = cell;
        }
    }
    return count == 0 ? kNoCell : candidates[prng.Below(count)];
}

// `coming` is a copy, so redrawn cells steer the later balls here but leave the caller's
// announcement intact for its next move.
int DropComing(Grid& grid, Coming coming, Prng& prng) {
    bool dropped = false;
    for (int i = 0; i < kComingBalls; ++i) {
        if (coming.color[i] < 0) {
            continue;
        }
        // The announced cell may have been taken by the moved ball or by a coming ball dropped
        // just before.
        if (coming.cell[i] == kNoCell || grid[coming.cell[i]] != kEmpty) {
            coming.cell[i] = kNoCell;
            coming.cell[i] = static_cast<std::int8_t>(PickCell(grid, coming, i, prng));
        }
        if (coming.cell[i] != kNoCell) {
            grid[coming.cell[i]] = coming.color[i];
            dropped = dropped || RunThrough(grid, coming.cell[i]);
        }
    }
    // Runs are cleared only after all the balls are down, so several drops can complete one
    // together. The full search is skipped unless a dropped ball stood in a run.
    return dropped ? RemoveRuns(grid) : 0;
}

Coming DrawComing(const Grid& grid, int colors, Prng& prng) {
    Coming coming{};
    for (int i = 0; i < kComingBalls; ++i) {
        coming.color[i] = static_cast<std::int8_t>(prng.Below(colors));
        // All cells are unset before the first pick, since PickCell also reads the entries of
        // balls not yet placed.
        coming.cell[i] = kNoCell;
    }
    for (int i = 0; i < kComingBalls; ++i) {
        coming.cell[i] = static_cast<std::int8_t>(PickCell(grid, coming, i, prng));
    }
    return coming;
}

int PlayTurn(Grid& grid, Move move, const Coming& coming, Prng& prng, bool runsMayStand) {
    grid[move.to] = grid[move.from];
    grid[move.from] = kEmpty;
    // On a board without runs only the moved ball can complete one, so testing its target is
    // enough. A board that already holds a run needs the full search, which `runsMayStand` asks
    // for.
    const int points = runsMayStand || RunThrough(grid, move.to) ? RemoveRuns(grid) : 0;
    return points + DropComing(grid, coming, prng);
}

bool HasRun(const Grid& grid) {
    int start = 0;
    int dx = 0;
    int dy = 0;
    return FirstRun(grid, start, dx, dy) > 0;
}

// Decided by the number of empty cells alone, not by whether a ball can still move.
bool GameOver(const Grid& grid) {
    int empty = 0;
    for (const std::int8_t c : grid) {
        empty += c == kEmpty ? 1 : 0;
    }
    return empty < kMinEmptyCells;
}

CCoachMove ToCoachMove(Move move) {
    return {{XOf(move.from), YOf(move.from)}, {XOf(move.to), YOf(move.to)}};
}

}  // namespace coach
