/*
 * Composes the words that assistive technology reads for the game and reports them to the host.
 * The naming functions describe the position as it stands, while TellRemoved and TellNewBalls
 * compare a StateOf snapshot with the game as it is now. The Tell methods only queue sentences in
 * m_pending through Say; Publish then refreshes the stored names, tells the host what differs and
 * announces the queue. Texts are kept as marked English constants and go through translation each
 * time a sentence is composed.
 */
#include "app/BoardDescription.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <map>
#include <utility>

#include "app/Host.h"
#include "app/Translate.h"
#include "model/FrameGeometry.h"
#include "render/BoardMarks.h"
#include "render/Catalogue.h"

namespace {

using tr_context::kAccessible;

// The six balls of each set, in colour order (red, blue, purple, teal, green, orange):
// each named by its colour and what it shows. The sets in the order of their menu
// (render/Catalogue.h, BallStripMenu).
struct CBallSetNames {
    const char* names[kBallColors];
};

// BallName picks the row by the position StoredForBallStrip returns and the entry by colour, so
// both orders matter. The macro only marks the text; Tr translates it later.
constexpr CBallSetNames kBallSetNames[] = {
    {{PX_TRANSLATE_NOOP("Accessible", "red circle"), PX_TRANSLATE_NOOP("Accessible", "blue moon"),
      PX_TRANSLATE_NOOP("Accessible", "purple triangle"),
      PX_TRANSLATE_NOOP("Accessible", "teal diamond"),
      PX_TRANSLATE_NOOP("Accessible", "green cross"),
      PX_TRANSLATE_NOOP("Accessible", "orange star")}},
    {{PX_TRANSLATE_NOOP("Accessible", "red sun"), PX_TRANSLATE_NOOP("Accessible", "blue fish"),
      PX_TRANSLATE_NOOP("Accessible", "purple spiral"),
      PX_TRANSLATE_NOOP("Accessible", "teal hunter"), PX_TRANSLATE_NOOP("Accessible", "green deer"),
      PX_TRANSLATE_NOOP("Accessible", "orange hand")}},
    {{PX_TRANSLATE_NOOP("Accessible", "red jasper"), PX_TRANSLATE_NOOP("Accessible", "blue lapis"),
      PX_TRANSLATE_NOOP("Accessible", "purple amethyst"),
      PX_TRANSLATE_NOOP("Accessible", "teal turquoise"),
      PX_TRANSLATE_NOOP("Accessible", "green malachite"),
      PX_TRANSLATE_NOOP("Accessible", "orange tiger's eye")}},
    {{PX_TRANSLATE_NOOP("Accessible", "red blossom"),
      PX_TRANSLATE_NOOP("Accessible", "blue star flower"),
      PX_TRANSLATE_NOOP("Accessible", "purple tulip"),
      PX_TRANSLATE_NOOP("Accessible", "teal daisy"),
      PX_TRANSLATE_NOOP("Accessible", "green trefoil"),
      PX_TRANSLATE_NOOP("Accessible", "orange rosette")}},
    {{PX_TRANSLATE_NOOP("Accessible", "red snowflake"),
      PX_TRANSLATE_NOOP("Accessible", "blue ice plate"),
      PX_TRANSLATE_NOOP("Accessible", "purple beaded flake"),
      PX_TRANSLATE_NOOP("Accessible", "teal ice star"),
      PX_TRANSLATE_NOOP("Accessible", "green ringed flake"),
      PX_TRANSLATE_NOOP("Accessible", "orange ice triangle")}},
    // Fresh flowers keep the colour of each flower: the fourth is a yellow sunflower,
    // the fifth a white daisy.
    {{PX_TRANSLATE_NOOP("Accessible", "red rose"), PX_TRANSLATE_NOOP("Accessible", "blue flax"),
      PX_TRANSLATE_NOOP("Accessible", "purple pansy"),
      PX_TRANSLATE_NOOP("Accessible", "yellow sunflower"),
      PX_TRANSLATE_NOOP("Accessible", "white daisy"),
      PX_TRANSLATE_NOOP("Accessible", "orange gerbera")}},
    {{PX_TRANSLATE_NOOP("Accessible", "red heart"), PX_TRANSLATE_NOOP("Accessible", "blue shield"),
      PX_TRANSLATE_NOOP("Accessible", "purple button"),
      PX_TRANSLATE_NOOP("Accessible", "teal drop"), PX_TRANSLATE_NOOP("Accessible", "green badge"),
      PX_TRANSLATE_NOOP("Accessible", "orange flower")}},
};

constexpr const char* kCellFormat = PX_TRANSLATE_NOOP("Accessible", "Row %1, column %2: %3");
constexpr const char* kEmpty = PX_TRANSLATE_NOOP("Accessible", "empty");
// The three formats from here on wrap the phrase built so far as %1, so they can be chained:
// "empty" becomes "empty, blue moon coming", then "empty, blue moon coming, reachable".
constexpr const char* kSelectedFormat = PX_TRANSLATE_NOOP("Accessible", "%1, selected");
constexpr const char* kComingFormat = PX_TRANSLATE_NOOP("Accessible", "%1, %2 coming");
constexpr const char* kReachableFormat = PX_TRANSLATE_NOOP("Accessible", "%1, reachable");

constexpr const char* kMovedFormat =
    PX_TRANSLATE_NOOP("Accessible", "Moved %1 to row %2, column %3.");
// Formats marked with the N macro have a form that depends on a count, so they go through
// TrCountFormat rather than TrFormat.
constexpr const char* kRemovedFormat = PX_TRANSLATE_N_NOOP("Accessible", "Line of %1 removed: %2.");
constexpr const char* kScoredFormat = PX_TRANSLATE_N_NOOP("Accessible", "%1 points, score %2.");
constexpr const char* kNewBallsFormat = PX_TRANSLATE_NOOP("Accessible", "New balls: %1.");
constexpr const char* kNewBallFormat = PX_TRANSLATE_NOOP("Accessible", "%1 at row %2, column %3");
constexpr const char* kListSeparator = PX_TRANSLATE_NOOP("Accessible", "; ");
constexpr const char* kNoPath = PX_TRANSLATE_NOOP("Accessible", "No path.");
constexpr const char* kHintFormat =
    PX_TRANSLATE_NOOP("Accessible", "Hint: move %1 from row %2, column %3 to row %4, column %5.");
constexpr const char* kUndone = PX_TRANSLATE_NOOP("Accessible", "Undone.");
constexpr const char* kNewGame = PX_TRANSLATE_NOOP("Accessible", "New game.");
constexpr const char* kGameOverFormat = PX_TRANSLATE_N_NOOP("Accessible", "Game over, %1 points.");
constexpr const char* kSelectionDropped = PX_TRANSLATE_NOOP("Accessible", "Selection dropped.");
constexpr const char* kNothingSelected =
    PX_TRANSLATE_NOOP("Accessible", "No ball selected: choose a ball first.");
constexpr const char* kScoreFormat = PX_TRANSLATE_NOOP("Accessible", "Points %1, best %2.");

constexpr const char* kBoard = PX_TRANSLATE_NOOP("Accessible", "Board");
// Indexed by the numeric value of CPanelItem, so the order must follow that enumeration.
constexpr const char* kPanelNames[] = {
    PX_TRANSLATE_NOOP("Accessible", "Points"), PX_TRANSLATE_NOOP("Accessible", "Best"),
    PX_TRANSLATE_NOOP("Accessible", "New game"), PX_TRANSLATE_NOOP("Accessible", "Undo"),
    PX_TRANSLATE_NOOP("Accessible", "Home page")};

std::string Tr(const char* text) {
    return Translate(kAccessible, text);
}

// Translates a format and fills it in; the English format stands in for a faulty
// translation.
std::string TrFormat(const char* format, std::initializer_list<std::string_view> args) {
    // The arguments are views, often of temporary strings that last only until the caller's full
    // expression ends, so the result has to be a string of its own.
    return FormatArgs(Translate(kAccessible, format), args, format);
}

// The same for a format with a count, in the form the count takes.
std::string TrCountFormat(const char* format, long long count,
                          std::initializer_list<std::string_view> args) {
    // The count only selects the form of the text. The number to be shown must also be in args.
    return FormatArgs(TranslateCount(kAccessible, format, count), args, format);
}

// Cells of one column lie next to each other: on a board of 8, x = 2, y = 3 gives 19. Nothing is
// checked here, so callers pass coordinates on the board.
std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(x * kBoardCells + y);
}

}  // namespace

std::string BallName(int strip, int color) {
    if (color < 0 || color >= kBallColors) {
        return {};
    }
    // Stops the build when a ball set is added without its row of names, which would let the
    // position below run past the table.
    static_assert(std::size(kBallSetNames) == kBallStripCount);
    const int position = StoredForBallStrip(strip);
    return Tr(kBallSetNames[position >= 0 ? position : 0].names[color]);
}

// Builds the state from the inside out: ball or "empty", then selection, coming ball and
// reachability, and last the row and column in front. Publish compares this text with the one told
// before, so whatever is worded here also decides when a cell counts as changed.
std::string CellName(CPuzzle& game, int x, int y) {
    if (!OnBoard(x, y)) {
        return {};
    }
    // A value of 0 or more is the colour of a ball; a negative one means an empty cell.
    const int ball = game.GetCell(x, y);
    std::string state = ball >= 0 ? BallName(game.GetTileset(), ball) : Tr(kEmpty);
    if (x == game.GetSelX() && y == game.GetSelY()) {
        // The view of state is read before the assignment replaces it, since TrFormat returns a
        // new string.
        state = TrFormat(kSelectedFormat, {state});
    }
    // As drawn: the last coming ball on the cell shows, so it is the one named.
    const int coming = game.ShownComingBall(x, y);
    if (coming >= 0) {
        state = TrFormat(kComingFormat, {state, BallName(game.GetTileset(), coming)});
    }
    if (MarksOfCell(game, x, y).reach >= 0) {
        state = TrFormat(kReachableFormat, {state});
    }
    const CCell cell{x, y};
    // The row comes from y and the column from x: cell x = 4, y = 2 reads "Row 3, column 5".
    return TrFormat(kCellFormat,
                    {std::to_string(RowNumber(cell)), std::to_string(ColumnNumber(cell)), state});
}

std::string PanelItemName(CPanelItem item) {
    return Tr(kPanelNames[static_cast<int>(item)]);
}

std::string PanelValueName(CPanelItem item, int value) {
    return PanelItemName(item) + ' ' + std::to_string(value);
}

CRect PanelItemRect(CPanelItem item, FrameLayout layout) {
    const FrameRect zone = frame_geometry::PanelItemZone(layout, item);
    return CRect{zone.left, zone.top, zone.right, zone.bottom};
}

std::string BoardName() {
    return Tr(kBoard);
}

// Copies the values, so the snapshot stays as it was while the game moves on.
CBoardState StateOf(const CPuzzle& game) {
    CBoardState state{{}, game.GetScore()};
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            state.cells[Index(x, y)] = game.GetCell(x, y);
        }
    }
    return state;
}

CBoardTeller::CBoardTeller(CHost& host) : m_host(host) {}

// Joins sentences with one space and puts none before the first, so Publish can announce the queue
// as it is.
void CBoardTeller::Say(const std::string& sentence) {
    if (!m_pending.empty()) {
        m_pending += ' ';
    }
    m_pending += sentence;
}

void CBoardTeller::TellMoved(int strip, int color, CCell to) {
    Say(TrFormat(kMovedFormat, {BallName(strip, color), std::to_string(RowNumber(to)),
                                std::to_string(ColumnNumber(to))}));
}

void CBoardTeller::TellHint(int strip, int color, CCell from, CCell to) {
    Say(TrFormat(kHintFormat, {BallName(strip, color), std::to_string(RowNumber(from)),
                               std::to_string(ColumnNumber(from)), std::to_string(RowNumber(to)),
                               std::to_string(ColumnNumber(to))}));
}

void CBoardTeller::TellNoPath() {
    Say(Tr(kNoPath));
}

void CBoardTeller::TellUndone() {
    Say(Tr(kUndone));
}

void CBoardTeller::TellNewGame() {
    Say(Tr(kNewGame));
}

void CBoardTeller::TellGameOver(int score) {
    // The score is passed twice: as the count that selects the form, and as the text that fills
    // %1.
    Say(TrCountFormat(kGameOverFormat, score, {std::to_string(score)}));
}

void CBoardTeller::TellSelectionDropped() {
    Say(Tr(kSelectionDropped));
}

void CBoardTeller::TellNothingSelected() {
    Say(Tr(kNothingSelected));
}

void CBoardTeller::TellScore(int points, int best) {
    Say(TrFormat(kScoreFormat, {std::to_string(points), std::to_string(best)}));
}

// Counts cells that held a ball in `before` and are empty now. A ball moved into a run is counted
// through its old cell: four reds and a fifth moved beside them give 5. A ball that moved and
// stayed on the board would count as gone too, so no such move may lie between the snapshot and
// this call.
void CBoardTeller::TellRemoved(const CBoardState& before, const CPuzzle& game) {
    // The balls gone, by colour: runs of one colour that cross count their shared ball
    // once.
    std::map<int, int> gone;
    const CBoardCells after = StateOf(game).cells;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before.cells[i] >= 0 && after[i] < 0) {
            ++gone[before.cells[i]];
        }
    }
    // With no ball gone, the sentence about points is left out as well.
    if (gone.empty()) {
        return;
    }
    // The map is sorted by colour number, which fixes the order of the sentences. Two separate
    // runs of one colour share one sentence with their total.
    for (const auto& [color, count] : gone) {
        Say(TrCountFormat(kRemovedFormat, count,
                          {std::to_string(count), BallName(game.GetTileset(), color)}));
    }
    // The gain is the whole change in score since the snapshot, so other points scored in between
    // would be included.
    const int gained = game.GetScore() - before.score;
    Say(TrCountFormat(kScoredFormat, gained,
                      {std::to_string(gained), std::to_string(game.GetScore())}));
}

// Lists cells that were empty in `before` and hold a ball now. The target of a move fits that too,
// so the snapshot has to be taken after the ball has moved and before the new ones appear.
void CBoardTeller::TellNewBalls(const CBoardState& before, const CPuzzle& game) {
    const CBoardCells after = StateOf(game).cells;
    std::string list;
    // Rows form the outer loop, so the balls are listed from the top row down and from left to
    // right within a row.
    for (int y = 0; y < kBoardCells; ++y) {
        for (int x = 0; x < kBoardCells; ++x) {
            const std::size_t i = Index(x, y);
            if (before.cells[i] >= 0 || after[i] < 0) {
                continue;
            }
            if (!list.empty()) {
                list += Tr(kListSeparator);
            }
            const CCell cell{x, y};
            list += TrFormat(kNewBallFormat,
                             {BallName(game.GetTileset(), after[i]),
                              std::to_string(RowNumber(cell)), std::to_string(ColumnNumber(cell))});
        }
    }
    if (!list.empty()) {
        Say(TrFormat(kNewBallsFormat, {list}));
    }
}

// Tells the host about cells first, then the cursor, then the panel, and speaks last, when the
// stored names already match the game.
void CBoardTeller::Publish(CPuzzle* game, CCell cursor, int best, bool speak) {
    // Sentences queued so far stay in m_pending for a later call with a game.
    if (game == nullptr) {
        return;
    }
    for (int y = 0; y < kBoardCells; ++y) {
        for (int x = 0; x < kBoardCells; ++x) {
            std::string name = CellName(*game, x, y);
            std::string& told = m_names[Index(x, y)];
            if (name != told) {
                // Stored before the host is told, so that Name already gives the new text if the
                // host asks for it during the call.
                told = std::move(name);
                m_host.AccessibleCellChanged(x, y);
            }
        }
    }
    // Positions off the board all become {-1, -1}, so going from one to another tells nothing. The
    // initial {-2, -2} differs from this value, so even a first cursor off the board is told.
    if (!OnBoard(cursor.x, cursor.y)) {
        cursor = {-1, -1};
    }
    if (cursor != m_cursor) {
        m_cursor = cursor;
        m_host.AccessibleCursorMoved(cursor.x, cursor.y);
    }
    if (game->GetScore() != m_score || best != m_best) {
        m_score = game->GetScore();
        m_best = best;
        m_host.AccessiblePanelChanged();
    }
    // Without `speak` the sentences stay queued and go out, in order, with the next call that
    // speaks.
    if (speak && !m_pending.empty()) {
        m_host.Announce(m_pending);
        m_pending.clear();
    }
}

const std::string& CBoardTeller::Name(int x, int y) const {
    // A reference is returned, so the empty name needs an object that outlives the call.
    static const std::string kNone;
    return OnBoard(x, y) ? m_names[Index(x, y)] : kNone;
}
