#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/TextFormat.h"
#include "model/Board.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/Surface.h"

class CHost;

// The game as assistive technology presents it: every cell with a name, the keyboard
// cursor as the focus, the panel's values and buttons, and one announcement per turn.
// All texts are marked English texts of context tr_context::kAccessible, translated
// when they are composed; the front ends show them as they are.

// Rows and columns as a player counts them: from 1, row 1 at the top, column 1 at the
// left.
constexpr int RowNumber(CCell cell) {
    return cell.y + 1;
}
constexpr int ColumnNumber(CCell cell) {
    return cell.x + 1;
}

// The name of a ball of colour `color` (0..5) as ball strip `strip` draws it ("red
// circle", "blue fish"); a strip that is not one of the game's is named as the first
// set, which is what draws for it. Empty for a colour outside 0..5.
std::string BallName(int strip, int color);

// The accessible name of cell (x, y): "Row 3, column 5: red circle", followed by
// "selected", by the coming ball shown there while the coming balls are shown, and by
// "reachable" while the reachable cells are marked. Empty off the board.
std::string CellName(CPuzzle& game, int x, int y);

// The side panel as assistive technology sees it (CPanelItem: model/FrameGeometry.h).
std::string PanelItemName(CPanelItem item);
// Points and Best as the panel shows them, the name before the number: "Points 14".
std::string PanelValueName(CPanelItem item, int value);
// Where an item lies in a frame of `layout`, in pixels at scale 1: a button's click
// zone, or the rows of a number's glyphs down to the next item.
CRect PanelItemRect(CPanelItem item, FrameLayout layout = FrameLayout::Landscape);
// The name of the board as a whole.
std::string BoardName();

// The cells of a game, [x * 8 + y], and its score: what a turn's announcement compares.
using CBoardCells = std::array<int, kBoardCells * kBoardCells>;
struct CBoardState {
    CBoardCells cells;
    int score;
};
CBoardState StateOf(const CPuzzle& game);

// Collects the sentences of one turn and tells the accessible names that changed.
class CBoardTeller {
public:
    explicit CBoardTeller(CHost& host);

    // The sentences of a turn, in order; each is a whole sentence.
    void TellMoved(int strip, int color, CCell to);
    void TellNoPath();
    // The coach's suggestion: the ball of `color` at `from` to the empty cell `to`.
    void TellHint(int strip, int color, CCell from, CCell to);
    void TellUndone();
    void TellNewGame();
    void TellGameOver(int score);
    // Esc dropped the selected ball.
    void TellSelectionDropped();
    // An empty cell was clicked while no ball is selected: nothing happens.
    void TellNothingSelected();
    // The points and the best result, asked for with a key.
    void TellScore(int points, int best);
    // Runs removed between `before` and the game as it is now: the balls gone of each
    // colour, then the points they scored and the score.
    void TellRemoved(const CBoardState& before, const CPuzzle& game);
    // Balls that appeared between `before` and the game as it is now.
    void TellNewBalls(const CBoardState& before, const CPuzzle& game);

    // Compares the cells' names, the cursor and the score with what was told last and
    // tells the host what changed, then, when `speak`, speaks the turn's sentences as
    // one announcement. `game` null: no game yet, nothing to tell.
    void Publish(CPuzzle* game, CCell cursor, int best, bool speak = true);
    // The name of cell (x, y) as last told; empty off the board or before the first
    // Publish with a game.
    const std::string& Name(int x, int y) const;
    // The turn's sentences not yet spoken.
    const std::string& Pending() const { return m_pending; }

private:
    void Say(const std::string& sentence);

    CHost& m_host;
    std::array<std::string, kBoardCells * kBoardCells> m_names;
    CCell m_cursor{-2, -2};  // none told yet: the first Publish tells the cursor
    int m_score = -1;
    int m_best = -1;
    std::string m_pending;
};
