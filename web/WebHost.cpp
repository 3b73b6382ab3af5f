#include "web/WebHost.h"

#include <emscripten.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/Dialog.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app/Translate.h"
#include "model/Board.h"
#include "model/Puzzle.h"
#include "web/CoachPacking.h"
#include "web/WebJson.h"

// The page's side of the host (web/page/pebrix.js, reached as Module.page).
// clang-format off
EM_JS(void, page_present, (const std::uint8_t* rgba, int width, int height, int x, int y, int w, int h), {
    Module.page.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, x, y, w, h);
});
EM_JS(int, page_coarse_pointer, (), {
    return matchMedia('(pointer: coarse)').matches && !matchMedia('(any-pointer: fine)').matches ? 1 : 0;
});
EM_JS(int, page_portrait, (), {
    return Module.page.portrait() ? 1 : 0;
});
EM_JS(double, page_set_layout, (int width, int height, int automatic), {
    return Module.page.setLayout(width, height, automatic !== 0);
});
EM_JS(void, page_request_paint, (), { Module.page.requestPaint(); });
EM_JS(void, page_set_caption, (const char* text), { Module.page.setCaption(UTF8ToString(text)); });
EM_JS(void, page_set_timer, (int id, int periodMs), { Module.page.setTimer(id, periodMs); });
EM_JS(void, page_kill_timer, (int id), { Module.page.killTimer(id); });
EM_JS(void, page_play_wave, (const std::uint8_t* bytes, int size), {
    Module.page.playWave(bytes, HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, page_open_url, (const char* url), { Module.page.openUrl(UTF8ToString(url)); });
EM_JS(int, page_show_help, (const std::uint8_t* bytes, int size), {
    return Module.page.showHelp(HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
});
EM_JS(void, page_exit, (), { Module.page.exit(); });
EM_JS(void, page_alert, (const char* text), { Module.page.alert(UTF8ToString(text)); });
EM_JS(void, page_offer_share, (const char* line), { Module.page.offerShare(UTF8ToString(line)); });
EM_JS(void, page_cell_changed, (int x, int y, const char* name, int selected), {
    Module.page.cellChanged(x, y, UTF8ToString(name), selected !== 0);
});
EM_JS(void, page_cursor_moved, (int x, int y, int shown), {
    Module.page.cursorMoved(x, y, shown !== 0);
});
EM_JS(void, page_panel_changed, (int points, int best), { Module.page.panelChanged(points, best); });
EM_JS(void, page_announce, (const char* text), { Module.page.announce(UTF8ToString(text)); });
// The coach's worker (web/page/coach.js): 1 when the question went there.
EM_JS(int, page_ask_coach, (const std::int32_t* position, int size, int nodes, int milliseconds), {
    const packed = Array.from(HEAP32.subarray(position >> 2, (position >> 2) + size));
    return Module.page.askCoach(packed, nodes, milliseconds) ? 1 : 0;
});
EM_JS(int, page_confirm, (const char* question), {
    return Module.page.confirm(UTF8ToString(question)) ? 1 : 0;
});
#ifndef PEBRIX_WEB_NO_WAIT
// The one call that waits: the page shows a modal dialog and the program goes on when
// the player has closed it. Buttons call back into the program while it waits.
EM_ASYNC_JS(int, page_modal, (const char* description), {
    return await Module.page.modal(JSON.parse(UTF8ToString(description)));
});
#else
// A build without Asyncify, only to measure what Asyncify costs: the dialog shows, but
// the program does not wait for it.
EM_JS(int, page_modal, (const char* description), {
    Module.page.modal(JSON.parse(UTF8ToString(description)));
    return 2;
});
#endif
// clang-format on

namespace {

constexpr Color kBackground = Rgb(255, 255, 255);

}  // namespace

// The surface is made once the page has said how it lays the frame out (Refit): at a
// phone's scale it is megabytes, which the start should write once, not twice.
CWebHost::CWebHost(double ratio)
    : m_ratio(ratio),
      m_geometry(frame_geometry::ScaleForZoom(m_zoom, m_ratio)),
      m_window(0, 0, m_geometry.Scale()) {
    m_window.SetListener([this](const CRect& rect) { Changed(rect); });
    Refit();
}

void CWebHost::Refit() {
    // Automatic shows the window as large as the page has room for: the page lays the
    // canvas out and says how many CSS pixels one frame pixel takes there, and the frame
    // is drawn at the scale that this times the ratio asks for (then scaled smoothly).
    // A page taller than wide shows the board over the panel's parts.
    const bool automatic = m_zoom == 0;
    const int z = frame_geometry::EffectiveZoom(m_zoom);
    const FrameLayout layout =
        page_portrait() != 0 ? FrameLayout::Portrait : FrameLayout::Landscape;
    const CFrameGeometry unit(1, layout);
    const double shown = page_set_layout(unit.UnscaledFrameWidth() * z,
                                         unit.UnscaledClientHeight() * z, automatic ? 1 : 0);
    const double ratio = automatic && std::isfinite(shown) && shown > 0 ? m_ratio * shown : m_ratio;
    const CFrameGeometry g(frame_geometry::ScaleForZoom(m_zoom, ratio), layout);
    if (!m_window.Surface().IsEmpty() && g.Scale() == m_geometry.Scale() &&
        g.Layout() == m_geometry.Layout()) {
        return;
    }
    m_geometry = g;
    m_window.Resize(g.FrameWidth(), g.ClientHeight(), g.Scale(), g.Layout());
    m_dirty.clear();
    Invalidate();
}

void CWebHost::SetRatio(double ratio) {
    m_ratio = ratio;
    Refit();
}

namespace {

// Beyond this many parts the changes are handed over as the one rectangle around them.
constexpr std::size_t kMaxDirtyParts = 32;

bool Contains(const CRect& outer, const CRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

void CWebHost::Changed(const CRect& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    if (std::any_of(m_dirty.begin(), m_dirty.end(),
                    [&](const CRect& part) { return Contains(part, rect); })) {
        return;
    }
    std::erase_if(m_dirty, [&](const CRect& part) { return Contains(rect, part); });
    m_dirty.push_back(rect);
    if (m_dirty.size() > kMaxDirtyParts) {
        CRect around = m_dirty.front();
        for (const CRect& part : m_dirty) {
            around.left = std::min(around.left, part.left);
            around.top = std::min(around.top, part.top);
            around.right = std::max(around.right, part.right);
            around.bottom = std::max(around.bottom, part.bottom);
        }
        m_dirty.assign(1, around);
    }
}

void CWebHost::Present() {
    const std::vector<CRect> parts = std::exchange(m_dirty, {});
    const CBitmap& surface = m_window.Surface();
    if (surface.IsEmpty()) {
        return;
    }
    // The surface's pixels are the canvas's R, G, B, A bytes as they stand: the page
    // copies each changed part from them.
    static_assert(kPixelsRgba && std::endian::native == std::endian::little);
    const auto* rgba = reinterpret_cast<const std::uint8_t*>(surface.Pixels());
    for (const CRect& area : parts) {
        page_present(rgba, surface.Width(), surface.Height(), area.left, area.top,
                     area.right - area.left, area.bottom - area.top);
    }
}

void CWebHost::Invalidate() {
    m_invalidated = true;
    page_request_paint();
}

bool CWebHost::TakeInvalidation() {
    const bool was = m_invalidated;
    m_invalidated = false;
    return was;
}

void CWebHost::EraseBackground() {
    m_window.FillRect(CRect{0, 0, m_geometry.FrameWidth(), m_geometry.ClientHeight()},
                      CBrush(kBackground));
}

void CWebHost::SetCaption(const std::string& text) {
    page_set_caption(text.c_str());
}

void CWebHost::SetTimer(int id, int periodMs) {
    page_set_timer(id, periodMs);
}

void CWebHost::KillTimer(int id) {
    page_kill_timer(id);
}

void CWebHost::FitMainWindow() {
    // The page lays the canvas out at the frame's size from the start.
}

void CWebHost::SetZoom(int zoom) {
    m_zoom = zoom;
    Refit();
    Invalidate();
}

int CWebHost::DoModal(CDialog& dialog) {
    dialog.OnInitDialog();
    if (m_modalOpen) {
        // A dialog asked for by a dialog (a question before a step, say): the program is
        // already waiting for the first and cannot wait twice, so this one is the
        // browser's own modal question, which blocks: its texts, OK or Cancel.
        std::string question;
        for (const CControlTemplate& control : dialog.GetTemplate().controls) {
            if (control.kind == CControlKind::Static) {
                const std::string current = control.id == IDC_STATIC
                                                ? std::string(control.text)
                                                : dialog.GetDlgItemText(control.id);
                question +=
                    (question.empty() ? "" : "\n") +
                    (current == control.text ? Translate(tr_context::kDialog, current) : current);
            }
        }
        if (page_confirm(question.c_str()) != 0) {
            dialog.OnOK();
        }
        if (!dialog.IsEnded()) {
            dialog.OnCancel();
        }
        return dialog.GetResult();
    }
    m_dialog = &dialog;
    m_modalOpen = true;
    Present();
    page_modal(DialogJson(dialog).c_str());
    m_modalOpen = false;
    m_dialog = nullptr;
    if (!dialog.IsEnded()) {
        dialog.OnCancel();
    }
    return dialog.GetResult();
}

bool CWebHost::CoarsePointer() const {
    return page_coarse_pointer() != 0;
}

bool CWebHost::Ask(const std::string& question) {
    // The browser's own modal question: it blocks, so the program waits for the answer.
    return page_confirm(question.c_str()) != 0;
}

void CWebHost::PlayWave(ResourceBytes wave) {
    page_play_wave(wave.data(), static_cast<int>(wave.size()));
}

void CWebHost::OpenUrl(const std::string& url) {
    page_open_url(url.c_str());
}

bool CWebHost::ShowHelp(ResourceBytes page) {
    return !page.empty() && page_show_help(page.data(), static_cast<int>(page.size())) != 0;
}

void CWebHost::MessageBox(const std::string& text) {
    // A dialog of its own: the text and an OK button.
    if (m_modalOpen) {
        page_alert(Translate(tr_context::kMessage, text).c_str());
        return;
    }
    std::string title(LoadString(IDS_APP_TITLE));
    if (title.empty()) {
        title = "Pebrix";
    }
    Present();
    const std::string description = MessageBoxJson(title, Translate(tr_context::kMessage, text));
    m_modalOpen = true;
    page_modal(description.c_str());
    m_modalOpen = false;
}

void CWebHost::OfferShare(const std::string& line) {
    page_offer_share(line.c_str());
}

void CWebHost::Exit() {
    page_exit();
}

void CWebHost::AccessibleCellChanged(int x, int y) {
    if (m_view != nullptr) {
        const bool selected =
            g_puzzle != nullptr && g_puzzle->GetSelX() == x && g_puzzle->GetSelY() == y;
        page_cell_changed(x, y, m_view->AccessibleCellName(x, y).c_str(), selected ? 1 : 0);
    }
}

// A hidden cursor leaves the focus where the next key shows it.
void CWebHost::AccessibleCursorMoved(int x, int y) {
    if (m_view != nullptr) {
        const CCell focus = m_view->GetFocusCell();
        page_cursor_moved(focus.x, focus.y, OnBoard(x, y) ? 1 : 0);
    }
}

void CWebHost::AccessiblePanelChanged() {
    if (m_view != nullptr) {
        page_panel_changed(m_view->GetPoints(), m_view->GetBest());
    }
}

void CWebHost::Announce(const std::string& text) {
    if (m_view != nullptr) {
        page_announce(text.c_str());
    }
}

bool CWebHost::AskCoach(const CCoachPosition& position, const CCoachBudget& budget) {
    if (!m_coachWorker) {
        return false;
    }
    const CPackedPosition packed = PackPosition(position);
    return page_ask_coach(packed.data(), static_cast<int>(packed.size()),
                          static_cast<int>(budget.nodes), budget.milliseconds) != 0;
}
