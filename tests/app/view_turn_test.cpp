// The game view on the real model, rendering and store: first paint, the order of a
// turn, the panel's buttons, the end of a game, the timer and the stored options.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HomePage.h"
#include "app/ResourceTables.h"
#include "app_support.h"

using apptest::AppTest;
using apptest::CountBalls;
using apptest::FullBoard;
using apptest::GetBoard;
using apptest::Rows;
using apptest::SetBoard;
using Log = std::vector<std::string>;

namespace {

// Scores 4 points with one move on an otherwise empty board: the three balls that
// drop after it cannot form a run.
void ScoreFour(AppTest& test, CPuzzle& game) {
    SetBoard(game, {"........", "........", "........", "000.....", "........", "...0....",
                    "........", "........"});
    test.ClickCell(3, 5);
    test.ClickCell(3, 3);
}

}  // namespace

TEST_F(AppTest, ConstructionReadsMuteAndSchemeAndCreatesNoGame) {
    struct Case {
        const char* soundOn;  // nullptr: not stored
        const char* skin;
        int soundOff;
        int scheme;
    };
    const Case cases[] = {
        {nullptr, nullptr, 0, 1},
        {"1", "3", 1, 3},
        {"7", "9", 7, 9},  // no range check
        {"x", "", 0, 0},   // no digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.soundOn ? c.soundOn : "-") + "/" + (c.skin ? c.skin : "-"));
        if (c.soundOn) {
            ASSERT_TRUE(WriteSetting("SoundOn", c.soundOn));
        }
        if (c.skin) {
            ASSERT_TRUE(WriteSetting("SkinID", c.skin));
        }
        CPebrixView& v = MakeView(false);
        EXPECT_EQ(v.GetSoundOff(), c.soundOff);
        EXPECT_EQ(v.GetSkin(), c.scheme);
        EXPECT_EQ(g_puzzle, nullptr);
    }
}

TEST_F(AppTest, FirstPaintFitsWindowStartsGameAndTimerThenEveryPaintDrawsTheFrame) {
    MakeView(false);
    // Before the first paint clicks and ticks do nothing.
    view->OnLButtonDown(0, 25, 25);
    view->OnLButtonDown(0, 450, 10);
    view->OnTimer(CPebrixView::kTimerId);
    EXPECT_EQ(host.log, Log{});
    EXPECT_EQ(host.window.FrameCount(), 0);

    view->OnDraw(host.window);
    ASSERT_NE(g_puzzle, nullptr);
    EXPECT_EQ(host.log, (Log{"fit @0", "invalidate @0", "caption @0", "timer 1001 200 @0"}));
    EXPECT_EQ(host.captions, std::vector<std::string>{MainCaption()});
    EXPECT_FALSE(MainCaption().empty());
    EXPECT_EQ(host.window.FrameCount(), 1);
    EXPECT_EQ(CountBalls(*g_puzzle), 3);

    CPuzzle* game = g_puzzle;
    host.Clear();
    view->OnDraw(host.window);
    EXPECT_EQ(g_puzzle, game);
    EXPECT_EQ(host.log, Log{});
    EXPECT_EQ(host.window.FrameCount(), 1);
}

TEST_F(AppTest, TimerTickDrawsOnePulseFrameAndDestructionStopsTimerAndDeletesGame) {
    MakeView();
    view->OnTimer(CPebrixView::kTimerId);
    view->OnTimer(42);  // any id
    EXPECT_EQ(host.window.FrameCount(), 2);
    EXPECT_EQ(host.log, Log{});

    view.reset();
    EXPECT_EQ(host.log, Log{"kill timer 1001 @2"});
    EXPECT_TRUE(host.timers.empty());
    EXPECT_EQ(g_puzzle, nullptr);
}

TEST_F(AppTest, ClickThatMovesNothingPlaysDownAndRedraws) {
    MakeView();
    SetBoard(*g_puzzle, {"1.......", "........", "........", "........", "........", "........",
                         "........", "........"});
    const Rows before = GetBoard(*g_puzzle);
    struct Case {
        const char* what;
        int x, y;
    };
    const Case cases[] = {
        {"empty cell, nothing selected", 175, 175},
        {"right edge of the board square", 400, 100},
        {"below the board square", 100, 400},
        {"spare row below the frame", 399, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Clear();
        view->OnLButtonDown(0, c.x, c.y);
        EXPECT_EQ(host.log, Log{"sound DOWN @0"});
        EXPECT_EQ(host.window.FrameCount(), 1);
        EXPECT_EQ(GetBoard(*g_puzzle), before);
        EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
    }

    // Selecting, and dropping the selection, move nothing either.
    host.Clear();
    ClickCell(0, 0);
    EXPECT_EQ(g_puzzle->GetSelX(), 0);
    ClickCell(0, 0);
    EXPECT_EQ(g_puzzle->GetSelX(), -1);
    EXPECT_EQ(host.log, (Log{"sound DOWN @0", "sound DOWN @1"}));
    EXPECT_EQ(host.window.FrameCount(), 2);
}

TEST_F(AppTest, MoveThatCompletesRunsRemovesThemOneFrameEachThenSoundThenDropThenFrame) {
    MakeView();
    // A run of four stands already; moving (3, 5) to (3, 3) completes a second one.
    SetBoard(*g_puzzle, {"........", "........", "........", "555.....", "........", "...5....",
                         "........", "22220..."});
    ClickCell(3, 5);
    host.Clear();
    // The balls on the board whenever a frame reaches the window.
    std::vector<int> ballsPerFrame;
    int frames = 0;
    host.window.SetListener([&](const CRect&) {
        if (host.window.FrameCount() != frames) {
            frames = host.window.FrameCount();
            ballsPerFrame.push_back(CountBalls(*g_puzzle));
        }
    });
    ClickCell(3, 3);
    host.window.SetListener(nullptr);

    // One frame per run removed, then "REMOVE" once, then the frame with the dropped
    // balls; the dropped balls on an otherwise empty board complete nothing.
    EXPECT_EQ(host.log, Log{"sound REMOVE @2"});
    EXPECT_EQ(host.window.FrameCount(), 3);
    EXPECT_EQ(ballsPerFrame, (std::vector<int>{9 - 4, 9 - 8, 1 + 3}));
    EXPECT_EQ(g_puzzle->GetScore(), 8);
    EXPECT_EQ(g_puzzle->GetCell(4, 7), 0);
    EXPECT_EQ(CountBalls(*g_puzzle), 1 + 3);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 1);
    EXPECT_EQ(host.invalidations, 0);
}

TEST_F(AppTest, RunsCompletedByTheDroppedBallsVanishSilentlyAfterTheFrame) {
    MakeView();
    CPuzzle& game = *g_puzzle;
    // Three balls in a row beside the cell where coming ball 0 drops, in its colour.
    const int nx = game.GetNextX(0);
    const int ny = game.GetNextY(0);
    const int color = game.GetNextColor(0);
    ASSERT_GE(nx, 0);
    ASSERT_GE(color, 0);
    Rows rows;
    rows.fill("........");
    const int step = nx <= 4 ? 1 : -1;
    for (int i = 1; i <= 3; ++i) {
        rows[ny][nx + step * i] = static_cast<char>('0' + color);
    }
    // A move in a row that holds no coming ball's cell and no run: (0, r) to (0, r').
    int r = 0;
    while (r == ny || r == game.GetNextY(1) || r == game.GetNextY(2) || r + 1 == ny ||
           r + 1 == game.GetNextY(1) || r + 1 == game.GetNextY(2)) {
        ++r;
    }
    ASSERT_LT(r, 7);
    const int other = (color + 1) % 6;
    rows[r][0] = static_cast<char>('0' + other);
    SetBoard(game, rows);

    ClickCell(0, r);
    host.Clear();
    ClickCell(0, r + 1);
    EXPECT_EQ(host.sounds, std::vector<std::string>{});
    EXPECT_GE(host.window.FrameCount(), 2);  // the frame after the drop, then the removal
    EXPECT_GE(game.GetScore(), 4);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(game.GetCell(nx + step * i, ny), -1) << i;
    }
}

TEST_F(AppTest, PanelZones) {
    MakeView();
    SetBoard(*g_puzzle, {"1.......", "........", "........", "........", "........", "........",
                         "........", "........"});
    ClickCell(0, 0);
    ClickCell(1, 0);  // one move to take back
    ASSERT_EQ(g_puzzle->GetHistorySize(), 1);
    const Rows afterMove = GetBoard(*g_puzzle);

    // No button: nothing at all happens.
    for (const auto& [x, y] : {std::pair{450, 50}, {450, 100}, {401, 250}, {599, 175}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        host.Clear();
        view->OnLButtonDown(0, x, y);
        EXPECT_EQ(host.log, Log{});
        EXPECT_EQ(host.window.FrameCount(), 0);
        EXPECT_EQ(GetBoard(*g_puzzle), afterMove);
    }

    // Home page, silently.
    host.Clear();
    view->OnLButtonDown(0, 401, 251);
    EXPECT_EQ(host.log, Log{"url @0"});
    EXPECT_EQ(host.urls, std::vector<std::string>{HomePageUrl()});

    // Undo takes the move back and invalidates; a second undo has nothing to take back.
    host.Clear();
    view->OnLButtonDown(0, 401, 51);
    EXPECT_EQ(host.log, Log{"invalidate @0"});
    EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
    EXPECT_EQ(g_puzzle->GetCell(0, 0), 1);
    host.Clear();
    const Rows undone = GetBoard(*g_puzzle);
    view->OnLButtonDown(0, 401, 99);
    EXPECT_EQ(host.log, Log{});
    EXPECT_EQ(GetBoard(*g_puzzle), undone);

    // New game object, with its caption, and no sound.
    host.Clear();
    view->OnLButtonDown(0, 401, 0);
    EXPECT_EQ(host.log, (Log{"invalidate @0", "caption @0"}));
    EXPECT_EQ(CountBalls(*g_puzzle), 3);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
}

TEST_F(AppTest, UndoAtTheStartChangesNothingAndInvalidatesNothing) {
    MakeView();
    const Rows before = GetBoard(*g_puzzle);
    view->OnLButtonDown(0, 401, 75);
    EXPECT_EQ(host.log, Log{});
    EXPECT_EQ(GetBoard(*g_puzzle), before);
}

// The end of a game with 4 points: a click on a board with two empty cells.
struct EndCase {
    const char* name;
    const char* best;  // stored before; nullptr: none
    Log log;
    int dialog;
};

class GameOverTest : public AppTest, public testing::WithParamInterface<EndCase> {};

TEST_P(GameOverTest, DialogByScoreAgainstBestThenNewGameKeepingTheChoices) {
    const EndCase& c = GetParam();
    if (c.best) {
        ASSERT_TRUE(WriteSetting("Best\\Rez", c.best));
    }
    ASSERT_TRUE(WriteSetting("Best\\Name", "Ann"));
    MakeView();
    // Choices that the restarted game must keep.
    for (int id : {ID_OPTIONS_ANIMATION, ID_OPTIONS_SHOWNEXT, ID_TILES_STONES, ID_BACK_GRASS,
                   ID_SKIN_GREEN}) {
        ASSERT_TRUE(view->OnCommand(id));
    }
    // The store changes behind the game's back: the restart reads nothing.
    ASSERT_TRUE(WriteSetting("Tileset", "0"));
    ASSERT_TRUE(WriteSetting("Anim", "1"));
    CPuzzle* game = g_puzzle;
    ScoreFour(*this, *game);
    ASSERT_EQ(game->GetScore(), 4);
    SetBoard(*game, FullBoard());
    host.Clear();
    int pulsesUnderDialog = 0;
    host.answer = [&](CDialog& dialog) {
        // The board keeps pulsing under the dialog.
        const int frames = host.window.FrameCount();
        view->OnTimer(CPebrixView::kTimerId);
        pulsesUnderDialog = host.window.FrameCount() - frames;
        dialog.OnOK();
    };
    ClickCell(0, 0);  // selects a ball, then the end test

    EXPECT_EQ(host.log, c.log);
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].id, c.dialog);
    EXPECT_EQ(pulsesUnderDialog, 1);
    const int points = c.dialog == IDD_BESTRESULT ? IDC_BEST_POINTS : IDC_POINTS;
    EXPECT_EQ(host.dialogs[0].texts[points], "You have 4 points");

    // The same object starts again with the finished game's choices.
    EXPECT_EQ(g_puzzle, game);
    EXPECT_EQ(game->GetScore(), 0);
    EXPECT_EQ(game->GetHistorySize(), 0);
    EXPECT_EQ(CountBalls(*game), 3);
    EXPECT_EQ(game->GetAnimation(), 0);
    EXPECT_EQ(game->GetHideNext(), 1);
    EXPECT_EQ(game->GetTileset(), 139);
    EXPECT_EQ(game->GetBackground(), 146);
    EXPECT_EQ(view->GetSkin(), 3);
    EXPECT_TRUE(host.captions.empty());

    // OK in the best-result dialog stored the new best; the game-over dialog stores nothing.
    if (c.dialog == IDD_BESTRESULT) {
        EXPECT_EQ(host.dialogs[0].texts[IDC_NAME], "Ann");
        EXPECT_EQ(ReadSetting("Best\\Rez"), "4");
    } else {
        EXPECT_EQ(ReadSetting("Best\\Rez"), c.best);
    }
    EXPECT_EQ(ReadSetting("Best\\Name"), "Ann");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GameOverTest,
    testing::Values(
        // The click's frame first; the pulse under the dialog is the second.
        EndCase{
            "BestEqual", "4", {"sound DOWN @0", "dialog 132 @1", "invalidate @2"}, IDD_GAMEOVER},
        EndCase{
            "BestHigher", "5", {"sound DOWN @0", "dialog 132 @1", "invalidate @2"}, IDD_GAMEOVER},
        EndCase{"NewBest",
                "3",
                {"sound DOWN @0", "sound WIN @1", "dialog 133 @1", "invalidate @2"},
                IDD_BESTRESULT},
        EndCase{"FirstBest",
                nullptr,
                {"sound DOWN @0", "sound WIN @1", "dialog 133 @1", "invalidate @2"},
                IDD_BESTRESULT}),
    [](const testing::TestParamInfo<EndCase>& param) { return std::string(param.param.name); });

TEST_F(AppTest, MutedPlaysNoSoundAtAll) {
    ASSERT_TRUE(WriteSetting("SoundOn", "5"));  // any nonzero value mutes
    MakeView();
    view->OnLButtonDown(0, 300, 300);  // "DOWN" when sounding
    ScoreFour(*this, *g_puzzle);       // "REMOVE"
    ASSERT_EQ(g_puzzle->GetScore(), 4);
    SetBoard(*g_puzzle, FullBoard());
    ClickCell(0, 0);  // "WIN" and the best-result dialog
    EXPECT_EQ(host.sounds, std::vector<std::string>{});
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].id, IDD_BESTRESULT);
}

TEST_F(AppTest, EveryNewGameObjectTakesTheStoredOptions) {
    struct Case {
        const char* tileset;  // nullptr: not stored
        const char* fon;
        const char* anim;
        const char* next;
        int strip, background, animation, hideNext;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, 142, 151, 1, 0},
        {"0", "0", "0", "1", 131, 130, 0, 1},
        {"1", "1", "1", "0", 138, 143, 1, 0},
        {"2", "2", "7", "2", 139, 146, 1, 2},
        {"3", "3", "x", nullptr, 140, 151, 0, 0},
        {"4", "9", nullptr, nullptr, 142, 151, 1, 0},
        {"5", "x", nullptr, nullptr, 145, 130, 1, 0},
        {"6", "-1", nullptr, nullptr, 156, 151, 1, 0},
        {"7", nullptr, nullptr, nullptr, 131, 151, 1, 0},
        {"abc", nullptr, nullptr, nullptr, 131, 151, 1, 0},
        {"-1", nullptr, nullptr, nullptr, 131, 151, 1, 0},
    };
    MakeView();
    // Each way of making a game object reads the store afresh: first paint, File > New,
    // Ctrl+N (the same command) and the panel's new-game button.
    const std::vector<std::function<void()>> ways = {
        [&] { MakeView(); },
        [&] { ASSERT_TRUE(view->OnCommand(ID_FILE_NEW)); },
        [&] { view->OnLButtonDown(0, 599, 49); },
    };
    for (const Case& c : cases) {
        for (std::size_t way = 0; way < ways.size(); ++way) {
            SCOPED_TRACE(std::string(c.tileset ? c.tileset : "-") + " " + (c.fon ? c.fon : "-") +
                         " way " + std::to_string(way));
            ResetStore();
            if (c.tileset) {
                ASSERT_TRUE(WriteSetting("Tileset", c.tileset));
            }
            if (c.fon) {
                ASSERT_TRUE(WriteSetting("Fon", c.fon));
            }
            if (c.anim) {
                ASSERT_TRUE(WriteSetting("Anim", c.anim));
            }
            if (c.next) {
                ASSERT_TRUE(WriteSetting("NEXT", c.next));
            }
            ways[way]();
            EXPECT_EQ(g_puzzle->GetTileset(), c.strip);
            EXPECT_EQ(g_puzzle->GetBackground(), c.background);
            EXPECT_EQ(g_puzzle->GetAnimation(), c.animation);
            EXPECT_EQ(g_puzzle->GetHideNext(), c.hideNext);
            EXPECT_EQ(CountBalls(*g_puzzle), 3);
        }
    }
}
