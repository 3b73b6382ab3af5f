// Speed of the coach: one decision at a few node budgets (a node is one simulated turn),
// on a sparse opening, a middle game and a crowded board, with the time per node.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "coach/Coach.h"
#include "coach/Greedy.h"
#include "model/Puzzle.h"

namespace {

// Numbered game 20261218 after `turns` turns of the greedy player.
CCoachPosition GameAfter(int turns) {
    CPuzzle p;
    p.SetGameNumber(20261218);
    p.NewGame();
    for (int turn = 0; turn < turns && p.CountEmpty() >= kMinEmptyCells; ++turn) {
        bool found = false;
        const CCoachMove m = GreedyMove(CoachPositionOf(p), found);
        if (!found) {
            break;
        }
        p.DropSelection();
        p.ClickCell(m.from.x * 50 + 25, m.from.y * 50 + 25);
        p.ClickCell(m.to.x * 50 + 25, m.to.y * 50 + 25);
        while (p.RemoveFirstRun() > 0) {
        }
        p.PlaceNextBalls();
        while (p.RemoveFirstRun() > 0) {
        }
    }
    return CoachPositionOf(p);
}

void Decide(benchmark::State& state, int turns) {
    const CCoachPosition position = GameAfter(turns);
    const CCoachBudget budget{state.range(0), 0};
    std::int64_t nodes = 0;
    for (auto _ : state) {
        const CCoachAdvice advice = AdviseMove(position, budget);
        benchmark::DoNotOptimize(advice.best);
        nodes += advice.nodes;
    }
    // Nodes per second; its inverse is the time per node.
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["nodes/decision"] =
        benchmark::Counter(static_cast<double>(nodes) / static_cast<double>(state.iterations()));
    state.counters["empty"] = position.board.CountEmpty();
}

void BM_CoachOpening(benchmark::State& state) {
    Decide(state, 2);
}
void BM_CoachMiddleGame(benchmark::State& state) {
    Decide(state, 20);
}
void BM_CoachCrowded(benchmark::State& state) {
    Decide(state, 30);
}
BENCHMARK(BM_CoachOpening)
    ->Arg(1)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoachMiddleGame)
    ->Arg(1)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoachCrowded)
    ->Arg(1)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);

void BM_GreedyMove(benchmark::State& state) {
    const CCoachPosition position = GameAfter(20);
    for (auto _ : state) {
        bool found = false;
        benchmark::DoNotOptimize(GreedyMove(position, found));
    }
}
BENCHMARK(BM_GreedyMove);

}  // namespace
