/*
 * Keeps a game as an opening position plus a list of turns, packs it into bytes or a link's text,
 * and plays it back into positions. CGameRecorder builds the list while the game is played.
 * EncodeGameRecord and DecodeGameRecord walk the same fields in the same order through CWriter and
 * CReader, so a change to one needs its match in the other. GameLinkMoves and RecordFromLink carry
 * moves and undos alone, since a numbered game's opening and drops follow from its number.
 * ReplayGame runs the turns through a fresh CPuzzle and gives up at the first one that fails.
 */
#include "model/GameRecord.h"

#include <cstddef>
#include <utility>

#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "model/Random.h"

namespace {

// The byte form: a version byte; the opening (game number, score and spawns as four
// bytes each, low byte first; the 64 cells two to a byte, cell 2k in the high half,
// kEmptyNibble for an empty cell; the coming balls' three colours, then their three
// cells, kNoByte for none); then the turns to the end. A turn is an undo (kUndoByte) or
// a move: its start cell, with kDropsFollow set when its drops are recorded, and its
// target. Recorded drops: a byte with bit i set for each coming ball that landed and
// kFullBit when the board filled up; the landed balls' cells; unless the board filled
// up, the next three colours as one number c0 + 6 c1 + 36 c2 and their three cells.
constexpr std::uint8_t kVersion = 1;
// Colours are 0..5, so 0xF cannot be mistaken for a ball.
constexpr std::uint8_t kEmptyNibble = 0xF;
constexpr std::uint8_t kNoByte = 0xFF;
// Shares its value with kNoByte but stands where a turn begins. A move's first byte is at most
// 0x3F | 0x40 = 0x7F, so the two kinds of turn cannot be confused.
constexpr std::uint8_t kUndoByte = 0xFF;
constexpr std::uint8_t kDropsFollow = 0x40;
constexpr std::uint8_t kCellBits = 0x3F;
// The bit just above the three landed bits, 0x01, 0x02 and 0x04.
constexpr std::uint8_t kFullBit = 0x08;
constexpr int kCells = kBoardCells * kBoardCells;

// The link's characters: one for each cell, and one for an undo.
constexpr std::string_view kLinkCells =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Must stay out of kLinkCells: RecordFromLink tells an undo from a move by this one character.
constexpr char kLinkUndo = '.';

// Compares what the byte form holds: the 64 board cells, the first kComingBalls colours and
// positions, and the three numbers. The spare entries of the board and of the two arrays are left
// out, so differences there do not make two openings unequal.
bool SameOpening(const CBackOne& a, const CBackOne& b) {
    for (int i = 0; i < kComingBalls; ++i) {
        if (a.m_nextColor[i] != b.m_nextColor[i] || a.m_nextPos[2 * i] != b.m_nextPos[2 * i] ||
            a.m_nextPos[2 * i + 1] != b.m_nextPos[2 * i + 1]) {
            return false;
        }
    }
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            if (a.m_board[x][y] != b.m_board[x][y]) {
                return false;
            }
        }
    }
    return a.m_score == b.m_score && a.m_gameNumber == b.m_gameNumber && a.m_spawns == b.m_spawns;
}

class CWriter {
public:
    void Byte(int value) { m_bytes.push_back(static_cast<char>(static_cast<std::uint8_t>(value))); }
    // Shifts instead of copying memory, so the bytes come out the same on any machine: 258 (0x102)
    // gives 2, 1, 0, 0.
    void Word(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<int>((value >> shift) & 0xFF));
        }
    }
    // A cell number or kNoByte.
    void Cell(int cell) { Byte(cell >= 0 && cell < kCells ? cell : kNoByte); }
    // Moves the bytes out, so it is the last call on a writer.
    std::string Take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

// Reads from the front of a view, so the bytes must outlive the reader. A read past the end
// returns false and leaves the position where it is.
class CReader {
public:
    explicit CReader(std::string_view bytes) : m_bytes(bytes) {}
    bool AtEnd() const { return m_at >= m_bytes.size(); }
    bool Byte(std::uint8_t& out) {
        if (AtEnd()) {
            return false;
        }
        out = static_cast<std::uint8_t>(m_bytes[m_at++]);
        return true;
    }
    bool Word(std::uint32_t& out) {
        out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            std::uint8_t b = 0;
            if (!Byte(b)) {
                return false;
            }
            out |= static_cast<std::uint32_t>(b) << shift;
        }
        return true;
    }
    // A cell 0..63, or with `none` also kNoByte (kNoCell).
    bool Cell(int& out, bool none) {
        std::uint8_t b = 0;
        if (!Byte(b)) {
            return false;
        }
        if (b == kNoByte && none) {
            out = kNoCell;
            return true;
        }
        // Without `none`, kNoByte ends up here too and is refused, as 255 is not below 64. `out`
        // is set even then, so callers must look at the result first.
        out = b;
        return b < kCells;
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// The flags go first because they tell the reader how many landed cells follow and whether the
// next balls come after them.
void WriteDrops(CWriter& out, const CRecordedDrops& drops) {
    int flags = drops.boardFull ? kFullBit : 0;
    for (int i = 0; i < kComingBalls; ++i) {
        if (drops.landed[i] != kNoCell) {
            flags |= 1 << i;
        }
    }
    out.Byte(flags);
    for (int i = 0; i < kComingBalls; ++i) {
        if (drops.landed[i] != kNoCell) {
            out.Cell(drops.landed[i]);
        }
    }
    if (!drops.boardFull) {
        // Three colours fit one byte, as the largest number is 5 + 30 + 180 = 215. Colours 2, 0, 5
        // give 2 + 0 + 180 = 182.
        out.Byte(drops.colours[0] +
                 kBallColors * (drops.colours[1] + kBallColors * drops.colours[2]));
        for (const int cell : drops.cells) {
            out.Cell(cell);
        }
    }
}

bool ReadDrops(CReader& in, CRecordedDrops& drops) {
    std::uint8_t flags = 0;
    // A set bit above kFullBit has no meaning in this version, so the input is refused rather than
    // read out of step.
    if (!in.Byte(flags) || (flags & ~(kFullBit | 0x07)) != 0) {
        return false;
    }
    drops.boardFull = (flags & kFullBit) != 0;
    for (int i = 0; i < kComingBalls; ++i) {
        if ((flags & (1 << i)) != 0 && !in.Cell(drops.landed[i], false)) {
            return false;
        }
    }
    if (drops.boardFull) {
        return true;
    }
    std::uint8_t colours = 0;
    if (!in.Byte(colours) || colours >= kBallColors * kBallColors * kBallColors) {
        return false;
    }
    // Undoes the packing from the lowest digit up: 182 gives 2 and leaves 30, which gives 0 and
    // leaves 5, which gives 5.
    int rest = colours;
    for (int& colour : drops.colours) {
        colour = rest % kBallColors;
        rest /= kBallColors;
    }
    for (int& cell : drops.cells) {
        if (!in.Cell(cell, true)) {
            return false;
        }
    }
    return true;
}

// The first position of game `number`.
CBackOne NumberedOpening(std::uint32_t number) {
    CPuzzle game;
    game.SetGameNumber(number);
    game.NewGame();
    return game.GetSnapshot();
}

// ClickCell takes pixels, so the replay clicks the middle of a cell at scale 1: coordinate 3
// becomes 3 * 50 + 25 = 175.
int CentrePixel(int cellCoordinate) {
    return cellCoordinate * frame_geometry::kCellSize + frame_geometry::kCellSize / 2;
}

// One call removes one run, and a removal counts as long as the result is above 0, so this repeats
// until no run is left.
void RemoveRuns(CPuzzle& game) {
    while (game.RemoveFirstRun() > 0) {
    }
}

}  // namespace

bool CGameRecord::operator==(const CGameRecord& other) const {
    return SameOpening(opening, other.opening) && turns == other.turns;
}

// m_standing counts the recorded moves that have not been undone; a new opening has none.
void CGameRecorder::Begin(const CBackOne& position) {
    m_record.opening = position;
    m_record.turns.clear();
    m_standing = 0;
}

void CGameRecorder::Moved(int from, int to) {
    CRecordedTurn turn;
    turn.from = from;
    turn.to = to;
    m_record.turns.push_back(turn);
    ++m_standing;
}

// Completes the turn that Moved added last, so it must come after Moved. Drops reported with no
// turn yet, or right after an undo, belong to no recorded move and are ignored.
void CGameRecorder::Dropped(const CRecordedDrops& drops) {
    if (!m_record.turns.empty() && !m_record.turns.back().undo) {
        m_record.turns.back().drops = drops;
    }
}

// An undo is added as a turn of its own and the undone move stays in the list: two moves and an
// undo make three turns with one move standing. With no move standing, the undo leads back before
// the opening, which no turn can express, so the record starts afresh from `position`.
void CGameRecorder::Undone(const CBackOne& position) {
    if (m_standing == 0) {
        Begin(position);
        return;
    }
    CRecordedTurn turn;
    turn.undo = true;
    m_record.turns.push_back(turn);
    --m_standing;
}

std::string EncodeGameRecord(const CGameRecord& record) {
    const CBackOne& open = record.opening;
    const bool numbered = open.m_gameNumber != 0;
    CWriter out;
    out.Byte(kVersion);
    out.Word(open.m_gameNumber);
    out.Word(static_cast<std::uint32_t>(open.m_score));
    out.Word(open.m_spawns);
    for (int cell = 0; cell < kCells; cell += 2) {
        // A value outside the colours is written as empty. Cell 0 with colour 3 beside an empty
        // cell 1 gives the byte 0x3F.
        const auto nibble = [&](int c) {
            const int colour = open.m_board[c / kBoardCells][c % kBoardCells];
            return colour >= 0 && colour < kBallColors ? colour : kEmptyNibble;
        };
        out.Byte(nibble(cell) << 4 | nibble(cell + 1));
    }
    for (int i = 0; i < kComingBalls; ++i) {
        const int colour = open.m_nextColor[i];
        out.Byte(colour >= 0 && colour < kBallColors ? colour : kNoByte);
    }
    for (int i = 0; i < kComingBalls; ++i) {
        const int x = open.m_nextPos[2 * i];
        const int y = open.m_nextPos[2 * i + 1];
        out.Cell(OnBoard(x, y) ? CellIndex(x, y) : kNoCell);
    }
    for (const CRecordedTurn& turn : record.turns) {
        if (turn.undo) {
            out.Byte(kUndoByte);
            continue;
        }
        // A numbered game's drops follow from its number.
        const bool drops = turn.drops.has_value() && !numbered;
        // The mask keeps the start cell within the low six bits, leaving bit 6 free for
        // kDropsFollow.
        out.Byte((turn.from & kCellBits) | (drops ? kDropsFollow : 0));
        out.Cell(turn.to);
        if (drops) {
            WriteDrops(out, *turn.drops);
        }
    }
    return out.Take();
}

// Checks lengths and ranges and returns nothing on the first bad field. Whether the moves can be
// played is left to ReplayGame.
std::optional<CGameRecord> DecodeGameRecord(std::string_view bytes) {
    CReader in(bytes);
    std::uint8_t version = 0;
    if (!in.Byte(version) || version != kVersion) {
        return std::nullopt;
    }
    CGameRecord record;
    CBackOne& open = record.opening;
    std::uint32_t score = 0;
    if (!in.Word(open.m_gameNumber) || !in.Word(score) || !in.Word(open.m_spawns)) {
        return std::nullopt;
    }
    if (open.m_gameNumber != 0 &&
        (open.m_gameNumber < kMinGameNumber || open.m_gameNumber > kMaxGameNumber)) {
        return std::nullopt;
    }
    // The score travels as an unsigned word; a value above INT32_MAX would not fit the int it is
    // kept in.
    if (score > static_cast<std::uint32_t>(INT32_MAX)) {
        return std::nullopt;
    }
    open.m_score = static_cast<int>(score);
    for (int cell = 0; cell < kCells; cell += 2) {
        std::uint8_t pair = 0;
        if (!in.Byte(pair)) {
            return std::nullopt;
        }
        for (const auto& [c, nibble] :
             {std::pair{cell, pair >> 4}, std::pair{cell + 1, pair & 0xF}}) {
            if (nibble != kEmptyNibble && nibble >= kBallColors) {
                return std::nullopt;
            }
            open.m_board[c / kBoardCells][c % kBoardCells] =
                nibble == kEmptyNibble ? CBoard::kEmpty : nibble;
        }
    }
    for (int i = 0; i < kComingBalls; ++i) {
        std::uint8_t colour = 0;
        if (!in.Byte(colour) || (colour != kNoByte && colour >= kBallColors)) {
            return std::nullopt;
        }
        open.m_nextColor[i] = colour == kNoByte ? -1 : colour;
    }
    for (int i = 0; i < kComingBalls; ++i) {
        int cell = kNoCell;
        if (!in.Cell(cell, true)) {
            return std::nullopt;
        }
        // With no cell, the position keeps the -1 that CBackOne starts with.
        if (cell != kNoCell) {
            open.m_nextPos[2 * i] = cell / kBoardCells;
            open.m_nextPos[2 * i + 1] = cell % kBoardCells;
        }
    }
    // The turns carry no count, so they run to the end of the bytes. A turn cut off in the middle
    // fails one of the reads below; the first byte is there because AtEnd was just checked.
    while (!in.AtEnd()) {
        std::uint8_t first = 0;
        in.Byte(first);
        CRecordedTurn turn;
        if (first == kUndoByte) {
            turn.undo = true;
            record.turns.push_back(turn);
            continue;
        }
        if ((first & ~(kCellBits | kDropsFollow)) != 0) {
            return std::nullopt;
        }
        turn.from = first & kCellBits;
        if (!in.Cell(turn.to, false)) {
            return std::nullopt;
        }
        if ((first & kDropsFollow) != 0) {
            CRecordedDrops drops;
            if (open.m_gameNumber != 0 || !ReadDrops(in, drops)) {
                return std::nullopt;  // a numbered game's drops are never written
            }
            turn.drops = drops;
        }
        record.turns.push_back(turn);
    }
    return record;
}

std::optional<std::string> GameLinkMoves(const CGameRecord& record) {
    const std::uint32_t number = record.opening.m_gameNumber;
    // The link holds no position, so a game seeded by the clock, or one whose record begins later
    // than its first position, has no link.
    if (number == 0 || !SameOpening(record.opening, NumberedOpening(number))) {
        return std::nullopt;
    }
    std::string text;
    for (const CRecordedTurn& turn : record.turns) {
        if (turn.undo) {
            text += kLinkUndo;
        } else {
            // A move from cell 0 to cell 9 followed by an undo becomes "AJ.".
            text += kLinkCells[static_cast<std::size_t>(turn.from & kCellBits)];
            text += kLinkCells[static_cast<std::size_t>(turn.to & kCellBits)];
        }
    }
    return text;
}

std::optional<CGameRecord> RecordFromLink(std::uint32_t number, std::string_view moves) {
    if (number < kMinGameNumber || number > kMaxGameNumber) {
        return std::nullopt;
    }
    CGameRecord record;
    record.opening = NumberedOpening(number);
    // The step is taken inside the loop, since an undo uses one character and a move two.
    for (std::size_t at = 0; at < moves.size();) {
        CRecordedTurn turn;
        if (moves[at] == kLinkUndo) {
            turn.undo = true;
            ++at;
        } else {
            if (at + 1 >= moves.size()) {
                return std::nullopt;
            }
            const std::size_t from = kLinkCells.find(moves[at]);
            const std::size_t to = kLinkCells.find(moves[at + 1]);
            // An undo mark in the place of a target is refused here as well, as it is not among
            // the cell characters.
            if (from == std::string_view::npos || to == std::string_view::npos) {
                return std::nullopt;
            }
            turn.from = static_cast<int>(from);
            turn.to = static_cast<int>(to);
            at += 2;
        }
        record.turns.push_back(turn);
    }
    return record;
}

// Returns one step more than there are turns: the first holds the opening. The board is captured
// after each stage of a turn: the move, the removals, the drop and the removals after it.
std::optional<std::vector<CReplayStep>> ReplayGame(const CGameRecord& record) {
    const CBackOne& open = record.opening;
    CPuzzle game;
    game.RestoreGame(open, {});
    std::vector<CReplayStep> steps;
    CReplayStep first;
    first.position = game.GetSnapshot();
    steps.push_back(first);
    for (const CRecordedTurn& turn : record.turns) {
        CReplayStep step;
        if (turn.undo) {
            if (game.Undo() == 0) {
                return std::nullopt;
            }
            step.kind = CReplayStep::Kind::Undo;
            step.position = game.GetSnapshot();
            steps.push_back(step);
            continue;
        }
        if (turn.from < 0 || turn.from >= kCells || turn.to < 0 || turn.to >= kCells) {
            return std::nullopt;
        }
        step.kind = CReplayStep::Kind::Turn;
        step.from = turn.from;
        step.to = turn.to;
        game.DropSelection();
        const int fromX = turn.from / kBoardCells;
        const int fromY = turn.from % kBoardCells;
        // An empty start cell ends the replay before any click is made.
        if (game.GetCell(fromX, fromY) == CBoard::kEmpty) {
            return std::nullopt;
        }
        game.ClickCell(CentrePixel(fromX), CentrePixel(fromY));
        // The second click makes the move; a result other than 1 means that the game did not carry
        // it out, and the whole replay is dropped.
        if (game.ClickCell(CentrePixel(turn.to / kBoardCells),
                           CentrePixel(turn.to % kBoardCells)) != 1) {
            return std::nullopt;
        }
        step.moved = game.GetSnapshot();
        RemoveRuns(game);
        step.cleared = game.GetSnapshot();
        // Recorded drops come first; without them a numbered game draws its own. A turn with
        // neither, such as one recorded by Moved before Dropped was called, goes on with no balls
        // placed.
        if (turn.drops) {
            if (!game.PlaceRecordedBalls(*turn.drops)) {
                return std::nullopt;
            }
        } else if (open.m_gameNumber != 0) {
            game.PlaceNextBalls();
        }
        step.dropped = game.GetSnapshot();
        RemoveRuns(game);
        step.position = game.GetSnapshot();
        steps.push_back(step);
    }
    return steps;
}
