#include "coach/Coach.h"

#include <algorithm>
#include <array>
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
constexpr int kWeighedMoves = 8;

// The weights of the judgement of a board, in hundredths of a point.
constexpr int kEmptyCell = 150;    // each empty cell
constexpr int kShortOfRoom = 60;   // times the square of the empty cells short of kRoomy
constexpr int kRoomy = 12;         // fewer empty cells than this is dangerous
constexpr int kExtraRegion = 120;  // each empty region beyond the first
constexpr int kRun[kMinRun] = {0, 8, 35, 110};  // a window of k like balls, the rest empty

// A window: kMinRun cells in a row, column or diagonal.
struct Window {
    std::int8_t cell[kMinRun];
};

constexpr int kWindowCount = 2 * (kBoardCells - kMinRun + 1) * kBoardCells +
                             2 * (kBoardCells - kMinRun + 1) * (kBoardCells - kMinRun + 1);

constexpr std::array<Window, kWindowCount> MakeWindows() {
    std::array<Window, kWindowCount> windows{};
    int n = 0;
    constexpr int kDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& d : kDirections) {
        for (int x = 0; x < kBoardCells; ++x) {
            for (int y = 0; y < kBoardCells; ++y) {
                const int ex = x + d[0] * (kMinRun - 1);
                const int ey = y + d[1] * (kMinRun - 1);
                if (!OnBoard(ex, ey)) {
                    continue;
                }
                for (int k = 0; k < kMinRun; ++k) {
                    windows[n].cell[k] =
                        static_cast<std::int8_t>(Index(x + d[0] * k, y + d[1] * k));
                }
                ++n;
            }
        }
    }
    return windows;
}

constexpr std::array<Window, kWindowCount> kWindows = MakeWindows();

// How good a board is to go on playing from, with no coming balls known.
int Judge(const Grid& grid) {
    int empty = 0;
    for (const std::int8_t c : grid) {
        empty += c == kEmpty ? 1 : 0;
    }
    int value = empty * kEmptyCell;
    if (empty < kRoomy) {
        value -= (kRoomy - empty) * (kRoomy - empty) * kShortOfRoom;
    }
    for (const Window& w : kWindows) {
        int color = kEmpty;
        int balls = 0;
        bool mixed = false;
        for (const std::int8_t cell : w.cell) {
            const int c = grid[cell];
            if (c == kEmpty) {
                continue;
            }
            if (color != kEmpty && c != color) {
                mixed = true;
                break;
            }
            color = c;
            ++balls;
        }
        if (!mixed && balls < kMinRun) {
            value += kRun[balls];
        }
    }
    Regions regions;
    FindRegions(grid, regions);
    if (regions.count > 1) {
        value -= (regions.count - 1) * kExtraRegion;
    }
    return value;
}

// The value of a board after a turn that scored `points`.
int Value(const Grid& grid, int points) {
    return points * kPoint + (GameOver(grid) ? -kGameLost : Judge(grid));
}

// Points in hand are worth more than the same points a turn later: the turn's balls may
// spoil them.
constexpr int kLaterPoints = 85;  // percent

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
