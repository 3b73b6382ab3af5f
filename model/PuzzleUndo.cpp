/*
 * Keeps the undo history as a stack of whole-game snapshots: ClickCell saves one before it moves a
 * ball, and Undo restores the newest and removes it. m_spawns goes back too, so in a numbered game
 * repeating the move brings the same balls. The selection is not part of a snapshot.
 */
#include "model/Board.h"
#include "model/Puzzle.h"

#include <utility>

void CPuzzle::SaveUndo() {
    m_history.push_back(GetSnapshot());
}

CBackOne CPuzzle::GetSnapshot() const {
    CBackOne snapshot;
    snapshot.m_board = m_board;
    for (int i = 0; i < 6; ++i) {
        snapshot.m_nextColor[i] = m_nextColor[i];
    }
    for (int i = 0; i < 12; ++i) {
        snapshot.m_nextPos[i] = m_nextPos[i];
    }
    snapshot.m_score = m_score;
    snapshot.m_gameNumber = m_gameNumber;
    snapshot.m_spawns = m_spawns;
    return snapshot;
}

void CPuzzle::ApplySnapshot(const CBackOne& snapshot) {
    m_board = snapshot.m_board;
    for (int i = 0; i < 6; ++i) {
        m_nextColor[i] = snapshot.m_nextColor[i];
    }
    for (int i = 0; i < 12; ++i) {
        m_nextPos[i] = snapshot.m_nextPos[i];
    }
    m_score = snapshot.m_score;
    m_gameNumber = snapshot.m_gameNumber;
    m_spawns = snapshot.m_spawns;
}

void CPuzzle::RestoreGame(const CBackOne& now, std::vector<CBackOne> history) {
    ApplySnapshot(now);
    m_history = std::move(history);
    m_selX = -1;
    m_selY = -1;
    m_recorder.Begin(now);
}

int CPuzzle::Undo() {
    if (m_history.empty()) {
        return 0;
    }
    // Applied before the pop because back() refers into the history; the recorder comes last so
    // that it receives the restored position.
    ApplySnapshot(m_history.back());
    m_history.pop_back();
    m_recorder.Undone(GetSnapshot());

    // The selection stays only while its cell still holds a ball.
    if (!OnBoard(m_selX, m_selY) || m_board[m_selX][m_selY] == CBoard::kEmpty) {
        m_selX = -1;
        m_selY = -1;
    }
    return 1;
}
