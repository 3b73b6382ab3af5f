#include "app/PebrixView.h"

#include <string>

#include "app/Dialogs.h"
#include "app/HomePage.h"
#include "app/Host.h"
#include "app/SettingKeys.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/Catalogue.h"
#include "render/Surface.h"
#include "res/Resources.h"
#include "store/SettingsStore.h"

CPuzzle* g_puzzle = nullptr;

namespace {

// A game ends at the end of a click that leaves fewer empty cells than this.
constexpr int kMinEmptyCells = 3;

}  // namespace

CPebrixView::CPebrixView(CHost& host)
    : m_soundOff(ReadSettingNumber(setting_key::kSoundOn).value_or(0)),
      m_skin(ReadSettingNumber(setting_key::kSkin).value_or(1)),
      m_host(host),
      m_records(host) {
    g_puzzle = nullptr;
}

CPebrixView::~CPebrixView() {
    m_host.KillTimer(kTimerId);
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
        m_records.RestoreGame(*g_puzzle);
        m_host.SetTimer(kTimerId, kTimerPeriodMs);
    }
    g_puzzle->Draw(dc, m_skin);
}

void CPebrixView::OnFileNew() {
    if (g_puzzle != nullptr) {
        m_records.ForgetGame();
    }
    delete g_puzzle;
    g_puzzle = nullptr;
    g_puzzle = new CPuzzle();
    g_puzzle->NewGame();
    if (std::optional<int> tileset = ReadSettingNumber(setting_key::kTileset)) {
        g_puzzle->SetTileset(BallStripForStored(*tileset));
    }
    if (std::optional<int> background = ReadSettingNumber(setting_key::kBackground)) {
        g_puzzle->SetBackground(BackgroundForStored(*background));
    }
    const int animation = ReadSettingNumber(setting_key::kAnimation).value_or(1);
    const int hideNext = ReadSettingNumber(setting_key::kHideNext).value_or(0);
    g_puzzle->SetAnimation(animation);
    g_puzzle->SetHideNext(hideNext);
    m_host.Invalidate();
    m_host.SetCaption(MainCaption());
}

void CPebrixView::OnLButtonDown(unsigned flags, int x, int y) {
    (void)flags;
    if (g_puzzle == nullptr) {
        return;
    }
    CDC& dc = m_host.GetWindowDC();
    // The click zones are those of a frame at scale 1, each of its pixels standing for
    // an s x s block of the window's.
    using namespace frame_geometry;
    const CFrameGeometry g(dc.GetScale());
    x = g.Unscaled(x);
    y = g.Unscaled(y);
    bool changed = false;  // the game to keep changed
    if (x > kPanelLeft) {
        // Panel buttons play no sound.
        if (y < kNewGameBelow) {
            OnFileNew();
        } else if (y >= kUndoTop && y <= kUndoBottom) {
            if (g_puzzle->Undo() != 0) {
                m_host.Invalidate();
                changed = true;
            }
        } else if (y > kHomePageAfter) {
            OpenHomePage(m_host);
        }
    } else {
        // The frames of the turn reach the window at once, in this order: one per run
        // removed by the move, the whole frame after the new balls dropped, one per run
        // the dropped balls completed.
        const int moved = g_puzzle->ClickCell(x, y);
        changed = moved != 0;
        if (moved == 0) {
            PlayWave("DOWN");
        } else {
            if (g_puzzle->RemoveLines(dc) != 0) {
                PlayWave("REMOVE");
            }
            g_puzzle->PlaceNextBalls();
        }
        g_puzzle->Draw(dc, m_skin);
        if (moved != 0) {
            g_puzzle->RemoveLines(dc);
        }
    }
    if (g_puzzle->CountEmpty() < kMinEmptyCells) {
        GameOver();
    } else if (changed) {
        m_records.KeepGame(*g_puzzle);
    }
}

void CPebrixView::GameOver() {
    const int score = g_puzzle->GetScore();
    const int best = ReadBestScore();
    const int animation = g_puzzle->GetAnimation();
    const CRecords::Best before = CRecords::ReadBest();
    std::string entered;  // the name typed for a new best
    if (score > best) {
        PlayWave("WIN");
        CNameDlg dialog(score);
        if (dialog.DoModal(m_host) == IDOK) {
            entered = dialog.GetDlgItemText(IDC_NAME);
        }
    } else {
        CGameOver dialog(score);
        dialog.DoModal(m_host);
    }
    // Beside the single best result: the table of results, and no game to continue.
    m_records.AddResult(score, entered, before);
    m_records.ForgetGame();
    // The same game object starts again and keeps its display choices; NewGame
    // switches the animation on, so the finished game's setting is put back.
    if (g_puzzle == nullptr) {
        return;
    }
    g_puzzle->NewGame();
    g_puzzle->SetAnimation(animation);
    m_host.Invalidate();
}

void CPebrixView::OnTimer(int id) {
    (void)id;
    if (g_puzzle != nullptr) {
        g_puzzle->DrawPulse(m_host.GetWindowDC());
    }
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
