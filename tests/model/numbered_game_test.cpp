// Numbered games: the balls follow from the game's number and the moves alone, never
// from the clock or from draws made before (an undone turn, another game).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/Puzzle.h"
#include "model/Random.h"
#include "tests/model/ModelTestSupport.h"

using modeltest::ChooseMove;
using modeltest::GetBoard;
using modeltest::Move;
using modeltest::PinnedClock;
using modeltest::PlayMove;
using modeltest::Rows;

namespace {

// What a player sees of a game: the board, the score and the announced balls.
struct Seen {
    Rows board;
    int score;
    std::vector<int> coming;  // colour, x, y of each announced ball
    bool operator==(const Seen&) const = default;
};

Seen Look(const CPuzzle& p) {
    Seen s{GetBoard(p), p.GetScore(), {}};
    for (int i = 0; i < 3; ++i) {
        s.coming.insert(s.coming.end(), {p.GetNextColor(i), p.GetNextX(i), p.GetNextY(i)});
    }
    return s;
}

std::string Describe(const Seen& s) {
    std::string text = "score " + std::to_string(s.score) + "\n";
    for (const std::string& row : s.board) {
        text += row + "\n";
    }
    for (const int v : s.coming) {
        text += std::to_string(v) + " ";
    }
    return text;
}

// Plays game `number` turn by turn, each move chosen by the next entry of `choices`
// (onto a coming ball's cell where one is reachable, every other turn); the sight after
// the new game and after every turn. `clock` is the pinned time, which must not matter.
std::vector<Seen> Play(std::uint32_t number, const std::vector<unsigned>& choices,
                       long long clock) {
    PinnedClock pinned(clock);
    SeedRandom(static_cast<std::uint32_t>(clock * 7 + 3));  // whatever came before
    CPuzzle p;
    p.SetGameNumber(number);
    p.NewGame();
    std::vector<Seen> seen{Look(p)};
    for (std::size_t turn = 0; turn < choices.size() && p.CountEmpty() >= 3; ++turn) {
        Move m{};
        if (!ChooseMove(p, choices[turn], turn % 2 == 0, m)) {
            break;
        }
        EXPECT_TRUE(PlayMove(p, m));
        pinned.Set(clock + static_cast<long long>(turn) * 13 + 1);
        seen.push_back(Look(p));
    }
    return seen;
}

struct Case {
    std::uint32_t number;
    std::vector<unsigned> choices;
};

const Case kCases[] = {
    {1, {0, 0, 0, 0, 0, 0, 0, 0}},
    {20261215, {3, 17, 5, 0, 9, 2, 11, 4, 8, 1, 6, 13, 7, 12, 10, 14, 15, 16}},
    {999999999, {99, 1, 42, 7, 7, 7, 3}},
    {123456789, std::vector<unsigned>(60, 5)},  // to a full board and beyond
};

TEST(NumberedGame, SameNumberAndMovesGiveTheSameGameWhateverTheClock) {
    for (const Case& c : kCases) {
        SCOPED_TRACE("game " + std::to_string(c.number));
        const std::vector<Seen> first = Play(c.number, c.choices, 1000);
        const std::vector<Seen> second = Play(c.number, c.choices, 1800000000);
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            ASSERT_EQ(first[i], second[i]) << "after turn " << i << "\n"
                                           << Describe(first[i]) << "\n---\n"
                                           << Describe(second[i]);
        }
    }
}

TEST(NumberedGame, UndoThenTheSameMoveBringsTheSameBalls) {
    for (const Case& c : kCases) {
        SCOPED_TRACE("game " + std::to_string(c.number));
        PinnedClock pinned(500);
        CPuzzle p;
        p.SetGameNumber(c.number);
        p.NewGame();
        int ontoComing = 0;
        for (std::size_t turn = 0; turn < c.choices.size() && p.CountEmpty() >= 3; ++turn) {
            Move m{};
            if (!ChooseMove(p, c.choices[turn], true, m)) {
                break;
            }
            for (int i = 0; i < 3; ++i) {
                ontoComing += p.GetNextX(i) == m.toX && p.GetNextY(i) == m.toY ? 1 : 0;
            }
            ASSERT_TRUE(PlayMove(p, m));
            const Seen played = Look(p);
            // Fishing: the player undoes and makes the same move again, later and with
            // the generator elsewhere; three times in a row.
            for (int again = 1; again <= 3; ++again) {
                ASSERT_EQ(p.Undo(), 1);
                pinned.Set(500 + again * 1000 + static_cast<long long>(turn));
                DrawRandom();
                ASSERT_TRUE(PlayMove(p, m));
                ASSERT_EQ(Look(p), played) << "turn " << turn << ", again " << again << "\n"
                                           << Describe(played) << "\n---\n"
                                           << Describe(Look(p));
            }
        }
        EXPECT_GT(ontoComing, 0) << "no move made a coming ball look for a new cell";
    }
}

TEST(NumberedGame, DifferentNumbersDealDifferentGames) {
    const struct {
        std::uint32_t a, b;
    } pairs[] = {{1, 2}, {20261215, 20261216}, {999999999, 1}, {7, 70}};
    const std::vector<unsigned> moves(5, 1);
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::to_string(pair.a) + " and " + std::to_string(pair.b));
        const std::vector<Seen> a = Play(pair.a, moves, 100);
        const std::vector<Seen> b = Play(pair.b, moves, 100);
        EXPECT_NE(a.front(), b.front());
        EXPECT_NE(a, b);
    }
}

TEST(NumberedGame, ClockGamesStillFollowTheClock) {
    // Number 0 is the ordinary game: seeded by the clock as before, at every spawn.
    const std::vector<unsigned> moves(4, 2);
    EXPECT_EQ(Play(0, moves, 1000), Play(0, moves, 1000));
    EXPECT_NE(Play(0, moves, 1000).front(), Play(0, moves, 2000).front());
}

TEST(NumberedGame, SeedsDifferByNumberSpawnAndUse) {
    const struct {
        std::uint32_t number, spawns;
        CSeedUse use;
    } cases[] = {{1, 0, CSeedUse::Spawn},
                 {1, 1, CSeedUse::Spawn},
                 {1, 1, CSeedUse::NewCell},
                 {2, 0, CSeedUse::Spawn},
                 {999999999, 4000000000u, CSeedUse::NewCell}};
    std::vector<std::uint32_t> seeds;
    for (const auto& c : cases) {
        seeds.push_back(GameSeed(c.number, c.spawns, c.use));
    }
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        for (std::size_t j = i + 1; j < seeds.size(); ++j) {
            EXPECT_NE(seeds[i], seeds[j]) << i << " and " << j;
        }
    }
}

}  // namespace
