// Numbered games in the application: File > Play Game Number... and File > Today's Game,
// the number in the caption, the end-of-game box, the results table and the line to pass
// on, the kept game, and bad input.

#include <gtest/gtest.h>

#include <time.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Dialogs.h"
#include "app/GameNumber.h"
#include "app/HomePage.h"
#include "app/ResourceTables.h"
#include "app/SavedGame.h"
#include "app_support.h"
#include "model/Random.h"
#include "store/ResultsTable.h"
#include "tests/model/ModelTestSupport.h"

using apptest::AppTest;
using apptest::FullBoard;
using apptest::GetBoard;
using apptest::Rows;
using apptest::ScopedEnv;
using apptest::SetBoard;

namespace {

TEST(GameNumberText, OnlyWholeNumbersInRangeAreGames) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> number;
    } cases[] = {
        {"1", 1},
        {"20261215", 20261215},
        {"999999999", 999999999},
        {"  42 ", 42},
        {"000000007", 7},
        {"0", std::nullopt},
        {"1000000000", std::nullopt},
        {"4294967297", std::nullopt},  // 2^32 + 1: must not wrap round to 1
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"12 34", std::nullopt},
        {"12a", std::nullopt},
        {"1e3", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},  // a full-width digit one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseGameNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST(GameNumberText, ShareLineAndEndOfGameText) {
    EXPECT_EQ(ShareLine(20261215, 312), "Pebrix, game 20261215: 312 points");
    EXPECT_EQ(GameOverText(312, 20261215), "You have 312 points\nGame 20261215");
    EXPECT_EQ(GameOverText(312, 0), "You have 312 points");  // an ordinary game as always
}

TEST(NumberedGameKept, FormRoundTripsAndOldGamesReadAsOrdinaryOnes) {
    apptest::g_now = 1700000000;
    SetTimeSource(apptest::PinnedNow);
    CPuzzle game;
    game.SetGameNumber(20261215);
    game.NewGame();
    modeltest::Move m{};
    ASSERT_TRUE(modeltest::ChooseMove(game, 0, false, m));
    ASSERT_TRUE(modeltest::PlayMove(game, m));
    const std::string text = FormatSavedGame(game);
    ASSERT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1)),
              "Pebrix saved game 2\nnumber 20261215");
    const auto saved = ParseSavedGame(text);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->now.m_gameNumber, 20261215u);
    EXPECT_EQ(saved->now.m_spawns, 2u);
    ASSERT_EQ(saved->history.size(), 1u);
    EXPECT_EQ(saved->history[0].m_gameNumber, 20261215u);
    EXPECT_EQ(saved->history[0].m_spawns, 1u);

    // An ordinary game is kept in the first version, as it always was, and read back
    // as an ordinary game.
    CPuzzle plain;
    plain.NewGame();
    const std::string old = FormatSavedGame(plain);
    ASSERT_EQ(old.rfind("Pebrix saved game 1\ngame ", 0), 0u);
    const auto restored = ParseSavedGame(old);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->now.m_gameNumber, 0u);

    // A damaged numbered game is refused.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string damaged = text;
        damaged.replace(damaged.find(from), from.size(), to);
        return damaged;
    };
    const std::string spawnsOfNow = " " + std::to_string(saved->now.m_spawns) + "\nundo";
    for (const std::string& damaged :
         {replaced("number 20261215", "number 0"), replaced("number 20261215", "number 1000000000"),
          replaced("number 20261215", "number x"), replaced("number 20261215\n", ""),
          replaced(spawnsOfNow, "\nundo"), replaced(spawnsOfNow, " -1\nundo"),
          replaced(spawnsOfNow, " 0\nundo"),  // fewer spawns than the undo step before it
          replaced("Pebrix saved game 2\nnumber 20261215", "Pebrix saved game 1")}) {
        EXPECT_FALSE(ParseSavedGame(damaged)) << damaged;
    }
    SetTimeSource(nullptr);
}

class NumberedGameView : public AppTest {
protected:
    // Runs File > Play Game Number... typing `typed` and pressing OK; when the box stays
    // open, what it says, and then the close box.
    std::optional<std::string> PlayNumberTyped(const std::string& typed) {
        std::optional<std::string> said;
        host.answer = [&](CDialog& dialog) {
            dialog.SetDlgItemText(IDC_GAME_NUMBER, typed);
            dialog.OnOK();
            if (!dialog.IsEnded()) {
                said = dialog.GetDlgItemText(IDC_GAME_NUMBER_ERROR);
            }
        };
        view->OnCommand(ID_FILE_GAMENUMBER);
        return said;
    }
};

TEST_F(NumberedGameView, PlayGameNumberStartsThatGame) {
    MakeView();
    for (const std::uint32_t number : {1u, 20261215u, 999999999u}) {
        EXPECT_EQ(PlayNumberTyped(std::to_string(number)), std::nullopt);
        ASSERT_EQ(host.dialogs.back().id, IDD_GAME_NUMBER);
        EXPECT_EQ(g_puzzle->GetGameNumber(), number);
        EXPECT_EQ(host.captions.back(), MainCaption() + " \u2013 Game " + std::to_string(number));
        // The same game as anyone else's, whatever the clock says.
        const Rows board = GetBoard(*g_puzzle);
        apptest::g_now += 12345;
        PlayNumberTyped(std::to_string(number));
        EXPECT_EQ(GetBoard(*g_puzzle), board);
    }
    // File > New: an ordinary game again.
    view->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(g_puzzle->GetGameNumber(), 0u);
    EXPECT_EQ(host.captions.back(), MainCaption());
}

TEST_F(NumberedGameView, BadNumberKeepsTheBoxOpenAndTheGame) {
    MakeView();
    for (const char* typed : {"", "0", "1000000000", "abc", "12 34", "-3"}) {
        SCOPED_TRACE(std::string("typed \"") + typed + "\"");
        const Rows board = GetBoard(*g_puzzle);
        host.Clear();
        EXPECT_EQ(PlayNumberTyped(typed), std::string(BadGameNumberText()));
        EXPECT_EQ(host.dialogs.back().result, IDCANCEL);
        EXPECT_EQ(g_puzzle->GetGameNumber(), 0u);
        EXPECT_EQ(GetBoard(*g_puzzle), board);
        EXPECT_TRUE(host.captions.empty());
    }
    // A good number after a bad one in the same box.
    host.answer = [](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_GAME_NUMBER, "x");
        dialog.OnOK();
        dialog.SetDlgItemText(IDC_GAME_NUMBER, "77");
        dialog.OnOK();
    };
    view->OnCommand(ID_FILE_GAMENUMBER);
    EXPECT_EQ(g_puzzle->GetGameNumber(), 77u);
}

TEST_F(NumberedGameView, TodaysGameIsTheLocalDate) {
    const struct {
        const char* zone;  // POSIX: hours west of UTC
        long long now;
        std::uint32_t number;
    } cases[] = {
        {"UTC0", 1797336000, 20261215},    // 2026-12-15T12:00:00Z
        {"XST-14", 1797336000, 20261216},  // 02:00 the next day, local
        {"YST10", 1797300000, 20261214},   // 02:00Z, still the evening before there
        {"UTC0", 1709208000, 20240229},    // a leap day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedEnv zone("TZ", c.zone);
        ::tzset();
        apptest::g_now = c.now;
        MakeView();
        view->OnCommand(ID_FILE_TODAY);
        EXPECT_EQ(g_puzzle->GetGameNumber(), c.number);
    }
    ::tzset();
}

TEST_F(NumberedGameView, EndOfANumberedGameShowsSharesAndTablesItsNumber) {
    MakeView();
    PlayNumberTyped("20261215");
    CBackOne state = g_puzzle->GetSnapshot();
    state.m_score = 312;
    g_puzzle->RestoreGame(state, {});
    SetBoard(*g_puzzle, FullBoard());
    host.Clear();
    host.answer = [](CDialog& dialog) { dialog.OnOK(); };
    ClickCell(0, 0);
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].id, IDD_BESTRESULT);
    EXPECT_EQ(host.dialogs[0].texts[IDC_BEST_POINTS], "You have 312 points\nGame 20261215");
    EXPECT_EQ(host.shares, std::vector<std::string>{"Pebrix, game 20261215: 312 points"});
    const auto table = ReadResults();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].game, 20261215u);
    // The next game is an ordinary one, and says so.
    EXPECT_EQ(g_puzzle->GetGameNumber(), 0u);
    EXPECT_EQ(host.captions.back(), MainCaption());

    // An ordinary game ends as it always did: no number, nothing to pass on.
    state = g_puzzle->GetSnapshot();
    state.m_score = 5;
    g_puzzle->RestoreGame(state, {});
    SetBoard(*g_puzzle, FullBoard());
    host.Clear();
    ClickCell(0, 0);
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].id, IDD_GAMEOVER);
    EXPECT_EQ(host.dialogs[0].texts[IDC_POINTS], "You have 5 points");
    EXPECT_TRUE(host.shares.empty());
    EXPECT_EQ(ReadResults().at(1).game, 0u);
}

TEST_F(NumberedGameView, AddressedGameStartsOrSaysWhy) {
    MakeView();
    EXPECT_TRUE(view->StartGameFromText("20261215"));
    EXPECT_EQ(g_puzzle->GetGameNumber(), 20261215u);
    EXPECT_TRUE(host.messages.empty());
    for (const char* bad : {"", "0", "abc", "99999999999"}) {
        host.Clear();
        EXPECT_FALSE(view->StartGameFromText(bad));
        EXPECT_EQ(g_puzzle->GetGameNumber(), 0u) << bad;
        EXPECT_EQ(host.messages, std::vector<std::string>{std::string(BadAddressedGameText())});
        EXPECT_EQ(host.captions.back(), MainCaption());
    }
}

// The kept game of a numbered game comes back with its number and spawns: the game goes
// on with the same balls as one never stopped, and the caption shows the number.
TEST_F(NumberedGameView, ContinuedNumberedGameGoesOnWithTheSameBalls) {
    ASSERT_TRUE(WriteSetting("Resume", "1"));
    MakeView();
    PlayNumberTyped("4242");
    const std::vector<unsigned> choices = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8};
    CPuzzle reference;
    reference.SetGameNumber(4242);
    reference.NewGame();
    for (std::size_t turn = 0; turn < choices.size(); ++turn) {
        modeltest::Move m{};
        ASSERT_TRUE(modeltest::ChooseMove(reference, choices[turn], true, m));
        ASSERT_TRUE(modeltest::PlayMove(reference, m));
        ClickCell(m.fromX, m.fromY);
        ClickCell(m.toX, m.toY);
        if (turn % 4 == 3) {
            view.reset();  // the program ends; the game is kept
            apptest::g_now += 1000;
            SeedRandom(12345);
            MakeView(false);
            view->OnDraw(host.window);
            ASSERT_EQ(g_puzzle->GetGameNumber(), 4242u);
            ASSERT_EQ(host.captions.back(), MainCaption() + " – Game 4242");
        }
        ASSERT_EQ(GetBoard(*g_puzzle), GetBoard(reference)) << "turn " << turn;
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(g_puzzle->GetNextColor(i), reference.GetNextColor(i));
            ASSERT_EQ(g_puzzle->GetNextX(i), reference.GetNextX(i));
            ASSERT_EQ(g_puzzle->GetNextY(i), reference.GetNextY(i));
        }
    }
}

}  // namespace
