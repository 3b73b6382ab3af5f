// The game as a screen reader presents it: the cells' names, what the host is told when
// they change, the panel, and the one announcement of each turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/BoardDescription.h"
#include "app/Translate.h"
#include "app_support.h"
#include "model/FrameGeometry.h"
#include "render/BoardMarks.h"

using apptest::AppTest;
using apptest::FullBoard;
using apptest::Rows;

namespace {

// Strip numbers as SetTileset and BallName take them. The same ball colour gets a different name
// under each: colour 0 is "red sun" in 138, and colour 3 is teal in 138 but yellow in 145.
constexpr int kColors = 131;
constexpr int kPrimeval = 138;
constexpr int kFreshFlowers = 145;

// A coming ball: its colour number and the cell it will drop on, with x as the column and y as the
// row, both from 0.
struct Coming {
    int color;
    int x;
    int y;
};

// A game with `rows`, the coming balls `next` and `score`.
CBackOne Snapshot(const Rows& rows, std::vector<Coming> next, int score = 0) {
    // The rows are written as the board is seen, so they are indexed [y][x], while m_board is
    // indexed [x][y]. A digit is the colour number and a dot becomes -1, an empty cell: '0' at
    // rows[2][4] sets m_board[4][2] to 0.
    CBackOne s;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            s.m_board[x][y] = rows[y][x] == '.' ? -1 : rows[y][x] - '0';
        }
    }
    // Slots beyond the given balls keep -1, which stands for no coming ball, so a test may pass
    // fewer balls than the arrays hold, or none. It must not pass more, as the loop below doesn't
    // check.
    std::fill(std::begin(s.m_nextColor), std::end(s.m_nextColor), -1);
    std::fill(std::begin(s.m_nextPos), std::end(s.m_nextPos), -1);
    for (std::size_t i = 0; i < next.size(); ++i) {
        s.m_nextColor[i] = next[i].color;
        // Positions lie in one flat array as x, y pairs. With next = {{4, 1, 7}, {3, 2, 7}} the
        // colours start 4, 3 and the positions start 1, 7, 2, 7.
        s.m_nextPos[2 * i] = next[i].x;
        s.m_nextPos[2 * i + 1] = next[i].y;
    }
    s.m_score = score;
    return s;
}

// A red ball at column 5 of row 3, a wall of blue balls around the top left corner.
const Rows kNamesBoard = {"..1.....", "111.....", "....0...", "........",
                          "........", "........", "........", "........"};

}  // namespace

// Builds a new game for each case, sets its options, selects a ball if the case asks for it, and
// compares the full name of one cell. Names count from 1 and give the row first, so cell {4, 2} is
// "Row 3, column 5".
TEST(CellNames, NameTheBallTheStateAndTheMarksOfTheCell) {
    struct Case {
        const char* what;
        int strip;
        bool hideNext;
        bool showReach;
        CCell select;  // clicked first; off the board: nothing selected
        CCell cell;
        const char* name;
    };
    // The cases lean on three places of kNamesBoard: the red ball at {4, 2}, the corner {0, 0}
    // that the blue balls close off, and {7, 7}, which is empty and open to the red ball. The
    // balls coming at {1, 7} and {2, 7} have colours 4 and 3.
    const Case cases[] = {
        {"row is y, column is x, counted from 1",
         kPrimeval,
         false,
         false,
         {-1, -1},
         {4, 2},
         "Row 3, column 5: red sun"},
        {"an empty cell", kPrimeval, false, false, {-1, -1}, {7, 0}, "Row 1, column 8: empty"},
        {"the selected ball",
         kPrimeval,
         false,
         false,
         {4, 2},
         {4, 2},
         "Row 3, column 5: red sun, selected"},
        {"another ball while one is selected",
         kColors,
         false,
         false,
         {4, 2},
         {2, 0},
         "Row 1, column 3: blue moon"},
        {"a coming ball while they are shown",
         kColors,
         false,
         false,
         {-1, -1},
         {1, 7},
         "Row 8, column 2: empty, green cross coming"},
        {"a coming ball while they are hidden",
         kColors,
         true,
         false,
         {-1, -1},
         {1, 7},
         "Row 8, column 2: empty"},
        {"a cell the selected ball reaches",
         kPrimeval,
         false,
         true,
         {4, 2},
         {7, 7},
         "Row 8, column 8: empty, reachable"},
        {"a coming ball's cell it reaches",
         kPrimeval,
         false,
         true,
         {4, 2},
         {1, 7},
         "Row 8, column 2: empty, green deer coming, reachable"},
        {"a cell walled off from it",
         kPrimeval,
         false,
         true,
         {4, 2},
         {0, 0},
         "Row 1, column 1: empty"},
        {"reachable cells while not marked",
         kPrimeval,
         false,
         false,
         {4, 2},
         {7, 7},
         "Row 8, column 8: empty"},
        {"no selection, nothing reachable",
         kPrimeval,
         false,
         true,
         {-1, -1},
         {7, 7},
         "Row 8, column 8: empty"},
        {"a set whose colours differ: yellow",
         kFreshFlowers,
         false,
         false,
         {-1, -1},
         {2, 7},
         "Row 8, column 3: empty, yellow sunflower coming"},
        {"an unknown strip draws as the first set",
         999,
         false,
         false,
         {-1, -1},
         {4, 2},
         "Row 3, column 5: red circle"},
        {"off the board", kPrimeval, false, false, {-1, -1}, {8, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPuzzle game;
        CBoardMarks marks;
        marks.showReach = c.showReach;
        // The game is given the address of a local. marks is declared after game and so is
        // destroyed before it, which is why the pointer is taken back at the end of each round.
        game.SetMarks(&marks);
        game.RestoreGame(Snapshot(kNamesBoard, {{4, 1, 7}, {3, 2, 7}}), {});
        game.SetTileset(c.strip);
        game.SetHideNext(c.hideNext ? 1 : 0);
        // A cell is 50 units wide and high, and the click goes to its middle: {4, 2} is clicked at
        // 225, 125. A selection of {-1, -1} is off the board, so no click is made.
        if (OnBoard(c.select.x, c.select.y)) {
            game.ClickCell(50 * c.select.x + 25, 50 * c.select.y + 25);
        }
        EXPECT_EQ(CellName(game, c.cell.x, c.cell.y), c.name);
        game.SetMarks(nullptr);
    }
}

// Two balls of one set with the same name could not be told apart by ear. Colours run from 0 to 5;
// the values just outside, -1 and 6, must give an empty name.
TEST(CellNames, EveryBallOfEverySetHasItsOwnName) {
    for (int strip : {131, 138, 139, 140, 142, 145, 156}) {
        std::vector<std::string> names;
        for (int color = 0; color < 6; ++color) {
            names.push_back(BallName(strip, color));
            EXPECT_FALSE(names.back().empty()) << strip << " " << color;
        }
        // Sorting puts equal names side by side, so adjacent_find reaches the end exactly when all
        // six differ.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << strip;
        EXPECT_EQ(BallName(strip, -1), "");
        EXPECT_EQ(BallName(strip, 6), "");
    }
}

namespace {

// A translator whose texts are faulty or reordered, to see which are trusted.
std::string FaultyTranslator(const char* context, std::string_view text) {
    // Compared as string views, so that the characters count and not the pointers. Texts of other
    // contexts pass through unchanged.
    if (std::string_view(context) != tr_context::kAccessible) {
        return std::string(text);
    }
    if (text == "Row %1, column %2: %3") {
        return "%3 (%2/%1)";  // reordered: fine
    }
    if (text == "Moved %1 to row %2, column %3.") {
        return "Moved %1 to %2.";  // one argument lost: not trusted
    }
    if (text == "red sun") {
        return "SOL";
    }
    return std::string(text);
}

}  // namespace

// Checks both ways a translation can go. The reordered cell text is used as it stands, so row 3,
// column 5 gives "SOL (5/3)". The move text that lost %3 is dropped for the English one, yet the
// ball's name inside it stays translated: "Moved SOL to row 2, column 7."
TEST(CellNames, TranslationsFillTheirOwnOrderAndFaultyOnesAreNotTrusted) {
    SetTranslator(FaultyTranslator);
    CPuzzle game;
    game.RestoreGame(Snapshot(kNamesBoard, {}), {});
    game.SetTileset(kPrimeval);
    const std::string name = CellName(game, 4, 2);
    apptest::RecordingHost host;
    CBoardTeller teller(host);
    // The target {6, 1} is x, y from 0, and is told as row 2, column 7. The host's list is looked
    // at after Publish.
    teller.TellMoved(kPrimeval, 0, {6, 1});
    teller.Publish(&game, {-1, -1}, 0);
    // The translator is shared by the whole program, so it is put back before the test ends, or
    // the tests that follow would get its texts. The name and the announcement have to be made
    // before this point.
    SetTranslator(nullptr);
    EXPECT_EQ(name, "SOL (5/3)");
    EXPECT_EQ(host.announcements, std::vector<std::string>{"Moved SOL to row 2, column 7."});
}

// The fallback joins the arguments with plus signs, which none of the formats contain, so a result
// such as "a+b" shows that the fallback was taken. "%1 only" lacks %2 and "%1 %2 %1" has %1 twice,
// so both fall back; the lone percent sign in "100% %1%2" is kept as text.
TEST(FormatArgs, FillsEachMarkAndFallsBackWhenAMarkIsMissingOrTwice) {
    struct Case {
        const char* format;
        const char* out;
    };
    const Case cases[] = {
        {"%1-%2", "a-b"},    {"%2 %1", "b a"},         {"%1 only", "a+b"},
        {"%1 %2 %1", "a+b"}, {"100% %1%2", "100% ab"}, {"%3 %1 %2", "c a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The number of arguments must match the marks the format is meant to have, so a format
        // with %3 is given three arguments and a fallback with three marks.
        const bool three = std::string_view(c.format).find("%3") != std::string_view::npos;
        if (three) {
            EXPECT_EQ(FormatArgs(c.format, {"a", "b", "c"}, "%1+%2+%3"), c.out);
        } else {
            EXPECT_EQ(FormatArgs(c.format, {"a", "b"}, "%1+%2"), c.out);
        }
    }
}

namespace {

// Runs a real view against the recording host. A test calls Start, acts through clicks, keys,
// commands or panel buttons, and then reads what the host was told. Start may be called again
// within a test to begin afresh with a new view.
class AccessibleTest : public AppTest {
protected:
    // A view with the primeval set and the game `start`; the recorded calls are cleared.
    CPuzzle& Start(const CBackOne& start, bool moveAnim = false) {
        // The settings are written before the view is made, so that it starts with them. Moves are
        // not animated unless asked for, which lets a turn finish within the click that makes it.
        EXPECT_TRUE(WriteSetting("Tileset", "1"));
        EXPECT_TRUE(WriteSetting("MoveAnim", moveAnim ? "1" : "0"));
        MakeView();
        g_puzzle->RestoreGame(start, {});
        // The first paint tells the host about every cell. Painting here and clearing afterwards
        // leaves the host's lists empty, so that what a test finds in them comes from its own
        // actions.
        view->OnDraw(host.window);
        host.Clear();
        return *g_puzzle;
    }
    // Every name the view tells agrees with the game.
    void ExpectNamesOfGame() {
        // Compares all 64 cells, so a name the view failed to renew shows up wherever it is. A
        // failure prints x and y as two digits: 27 is column 2, row 7, counted from 0.
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                EXPECT_EQ(view->AccessibleCellName(x, y), CellName(*g_puzzle, x, y)) << x << y;
            }
        }
    }
    void PressKey(CKey key, bool ctrl = false) { view->OnKeyDown(key, ctrl, false); }
};

// Listed from right to left on purpose of no order in the text: the announcement below names the
// balls from column 6 to column 8, so colour 3 at x = 5 comes first although it is last here.
const std::vector<Coming> kBottomRight = {{1, 7, 7}, {2, 6, 7}, {3, 5, 7}};
const char* const kBottomRightTold =
    "New balls: teal hunter at row 8, column 6; purple spiral at row 8, column 7; "
    "blue fish at row 8, column 8.";

}  // namespace

// Plays whole turns by clicks, with animation off, and compares the complete list of
// announcements, so a turn told in two parts fails as much as one not told.
TEST_F(AccessibleTest, EachTurnIsToldOnceAfterItsLastStep) {
    struct Case {
        const char* what;
        Rows rows;
        std::vector<Coming> next;
        std::vector<CCell> clicks;
        std::string told;  // empty: nothing
    };
    // Scores start at 10. In the second case the ball from {3, 5} fills {3, 3} and makes a line of
    // 4, worth 4 points: 14. In the third the moved ball completes nothing, but the green one
    // dropping on {3, 0} closes the gap in "444.4", a line of 5 worth 8 points: 18. In the fourth
    // the blue balls shut in the corner, so {5, 5} can't be reached.
    const Case cases[] = {
        {"a move; the coming balls drop",
         {"0.......", "........", "........", "........", "........", "........", "........",
          "........"},
         kBottomRight,
         {{0, 0}, {2, 0}},
         std::string("Moved red sun to row 1, column 3. ") + kBottomRightTold},
        {"a move that removes a line",
         {"........", "........", "........", "000.....", "........", "...0....", "........",
          "........"},
         kBottomRight,
         {{3, 5}, {3, 3}},
         std::string("Moved red sun to row 4, column 4. Line of 4 removed: red sun. "
                     "4 points, score 14. ") +
             kBottomRightTold},
        {"a coming ball completes a line",
         {"444.4...", "5.......", "........", "........", "........", "........", "........",
          "........"},
         {{4, 3, 0}},
         {{0, 1}, {7, 7}},
         "Moved orange hand to row 8, column 8. New balls: green deer at row 1, column 4. "
         "Line of 5 removed: green deer. 8 points, score 18."},
        {"no way to the cell",
         {"0.1.....", "11......", "........", "........", "........", "........", "........",
          "........"},
         kBottomRight,
         {{0, 0}, {5, 5}},
         "No path."},
        {"selecting and dropping a selection tell nothing",
         {"0.......", "........", "........", "........", "........", "........", "........",
          "........"},
         kBottomRight,
         {{0, 0}, {0, 0}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(Snapshot(c.rows, c.next, 10));
        for (const CCell& cell : c.clicks) {
            ClickCell(cell.x, cell.y);
        }
        // An empty text here means no announcement at all. The list must then be empty; a list
        // holding one empty string would not match.
        const std::vector<std::string> expected =
            c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told};
        EXPECT_EQ(host.announcements, expected);
        ExpectNamesOfGame();
    }
}

// With animation on, the second click just sets the ball travelling. The turn must stay untold
// until the ball has arrived, as the drop of the coming balls belongs to the same announcement.
TEST_F(AccessibleTest, ATravellingBallsTurnIsToldWhenItArrives) {
    Start(Snapshot({"0.......", "........", "........", "........", "........", "........",
                    "........", "........"},
                   kBottomRight),
          true);
    ClickCell(0, 0);
    ClickCell(4, 0);
    EXPECT_TRUE(view->IsTravelling());
    EXPECT_TRUE(host.announcements.empty());
    // No real timer runs in the test, so its ticks are delivered by hand until the ball has
    // arrived.
    while (view->IsTravelling()) {
        view->OnTimer(CPebrixView::kTravelTimerId);
    }
    EXPECT_EQ(host.announcements,
              std::vector<std::string>{std::string("Moved red sun to row 1, column 5. ") +
                                       kBottomRightTold});
}

TEST_F(AccessibleTest, UndoNewGameAndTheEndOfAGameAreTold) {
    Start(Snapshot({"0.......", "........", "........", "........", "........", "........",
                    "........", "........"},
                   kBottomRight));
    ClickCell(0, 0);
    ClickCell(1, 0);
    // Drops the announcement of the move, so that what follows is the undo's alone.
    host.Clear();
    PressKey(CKey::Backspace);
    EXPECT_EQ(host.announcements, std::vector<std::string>{"Undone."});
    ExpectNamesOfGame();

    host.Clear();
    PressKey(CKey::Backspace);  // nothing left to undo
    EXPECT_TRUE(host.announcements.empty());

    view->PressPanelButton(CPanelItem::NewGame);
    EXPECT_EQ(host.announcements, std::vector<std::string>{"New game."});

    // The end is told before the dialog opens.
    Start(Snapshot(FullBoard(), {}, 128));
    std::vector<std::string> toldAtDialog;
    // Runs while the dialog is open. The list is copied at that moment, because more is added to
    // it after the dialog closes; OnOK then closes the dialog so that the click below can return.
    host.answer = [&](CDialog& dialog) {
        toldAtDialog = host.announcements;
        dialog.OnOK();
    };
    ClickCell(0, 0);  // fewer than three empty cells: any click ends the game
    // These two are ASSERTs because the first entry is read next, which an empty list would not
    // have.
    ASSERT_EQ(host.dialogs.size(), 1U);
    ASSERT_EQ(toldAtDialog.size(), 1U);
    EXPECT_NE(toldAtDialog[0].find("Game over, 128 points."), std::string::npos) << toldAtDialog[0];
    // The next game starts after the dialog and is told then, so the last word is not
    // the old game's end.
    ASSERT_EQ(host.announcements.size(), 2U);
    EXPECT_EQ(host.announcements[1], "New game.");
}

// These keys leave the balls where they are, so without an announcement a listener would not know
// whether the key had done anything. Escape with no selection has nothing to report and stays
// silent.
TEST_F(AccessibleTest, KeysThatChangeNothingOnTheBoardAreToldToo) {
    struct Case {
        const char* what;
        std::vector<CKey> keys;  // after the cursor shows on row 4, column 4
        std::string told;        // empty: nothing
    };
    // The keys start with the cursor on the ball at {3, 3}. In the third case Right takes it to
    // the empty cell {4, 3}, where Space finds neither a ball to choose nor one to move.
    const Case cases[] = {
        {"Esc drops the selection", {CKey::Space, CKey::Escape}, "Selection dropped."},
        {"Esc with nothing selected", {CKey::Escape}, ""},
        {"Space on an empty cell with nothing selected",
         {CKey::Right, CKey::Space},
         "No ball selected: choose a ball first."},
        {"S tells the points and the best result", {CKey::S}, "Points 10, best 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(Snapshot({"........", "........", "........", "...0....", "........", "........",
                        "........", "........"},
                       kBottomRight, 10));
        // The first arrow key brings up the cursor at {3, 3} without moving it, which is why the
        // ball was placed there.
        PressKey(CKey::Right);  // shows the cursor on the ball
        host.Clear();
        for (CKey key : c.keys) {
            PressKey(key);
        }
        const std::vector<std::string> expected =
            c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told};
        EXPECT_EQ(host.announcements, expected);
    }
}

// Follows three separate lists of the host: cells whose names changed, cursor moves, and panel
// changes. Each step clears them first where needed, so that one action is checked at a time.
TEST_F(AccessibleTest, TheHostIsToldExactlyWhichNamesTheCursorAndThePanelChanged) {
    Start(Snapshot({"0.......", "........", "........", "........", "........", "........",
                    "........", "........"},
                   kBottomRight));
    // The first paint told every cell; a repaint with nothing changed tells nothing.
    view->OnDraw(host.window);
    EXPECT_TRUE(host.changedCells.empty());
    EXPECT_TRUE(host.cursorMoves.empty());

    ClickCell(0, 0);  // selected
    EXPECT_EQ(host.changedCells, (std::vector<CCell>{{0, 0}}));
    host.Clear();
    ClickCell(2, 0);  // moved; three balls dropped
    std::vector<CCell> changed = host.changedCells;
    // Orders cells by column, then by row. The binary search below needs the list sorted by the
    // very same rule.
    auto order = [](CCell a, CCell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(changed.begin(), changed.end(), order);
    // The old cell and the new one, and the coming balls' cells (now balls); the new
    // coming balls' cells too, wherever they were chosen.
    for (CCell cell : {CCell{0, 0}, CCell{2, 0}, CCell{5, 7}, CCell{6, 7}, CCell{7, 7}}) {
        EXPECT_TRUE(std::binary_search(changed.begin(), changed.end(), cell, order))
            << cell.x << "," << cell.y;
    }
    EXPECT_EQ(host.panelChanges, 0);  // no points

    host.Clear();
    PressKey(CKey::Right);  // shows the cursor in the centre
    PressKey(CKey::Right);
    PressKey(CKey::Up);
    // The first key shows the cursor at {3, 3}, Right adds one to x, and Up takes one from y,
    // since rows count downwards. No cell's name depends on the cursor, so no cell may be reported
    // as changed.
    EXPECT_EQ(host.cursorMoves, (std::vector<CCell>{{3, 3}, {4, 3}, {4, 2}}));
    EXPECT_TRUE(host.changedCells.empty());

    host.Clear();
    view->OnLButtonDown(0, 10, 10);  // the mouse hides the cursor
    // The cell {-1, -1} tells the host that the cursor is on no cell.
    EXPECT_EQ(host.cursorMoves, (std::vector<CCell>{{-1, -1}}));
}

TEST_F(AccessibleTest, OptionsThatChangeTheNamesTellThemAtOnce) {
    // Each option, chosen with a ball selected, changes cells' names before any repaint:
    // the coming balls', the reachable ones', every ball's of the new set.
    for (const int command : {ID_OPTIONS_SHOWNEXT, ID_OPTIONS_SHOWREACH, ID_TILES_STONES}) {
        SCOPED_TRACE(command);
        Start(Snapshot({"0.1.....", "1.......", "........", "........", "........", "........",
                        "........", "........"},
                       kBottomRight));
        ClickCell(0, 0);
        // The names before the command, column by column: the name of cell x, y is entry x * 8 +
        // y, so {2, 1} is entry 17. The comparison below relies on this order.
        std::vector<std::string> before;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                before.push_back(view->AccessibleCellName(x, y));
            }
        }
        host.Clear();
        // There is no OnDraw between the command and the checks, so the changes must have been
        // reported by the command itself.
        ASSERT_TRUE(view->OnCommand(command));
        std::vector<CCell> expected;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                if (CellName(*g_puzzle, x, y) != before[static_cast<std::size_t>(x * 8 + y)]) {
                    expected.push_back({x, y});
                }
            }
        }
        // Guards the comparison: if the option changed no name, two empty lists would match and
        // prove nothing.
        EXPECT_FALSE(expected.empty());
        std::vector<CCell> changed = host.changedCells;
        // The expected cells were gathered by column, then row, so the reported ones are sorted
        // the same way. As whole lists are compared, a cell left out, added or told twice fails.
        std::sort(changed.begin(), changed.end(),
                  [](CCell a, CCell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        EXPECT_EQ(changed, expected);
        ExpectNamesOfGame();
    }
}

// Presses the buttons without mouse coordinates and checks the effect on the game: Undo puts the
// red ball back at {0, 0} and empties {1, 0}, HomePage passes one address to the host, and NewGame
// clears both points and history.
TEST_F(AccessibleTest, PanelButtonsDoWhatTheirClicksDo) {
    Start(Snapshot({"0.......", "........", "........", "........", "........", "........",
                    "........", "........"},
                   kBottomRight, 20));
    EXPECT_EQ(view->GetPoints(), 20);
    ClickCell(0, 0);
    ClickCell(1, 0);
    view->PressPanelButton(CPanelItem::Undo);
    EXPECT_EQ(g_puzzle->GetCell(0, 0), 0);
    EXPECT_EQ(g_puzzle->GetCell(1, 0), -1);
    host.Clear();
    view->PressPanelButton(CPanelItem::HomePage);
    EXPECT_EQ(host.urls.size(), 1U);
    view->PressPanelButton(CPanelItem::NewGame);
    EXPECT_EQ(view->GetPoints(), 0);
    EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
    for (CPanelItem item : {CPanelItem::Points, CPanelItem::Best, CPanelItem::NewGame,
                            CPanelItem::Undo, CPanelItem::HomePage}) {
        EXPECT_FALSE(PanelItemName(item).empty());
    }
}

// The buttons' rectangles that assistive technology is given are their click zones, in
// either layout: a click on a button's edge rows and columns does what the button does,
// one just outside them does nothing. The numbers' rectangles hold their glyphs' rows.
TEST_F(AccessibleTest, PanelItemRectsAreTheButtonsClickZones) {
    const Rows oneBall = {"0.......", "........", "........", "........",
                          "........", "........", "........", "........"};
    struct Case {
        CPanelItem item;
        int history;  // moves kept after a click on the button (after one move)
        std::size_t urls;
    };
    // One move is made before the click, so the history holds 1. A new game empties it and an undo
    // takes that move back, both leaving 0; the home page leaves it at 1 and opens one address.
    const Case cases[] = {
        {CPanelItem::NewGame, 0, 0}, {CPanelItem::Undo, 0, 0}, {CPanelItem::HomePage, 1, 1}};
    for (const FrameLayout layout : {FrameLayout::Landscape, FrameLayout::Portrait}) {
        const CFrameGeometry g(1, layout);
        // The host's layout is set before Start makes the view, so that the clicks land in the
        // layout whose rectangles are being tested.
        host.layout = layout;
        SCOPED_TRACE(layout == FrameLayout::Portrait ? "portrait" : "landscape");
        for (const Case& c : cases) {
            const CRect rect = PanelItemRect(c.item, layout);
            SCOPED_TRACE(PanelItemName(c.item));
            // In landscape a button fills the panel's whole width, so its sides are checked
            // against the frame's numbers here and clicks test its top and bottom rows.
            if (layout == FrameLayout::Landscape) {
                EXPECT_EQ(rect.left, frame_geometry::kPanelLeft);
                EXPECT_EQ(rect.right, frame_geometry::kFrameWidth);
            }
            const int midX = (rect.left + rect.right) / 2;
            const int midY = (rect.top + rect.bottom) / 2;
            std::vector<std::pair<int, int>> points;
            // Right and bottom lie just outside a rectangle. For one with top 100 and bottom 120,
            // rows 100 and 119 are inside, 99 and 120 outside. The other coordinate stays in the
            // middle, so that one edge is tested at a time.
            for (const int y : {rect.top, rect.bottom - 1, rect.top - 1, rect.bottom}) {
                points.emplace_back(midX, y);
            }
            if (layout == FrameLayout::Portrait) {
                for (const int x : {rect.left, rect.right - 1, rect.left - 1, rect.right}) {
                    points.emplace_back(x, midY);
                }
            }
            for (const auto& [x, y] : points) {
                if (x < 0 || x >= g.UnscaledFrameWidth() || y < 0 || y >= g.UnscaledFrameHeight()) {
                    continue;  // off the frame
                }
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                // Begins again for every point, since a click that hit the button has already
                // changed the history or the list of addresses.
                Start(Snapshot(oneBall, kBottomRight));
                ClickCell(0, 0);
                ClickCell(1, 0);
                ASSERT_EQ(g_puzzle->GetHistorySize(), 1);
                host.Clear();
                view->OnLButtonDown(0, x, y);
                // Decides from the rectangle alone what the click should do. Outside it the move
                // must still be in the history and no address opened, even where the point lies
                // between two buttons.
                const bool inside =
                    rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
                EXPECT_EQ(g_puzzle->GetHistorySize(), inside ? c.history : 1);
                EXPECT_EQ(host.urls.size(), inside ? c.urls : 0U);
                EXPECT_TRUE(host.sounds.empty());  // the panel is silent, between buttons too
            }
            // A press from assistive technology is a click on the button.
            Start(Snapshot(oneBall, kBottomRight));
            ClickCell(0, 0);
            ClickCell(1, 0);
            host.Clear();
            view->PressPanelButton(c.item);
            EXPECT_EQ(g_puzzle->GetHistorySize(), c.history);
            EXPECT_EQ(host.urls.size(), c.urls);
        }
    }
    // Goes back to landscape for the numbers. The area of the points ends exactly where that of
    // the best result begins, so there is neither a gap nor an overlap, and both lie above the
    // home page button.
    host.layout = FrameLayout::Landscape;
    const CRect points = PanelItemRect(CPanelItem::Points);
    const CRect best = PanelItemRect(CPanelItem::Best);
    EXPECT_EQ(points.top, frame_geometry::kScoreTop);
    EXPECT_GE(points.bottom, frame_geometry::kScoreTop + frame_geometry::kDigitSize);
    EXPECT_EQ(points.bottom, best.top);
    EXPECT_GE(best.bottom, frame_geometry::kBestTop + frame_geometry::kDigitSize);
    EXPECT_LE(best.bottom, PanelItemRect(CPanelItem::HomePage).top);
}
