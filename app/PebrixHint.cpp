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
    const CCoachAdvice advice = AdviseMove(CoachPositionOf(*g_puzzle), m_hintBudget);
    if (!advice.found) {
        return;  // no ball can move
    }
    m_marks.hintFrom = advice.best.from;
    m_marks.hintTo = advice.best.to;
    ++m_hintsUsed;
    m_teller.TellHint(g_puzzle->GetTileset(),
                      g_puzzle->GetCell(advice.best.from.x, advice.best.from.y), advice.best.from,
                      advice.best.to);
    ShowBoard();
    Tell();
}

void CPebrixView::ClearHint() {
    if (!m_marks.HasHint()) {
        return;
    }
    m_marks.hintFrom = {-1, -1};
    m_marks.hintTo = {-1, -1};
    if (g_puzzle != nullptr) {
        ShowBoard();
    }
}
