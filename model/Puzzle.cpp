/*
 * Holds the basic state of a game: sets up the members, wipes the board and the coming balls, and
 * gives bounds-checked access to both. The getters answer -1 for anything out of range, as for a
 * coming ball that is not set. Reset leaves score, selection and undo history alone; NewGame
 * clears those itself.
 */
#include "model/Puzzle.h"

#include "model/Board.h"
#include "model/Pictures.h"

CPuzzle::CPuzzle()
    : m_colorCount(kBallColors),
      m_selX(-1),
      m_selY(-1),
      m_score(0),
      m_pulse(0),
      m_pulseStep(1),
      m_hideNext(0),
      m_tileset(kInitialBallStrip),
      m_background(kInitialBackground),
      m_skin(1) {
    // The board starts empty, the spare entries included, so that snapshots never
    // copy indeterminate values.
    for (int& c : m_nextColor) {
        c = -1;
    }
    for (int& p : m_nextPos) {
        p = -1;
    }
}

CPuzzle::~CPuzzle() = default;

void CPuzzle::Reset() {
    m_board.Clear();
    for (int i = 0; i < kComingBalls; ++i) {
        m_nextColor[i] = -1;
    }
    // Coming ball i keeps its x at 2 * i and its y at 2 * i + 1, so ball 2 uses entries 4 and 5.
    for (int i = 0; i < 2 * kComingBalls; ++i) {
        m_nextPos[i] = -1;
    }
}

int CPuzzle::CountEmpty() const {
    return m_board.CountEmpty();
}

void CPuzzle::SetAnimation(int on) {
    m_pulse = 2;
    m_pulseStep = on != 0 ? 1 : 0;
}

int CPuzzle::GetCell(int x, int y) const {
    return OnBoard(x, y) ? m_board[x][y] : -1;
}

void CPuzzle::SetCell(int x, int y, int color) {
    if (OnBoard(x, y) && color >= -1 && color < kBallColors) {
        m_board[x][y] = color;
    }
}

int CPuzzle::GetNextColor(int i) const {
    return i >= 0 && i < 3 ? m_nextColor[i] : -1;
}

int CPuzzle::GetNextX(int i) const {
    return i >= 0 && i < 3 ? m_nextPos[2 * i] : -1;
}

int CPuzzle::GetNextY(int i) const {
    return i >= 0 && i < 3 ? m_nextPos[2 * i + 1] : -1;
}
