#pragma once

// The rules as the coach replays them, on a compact board: a move, the removal passes,
// the drop of the coming balls and the removal passes after it, each as the game does
// it (model/PuzzleLines.cpp, model/PuzzleSpawn.cpp). Only the cells the game draws at
// random come from the coach's own generator.

#include <array>
#include <cstdint>

#include "coach/Coach.h"
#include "model/Board.h"

namespace coach {

constexpr int kCells = kBoardCells * kBoardCells;
constexpr std::int8_t kEmpty = -1;
constexpr int kNoCell = -1;
// A run of this many like balls in a row, column or diagonal is removed.
constexpr int kMinRun = 4;

// The 64 cells, index x * kBoardCells + y: the order in which the game looks for runs.
using Grid = std::array<std::int8_t, kCells>;

constexpr int Index(int x, int y) {
    return x * kBoardCells + y;
}
constexpr int XOf(int cell) {
    return cell / kBoardCells;
}
constexpr int YOf(int cell) {
    return cell % kBoardCells;
}

// The coming balls: colour (-1 none) and cell (kNoCell none) of each.
struct Coming {
    std::int8_t color[kComingBalls];
    std::int8_t cell[kComingBalls];
};

// A move as source and target cell indices.
struct Move {
    std::int8_t from;
    std::int8_t to;
};

// Every move a position can have: each ball to each other cell at most.
constexpr int kMaxMoves = kCells * (kCells - 1);

// The coach's generator (SplitMix64): small, fast and the same on every machine.
class Prng {
public:
    explicit Prng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n-1 for n > 0.
    int Below(int n) { return static_cast<int>((Next() >> 33) % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t m_state;
};

Grid GridOf(const CBoard& board);
Coming ComingOf(const CCoachPosition& position);

// The points of a removed run of n balls: 2^(n - 2).
int RunPoints(int n);

// True when a run of kMinRun or more like balls passes through `cell`.
bool RunThrough(const Grid& grid, int cell);

// The longest line of the ball at `cell`'s colour through `cell` along its row, column
// and two diagonals; 0 for an empty cell.
int LongestLineThrough(const Grid& grid, int cell);

// Removal passes until none finds a run, each removing the first run in the game's
// order. Returns the points; `balls` (when given) gets the number of balls removed.
int RemoveRuns(Grid& grid, int* balls = nullptr);

// Empty regions: the label of each empty cell's region (kNoCell for a ball) and the
// size of each region.
struct Regions {
    std::int8_t label[kCells];
    std::int8_t size[kCells];
    int count = 0;
};
void FindRegions(const Grid& grid, Regions& regions);

// The legal moves, sources in row order (row by row, left to right), then targets in
// row order. Returns their number.
int ListMoves(const Grid& grid, Move* moves);

// A cell for coming ball `i` as the game picks one: an empty cell in no row and no
// column of another coming ball's cell; kNoCell when there is none.
int PickCell(const Grid& grid, const Coming& coming, int i, Prng& prng);

// Drops the coming balls as the game does (a ball whose cell is taken picks another),
// then removes the runs. Returns the points.
int DropComing(Grid& grid, Coming coming, Prng& prng);

// New coming balls drawn as the game draws them: colours, then a cell for each in turn.
Coming DrawComing(const Grid& grid, int colors, Prng& prng);

// Plays `move` and the rest of the turn: the runs it completes, the drop of `coming` and
// the runs the drop completes. Returns the points. A board from a game holds no run
// before a move, so only runs through the moved ball are looked for, unless
// `runsMayStand`.
int PlayTurn(Grid& grid, Move move, const Coming& coming, Prng& prng, bool runsMayStand = false);

// True when the board holds a run.
bool HasRun(const Grid& grid);

// Fewer than kMinEmptyCells empty cells: the game is over.
bool GameOver(const Grid& grid);

CCoachMove ToCoachMove(Move move);

}  // namespace coach
