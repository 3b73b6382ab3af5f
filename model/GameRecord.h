#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/BackOne.h"
#include "model/Board.h"

// A game's full record: the position it started from and every turn as it happened,
// undos included, so that the game replays exactly without the random generator.
//
// A cell is kept as one number, x * kBoardCells + y (0..63); kNoCell where there is none.
inline constexpr int kNoCell = -1;

constexpr int CellIndex(int x, int y) {
    return x * kBoardCells + y;
}

// What the coming balls did at the end of a turn.
struct CRecordedDrops {
    // Where coming ball i landed; kNoCell when it found no cell (or there was no ball).
    std::array<int, kComingBalls> landed{kNoCell, kNoCell, kNoCell};
    // Fewer than kMinEmptyCells were left: no new balls were announced.
    bool boardFull = false;
    // The balls announced next, their colours and cells; unused when the board is full.
    std::array<int, kComingBalls> colours{-1, -1, -1};
    std::array<int, kComingBalls> cells{kNoCell, kNoCell, kNoCell};

    bool operator==(const CRecordedDrops&) const = default;
};

// One step of the game: a move (with the drops that followed it), or the undo of the
// last move still standing.
struct CRecordedTurn {
    bool undo = false;
    int from = kNoCell;  // the moved ball's cell
    int to = kNoCell;    // its target
    // Recorded for every turn of an ordinary game; a numbered game's drops follow from
    // its number and are left out of the record.
    std::optional<CRecordedDrops> drops;

    bool operator==(const CRecordedTurn&) const = default;
};

struct CGameRecord {
    // The board, the coming balls and their cells, the score, the game number and the
    // spawns at the start (a new game, or a kept game taken up again).
    CBackOne opening;
    std::vector<CRecordedTurn> turns;

    bool operator==(const CGameRecord& other) const;
};

// Keeps the record of the game being played; the game feeds it (model/Puzzle.h).
class CGameRecorder {
public:
    // A game starts (or a kept game is taken up) at `position`; what was recorded goes.
    void Begin(const CBackOne& position);
    void Moved(int from, int to);
    // The coming balls dropped; `drops` belongs to the last move.
    void Dropped(const CRecordedDrops& drops);
    // The last move was undone, giving `position`. An undo past the start of the record
    // (a kept game's older turns) starts the record again from there.
    void Undone(const CBackOne& position);

    const CGameRecord& Record() const { return m_record; }

private:
    CGameRecord m_record;
    int m_standing = 0;  // moves made and not undone
};

// The compact byte form of a record (for the game history), and back. The decoder takes
// only what it wrote: anything else, truncated or malformed, gives nothing.
std::string EncodeGameRecord(const CGameRecord& record);
std::optional<CGameRecord> DecodeGameRecord(std::string_view bytes);

// The moves of a numbered game as URL-safe text (two characters a move, one an undo):
// with the game's number they are the whole game. Nothing when the record is of an
// ordinary game or does not start at the numbered game's first position.
std::optional<std::string> GameLinkMoves(const CGameRecord& record);
// The record of game `number` played with `moves`; nothing when the text is malformed.
// Whether the moves can be played shows when the record is replayed.
std::optional<CGameRecord> RecordFromLink(std::uint32_t number, std::string_view moves);

// A replayed game, one step at a time.
struct CReplayStep {
    enum class Kind { Opening, Turn, Undo };
    Kind kind = Kind::Opening;
    int from = kNoCell;  // a turn's move
    int to = kNoCell;
    // A turn's stages: the ball moved; the runs it completed removed; the coming balls
    // dropped. `position` is the game after the step (for a turn: the runs the dropped
    // balls completed removed too).
    CBackOne moved;
    CBackOne cleared;
    CBackOne dropped;
    CBackOne position;
};

// Plays a record through: the opening and one step per recorded turn or undo. Nothing
// when a move is not legal, a drop lands on a taken cell, or an undo has nothing to undo.
std::optional<std::vector<CReplayStep>> ReplayGame(const CGameRecord& record);
