/*
 * Puts balls on the board: those a new game starts with, then the coming balls, drawn at random or
 * taken from a record. A spawn announces colours and cells ahead; PlaceNextBalls later drops those
 * balls and announces the next ones while enough cells are empty. In a numbered game the seeds
 * come from the number and m_spawns, so the order and count of draws decide which balls appear,
 * and changing either would change how such a game replays.
 */
#include "model/Board.h"
#include "model/Puzzle.h"
#include "model/Random.h"

void CPuzzle::NewGame() {
    Reset();
    m_selX = -1;
    m_selY = -1;
    m_score = 0;
    m_spawns = 0;
    ReseedForSpawn();

    int placed = 0;
    // A taken cell uses up two draws and is tried again, so the loop ends only when three
    // different cells are filled.
    while (placed < kComingBalls) {
        const int x = DrawRandom() % kBoardCells;
        const int y = DrawRandom() % kBoardCells;
        if (m_board[x][y] == CBoard::kEmpty) {
            m_board[x][y] = DrawRandom() % m_colorCount;
            ++placed;
        }
    }
    for (int i = 0; i < kComingBalls; ++i) {
        m_nextColor[i] = DrawRandom() % m_colorCount;
    }
    for (int i = 0; i < kComingBalls; ++i) {
        PickNextPosition(i);
    }
    m_pulse = 0;
    m_pulseStep = 1;
    m_history.clear();
    m_recorder.Begin(GetSnapshot());
}

// Gathers the empty cells that share neither column nor row with an announced cell and draws one
// for ball i. With only (2, 5) announced on an empty board, 64 - 15 = 49 cells qualify. Ball i's
// own old cell blocks its column and row too, so callers clear it first. When no cell qualifies,
// nothing is drawn or stored and the result is 0.
int CPuzzle::PickNextPosition(int i) {
    if (i < 0 || i >= kComingBalls) {
        return 0;
    }
    int candX[64];
    int candY[64];
    int count = 0;
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            if (m_board[x][y] != CBoard::kEmpty) {
                continue;
            }
            bool free = true;
            for (int k = 0; k < kComingBalls; ++k) {
                // An unset cell (-1, -1) never matches a board cell.
                if (x == m_nextPos[2 * k] || y == m_nextPos[2 * k + 1]) {
                    free = false;
                }
            }
            if (free) {
                candX[count] = x;
                candY[count] = y;
                ++count;
            }
        }
    }
    if (count == 0) {
        return 0;
    }
    const int pick = DrawRandom() % count;
    m_nextPos[2 * i] = candX[pick];
    m_nextPos[2 * i + 1] = candY[pick];
    return count;
}

bool CPuzzle::HasNextCell(int i) const {
    return OnBoard(m_nextPos[2 * i], m_nextPos[2 * i + 1]);
}

void CPuzzle::ClearNextCell(int i) {
    m_nextPos[2 * i] = -1;
    m_nextPos[2 * i + 1] = -1;
}

void CPuzzle::ReseedForSpawn() {
    if (m_gameNumber == 0) {
        SeedRandomFromTime();
    } else {
        // The count goes up after seeding, so a new game seeds with 0 and the next spawn with 1.
        SeedRandom(GameSeed(m_gameNumber, m_spawns, CSeedUse::Spawn));
    }
    ++m_spawns;
}

CPuzzle::PlaceResult CPuzzle::PlaceNextBalls() {
    if (m_gameNumber != 0) {
        // A new cell for a coming ball must not depend on draws made before (in a turn
        // since undone, or before the game was kept and continued).
        SeedRandom(GameSeed(m_gameNumber, m_spawns, CSeedUse::NewCell));
    }
    CRecordedDrops drops;
    for (int i = 0; i < kComingBalls; ++i) {
        if (m_nextColor[i] < 0 || m_nextColor[i] >= m_colorCount) {
            continue;  // no coming ball here
        }
        // A cell the player has filled by a move, or no cell at all (none was
        // found, or an earlier end test left it unset): look for a new one.
        if (!HasNextCell(i) || m_board[m_nextPos[2 * i]][m_nextPos[2 * i + 1]] != CBoard::kEmpty) {
            ClearNextCell(i);
            PickNextPosition(i);
        }
        if (HasNextCell(i)) {
            m_board[m_nextPos[2 * i]][m_nextPos[2 * i + 1]] = m_nextColor[i];
            drops.landed[i] = CellIndex(m_nextPos[2 * i], m_nextPos[2 * i + 1]);
        }
    }
    // Cleared only after the whole loop, so that a ball looking for a new cell still keeps off the
    // columns and rows of the others, dropped ones included.
    for (int i = 0; i < kComingBalls; ++i) {
        ClearNextCell(i);
    }
    if (CountEmpty() < kMinEmptyCells) {
        drops.boardFull = true;
        m_recorder.Dropped(drops);
        return kBoardFull;
    }
    ReseedForSpawn();
    for (int i = 0; i < kComingBalls; ++i) {
        m_nextColor[i] = DrawRandom() % m_colorCount;
    }
    for (int i = 0; i < kComingBalls; ++i) {
        PickNextPosition(i);
    }
    for (int i = 0; i < kComingBalls; ++i) {
        drops.colours[i] = m_nextColor[i];
        drops.cells[i] =
            HasNextCell(i) ? CellIndex(m_nextPos[2 * i], m_nextPos[2 * i + 1]) : kNoCell;
    }
    m_recorder.Dropped(drops);
    return kNextChosen;
}

bool CPuzzle::PlaceRecordedBalls(const CRecordedDrops& drops) {
    // The checks run on a copy, so a refusal leaves the game untouched, and two balls recorded for
    // one cell are caught because the first already lies on the copy.
    CBoard board = m_board;
    for (int i = 0; i < kComingBalls; ++i) {
        const int cell = drops.landed[i];
        if (cell == kNoCell) {
            continue;
        }
        if (cell < 0 || cell >= kBoardCells * kBoardCells || m_nextColor[i] < 0 ||
            m_nextColor[i] >= m_colorCount) {
            return false;
        }
        int& at = board[cell / kBoardCells][cell % kBoardCells];
        if (at != CBoard::kEmpty) {
            return false;
        }
        at = m_nextColor[i];
    }
    // The board fills up exactly when the play would have said so.
    if (drops.boardFull != (board.CountEmpty() < kMinEmptyCells)) {
        return false;
    }
    if (!drops.boardFull) {
        for (int i = 0; i < kComingBalls; ++i) {
            const int cell = drops.cells[i];
            if (drops.colours[i] < 0 || drops.colours[i] >= m_colorCount) {
                return false;
            }
            if (cell != kNoCell &&
                (cell < 0 || cell >= kBoardCells * kBoardCells ||
                 board[cell / kBoardCells][cell % kBoardCells] != CBoard::kEmpty)) {
                return false;
            }
        }
    }
    m_board = board;
    for (int i = 0; i < kComingBalls; ++i) {
        ClearNextCell(i);
    }
    if (!drops.boardFull) {
        // Counts the spawn as ReseedForSpawn does, though nothing is drawn, since a numbered
        // game's later seeds depend on it.
        ++m_spawns;
        for (int i = 0; i < kComingBalls; ++i) {
            m_nextColor[i] = drops.colours[i];
            if (drops.cells[i] != kNoCell) {
                m_nextPos[2 * i] = drops.cells[i] / kBoardCells;
                m_nextPos[2 * i + 1] = drops.cells[i] % kBoardCells;
            }
        }
    }
    m_recorder.Dropped(drops);
    return true;
}
