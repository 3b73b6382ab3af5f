#include "coach/Coach.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <vector>

#include "coach/Turn.h"

namespace {

using namespace coach;

// Values are counted in hundredths of a point.
constexpr int kPoint = 100;
// A turn that ends the game: far below every other.
constexpr int kGameLost = 100000 * kPoint;
// How many of the best-looking moves are weighed against sampled futures.
constexpr int kWeighedMoves = 6;
// Points a turn later count this many percent: the balls of that turn may spoil them.
constexpr int kLaterPoints = 85;

// The weights of the judgement of a board, in hundredths of a point.
constexpr int kEmptyCell = 150;    // each empty cell
constexpr int kShortOfRoom = 60;   // times the square of the empty cells short of kRoomy
constexpr int kRoomy = 12;         // fewer empty cells than this are dangerous
constexpr int kExtraRegion = 120;  // each empty region beyond the first
// A window of kMinRun cells in a line holding k balls of one colour and no other ball.
constexpr int kRun[kMinRun] = {0, 15, 70, 200};
// A window of kLongRun cells likewise: the makings of a longer run, worth more points.
constexpr int kLongRun = kMinRun + 1;
constexpr int kLongRunBalls[kLongRun] = {0, 0, 0, 60, 200};

// Board sets as 64-bit masks, bit Index(x, y) for cell (x, y).
using Cells = std::uint64_t;

constexpr Cells CellsWhere(bool (*keep)(int x, int y)) {
    Cells cells = 0;
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            if (keep(x, y)) {
                cells |= Cells{1} << Index(x, y);
            }
        }
    }
    return cells;
}

constexpr Cells kNotTop = CellsWhere([](int, int y) { return y != 0; });
constexpr Cells kNotBottom = CellsWhere([](int, int y) { return y != kBoardCells - 1; });

// The cells beside `cells` (side neighbours), and `cells` themselves.
constexpr Cells Grow(Cells cells) {
    return cells | (cells << kBoardCells) | (cells >> kBoardCells) | ((cells & kNotBottom) << 1) |
           ((cells & kNotTop) >> 1);
}

// A line direction: the step between neighbouring cells' bits, and the cells a window of
// kMinRun and one of kLongRun cells can start at.
struct Direction {
    int step;
    Cells starts;
    Cells startsLong;
};

template <int kDx, int kDy, int kLength>
constexpr Cells Starts() {
    return CellsWhere(
        [](int x, int y) { return OnBoard(x + kDx * (kLength - 1), y + kDy * (kLength - 1)); });
}

constexpr Direction kLineDirections[4] = {
    {kBoardCells, Starts<1, 0, kMinRun>(), Starts<1, 0, kLongRun>()},
    {1, Starts<0, 1, kMinRun>(), Starts<0, 1, kLongRun>()},
    {kBoardCells + 1, Starts<1, 1, kMinRun>(), Starts<1, 1, kLongRun>()},
    {kBoardCells - 1, Starts<1, -1, kMinRun>(), Starts<1, -1, kLongRun>()},
};

// For each start cell in `starts`, how many cells of `balls` its window of `length`
// cells along `step` holds, as bit planes: count = bit0 + 2 bit1 + 4 bit2.
struct Counts {
    Cells bit0 = 0;
    Cells bit1 = 0;
    Cells bit2 = 0;
};

Counts CountWindows(Cells balls, int step, int length) {
    Counts counts;
    for (int k = 0; k < length; ++k) {
        const Cells plane = balls >> (k * step);
        const Cells carry0 = counts.bit0 & plane;
        counts.bit0 ^= plane;
        const Cells carry1 = counts.bit1 & carry0;
        counts.bit1 ^= carry0;
        counts.bit2 |= carry1;
    }
    return counts;
}

// The windows of `length` cells along `step`, starting in `starts`, inside `allowed`.
Cells WindowsInside(Cells allowed, int step, int length, Cells starts) {
    Cells inside = starts;
    for (int k = 0; k < length; ++k) {
        inside &= allowed >> (k * step);
    }
    return inside;
}

// How good a board is to go on playing from, with no coming balls known: room, the
// makings of runs, and room in one piece rather than in pockets.
int Judge(const Grid& grid) {
    Cells empty = 0;
    Cells color[kBallColors] = {};
    for (int cell = 0; cell < kCells; ++cell) {
        const Cells bit = Cells{1} << cell;
        if (grid[cell] == kEmpty) {
            empty |= bit;
        } else {
            color[grid[cell]] |= bit;
        }
    }
    const int emptyCount = std::popcount(empty);
    int value = emptyCount * kEmptyCell;
    if (emptyCount < kRoomy) {
        value -= (kRoomy - emptyCount) * (kRoomy - emptyCount) * kShortOfRoom;
    }
    for (const Cells balls : color) {
        if (balls == 0) {
            continue;
        }
        const Cells allowed = balls | empty;
        for (const Direction& d : kLineDirections) {
            const Cells inside = WindowsInside(allowed, d.step, kMinRun, d.starts);
            if (inside != 0) {
                const Counts n = CountWindows(balls, d.step, kMinRun);
                const Cells odd = inside & n.bit0 & ~n.bit2;
                const Cells two = inside & n.bit1 & ~n.bit2;
                value += kRun[1] * std::popcount(odd & ~n.bit1) +
                         kRun[2] * std::popcount(two & ~n.bit0) +
                         kRun[3] * std::popcount(odd & n.bit1);
            }
            const Cells insideLong = WindowsInside(allowed, d.step, kLongRun, d.startsLong);
            if (insideLong != 0) {
                // 3 = 011 and 4 = 100 in the count's bits.
                const Counts n = CountWindows(balls, d.step, kLongRun);
                value += kLongRunBalls[3] * std::popcount(insideLong & n.bit0 & n.bit1 & ~n.bit2) +
                         kLongRunBalls[4] * std::popcount(insideLong & ~n.bit0 & ~n.bit1 & n.bit2);
            }
        }
    }
    int regions = 0;
    for (Cells rest = empty; rest != 0; ++regions) {
        Cells region = rest & (~rest + 1);
        for (Cells grown = Grow(region) & empty; grown != region; grown = Grow(region) & empty) {
            region = grown;
        }
        rest &= ~region;
    }
    if (regions > 1) {
        value -= (regions - 1) * kExtraRegion;
    }
    return value;
}

// The value of a board after a turn that scored `points`.
int Value(const Grid& grid, int points) {
    return points * kPoint + (GameOver(grid) ? -kGameLost : Judge(grid));
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t SeedOf(const Grid& grid, const Coming& coming, int score) {
    std::uint64_t h = 0x5045425249584Bull;
    for (const std::int8_t c : grid) {
        h = Mix(h, static_cast<std::uint64_t>(c + 2));
    }
    for (int i = 0; i < kComingBalls; ++i) {
        h = Mix(h, static_cast<std::uint64_t>(coming.color[i] + 2));
        h = Mix(h, static_cast<std::uint64_t>(coming.cell[i] + 2));
    }
    return Mix(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(score)));
}

// One root move: the board after its turn and what it earned.
struct Root {
    Move move;
    Grid after;
    int points;
    int value;  // judged after the turn alone
    bool over;
    std::int64_t sum = 0;  // the best reply's value over the completed rounds
};

class CClock {
public:
    explicit CClock(const CCoachBudget& budget)
        : m_start(std::chrono::steady_clock::now()), m_budget(budget) {}
    bool Spent(std::int64_t nodes) const {
        if (m_budget.nodes > 0) {
            return nodes >= m_budget.nodes;
        }
        const auto used = std::chrono::steady_clock::now() - m_start;
        return used >= std::chrono::milliseconds(m_budget.milliseconds);
    }
    // Checked within a round: only the wall clock cuts one short.
    bool OutOfTime() const { return m_budget.nodes <= 0 && Spent(0); }

private:
    std::chrono::steady_clock::time_point m_start;
    CCoachBudget m_budget;
};

// The best reply's value to a sampled future of `board`.
int BestReply(const Grid& board, const Coming& future, std::uint64_t seed, Move* moves,
              std::int64_t& nodes) {
    const int count = ListMoves(board, moves);
    int best = -kGameLost;
    for (int i = 0; i < count; ++i) {
        Grid after = board;
        Prng prng(seed);
        const int points = PlayTurn(after, moves[i], future, prng);
        best = std::max(best, Value(after, 0) + points * kLaterPoints);
    }
    nodes += count;
    return count == 0 ? Value(board, 0) : best;
}

}  // namespace

CCoachPosition CoachPositionOf(const CPuzzle& puzzle) {
    CCoachPosition position;
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            position.board[x][y] = puzzle.GetCell(x, y);
        }
    }
    for (int i = 0; i < kComingBalls; ++i) {
        position.comingColor[i] = puzzle.GetNextColor(i);
        position.comingCell[i] = {puzzle.GetNextX(i), puzzle.GetNextY(i)};
    }
    position.score = puzzle.GetScore();
    return position;
}

CCoachAdvice AdviseMove(const CCoachPosition& position, const CCoachBudget& budget) {
    CCoachAdvice advice;
    const CClock clock(budget);
    const Grid grid = GridOf(position.board);
    const Coming coming = ComingOf(position);
    const int colors = std::clamp(position.colors, 1, kBallColors);
    const std::uint64_t seed = SeedOf(grid, coming, position.score);
    const bool runsMayStand = HasRun(grid);

    std::vector<Move> moves(kMaxMoves);
    const int count = ListMoves(grid, moves.data());
    if (count == 0) {
        return advice;
    }
    std::vector<Root> roots;
    roots.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Root root{moves[static_cast<std::size_t>(i)], grid, 0, 0, false};
        Prng prng(Mix(seed, 1));  // the same redraws for every move
        root.points = PlayTurn(root.after, root.move, coming, prng, runsMayStand);
        root.over = GameOver(root.after);
        root.value = Value(root.after, root.points);
        roots.push_back(root);
    }
    advice.nodes = count;
    // Best first; equals keep the row order of their moves.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Root& a, const Root& b) { return a.value > b.value; });

    // The best-looking moves, weighed against the same sampled futures round by round;
    // a round cut short by the clock does not count.
    int weighed = 0;
    while (weighed < kWeighedMoves && weighed < count &&
           !roots[static_cast<std::size_t>(weighed)].over) {
        ++weighed;
    }
    int rounds = 0;
    std::vector<int> roundValue(static_cast<std::size_t>(weighed));
    while (weighed > 1 && !clock.Spent(advice.nodes)) {
        const std::uint64_t roundSeed = Mix(seed, 2 + static_cast<std::uint64_t>(rounds));
        bool cut = false;
        for (int k = 0; k < weighed && !cut; ++k) {
            const Root& root = roots[static_cast<std::size_t>(k)];
            Prng prng(roundSeed);
            const Coming future = DrawComing(root.after, colors, prng);
            roundValue[static_cast<std::size_t>(k)] =
                BestReply(root.after, future, Mix(roundSeed, 7), moves.data(), advice.nodes);
            cut = clock.OutOfTime();
        }
        if (cut) {
            break;
        }
        for (int k = 0; k < weighed; ++k) {
            roots[static_cast<std::size_t>(k)].sum += roundValue[static_cast<std::size_t>(k)];
        }
        ++rounds;
    }

    for (int k = 0; k < count; ++k) {
        const Root& root = roots[static_cast<std::size_t>(k)];
        CCoachCandidate candidate;
        candidate.move = ToCoachMove(root.move);
        const bool sampled = rounds > 0 && k < weighed;
        candidate.samples = sampled ? rounds : 0;
        const double value = sampled ? root.points * kPoint + static_cast<double>(root.sum) / rounds
                                     : static_cast<double>(root.value);
        candidate.estimate = value / kPoint;
        advice.candidates.push_back(candidate);
    }
    // Weighed moves first, by their estimate; equals keep their order.
    std::stable_sort(advice.candidates.begin(), advice.candidates.end(),
                     [](const CCoachCandidate& a, const CCoachCandidate& b) {
                         if ((a.samples > 0) != (b.samples > 0)) {
                             return a.samples > 0;
                         }
                         return a.estimate > b.estimate;
                     });
    advice.found = true;
    advice.best = advice.candidates.front().move;
    return advice;
}
