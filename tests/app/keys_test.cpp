// Playing from the keyboard, the travelling ball and the marks of the reachable cells,
// on the real model, rendering and store.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/ResourceTables.h"
#include "app/SettingKeys.h"
#include "app_support.h"
#include "store/SettingsStore.h"

using apptest::AppTest;
using apptest::CountBalls;
using apptest::FullBoard;
using apptest::GetBoard;
using apptest::Rows;
using apptest::SetBoard;
using Log = std::vector<std::string>;

namespace {

// A serpentine from (0, 0) to (0, 6) between walls that hold no run: the ball travels
// 33 cells between its start and its target.
const Rows kCorridor = {"5.......", "1212121.", "........", ".3434343",
                        "........", "1212121.", "........", "45454545"};

class KeysTest : public AppTest {
protected:
    bool Key(CKey key, bool ctrl = false, bool repeat = false) {
        return view->OnKeyDown(key, ctrl, repeat);
    }

    // Shows the cursor and walks it to (x, y) with the arrow keys.
    void CursorTo(int x, int y) {
        if (view->GetCursor().x < 0) {
            Key(CKey::Left);
        }
        while (view->GetCursor().x != x) {
            Key(view->GetCursor().x < x ? CKey::Right : CKey::Left);
        }
        while (view->GetCursor().y != y) {
            Key(view->GetCursor().y < y ? CKey::Down : CKey::Up);
        }
    }

    // Presses Enter on cell (x, y); the records start with the key.
    void EnterOn(int x, int y) {
        CursorTo(x, y);
        host.Clear();
        ASSERT_TRUE(Key(CKey::Enter));
    }

    // Ticks the travel timer while it runs; the number of ticks.
    int TravelToTheEnd() {
        int ticks = 0;
        while (host.timers.count(CPebrixView::kTravelTimerId) != 0 && ticks < 100) {
            view->OnTimer(CPebrixView::kTravelTimerId);
            ++ticks;
        }
        return ticks;
    }

    void TurnOn(int id) {
        ASSERT_TRUE(view->OnCommand(id));
        CCmdUI ui;
        ASSERT_TRUE(view->OnUpdateCommand(id, ui));
        ASSERT_TRUE(ui.checked);
        host.Clear();
    }

    Color Pixel(int x, int y) const { return host.window.Surface().GetPixel(x, y); }
};

// What a turn left behind, to compare the mouse with the keys.
struct Outcome {
    Log log;
    int frames;
    Rows board;
    int selX, selY, history, score, dialogs;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    for (const std::string& line : o.log) {
        out << line << "; ";
    }
    return out << "frames " << o.frames << " sel " << o.selX << "," << o.selY << " history "
               << o.history << " score " << o.score << " dialogs " << o.dialogs;
}

TEST_F(KeysTest, ArrowsShowTheCursorThenMoveItAndStopAtEveryEdge) {
    MakeView();
    EXPECT_EQ(view->GetCursor(), (CCell{-1, -1}));
    // The first arrow only shows it, in the centre when no ball is selected.
    EXPECT_TRUE(Key(CKey::Right));
    EXPECT_EQ(view->GetCursor(), (CCell{3, 3}));
    EXPECT_EQ(host.window.FrameCount(), 1);
    EXPECT_EQ(host.log, Log{});

    struct Case {
        CKey key;
        CCell edge;
    };
    // Around the board, each edge pushed against long after it is reached.
    const Case cases[] = {
        {CKey::Left, {0, 3}}, {CKey::Up, {0, 0}},   {CKey::Right, {7, 0}},
        {CKey::Down, {7, 7}}, {CKey::Left, {0, 7}}, {CKey::Up, {0, 0}},
    };
    for (const Case& c : cases) {
        const CCell from = view->GetCursor();
        const int steps = std::abs(c.edge.x - from.x) + std::abs(c.edge.y - from.y);
        host.Clear();
        for (int i = 0; i < 12; ++i) {
            EXPECT_TRUE(Key(c.key, false, i > 0));  // held down: the key repeats
        }
        EXPECT_EQ(view->GetCursor(), c.edge);
        // A frame for each step; none for a press against the edge.
        EXPECT_EQ(host.window.FrameCount(), steps);
        EXPECT_EQ(host.log, Log{});
    }

    // Hidden by a mouse click, it shows again on the selected ball.
    SetBoard(*g_puzzle, {"........", "........", "........", "........", "........", ".....2..",
                         "........", "........"});
    ClickCell(5, 5);
    EXPECT_EQ(view->GetCursor(), (CCell{-1, -1}));
    Key(CKey::Up);
    EXPECT_EQ(view->GetCursor(), (CCell{5, 5}));
}

TEST_F(KeysTest, CursorIsDrawnInEveryFrameUntilAMouseClick) {
    MakeView();
    SetBoard(*g_puzzle, {"........", "........", "........", "...3....", "........", "........",
                         "........", "........"});
    CursorTo(3, 3);
    // An outline inside the cell: dark, light, light, dark from the edge inwards.
    auto expectOutline = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const auto& [dx, dy] : {std::pair{0, 0}, {49, 49}, {25, 0}, {0, 25}, {49, 10}}) {
            EXPECT_EQ(Pixel(150 + dx, 150 + dy), Rgb(0, 0, 0)) << dx << "," << dy;
        }
        EXPECT_EQ(Pixel(151, 151), Rgb(255, 255, 255));
        EXPECT_EQ(Pixel(152, 175), Rgb(255, 255, 255));
        EXPECT_EQ(Pixel(153, 153), Rgb(0, 0, 0));
        EXPECT_EQ(Pixel(196, 175), Rgb(0, 0, 0));
    };
    expectOutline("after the arrows");
    view->OnTimer(CPebrixView::kTimerId);
    expectOutline("in a pulse frame");
    view->OnDraw(host.window);
    expectOutline("in a full frame");

    const Color inside = Pixel(152, 175);
    view->OnLButtonDown(0, 175, 175);  // selects the ball and draws the frame
    EXPECT_EQ(view->GetCursor(), (CCell{-1, -1}));
    EXPECT_NE(Pixel(152, 175), inside);
}

// Space and Enter do exactly what a click on the cursor's cell does, turn and all.
TEST_F(KeysTest, EnterAndSpaceAreTheClickOnTheCursorsCell) {
    struct Case {
        const char* name;
        Rows board;
        std::vector<CCell> clicks;  // the last one is compared
    };
    const Rows moveAndRun = {"........", "........", "........", "555.....",
                             "........", "...5....", "........", "22220..."};
    const Case cases[] = {
        {"select", moveAndRun, {{3, 5}}},
        {"drop the selection", moveAndRun, {{3, 5}, {3, 5}}},
        {"empty cell, nothing selected", moveAndRun, {{6, 6}}},
        {"move that removes two runs", moveAndRun, {{3, 5}, {3, 3}}},
        {"plain move", moveAndRun, {{4, 7}, {7, 7}}},
        {"unreachable cell",
         {"1.2.....", "..2.....", "222.....", "........", "........", "........", "........",
          "........"},
         {{0, 0}, {5, 5}}},
        {"end of the game", FullBoard(), {{0, 0}}},
    };
    for (const Case& c : cases) {
        for (CKey key : {CKey::Enter, CKey::Space}) {
            SCOPED_TRACE(std::string(c.name) + (key == CKey::Enter ? " Enter" : " Space"));
            std::vector<Outcome> outcomes;
            for (bool byKeys : {false, true}) {
                ResetStore();
                MakeView();
                SetBoard(*g_puzzle, c.board);
                for (std::size_t i = 0; i < c.clicks.size(); ++i) {
                    const CCell at = c.clicks[i];
                    if (byKeys) {
                        CursorTo(at.x, at.y);
                    }
                    if (i + 1 == c.clicks.size()) {
                        host.Clear();
                    }
                    if (byKeys) {
                        ASSERT_TRUE(Key(key));
                    } else {
                        ClickCell(at.x, at.y);
                    }
                }
                outcomes.push_back({host.log, host.window.FrameCount(), GetBoard(*g_puzzle),
                                    g_puzzle->GetSelX(), g_puzzle->GetSelY(),
                                    g_puzzle->GetHistorySize(), g_puzzle->GetScore(),
                                    static_cast<int>(host.dialogs.size())});
            }
            EXPECT_EQ(outcomes[1], outcomes[0]);
        }
    }
}

TEST_F(KeysTest, HeldEnterClicksOnceAndEnterFirstShowsTheCursor) {
    MakeView();
    SetBoard(*g_puzzle, {"........", "........", "........", "...4....", "........", "........",
                         "........", "........"});
    // No cursor yet: Enter shows it and clicks nothing.
    EXPECT_TRUE(Key(CKey::Enter));
    EXPECT_EQ(view->GetCursor(), (CCell{3, 3}));
    EXPECT_EQ(host.log, Log{});
    EXPECT_EQ(g_puzzle->GetSelX(), -1);
    host.Clear();
    Key(CKey::Enter);
    for (int i = 0; i < 20; ++i) {
        Key(CKey::Enter, false, true);
    }
    EXPECT_EQ(g_puzzle->GetSelX(), 3);
    EXPECT_EQ(host.log, Log{"sound DOWN @0"});
}

TEST_F(KeysTest, CtrlZAndBackspaceAreTheUndoButton) {
    for (const bool ctrlZ : {true, false}) {
        SCOPED_TRACE(ctrlZ ? "Ctrl+Z" : "Backspace");
        ResetStore();
        MakeView();
        SetBoard(*g_puzzle, {"1.......", "........", "........", "........", "........", "........",
                             "........", "........"});
        const Rows before = GetBoard(*g_puzzle);
        ClickCell(0, 0);
        ClickCell(4, 0);
        ASSERT_EQ(g_puzzle->GetHistorySize(), 1);
        host.Clear();
        auto press = [&] { return ctrlZ ? Key(CKey::Z, true) : Key(CKey::Backspace); };
        EXPECT_TRUE(press());
        // As the button: the move is taken back and the window invalidated, silently.
        EXPECT_EQ(host.log, Log{"invalidate @0"});
        EXPECT_EQ(GetBoard(*g_puzzle), before);
        EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
        // Nothing left to take back: nothing happens.
        host.Clear();
        EXPECT_TRUE(press());
        EXPECT_EQ(host.log, Log{});
        EXPECT_EQ(host.window.FrameCount(), 0);
    }
    // Z alone is no key of the game.
    EXPECT_FALSE(Key(CKey::Z));
    EXPECT_FALSE(Key(CKey::N));
    EXPECT_FALSE(Key(CKey::F1));
}

TEST_F(KeysTest, EscDropsTheSelectionSilently) {
    MakeView();
    SetBoard(*g_puzzle, {"........", "........", "........", "...4....", "........", "........",
                         "........", "........"});
    EnterOn(3, 3);
    ASSERT_EQ(g_puzzle->GetSelX(), 3);
    host.Clear();
    EXPECT_TRUE(Key(CKey::Escape));
    EXPECT_EQ(g_puzzle->GetSelX(), -1);
    EXPECT_EQ(g_puzzle->GetSelY(), -1);
    EXPECT_EQ(g_puzzle->GetCell(3, 3), 4);
    EXPECT_EQ(host.log, Log{});
    EXPECT_EQ(host.window.FrameCount(), 1);
    // Without a selection it does nothing at all.
    host.Clear();
    EXPECT_TRUE(Key(CKey::Escape));
    EXPECT_EQ(host.window.FrameCount(), 0);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
}

TEST_F(KeysTest, NoKeyOrClickReachesTheBoardWhileTheEndOfGameDialogIsOpen) {
    MakeView();
    SetBoard(*g_puzzle, FullBoard());
    CursorTo(0, 0);
    Rows underDialog;
    Log duringDialog;
    host.answer = [&](CDialog& dialog) {
        underDialog = GetBoard(*g_puzzle);
        const std::size_t logged = host.log.size();
        const int frames = host.window.FrameCount();
        for (CKey key : {CKey::Enter, CKey::Space, CKey::Left, CKey::Escape, CKey::Backspace}) {
            EXPECT_FALSE(Key(key));
        }
        EXPECT_FALSE(Key(CKey::Z, true));
        view->OnLButtonDown(0, 75, 75);
        view->OnLButtonDown(0, 401, 51);
        EXPECT_EQ(GetBoard(*g_puzzle), underDialog);
        EXPECT_EQ(host.log.size(), logged);
        EXPECT_EQ(host.window.FrameCount(), frames);
        EXPECT_EQ(view->GetCursor(), (CCell{0, 0}));
        dialog.OnOK();
    };
    Key(CKey::Enter);  // selects the ball, then the end of the game
    ASSERT_EQ(host.dialogs.size(), 1u);
    // After the dialog the new game takes keys again.
    EXPECT_EQ(CountBalls(*g_puzzle), 3);
    EXPECT_TRUE(Key(CKey::Right));
    EXPECT_EQ(view->GetCursor(), (CCell{1, 0}));
}

TEST_F(KeysTest, StoredSwitchesOtherThanZeroAndOneReadAsOff) {
    struct Case {
        const char* stored;  // nullptr: not stored
        int on;
    };
    const Case cases[] = {{nullptr, 0}, {"0", 0}, {"1", 1},  {"2", 0}, {"-1", 0},
                          {"x", 0},     {"", 0},  {"11", 0}, {" 1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "-");
        ResetStore();
        if (c.stored) {
            ASSERT_TRUE(WriteSetting("MoveAnim", c.stored));
            ASSERT_TRUE(WriteSetting("ShowReach", c.stored));
        }
        MakeView();
        EXPECT_EQ(view->GetMoveAnim(), c.on);
        EXPECT_EQ(view->GetShowReach(), c.on);
        for (int id : {ID_OPTIONS_MOVEANIM, ID_OPTIONS_SHOWREACH}) {
            CCmdUI ui;
            ASSERT_TRUE(view->OnUpdateCommand(id, ui));
            EXPECT_TRUE(ui.checkSet);
            EXPECT_EQ(ui.checked, c.on == 1);
            // The command switches to the other state and stores it as 0 or 1.
            ASSERT_TRUE(view->OnCommand(id));
        }
        EXPECT_EQ(ReadSetting("MoveAnim"), c.on == 1 ? "0" : "1");
        EXPECT_EQ(ReadSetting("ShowReach"), c.on == 1 ? "0" : "1");
    }
}

// The cells whose mark square differs between a frame with the marks and one without.
std::vector<CCell> MarkedCells(const CBitmap& with, const CBitmap& without) {
    std::vector<CCell> cells;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            int differ = 0;
            for (int py = 20; py < 30; ++py) {
                for (int px = 20; px < 30; ++px) {
                    differ += with.GetPixel(50 * x + px, 50 * y + py) !=
                              without.GetPixel(50 * x + px, 50 * y + py);
                }
            }
            if (differ > 0) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

TEST_F(KeysTest, MarksShowExactlyTheCellsAClickMovesTheSelectedBallTo) {
    MakeView();
    // No previews in the way of the comparison, and no pulse that moves the balls.
    g_puzzle->SetHideNext(1);
    g_puzzle->SetAnimation(0);
    // '*': the cells the ball at (1, 1) can reach; the rest is walled off.
    const Rows layout = {"*.*3....", "*4*3....", "**03....", "333.*...",
                         "........", "........", "........", "........"};
    Rows board = layout;
    for (std::string& row : board) {
        for (char& c : row) {
            c = c == '*' ? '.' : c;
        }
    }
    SetBoard(*g_puzzle, board);
    std::vector<CCell> expected;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (layout[y][x] == '*' && !(x == 4 && y == 3)) {
                expected.push_back({x, y});
            }
        }
    }
    expected.push_back({1, 0});  // free, and inside the wall
    std::sort(expected.begin(), expected.end(),
              [](CCell a, CCell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });

    ClickCell(1, 1);
    const CBitmap without = host.window.Surface();
    host.Clear();
    ASSERT_TRUE(view->OnCommand(ID_OPTIONS_SHOWREACH));
    EXPECT_EQ(host.window.FrameCount(), 1);  // shown at once
    const CBitmap with = host.window.Surface();
    const std::vector<CCell> marked = MarkedCells(with, without);
    EXPECT_EQ(marked, expected);
    // The same rule as the move.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool moves = g_puzzle->GetCell(x, y) == -1 && g_puzzle->NoPath(x, y) == 0;
            EXPECT_EQ(std::find(marked.begin(), marked.end(), CCell{x, y}) != marked.end(), moves)
                << x << "," << y;
        }
    }
    // Pulse frames show them too; they go with the selection.
    view->OnTimer(CPebrixView::kTimerId);
    EXPECT_EQ(MarkedCells(host.window.Surface(), without), expected);
    ClickCell(1, 1);
    // Only the ball differs, no longer lying flat.
    EXPECT_EQ(MarkedCells(host.window.Surface(), without), (std::vector<CCell>{{1, 1}}));
}

TEST_F(KeysTest, TravelledMoveEndsWithTheSameTurnAsAMoveAtOnce) {
    std::vector<Outcome> outcomes;
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "animated" : "at once");
        ResetStore();
        MakeView();
        if (animate) {
            TurnOn(ID_OPTIONS_MOVEANIM);
        }
        // A run of eight stands on the last row: the move's turn removes it.
        Rows board = kCorridor;
        board[7] = "44444444";
        SetBoard(*g_puzzle, board);
        ClickCell(0, 0);
        host.Clear();
        ClickCell(0, 6);
        int travelFrames = 0;
        if (animate) {
            // The ball leaves at once: the first cell of its way shows, the target
            // stays empty, nothing else of the turn has happened.
            EXPECT_TRUE(view->IsTravelling());
            EXPECT_EQ(host.log, (Log{"timer 1002 30 @1"}));
            EXPECT_EQ(g_puzzle->GetScore(), 0);
            const int ticks = TravelToTheEnd();
            // 33 cells between the ends: one frame each, the last tick goes on with
            // the turn.
            EXPECT_EQ(ticks, 33);
            travelFrames = 33;
            ASSERT_GE(host.log.size(), 2u);
            EXPECT_EQ(host.log[1], "kill timer 1002 @33");
            host.log.erase(host.log.begin(), host.log.begin() + 2);
            EXPECT_FALSE(view->IsTravelling());
        }
        // The rest of the turn, counted from the travel's end.
        Log rest;
        for (const std::string& line : host.log) {
            const std::size_t at = line.rfind('@');
            rest.push_back(line.substr(0, at + 1) +
                           std::to_string(std::stoi(line.substr(at + 1)) - travelFrames));
        }
        outcomes.push_back({rest, host.window.FrameCount() - travelFrames, GetBoard(*g_puzzle),
                            g_puzzle->GetSelX(), g_puzzle->GetSelY(), g_puzzle->GetHistorySize(),
                            g_puzzle->GetScore(), static_cast<int>(host.dialogs.size())});
    }
    EXPECT_EQ(outcomes[0].log, Log{"sound REMOVE @1"});
    EXPECT_EQ(outcomes[0].score, 64);
    EXPECT_EQ(outcomes[1], outcomes[0]);
}

TEST_F(KeysTest, TravellingBallIsDrawnOnItsWayAndNotAtItsTarget) {
    MakeView();
    TurnOn(ID_OPTIONS_MOVEANIM);
    g_puzzle->SetHideNext(1);
    SetBoard(*g_puzzle, kCorridor);
    const Color emptyTarget = Pixel(25, 325);
    const Color emptyOnTheWay = Pixel(7 * 50 + 25, 25);
    ClickCell(0, 0);
    ClickCell(0, 6);
    ASSERT_TRUE(view->IsTravelling());
    EXPECT_EQ(Pixel(25, 325), emptyTarget);
    EXPECT_EQ(g_puzzle->GetCell(0, 6), 5);  // the game has it there already
    // Six ticks on, the ball is in the top right corner; a pulse frame shows it too.
    for (int i = 0; i < 6; ++i) {
        view->OnTimer(CPebrixView::kTravelTimerId);
    }
    EXPECT_NE(Pixel(7 * 50 + 25, 25), emptyOnTheWay);
    view->OnTimer(CPebrixView::kTimerId);
    EXPECT_NE(Pixel(7 * 50 + 25, 25), emptyOnTheWay);
    EXPECT_EQ(Pixel(25, 325), emptyTarget);
    view->OnTimer(CPebrixView::kTravelTimerId);
    EXPECT_EQ(Pixel(7 * 50 + 25, 25), emptyOnTheWay);
    TravelToTheEnd();
    EXPECT_NE(Pixel(25, 325), emptyTarget);
}

TEST_F(KeysTest, InputDuringTheTravelFinishesItFirstThenCountsOnce) {
    struct Case {
        const char* name;
        std::function<void()> input;
        bool keepsTheTurn;  // the finished turn is still on the board afterwards
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a click on a ball", [this] { ClickCell(0, 7); }, true,
         [] {
             // The turn ended (coming balls dropped), then the click selected.
             EXPECT_EQ(g_puzzle->GetSelX(), 0);
             EXPECT_EQ(g_puzzle->GetSelY(), 7);
             EXPECT_EQ(g_puzzle->GetHistorySize(), 1);
         }},
        {"Enter on the target", [this] { Key(CKey::Enter); }, true,
         [] {
             // Handled after the turn: the ball has arrived and gets selected.
             EXPECT_EQ(g_puzzle->GetSelX(), 0);
             EXPECT_EQ(g_puzzle->GetSelY(), 6);
             EXPECT_EQ(g_puzzle->GetHistorySize(), 1);
         }},
        {"an arrow", [this] { Key(CKey::Right); }, true,
         [this] {
             EXPECT_EQ(view->GetCursor(), (CCell{1, 6}));
         }},
        {"Backspace", [this] { Key(CKey::Backspace); }, false,
         [] {
             // The whole turn is taken back.
             EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
             EXPECT_EQ(GetBoard(*g_puzzle), kCorridor);
         }},
        {"the undo button", [this] { view->OnLButtonDown(0, 401, 60); }, false,
         [] { EXPECT_EQ(GetBoard(*g_puzzle), kCorridor); }},
        {"New Game", [this] { ASSERT_TRUE(view->OnCommand(ID_FILE_NEW)); }, false,
         [] {
             EXPECT_EQ(CountBalls(*g_puzzle), 3);
             EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStore();
        MakeView();
        TurnOn(ID_OPTIONS_MOVEANIM);
        SetBoard(*g_puzzle, kCorridor);
        EnterOn(0, 0);
        EnterOn(0, 6);
        ASSERT_TRUE(view->IsTravelling());
        view->OnTimer(CPebrixView::kTravelTimerId);
        const int ballsBefore = CountBalls(*g_puzzle);
        host.Clear();
        c.input();
        EXPECT_FALSE(view->IsTravelling());
        EXPECT_EQ(host.timers.count(CPebrixView::kTravelTimerId), 0u);
        if (c.keepsTheTurn) {
            // The turn ended once: the ball is at its target and three balls dropped.
            EXPECT_EQ(g_puzzle->GetCell(0, 6), 5);
            EXPECT_EQ(CountBalls(*g_puzzle), ballsBefore + 3);
        }
        c.check();
        // A tick left over from the finished travel changes nothing.
        const Rows after = GetBoard(*g_puzzle);
        const int frames = host.window.FrameCount();
        view->OnTimer(CPebrixView::kTravelTimerId);
        EXPECT_EQ(GetBoard(*g_puzzle), after);
        EXPECT_EQ(host.window.FrameCount(), frames);
    }
}

// A hundred keys in a row, travel and marks on, with ticks between some of them: never
// two turns at once, the cursor always on the board.
TEST_F(KeysTest, AFlurryOfKeysNeverOverlapsTwoTurns) {
    MakeView();
    TurnOn(ID_OPTIONS_MOVEANIM);
    TurnOn(ID_OPTIONS_SHOWREACH);
    std::mt19937 rng(99u);
    const CKey keys[] = {CKey::Left,  CKey::Right, CKey::Up,     CKey::Down,     CKey::Enter,
                         CKey::Enter, CKey::Space, CKey::Escape, CKey::Backspace};
    int moves = 0;
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 100; ++i) {
            const int undoSteps = g_puzzle->GetHistorySize();
            Key(keys[rng() % std::size(keys)], false, rng() % 4 == 0);
            const CCell cursor = view->GetCursor();
            EXPECT_TRUE(cursor.x >= 0 && cursor.x < 8 && cursor.y >= 0 && cursor.y < 8);
            // One key adds at most one move, and only one travel runs at a time.
            EXPECT_LE(g_puzzle->GetHistorySize(), undoSteps + 1);
            moves += g_puzzle->GetHistorySize() > undoSteps ? 1 : 0;
            if (rng() % 5 == 0) {
                view->OnTimer(rng() % 2 == 0 ? CPebrixView::kTravelTimerId : CPebrixView::kTimerId);
            }
        }
    }
    EXPECT_GT(moves, 0);
    // The travel timer was started and stopped in turn, never started twice.
    bool running = false;
    for (const std::string& line : host.log) {
        if (line.rfind("timer 1002 ", 0) == 0) {
            EXPECT_FALSE(running) << "a second travel started";
            running = true;
        } else if (line.rfind("kill timer 1002", 0) == 0) {
            EXPECT_TRUE(running);
            running = false;
        }
    }
}

}  // namespace

// At every scale the cursor, the marks and the travelling ball stand where the scale-1
// frame has them, every length multiplied; keys and clicks act on the same cells.
class ScaledKeysTest : public KeysTest, public testing::WithParamInterface<int> {};

TEST_P(ScaledKeysTest, CursorMarksAndTravellingBallAtTheScale) {
    const int s = GetParam();
    // The recording host draws at the scale of the zoom the view asks for.
    ASSERT_TRUE(WriteSetting(setting_key::kZoom, std::to_string(s)));
    MakeView();
    ASSERT_EQ(host.window.GetScale(), s);
    g_puzzle->SetHideNext(1);
    g_puzzle->SetAnimation(0);
    SetBoard(*g_puzzle, kCorridor);
    CursorTo(0, 0);
    // The outline: 1 dark, 2 light, 1 dark line at scale 1, inside the cell's edge.
    for (int i = 0; i < 4 * s; ++i) {
        const Color expected = i < s || i >= 3 * s ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
        EXPECT_EQ(Pixel(i, 25 * s), expected) << i;
        EXPECT_EQ(Pixel(49 * s + s - 1 - i, 25 * s), expected) << i;
    }
    EXPECT_NE(Pixel(4 * s, 4 * s), Rgb(255, 255, 255));
    // Enter selects the ball in (0, 0); the mark of (1, 0) is its ball reduced, in the
    // middle of the cell.
    const Color markBefore = Pixel(75 * s, 25 * s);
    const Color wayEmpty = Pixel(125 * s, 25 * s);
    Key(CKey::Enter);
    ASSERT_EQ(g_puzzle->GetSelX(), 0);
    ASSERT_TRUE(view->OnCommand(ID_OPTIONS_SHOWREACH));
    EXPECT_NE(Pixel(75 * s, 25 * s), markBefore);
    EXPECT_EQ(Pixel(69 * s, 25 * s), markBefore);  // outside the 10 x 10 mark
    // A click at the scaled pixel of (0, 6) moves the ball along its way.
    ASSERT_TRUE(view->OnCommand(ID_OPTIONS_MOVEANIM));
    view->OnLButtonDown(0, 25 * s, 325 * s);
    ASSERT_TRUE(view->IsTravelling());
    view->OnTimer(CPebrixView::kTravelTimerId);  // the ball at (2, 0)
    EXPECT_NE(Pixel(125 * s, 25 * s), wayEmpty);
    TravelToTheEnd();
    EXPECT_EQ(g_puzzle->GetCell(0, 6), 5);
    EXPECT_EQ(Pixel(125 * s, 25 * s), wayEmpty);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledKeysTest, testing::Values(1, 2, 3));
