// Replays: a recorded game shown in the window turn by turn, while the game in progress
// waits aside. The replay has a game object of its own, which the drawing and the teller
// take as they take the game in play; nothing of it is kept or stored.

#include <string>

#include "app/Host.h"
#include "app/PebrixView.h"
#include "app/TextFormat.h"
#include "app/Translate.h"
#include "model/Board.h"
#include "model/Puzzle.h"

namespace {

constexpr std::string_view kReplayCaption =
    PX_TRANSLATE_NOOP("Replay", "%1 \u2013 replay, step %2 of %3");

}  // namespace

std::string ReplayCaption(const std::string& caption, std::size_t at, std::size_t steps) {
    return FormatArgs(Translate("Replay", kReplayCaption),
                      {caption, std::to_string(at), std::to_string(steps > 0 ? steps - 1 : 0)},
                      kReplayCaption);
}

bool CPebrixView::StartReplay(const CGameRecord& record) {
    auto steps = ReplayGame(record);
    if (!steps || g_puzzle == nullptr) {
        return false;
    }
    EndReplay();
    FinishTravel();
    ClearHint();
    m_playing = g_puzzle;
    g_puzzle = new CPuzzle();
    g_puzzle->SetMarks(&m_marks);
    // Shown with the display choices of the game in progress.
    g_puzzle->SetTileset(m_playing->GetTileset());
    g_puzzle->SetBackground(m_playing->GetBackground());
    g_puzzle->SetHideNext(m_playing->GetHideNext());
    g_puzzle->SetAnimation(m_playing->GetAnimation());
    m_replayRecord = record;
    m_replay = std::move(*steps);
    m_replayRunning = false;
    ShowReplayStep(0, false);
    return true;
}

void CPebrixView::EndReplay() {
    if (!IsReplaying()) {
        return;
    }
    StopReplayRunning();
    delete g_puzzle;
    g_puzzle = m_playing;
    m_playing = nullptr;
    m_replay.clear();
    m_replayRecord = {};
    m_replayAt = 0;
    m_host.Invalidate();
    ShowCaption();
}

void CPebrixView::StopReplayRunning() {
    if (m_replayRunning) {
        m_host.KillTimer(kReplayTimerId);
        m_replayRunning = false;
    }
}

void CPebrixView::ShowReplayStep(std::size_t at, bool tell) {
    const CReplayStep& step = m_replay[at];
    if (tell && step.kind == CReplayStep::Kind::Turn) {
        // The turn's stages in order, told as play tells them.
        g_puzzle->RestoreGame(step.moved, {});
        const CCell to{step.to / kBoardCells, step.to % kBoardCells};
        m_teller.TellMoved(g_puzzle->GetTileset(), g_puzzle->GetCell(to.x, to.y), to);
        CBoardState before = StateOf(*g_puzzle);
        g_puzzle->RestoreGame(step.cleared, {});
        m_teller.TellRemoved(before, *g_puzzle);
        before = StateOf(*g_puzzle);
        g_puzzle->RestoreGame(step.dropped, {});
        m_teller.TellNewBalls(before, *g_puzzle);
        before = StateOf(*g_puzzle);
        g_puzzle->RestoreGame(step.position, {});
        m_teller.TellRemoved(before, *g_puzzle);
    } else if (tell && step.kind == CReplayStep::Kind::Undo) {
        m_teller.TellUndone();
    }
    g_puzzle->RestoreGame(step.position, {});
    m_replayAt = at;
    m_host.Invalidate();
    ShowCaption();
}

bool CPebrixView::HandleReplayKey(CKey key) {
    if (m_replayRunning) {
        StopReplayRunning();  // any key stops it
        return true;
    }
    const std::size_t last = m_replay.size() - 1;
    switch (key) {
        case CKey::Right:
            if (m_replayAt < last) {
                ShowReplayStep(m_replayAt + 1, true);
            }
            return true;
        case CKey::Left:
            if (m_replayAt > 0) {
                ShowReplayStep(m_replayAt - 1, false);
            }
            return true;
        case CKey::Home:
            ShowReplayStep(0, false);
            return true;
        case CKey::End:
            ShowReplayStep(last, false);
            return true;
        case CKey::Space:
        case CKey::Enter:
            if (m_replayAt < last) {
                m_replayRunning = true;
                m_host.SetTimer(kReplayTimerId, kReplayStepMs);
            }
            return true;
        case CKey::Escape:
            EndReplay();
            return true;
        default:
            return true;  // nothing else reaches the game during a replay
    }
}
