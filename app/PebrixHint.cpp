// Help > Hint: the coach's move, shown and spoken, never made.

#include "app/Host.h"
#include "app/PebrixView.h"
#include "coach/Coach.h"
#include "model/Board.h"
#include "model/Puzzle.h"

void CPebrixView::ShowHint() {
    if (g_puzzle == nullptr || m_modal > 0) {
        return;
    }
    FinishTravel();
    if (g_puzzle == nullptr || g_puzzle->CountEmpty() < kMinEmptyCells) {
        return;  // the game is over
    }
    const CCoachPosition position = CoachPositionOf(*g_puzzle);
    m_hintAsked = false;
    if (m_host.AskCoach(position, m_hintBudget)) {
        m_hintAsked = true;  // the answer comes later
        return;
    }
    const CCoachAdvice advice = AdviseMove(position, m_hintBudget);
    if (advice.found) {
        MarkHint(advice.best);
    }
}

void CPebrixView::OnCoachAnswer(bool found, const CCoachMove& move) {
    if (m_watchAsked) {
        m_watchAsked = false;
        SelectWatchMove(found, move);
        if (g_puzzle != nullptr) {
            Tell();
        }
        return;
    }
    if (!m_hintAsked) {
        return;  // the player went on meanwhile
    }
    m_hintAsked = false;
    if (found) {
        MarkHint(move);
    }
}

void CPebrixView::OnCoachLost() {
    m_watchAsked = false;  // the computer asks again at its next step
    if (m_hintAsked) {
        ShowHint();
    }
}

void CPebrixView::MarkHint(const CCoachMove& move) {
    // An answer from elsewhere is checked: a ball that goes to an empty cell.
    if (g_puzzle == nullptr || !OnBoard(move.from.x, move.from.y) ||
        !OnBoard(move.to.x, move.to.y) || g_puzzle->GetCell(move.from.x, move.from.y) == -1 ||
        g_puzzle->GetCell(move.to.x, move.to.y) != -1) {
        return;
    }
    m_marks.hintFrom = move.from;
    m_marks.hintTo = move.to;
    ++m_hintsUsed;
    m_teller.TellHint(g_puzzle->GetTileset(), g_puzzle->GetCell(move.from.x, move.from.y),
                      move.from, move.to);
    ShowBoard();
    Tell();
}

void CPebrixView::ClearHint() {
    m_hintAsked = false;  // an answer on its way comes too late
    if (!m_marks.HasHint()) {
        return;
    }
    m_marks.hintFrom = {-1, -1};
    m_marks.hintTo = {-1, -1};
    if (g_puzzle != nullptr) {
        ShowBoard();
    }
}
