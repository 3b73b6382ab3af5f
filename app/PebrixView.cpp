#include "app/PebrixView.h"

#include <string>
#include <string_view>

#include "app/Dialogs.h"
#include "app/GameNumber.h"
#include "app/HomePage.h"
#include "app/Host.h"
#include "app/TextFormat.h"
#include "app/Translate.h"
#include "model/Board.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/Surface.h"
#include "res/Resources.h"
#include "store/SettingsStore.h"

CPuzzle* g_puzzle = nullptr;

namespace {

// Asked before a new game ends a game in progress on a touch screen.
constexpr const char* kEndGameQuestion =
    PX_TRANSLATE_N_NOOP("Question", "Start a new game? This one (%1 points) will end.");

}  // namespace

std::string EndGameQuestion(int points) {
    return FormatArgs(TranslateCount(tr_context::kQuestion, kEndGameQuestion, points),
                      {std::to_string(points)}, kEndGameQuestion);
}

CPebrixView::CPebrixView(CHost& host) : m_host(host), m_records(host), m_teller(host) {
    g_puzzle = nullptr;
    LoadOptions(false);
    m_host.SetZoom(m_zoom);
}

int ZoomFromStored(std::optional<int> stored) {
    return stored && *stored >= 0 && *stored <= frame_geometry::kMaxScale ? *stored : 0;
}

CPebrixView::~CPebrixView() {
    EndReplay();
    m_host.KillTimer(kTimerId);
    EndWatching();
    if (IsTravelling()) {
        m_host.KillTimer(kTravelTimerId);
    }
    if (g_puzzle != nullptr) {
        m_records.KeepGame(*g_puzzle);
    }
    delete g_puzzle;
    g_puzzle = nullptr;
}

void CPebrixView::OnDraw(CDC& dc) {
    if (g_puzzle == nullptr) {
        m_host.FitMainWindow();
        OnFileNew();
        if (m_records.RestoreGame(*g_puzzle)) {
            ShowCaption();
        }
        m_host.SetTimer(kTimerId, kTimerPeriodMs);
    }
    g_puzzle->Draw(dc, m_skin);
    Tell();
}

void CPebrixView::OnFileNew() {
    StartGame(0);
}

bool CPebrixView::MayEndGame() {
    // A stray tap on NEW would end the game with nothing to bring it back: on a touch
    // screen a game with moves to lose ends only when the player says so.
    if (!m_host.CoarsePointer() || g_puzzle == nullptr || g_puzzle->GetHistorySize() == 0) {
        return true;
    }
    return m_host.Ask(EndGameQuestion(g_puzzle->GetScore()));
}

void CPebrixView::AskedNewGame() {
    if (MayEndGame()) {
        OnFileNew();
    }
}

bool CPebrixView::StartGameFromText(std::string_view text) {
    const auto number = ParseGameNumber(text);
    StartGame(number.value_or(0));
    if (!number) {
        m_host.MessageBox(std::string(BadAddressedGameText()));
    }
    return number.has_value();
}

void CPebrixView::ShowCaption() {
    const std::string caption = GameCaption(g_puzzle != nullptr ? g_puzzle->GetGameNumber() : 0);
    m_host.SetCaption(IsReplaying() ? ReplayCaption(caption, m_replayAt, m_replay.size())
                                    : caption);
}

void CPebrixView::StartGame(std::uint32_t number) {
    StopWatching();
    if (g_puzzle != nullptr) {
        m_records.RecordLeft(*g_puzzle, m_hintsUsed);
        m_records.ForgetGame();
        m_teller.TellNewGame();
    }
    delete g_puzzle;
    g_puzzle = nullptr;
    g_puzzle = new CPuzzle();
    g_puzzle->SetMarks(&m_marks);
    m_hintsUsed = 0;
    m_hintAsked = false;
    g_puzzle->SetGameNumber(number);
    g_puzzle->NewGame();
    m_records.GameBegan();
    LoadOptions(true);
    m_host.Invalidate();
    ShowCaption();
}

void CPebrixView::OnLButtonDown(unsigned flags, int x, int y) {
    (void)flags;
    if (g_puzzle == nullptr || m_modal > 0) {
        return;
    }
    if (InterruptWatching()) {
        return;  // the click only stops the computer
    }
    m_marks.cursor = {-1, -1};  // the mouse hides the keyboard cursor
    // The click zones are those of a frame at scale 1, each of its pixels standing for
    // an s x s block of the window's.
    const CFrameGeometry g = m_host.GetWindowDC().Geometry();
    Click(g.Unscaled(x), g.Unscaled(y));
    Tell();
}

void CPebrixView::Click(int x, int y) {
    if (g_puzzle == nullptr || m_modal > 0) {
        return;
    }
    if (IsReplaying()) {
        EndReplay();  // a click (or a panel button) ends the replay and plays nothing
        return;
    }
    ClearHint();
    FinishTravel();
    CDC& dc = m_host.GetWindowDC();
    const CFrameGeometry g = dc.Geometry();
    if (g.InPanel(x, y)) {
        // Panel buttons play no sound.
        const std::optional<CPanelItem> button = g.ButtonAt(x, y);
        EndTest(button && PressButton(*button));
        return;
    }
    const BoardClick click = ClickBoard(dc, x, y);
    if (click == BoardClick::Travelling) {
        return;  // the end test follows the travel
    }
    EndTest(click == BoardClick::Moved);
}

bool CPebrixView::PressButton(CPanelItem button) {
    switch (button) {
        case CPanelItem::NewGame:
            AskedNewGame();
            return false;
        case CPanelItem::Undo:
            if (g_puzzle->Undo() != 0) {
                m_records.TurnUndone();
                m_teller.TellUndone();
                m_host.Invalidate();
                return true;
            }
            return false;
        case CPanelItem::HomePage:
            OpenHomePage(m_host);
            return false;
        case CPanelItem::Points:
        case CPanelItem::Best:
            return false;  // not buttons
    }
    return false;
}

void CPebrixView::PressUndoButton() {
    ClickButton(CPanelItem::Undo);
}

void CPebrixView::ClickButton(CPanelItem button) {
    // In the middle of the button's zone.
    const FrameRect zone = m_host.GetWindowDC().Geometry().ItemZone(button);
    Click((zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2);
}

CPebrixView::BoardClick CPebrixView::ClickBoard(CDC& dc, int x, int y) {
    // The way is found before the move, while the ball still stands at its start.
    std::vector<CCell> way;
    using frame_geometry::kBoardSize;
    using frame_geometry::kCellSize;
    // The computer's moves always travel, so that the player can follow them.
    if ((m_moveAnim != 0 || m_watching) && x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize) {
        way = g_puzzle->FindPath(x / kCellSize, y / kCellSize);
    }
    // A click on an empty cell while a ball is selected that moves nothing: no way there.
    const bool onEmpty = x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize &&
                         g_puzzle->GetCell(x / kCellSize, y / kCellSize) == -1;
    const bool selected = OnBoard(g_puzzle->GetSelX(), g_puzzle->GetSelY());
    const bool wanted = onEmpty && selected;
    const int moved = g_puzzle->ClickCell(x, y);
    if (moved == 0 && wanted) {
        m_teller.TellNoPath();
    } else if (moved == 0 && onEmpty) {
        m_teller.TellNothingSelected();
    } else if (moved != 0) {
        const CCell to{x / kCellSize, y / kCellSize};
        m_teller.TellMoved(g_puzzle->GetTileset(), g_puzzle->GetCell(to.x, to.y), to);
    }
    if (moved == 0) {
        PlayWave("DOWN");
        g_puzzle->Draw(dc, m_skin);
        return BoardClick::NoMove;
    }
    if (way.size() > 2) {
        // Through the cells between start and target, one per tick; the game has the
        // ball at its target already.
        const CCell target = way.back();
        m_way = std::move(way);
        m_wayStep = 1;
        m_marks.travelTo = target;
        m_marks.travelColor = g_puzzle->GetCell(target.x, target.y);
        m_marks.travelAt = m_way[m_wayStep];
        ShowBoard();
        m_host.SetTimer(kTravelTimerId, kTravelStepMs);
        return BoardClick::Travelling;
    }
    CompleteMove(dc);
    return BoardClick::Moved;
}

void CPebrixView::CompleteMove(CDC& dc) {
    // The frames of the turn reach the window at once, in this order: one per run
    // removed by the move, the whole frame after the new balls dropped, one per run
    // the dropped balls completed.
    CBoardState before = StateOf(*g_puzzle);
    std::vector<int> runs;
    if (g_puzzle->RemoveLines(dc, &runs) != 0) {
        PlayWave("REMOVE");
    }
    m_teller.TellRemoved(before, *g_puzzle);
    before = StateOf(*g_puzzle);
    g_puzzle->PlaceNextBalls();
    m_teller.TellNewBalls(before, *g_puzzle);
    g_puzzle->Draw(dc, m_skin);
    before = StateOf(*g_puzzle);
    g_puzzle->RemoveLines(dc, &runs);
    m_teller.TellRemoved(before, *g_puzzle);
    m_records.TurnPlayed(runs);
}

void CPebrixView::EndTest(bool changed) {
    if (g_puzzle != nullptr && g_puzzle->CountEmpty() < kMinEmptyCells) {
        GameOver();
    } else if (changed) {
        m_records.KeepGame(*g_puzzle);
    }
}

void CPebrixView::StepTravel() {
    if (!IsTravelling()) {
        return;  // a tick left over from a finished travel
    }
    ++m_wayStep;
    if (m_wayStep + 1 >= m_way.size()) {
        FinishTravel();  // at the target: the turn goes on
        return;
    }
    m_marks.travelAt = m_way[m_wayStep];
    ShowBoard();
}

void CPebrixView::Tell() {
    // A travelling ball's turn is spoken whole when it arrives.
    m_teller.Publish(g_puzzle, m_marks.cursor, ReadBestScore(), !IsTravelling());
}

int CPebrixView::GetPoints() const {
    return g_puzzle != nullptr ? g_puzzle->GetScore() : 0;
}

int CPebrixView::GetBest() const {
    return ReadBestScore();
}

void CPebrixView::PressPanelButton(CPanelItem button) {
    if (InterruptWatching()) {
        return;
    }
    if (button == CPanelItem::Points || button == CPanelItem::Best) {
        return;  // not buttons
    }
    ClickButton(button);
    Tell();
}

void CPebrixView::FinishTravel() {
    if (!IsTravelling()) {
        return;
    }
    // The travel is over before anything else happens: a dialog at the end of this
    // turn, or a click in it, finds no travel under way.
    m_host.KillTimer(kTravelTimerId);
    m_way.clear();
    m_wayStep = 0;
    m_marks.travelAt = {-1, -1};
    m_marks.travelTo = {-1, -1};
    m_marks.travelColor = -1;
    CompleteMove(m_host.GetWindowDC());
    EndTest(true);
    if (m_watching) {
        m_host.SetTimer(kWatchTimerId, kWatchPauseMs);  // the pause after the move
    }
}

void CPebrixView::ShowBoard() {
    g_puzzle->DrawBoard(m_host.GetWindowDC());
}

void CPebrixView::GameOver() {
    const int score = g_puzzle->GetScore();
    const std::uint32_t number = g_puzzle->GetGameNumber();
    const int best = ReadBestScore();
    const int animation = g_puzzle->GetAnimation();
    std::string entered;  // the name typed for a new best
    // A game the computer finished is not the player's result.
    const bool watched = m_watching;
    EndWatching();
    // The end is told before the dialog takes the focus.
    m_teller.TellGameOver(score);
    Tell();
    // Clicks and keys that reach the view while the dialog is open do nothing.
    ++m_modal;
    if (score > best && !watched) {
        PlayWave("WIN");
        CNameDlg dialog(score, number);
        if (dialog.DoModal(m_host) == IDOK) {
            entered = dialog.GetDlgItemText(IDC_NAME);
        }
    } else {
        CGameOver dialog(score, number);
        dialog.DoModal(m_host);
    }
    // Beside the single best result: the table of results, and no game to continue.
    if (g_puzzle != nullptr) {
        if (watched) {
            m_records.RecordLeft(*g_puzzle, m_hintsUsed);  // kept, but not as the player's result
        } else {
            m_records.AddResult(*g_puzzle, m_hintsUsed, entered);
        }
    }
    m_records.ForgetGame();
    if (number != 0 && !watched) {
        m_host.OfferShare(ShareLine(number, score));
    }
    --m_modal;
    // The same game object starts again and keeps its display choices; NewGame
    // switches the animation on, so the finished game's setting is put back.
    if (g_puzzle == nullptr) {
        return;
    }
    // After a numbered game the next one is an ordinary game again.
    g_puzzle->SetGameNumber(0);
    g_puzzle->NewGame();
    m_records.GameBegan();
    m_hintsUsed = 0;
    g_puzzle->SetAnimation(animation);
    m_teller.TellNewGame();
    m_host.Invalidate();
    if (number != 0) {
        ShowCaption();
    }
}

void CPebrixView::OnTimer(int id) {
    if (id == kReplayTimerId) {
        if (m_replayRunning && m_replayAt + 1 < m_replay.size()) {
            ShowReplayStep(m_replayAt + 1, true);
        }
        if (m_replayAt + 1 >= m_replay.size()) {
            StopReplayRunning();
        }
        Tell();
        return;
    }
    if (id == kTravelTimerId || id == kWatchTimerId) {
        if (id == kTravelTimerId) {
            StepTravel();
        } else {
            StepWatch();
        }
        if (g_puzzle != nullptr) {
            Tell();
        }
        return;
    }
    if (g_puzzle != nullptr) {
        g_puzzle->DrawPulse(m_host.GetWindowDC());
    }
    m_records.RetryWaiting();
}

void CPebrixView::OnClose() {
    if (g_puzzle != nullptr) {
        if (m_records.IsResumeOn()) {
            m_records.KeepGame(*g_puzzle);
        } else {
            m_records.RecordLeft(*g_puzzle, m_hintsUsed);
        }
    }
    m_records.TellUnstored();
}

void CPebrixView::PlayWave(const char* name) {
    if (m_soundOff != 0) {
        return;
    }
    ResourceBytes wave = FindResource(name, "WAVE");
    if (wave.empty()) {
        return;
    }
    m_host.PlayWave(wave);
}
