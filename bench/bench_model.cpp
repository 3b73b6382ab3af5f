// Speed of the rules: a move along the longest way the path search can take, the
// way itself for a travelling ball,
// the spawn of the coming balls, and one whole turn of random play.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "model/Puzzle.h"
#include "model/Random.h"

namespace {

int Px(int cell) {
    return cell * 50 + 25;
}

void SetRows(CPuzzle& p, const char* const rows[8]) {
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const char c = rows[y][x];
            p.SetCell(x, y, c == '.' ? -1 : c - '0');
        }
    }
}

// A move from (0, 0) to the target. Undo and a click on (0, 0) put the board
// and the selection back; BM_TakeBackOnly measures that part alone.
void MoveAndTakeBack(benchmark::State& state, const char* const rows[8], int tx, int ty) {
    CPuzzle p;
    SetRows(p, rows);
    p.ClickCell(Px(0), Px(0));
    for (auto _ : state) {
        if (p.ClickCell(Px(tx), Px(ty)) != 1) {
            state.SkipWithError("the move failed");
            break;
        }
        p.Undo();
        p.ClickCell(Px(0), Px(0));
    }
}

void BM_TakeBackOnly(benchmark::State& state) {
    CPuzzle p;
    p.SetCell(0, 0, 5);
    for (auto _ : state) {
        p.SaveUndo();
        p.Undo();
        p.ClickCell(Px(0), Px(0));
        p.ClickCell(Px(0), Px(0));
    }
}
BENCHMARK(BM_TakeBackOnly);

// The longest one-cell-wide winding corridor: a serpentine of 35 free cells
// from (0, 0) to (0, 6); the search walks it back from the target.
void BM_ClickCellWindingCorridor(benchmark::State& state) {
    static const char* const rows[8] = {"5.......", "1111111.", "........", ".2222222",
                                        "........", "3333333.", "........", "44444444"};
    MoveAndTakeBack(state, rows, 0, 6);
}
BENCHMARK(BM_ClickCellWindingCorridor);

// The open board's worst case: searching back from (7, 7), the search snakes
// through every row before it meets the ball at (0, 0).
void BM_ClickCellOpenBoardWorstCase(benchmark::State& state) {
    static const char* const rows[8] = {"5.......", "........", "........", "........",
                                        "........", "........", "........", "........"};
    MoveAndTakeBack(state, rows, 7, 7);
}
BENCHMARK(BM_ClickCellOpenBoardWorstCase);

// The way of a move, cell by cell, on the boards that make the search work hardest:
// the longest corridor (the way is 35 cells long) and the open board from corner to
// corner (the search enters every cell).
void FindPathOn(benchmark::State& state, const char* const rows[8], int tx, int ty) {
    CPuzzle p;
    SetRows(p, rows);
    p.ClickCell(Px(0), Px(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.FindPath(tx, ty));
    }
    state.counters["cells"] = static_cast<double>(p.FindPath(tx, ty).size());
}

void BM_FindPathWindingCorridor(benchmark::State& state) {
    static const char* const rows[8] = {"5.......", "1111111.", "........", ".2222222",
                                        "........", "3333333.", "........", "44444444"};
    FindPathOn(state, rows, 0, 6);
}
BENCHMARK(BM_FindPathWindingCorridor);

void BM_FindPathOpenBoard(benchmark::State& state) {
    static const char* const rows[8] = {"5.......", "........", "........", "........",
                                        "........", "........", "........", "........"};
    FindPathOn(state, rows, 7, 7);
}
BENCHMARK(BM_FindPathOpenBoard);

// Drops three coming balls on a half-full board and chooses the next three,
// seeding from the real clock.
void BM_PlaceNextBalls(benchmark::State& state) {
    SetTimeSource(nullptr);
    CPuzzle p;
    p.NewGame();
    std::mt19937 rng(7u);
    for (int i = 0; i < 30; ++i) {
        p.SetCell(static_cast<int>(rng() % 8), static_cast<int>(rng() % 8),
                  static_cast<int>(rng() % 6));
    }
    p.SaveUndo();
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.PlaceNextBalls());
        p.Undo();  // puts the board back; with SaveUndo about as dear as BM_TakeBackOnly
        p.SaveUndo();
    }
}
BENCHMARK(BM_PlaceNextBalls);

// One whole turn as the player and the view make it: random picks of a ball and
// an empty cell until a move succeeds, the removals, the spawn, the removals
// after it, and a new game when the board is full.
void BM_RandomTurn(benchmark::State& state) {
    SetTimeSource(nullptr);
    CPuzzle p;
    p.NewGame();
    std::mt19937 rng(11u);
    std::int64_t clicks = 0;
    for (auto _ : state) {
        for (;;) {
            int balls[64];
            int empties[64];
            int nb = 0;
            int ne = 0;
            for (int c = 0; c < 64; ++c) {
                (p.GetCell(c / 8, c % 8) == -1 ? empties[ne++] : balls[nb++]) = c;
            }
            const int from = balls[rng() % static_cast<unsigned>(nb)];
            const int to = empties[rng() % static_cast<unsigned>(ne)];
            p.ClickCell(Px(from / 8), Px(from % 8));
            clicks += 2;
            if (p.ClickCell(Px(to / 8), Px(to % 8)) == 1) {
                break;
            }
            if (p.GetSelX() != -1) {
                p.ClickCell(Px(p.GetSelX()), Px(p.GetSelY()));
                ++clicks;
            }
        }
        while (p.RemoveFirstRun() > 0) {
        }
        p.PlaceNextBalls();
        while (p.RemoveFirstRun() > 0) {
        }
        if (p.CountEmpty() < 3) {
            p.NewGame();
        }
    }
    state.counters["clicks/turn"] =
        benchmark::Counter(static_cast<double>(clicks) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RandomTurn);

}  // namespace
