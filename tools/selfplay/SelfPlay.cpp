// pebrix_selfplay: plays numbered games with the coach or the greedy player and prints
// how they scored.
//
//   pebrix_selfplay --player coach|greedy --games A-B [--budget-ms N | --nodes N]
//                   [--threads N]
//     --player P      coach, or greedy (the yardstick)
//     --games A-B     the numbered games A to B (or a single game A; a million at most),
//                     each played as the game plays it: the same balls for the same
//                     number and moves
//     --budget-ms N   the coach's time per move (default 50)
//     --nodes N       instead, the coach's simulated turns per move: the same moves on
//                     every machine
//     --threads N     games played side by side (default 1); each game is the same
//
// One line per game, in order, then
//   player P games N mean M median D max X moves M2 ms/move T

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "coach/Coach.h"
#include "coach/Greedy.h"
#include "model/Board.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "model/Random.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kMaxThreads = 64;
constexpr std::int64_t kMaxNodes = 1'000'000'000;
constexpr int kMaxBudgetMs = 600'000;
constexpr std::int64_t kMaxGames = 1'000'000;  // in one run

struct Options {
    bool coach = false;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    CCoachBudget budget;
    int threads = 1;
};

struct Result {
    int score = 0;
    int moves = 0;
    double ms = 0;  // thinking time, all moves
    bool illegal = false;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: pebrix_selfplay --player coach|greedy --games A-B "
                 "[--budget-ms N | --nodes N] [--threads N]\n"
                 "  A, B: game numbers %u..%u, A <= B, at most %lld games\n",
                 kMinGameNumber, kMaxGameNumber, static_cast<long long>(kMaxGames));
}

// A whole decimal number in min..max; false for anything else.
bool ParseNumber(const std::string& text, std::int64_t min, std::int64_t max, std::int64_t& value) {
    if (text.empty() || text.size() > 12) {
        return false;
    }
    std::int64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        v = v * 10 + (c - '0');
    }
    if (v < min || v > max) {
        return false;
    }
    value = v;
    return true;
}

bool ParseGames(const std::string& text, Options& options) {
    const std::size_t dash = text.find('-');
    const std::string a = text.substr(0, dash);
    const std::string b = dash == std::string::npos ? a : text.substr(dash + 1);
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (!ParseNumber(a, kMinGameNumber, kMaxGameNumber, first) ||
        !ParseNumber(b, kMinGameNumber, kMaxGameNumber, last) || first > last ||
        last - first >= kMaxGames) {
        return false;
    }
    options.first = static_cast<std::uint32_t>(first);
    options.last = static_cast<std::uint32_t>(last);
    return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    bool player = false;
    bool games = false;
    bool budgetMs = false;
    bool nodes = false;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        std::int64_t n = 0;
        if (name == "--player" && !player) {
            if (value != "coach" && value != "greedy") {
                return false;
            }
            options.coach = value == "coach";
            player = true;
        } else if (name == "--games" && !games) {
            if (!ParseGames(value, options)) {
                return false;
            }
            games = true;
        } else if (name == "--budget-ms" && !budgetMs && !nodes) {
            if (!ParseNumber(value, 1, kMaxBudgetMs, n)) {
                return false;
            }
            options.budget.milliseconds = static_cast<int>(n);
            budgetMs = true;
        } else if (name == "--nodes" && !nodes && !budgetMs) {
            if (!ParseNumber(value, 1, kMaxNodes, n)) {
                return false;
            }
            options.budget.nodes = n;
            nodes = true;
        } else if (name == "--threads") {
            if (!ParseNumber(value, 1, kMaxThreads, n)) {
                return false;
            }
            options.threads = static_cast<int>(n);
        } else {
            return false;
        }
    }
    return player && games;
}

// The game's random generator is one for the program: the calls that draw from it
// (each seeds it first in a numbered game) run one at a time.
std::mutex g_drawing;

int Px(int cell) {
    return cell * frame_geometry::kCellSize + frame_geometry::kCellSize / 2;
}

// Game `number` from its start to its end, each turn as the view plays it.
Result PlayGame(std::uint32_t number, const Options& options) {
    Result result;
    CPuzzle puzzle;
    puzzle.SetGameNumber(number);
    {
        const std::lock_guard<std::mutex> lock(g_drawing);
        puzzle.NewGame();
    }
    while (puzzle.CountEmpty() >= kMinEmptyCells) {
        const CCoachPosition position = CoachPositionOf(puzzle);
        const auto start = std::chrono::steady_clock::now();
        bool found = false;
        CCoachMove move;
        if (options.coach) {
            const CCoachAdvice advice = AdviseMove(position, options.budget);
            found = advice.found;
            move = advice.best;
        } else {
            move = GreedyMove(position, found);
        }
        result.ms +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (!found) {
            break;
        }
        puzzle.DropSelection();
        puzzle.ClickCell(Px(move.from.x), Px(move.from.y));
        if (puzzle.ClickCell(Px(move.to.x), Px(move.to.y)) != 1) {
            result.illegal = true;
            break;
        }
        ++result.moves;
        while (puzzle.RemoveFirstRun() > 0) {
        }
        {
            const std::lock_guard<std::mutex> lock(g_drawing);
            puzzle.PlaceNextBalls();
        }
        while (puzzle.RemoveFirstRun() > 0) {
        }
    }
    result.score = puzzle.GetScore();
    return result;
}

void PrintGame(std::uint32_t number, const Result& r) {
    std::printf("game %u score %d moves %d ms/move %.2f%s\n", number, r.score, r.moves,
                r.moves > 0 ? r.ms / r.moves : 0.0, r.illegal ? " ILLEGAL MOVE" : "");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        Usage();
        return kExitUsage;
    }
    const std::size_t count = options.last - options.first + 1;
    std::vector<Result> results(count);
    std::vector<bool> done(count, false);
    std::atomic<std::size_t> next{0};
    std::size_t printed = 0;
    std::mutex printing;
    auto work = [&]() {
        for (std::size_t i = next++; i < count; i = next++) {
            const std::uint32_t number = options.first + static_cast<std::uint32_t>(i);
            const Result r = PlayGame(number, options);
            const std::lock_guard<std::mutex> lock(printing);
            results[i] = r;
            done[i] = true;
            // Lines in the order of the games, each as soon as those before it are done.
            while (printed < count && done[printed]) {
                PrintGame(options.first + static_cast<std::uint32_t>(printed), results[printed]);
                ++printed;
            }
        }
    };
    const int threads =
        static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(options.threads), count));
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& w : workers) {
        w.join();
    }

    std::vector<int> scores;
    long long total = 0;
    long long moves = 0;
    double ms = 0;
    int max = 0;
    bool illegal = false;
    for (const Result& r : results) {
        scores.push_back(r.score);
        total += r.score;
        moves += r.moves;
        ms += r.ms;
        max = std::max(max, r.score);
        illegal = illegal || r.illegal;
    }
    std::sort(scores.begin(), scores.end());
    const double median =
        count % 2 == 1 ? scores[count / 2] : (scores[count / 2 - 1] + scores[count / 2]) / 2.0;
    const double n = static_cast<double>(count);
    std::printf("player %s games %zu mean %.1f median %.1f max %d moves %.1f ms/move %.2f\n",
                options.coach ? "coach" : "greedy", count, static_cast<double>(total) / n, median,
                max, static_cast<double>(moves) / n,
                moves > 0 ? ms / static_cast<double>(moves) : 0.0);
    return illegal ? 1 : 0;
}
