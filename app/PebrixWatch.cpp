// Help > Watch the Computer Play: the coach plays the game, a step at a time, until the
// player takes it back with any click, key or command.

#include "app/Host.h"
#include "app/PebrixView.h"
#include "coach/Coach.h"
#include "model/Board.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"

namespace {

// The click's pixel in the middle of a board cell, in a frame at scale 1.
int CellMiddle(int index) {
    return frame_geometry::kCellSize * index + frame_geometry::kCellSize / 2;
}

}  // namespace

void CPebrixView::StartWatching() {
    if (g_puzzle == nullptr || m_modal > 0 || m_watching) {
        return;
    }
    FinishTravel();
    ClearHint();
    if (g_puzzle == nullptr || m_modal > 0 || g_puzzle->CountEmpty() < kMinEmptyCells) {
        return;  // the game is over
    }
    // The computer's first click selects its own ball.
    if (g_puzzle->GetSelX() != -1) {
        g_puzzle->DropSelection();
        ShowBoard();
    }
    m_marks.cursor = {-1, -1};
    m_watching = true;
    m_watchMove = {};
    m_host.SetTimer(kWatchTimerId, kWatchPauseMs);
}

bool CPebrixView::InterruptWatching() {
    if (!m_watching) {
        return false;
    }
    StopWatching();
    if (g_puzzle != nullptr) {
        Tell();
    }
    return true;
}

void CPebrixView::StepWatch() {
    if (!m_watching || g_puzzle == nullptr || m_modal > 0 || IsTravelling()) {
        return;
    }
    if (OnBoard(m_watchMove.from.x, m_watchMove.from.y)) {
        // Its ball is selected: now it moves.
        const CCell to = m_watchMove.to;
        m_watchMove = {};
        Click(CellMiddle(to.x), CellMiddle(to.y));
        if (m_watching && IsTravelling()) {
            // The pause starts again when the ball arrives.
            m_host.KillTimer(kWatchTimerId);
        }
        return;
    }
    if (m_watchAsked) {
        return;  // the host's coach still thinks
    }
    const CCoachPosition position = CoachPositionOf(*g_puzzle);
    if (m_host.AskCoach(position, m_hintBudget)) {
        m_watchAsked = true;  // the answer comes through OnCoachAnswer
        return;
    }
    const CCoachAdvice advice = AdviseMove(position, m_hintBudget);
    SelectWatchMove(advice.found, advice.best);
}

void CPebrixView::SelectWatchMove(bool found, const CCoachMove& move) {
    // No ball can move, or an answer from elsewhere that is no move here.
    if (!found || g_puzzle == nullptr || !OnBoard(move.from.x, move.from.y) ||
        !OnBoard(move.to.x, move.to.y) || g_puzzle->GetCell(move.from.x, move.from.y) == -1 ||
        g_puzzle->GetCell(move.to.x, move.to.y) != -1) {
        StopWatching();
        return;
    }
    m_watchMove = move;
    Click(CellMiddle(move.from.x), CellMiddle(move.from.y));
}

void CPebrixView::StopWatching() {
    if (!m_watching) {
        return;
    }
    const bool selected = OnBoard(m_watchMove.from.x, m_watchMove.from.y);
    EndWatching();
    FinishTravel();
    if (selected && g_puzzle != nullptr && g_puzzle->GetSelX() != -1) {
        g_puzzle->DropSelection();
        ShowBoard();
    }
}

void CPebrixView::EndWatching() {
    if (!m_watching) {
        return;
    }
    m_watching = false;
    m_watchAsked = false;
    m_watchMove = {};
    m_host.KillTimer(kWatchTimerId);
}
