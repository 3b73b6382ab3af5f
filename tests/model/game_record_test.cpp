// A game's full record: played games, numbered or not, with undos and with coming balls
// whose cell the player filled, replay to every position they passed through, without
// the clock or the generator; the byte form and the link's text take back only what
// they give.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameRecord.h"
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

// What a player sees of a position.
struct Seen {
    Rows board;
    int score;
    std::vector<int> coming;  // colour, x, y of each announced ball
    bool operator==(const Seen&) const = default;
};

Seen Look(const CPuzzle& p) {
    Seen s{GetBoard(p), p.GetScore(), {}};
    for (int i = 0; i < kComingBalls; ++i) {
        s.coming.insert(s.coming.end(), {p.GetNextColor(i), p.GetNextX(i), p.GetNextY(i)});
    }
    return s;
}

Seen Look(const CBackOne& position) {
    CPuzzle p;
    p.RestoreGame(position, {});
    return Look(p);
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

constexpr unsigned kUndo = ~0U;  // in a list of choices: undo the last turn

struct GameCase {
    const char* name;
    std::uint32_t number;        // 0: an ordinary game
    long long clock;             // the pinned clock while it is played
    bool ontoComing;             // move onto an announced cell where one is reachable
    unsigned turns;              // moves chosen by the turn's number
    std::vector<int> undoAfter;  // undo once after these turns
};

// Plays a case; the positions seen, one after the new game and one after every turn and
// every undo, and how many moves filled an announced cell.
struct Played {
    std::vector<Seen> seen;
    int ontoComing = 0;
};

Played Play(CPuzzle& p, const GameCase& c) {
    PinnedClock pinned(c.clock);
    p.SetGameNumber(c.number);
    p.NewGame();
    Played played;
    played.seen.push_back(Look(p));
    for (unsigned turn = 0; turn < c.turns && p.CountEmpty() >= kMinEmptyCells; ++turn) {
        pinned.Set(c.clock + turn + 1);
        Move m{};
        if (!ChooseMove(p, turn * 7 + 3, c.ontoComing, m)) {
            break;
        }
        for (int i = 0; i < kComingBalls; ++i) {
            played.ontoComing += p.GetNextX(i) == m.toX && p.GetNextY(i) == m.toY ? 1 : 0;
        }
        EXPECT_TRUE(PlayMove(p, m));
        played.seen.push_back(Look(p));
        for (const int after : c.undoAfter) {
            if (after == static_cast<int>(turn)) {
                EXPECT_EQ(p.Undo(), 1);
                played.seen.push_back(Look(p));
            }
        }
    }
    return played;
}

std::vector<Seen> Replayed(const CGameRecord& record) {
    std::vector<Seen> seen;
    const auto steps = ReplayGame(record);
    if (steps) {
        for (const CReplayStep& step : *steps) {
            seen.push_back(Look(step.position));
        }
    }
    return seen;
}

const std::vector<GameCase>& Cases() {
    static const std::vector<GameCase> cases = {
        {"ordinary", 0, 1000, false, 60, {}},
        {"ordinary_onto_coming_with_undos", 0, 52345, true, 80, {0, 5, 6, 30}},
        {"ordinary_to_the_end", 0, 777, true, 400, {10}},
        {"numbered", 20261218, 5, false, 60, {}},
        {"numbered_onto_coming_with_undos", 123456, 99, true, 90, {2, 3, 40}},
        {"numbered_to_the_end", 1, 42, true, 400, {0}},
    };
    return cases;
}

class GameRecordTest : public ::testing::TestWithParam<GameCase> {};

// Every position of the play comes back from the encoded record, in order, with
// another clock and whatever the generator holds.
TEST_P(GameRecordTest, ReplaysEveryPositionFromTheBytes) {
    const GameCase& c = GetParam();
    CPuzzle p;
    const Played played = Play(p, c);
    if (c.ontoComing) {
        EXPECT_GT(played.ontoComing, 0) << "no coming ball had to find another cell";
    }
    const std::string bytes = p.EncodedGameRecord();

    PinnedClock other(c.clock + 999983);
    SeedRandom(12345);
    const auto decoded = DecodeGameRecord(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(EncodeGameRecord(*decoded), bytes);
    const std::vector<Seen> replayed = Replayed(*decoded);
    ASSERT_EQ(replayed.size(), played.seen.size());
    for (std::size_t i = 0; i < replayed.size(); ++i) {
        ASSERT_EQ(replayed[i], played.seen[i]) << "step " << i << "\nreplayed:\n"
                                               << Describe(replayed[i]) << "\nplayed:\n"
                                               << Describe(played.seen[i]);
    }
}

// A numbered game's link carries only the moves, and gives the same game back.
TEST_P(GameRecordTest, NumberedGameLinkRoundTrips) {
    const GameCase& c = GetParam();
    CPuzzle p;
    const Played played = Play(p, c);
    const auto moves = GameLinkMoves(p.GetRecord());
    if (c.number == 0) {
        EXPECT_FALSE(moves.has_value());
        return;
    }
    ASSERT_TRUE(moves.has_value());
    for (const char ch : *moves) {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_' ||
                    ch == '.')
            << ch;
    }
    const auto record = RecordFromLink(c.number, *moves);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(Replayed(*record), played.seen);
}

INSTANTIATE_TEST_SUITE_P(Games, GameRecordTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GameCase>& row) {
                             return std::string(row.param.name);
                         });

// A kept game taken up again: its record starts where it was taken up, and an undo into
// the turns played before starts it again from the position the undo gives.
TEST(GameRecordKeptGame, StartsWhereTheGameWasTakenUp) {
    PinnedClock pinned(31337);
    CPuzzle first;
    first.NewGame();
    for (unsigned turn = 0; turn < 4; ++turn) {
        Move m{};
        ASSERT_TRUE(ChooseMove(first, turn, false, m));
        ASSERT_TRUE(PlayMove(first, m));
    }
    CPuzzle taken;
    taken.RestoreGame(first.GetSnapshot(), first.GetHistory());
    Move m{};
    ASSERT_TRUE(ChooseMove(taken, 5, true, m));
    ASSERT_TRUE(PlayMove(taken, m));
    ASSERT_EQ(taken.Undo(), 1);
    ASSERT_EQ(taken.Undo(), 1);  // into the turns before the game was kept
    ASSERT_TRUE(ChooseMove(taken, 9, false, m));
    ASSERT_TRUE(PlayMove(taken, m));

    const auto decoded = DecodeGameRecord(taken.EncodedGameRecord());
    ASSERT_TRUE(decoded.has_value());
    const std::vector<Seen> replayed = Replayed(*decoded);
    ASSERT_EQ(replayed.size(), 2U);
    EXPECT_EQ(replayed.back(), Look(taken));
}

std::string ValidRecord() {
    PinnedClock pinned(4242);
    CPuzzle p;
    p.NewGame();
    for (unsigned turn = 0; turn < 12; ++turn) {
        Move m{};
        EXPECT_TRUE(ChooseMove(p, turn * 5 + 1, true, m));
        EXPECT_TRUE(PlayMove(p, m));
        if (turn % 4 == 1) {
            p.Undo();
        }
    }
    return p.EncodedGameRecord();
}

// Every cut of a record either is refused or is the record of its own first turns: the
// decoder never reads past what it was given nor makes up what is missing.
TEST(GameRecordDecoder, TakesEveryCutForWhatItIs) {
    const std::string bytes = ValidRecord();
    int whole = 0;
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        const std::string cut = bytes.substr(0, n);
        const auto decoded = DecodeGameRecord(cut);
        if (decoded) {
            EXPECT_EQ(EncodeGameRecord(*decoded), cut) << "cut at " << n;
            EXPECT_TRUE(ReplayGame(*decoded).has_value()) << "cut at " << n;
            ++whole;
        }
    }
    EXPECT_GT(whole, 1);
}

// The offset of the first turn: version, three words, 32 bytes of cells, 6 bytes of
// coming balls.
constexpr std::size_t kFirstTurn = 1 + 12 + 32 + 6;

TEST(GameRecordDecoder, RefusesMalformedBytes) {
    const std::string valid = ValidRecord();
    ASSERT_GT(valid.size(), kFirstTurn + 4);
    struct Case {
        const char* what;
        std::size_t at;
        char value;
    };
    const Case cases[] = {
        {"unknown version", 0, 2},
        {"game number past the last", 4, 0x7F},
        {"score past the largest int", 8, static_cast<char>(0x80)},
        {"ball colour 6", 13, 0x6F},
        {"coming colour 7", 13 + 32, 7},
        {"coming cell 64", 13 + 32 + 3, 64},
        {"reserved bit in a move", kFirstTurn, static_cast<char>(0x80)},
        {"target cell 64", kFirstTurn + 1, 64},
        {"unknown drop flags", kFirstTurn + 2, 0x30},
    };
    for (const Case& c : cases) {
        std::string bad = valid;
        bad[c.at] = c.value;
        EXPECT_FALSE(DecodeGameRecord(bad).has_value()) << c.what;
    }
    std::string numbered = valid;
    numbered[1] = 1;  // game 1, yet the turns carry drops
    EXPECT_FALSE(DecodeGameRecord(numbered).has_value());
}

// Records that decode but cannot have been played.
TEST(GameRecordReplay, RefusesWhatCannotBePlayed) {
    const auto valid = DecodeGameRecord(ValidRecord());
    ASSERT_TRUE(valid.has_value());
    ASSERT_FALSE(valid->turns.front().undo);
    const CBackOne& open = valid->opening;

    int empty = kNoCell;
    int taken = kNoCell;
    for (int cell = 0; cell < kBoardCells * kBoardCells; ++cell) {
        const bool ball = open.m_board[cell / kBoardCells][cell % kBoardCells] != CBoard::kEmpty;
        (ball ? taken : empty) = cell;
    }
    CGameRecord fromEmpty = *valid;
    fromEmpty.turns.front().from = empty;
    EXPECT_FALSE(ReplayGame(fromEmpty).has_value()) << "a move from an empty cell";

    CGameRecord ontoTaken = *valid;
    ontoTaken.turns.front().to = taken;
    EXPECT_FALSE(ReplayGame(ontoTaken).has_value()) << "a move onto a ball";

    CGameRecord undoFirst = *valid;
    CRecordedTurn undo;
    undo.undo = true;
    undoFirst.turns.assign(1, undo);
    undoFirst.turns.insert(undoFirst.turns.end(), valid->turns.begin(), valid->turns.end());
    EXPECT_FALSE(ReplayGame(undoFirst).has_value()) << "an undo before any move";

    CGameRecord dropOnBall = *valid;
    auto& drops = *dropOnBall.turns.front().drops;
    drops.landed[0] = dropOnBall.turns.front().to;  // where the moved ball stands
    EXPECT_FALSE(ReplayGame(dropOnBall).has_value()) << "a ball dropped onto a ball";

    CGameRecord falseFull = *valid;
    falseFull.turns.front().drops->boardFull = true;
    EXPECT_FALSE(ReplayGame(falseFull).has_value()) << "a full board with room to spare";
}

TEST(GameRecordLink, RefusesMalformedText) {
    const struct {
        std::uint32_t number;
        std::string_view moves;
    } cases[] = {
        {0, "AB"},  // no numbered game
        {kMaxGameNumber + 1, "AB"},
        {20261218, "A"},     // half a move
        {20261218, "AB.C"},  // half a move after an undo
        {20261218, "A="},    // not a cell
        {20261218, "A+"},
        {20261218, "A/"},
        {20261218, "A B"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(RecordFromLink(c.number, c.moves).has_value()) << c.number << " " << c.moves;
    }
    EXPECT_TRUE(RecordFromLink(20261218, "").has_value());
}

}  // namespace
