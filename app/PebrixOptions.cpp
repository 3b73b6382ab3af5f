// The view's option commands, with the update handlers that set their check marks.

#include <optional>
#include <span>
#include <string>

#include "app/Host.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app/SettingKeys.h"
#include "model/Puzzle.h"
#include "render/Catalogue.h"
#include "store/SettingsStore.h"

// An option's menu item. A switch flips its option between off (0) and on (1), any
// value but 0 counting as on, or flips the value's lowest bit; a choice sets its option
// to its own value.
struct CPebrixView::COption {
    // Where the option's value lives: read and written as a number, and loaded from the
    // store at the start of what keeps it.
    struct Place {
        bool inGame;  // kept by the game, so loaded for every new game object
        // The value a stored setting (none: never stored) stands for; none leaves the
        // value as it is. Null where its keeper reads the store itself.
        std::optional<int> (*load)(std::optional<int> stored);
        // None while the game that keeps it does not exist: its commands then do nothing.
        std::optional<int> (*get)(const CPebrixView& view);
        void (*set)(CPebrixView& view, int value);
    };
    // When the item shows its check mark: the option's value is, or is not, `value`.
    // Without a game, a switch kept by the game shows none and a choice's mark stays.
    enum class Mark { Is, IsNot };
    using enum Mark;
    // What a change of it redraws at once; the others show at the next pulse frame or
    // move.
    enum class Redraw { None, Frame, Window, Zoom };
    using enum Redraw;
    static constexpr bool kSwitch = false;
    static constexpr bool kChoice = true;
    // How a switch flips: to 1 from 0 and to 0 from any other value, or by its lowest bit
    // alone (a stored 2 then gives 3).
    enum class Flip { OnOff, LowBit };

    int id;
    const char* key;  // where it is stored; null when its keeper stores it
    const Place* place;
    bool isChoice;
    int value;  // a choice: the value it sets; a switch: what its mark compares with
    Mark mark;
    Redraw redraw;
    Flip flip = Flip::OnOff;

    static const Place kAnimation, kHideNext, kBallSet, kBackground, kSoundOff, kSkin, kResume,
        kMoveAnim, kShowReach, kZoom;
    static const COption kRows[];
};

namespace {

// The picture at a menu position; the positions of the rows are all inside their menus.
int PictureAt(std::span<const int> menu, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < menu.size() ? menu[position] : -1;
}

using Stored = std::optional<int>;
using View = CPebrixView;
namespace key = setting_key;

}  // namespace

const CPebrixView::COption::Place CPebrixView::COption::kAnimation{
    true, [](Stored s) -> Stored { return s.value_or(1); },
    [](const View&) -> Stored {
        return g_puzzle != nullptr ? Stored(g_puzzle->GetAnimation()) : std::nullopt;
    },
    [](View&, int v) { g_puzzle->SetAnimation(v); }};
const CPebrixView::COption::Place CPebrixView::COption::kHideNext{
    true, [](Stored s) -> Stored { return s.value_or(0); },
    [](const View&) -> Stored {
        return g_puzzle != nullptr ? Stored(g_puzzle->GetHideNext()) : std::nullopt;
    },
    [](View&, int v) { g_puzzle->SetHideNext(v); }};
// The ball set and the background by their menu positions, the stored digits; a
// stored value outside the menu stands for the picture the catalogue gives it.
const CPebrixView::COption::Place CPebrixView::COption::kBallSet{
    true,
    [](Stored s) -> Stored {
        return s ? Stored(StoredForBallStrip(BallStripForStored(*s))) : std::nullopt;
    },
    [](const View&) -> Stored {
        return g_puzzle != nullptr ? Stored(StoredForBallStrip(g_puzzle->GetTileset()))
                                   : std::nullopt;
    },
    [](View&, int v) { g_puzzle->SetTileset(PictureAt(BallStripMenu(), v)); }};
const CPebrixView::COption::Place CPebrixView::COption::kBackground{
    true,
    [](Stored s) -> Stored {
        return s ? Stored(StoredForBackground(BackgroundForStored(*s))) : std::nullopt;
    },
    [](const View&) -> Stored {
        return g_puzzle != nullptr ? Stored(StoredForBackground(g_puzzle->GetBackground()))
                                   : std::nullopt;
    },
    [](View&, int v) { g_puzzle->SetBackground(PictureAt(BackgroundMenu(), v)); }};
const CPebrixView::COption::Place CPebrixView::COption::kSoundOff{
    false, [](Stored s) -> Stored { return s.value_or(0); },
    [](const View& view) -> Stored { return view.m_soundOff; },
    [](View& view, int v) { view.m_soundOff = v; }};
const CPebrixView::COption::Place CPebrixView::COption::kSkin{
    false, [](Stored s) -> Stored { return s.value_or(1); },
    [](const View& view) -> Stored { return view.m_skin; },
    [](View& view, int v) { view.m_skin = v; }};
const CPebrixView::COption::Place CPebrixView::COption::kResume{
    false, nullptr, [](const View& view) -> Stored { return view.m_records.IsResumeOn() ? 1 : 0; },
    [](View& view, int v) { view.m_records.SetResume(v != 0, g_puzzle); }};
// The view's own switches are on only when stored as 1.
const CPebrixView::COption::Place CPebrixView::COption::kMoveAnim{
    false, [](Stored s) -> Stored { return s == 1 ? 1 : 0; },
    [](const View& view) -> Stored { return view.m_moveAnim; },
    [](View& view, int v) { view.m_moveAnim = v; }};
const CPebrixView::COption::Place CPebrixView::COption::kShowReach{
    false, [](Stored s) -> Stored { return s == 1 ? 1 : 0; },
    [](const View& view) -> Stored { return view.m_marks.showReach ? 1 : 0; },
    [](View& view, int v) { view.m_marks.showReach = v != 0; }};
const CPebrixView::COption::Place CPebrixView::COption::kZoom{
    false, [](Stored s) -> Stored { return ZoomFromStored(s); },
    [](const View& view) -> Stored { return view.m_zoom; },
    [](View& view, int v) { view.m_zoom = v; }};

// Every option command, in menu order.
const CPebrixView::COption CPebrixView::COption::kRows[] = {
    {ID_OPTIONS_ANIMATION, key::kAnimation, &kAnimation, kSwitch, 0, IsNot, None},
    // The previews show unless hidden by a 1; the switch hides them.
    {ID_OPTIONS_SHOWNEXT, key::kHideNext, &kHideNext, kSwitch, 1, IsNot, Frame},
    {ID_TILES_COLORS, key::kTileset, &kBallSet, kChoice, 0, Is, Window},
    {ID_TILES_PRIMEVAL, key::kTileset, &kBallSet, kChoice, 1, Is, Window},
    {ID_TILES_STONES, key::kTileset, &kBallSet, kChoice, 2, Is, Window},
    {ID_TILES_FLOWERS, key::kTileset, &kBallSet, kChoice, 3, Is, Window},
    {ID_TILES_SNOW, key::kTileset, &kBallSet, kChoice, 4, Is, Window},
    {ID_TILES_FRESHFLOWERS, key::kTileset, &kBallSet, kChoice, 5, Is, Window},
    {ID_TILES_COLORFUL, key::kTileset, &kBallSet, kChoice, 6, Is, Window},
    {ID_BACK_STANDART, key::kBackground, &kBackground, kChoice, 0, Is, Window},
    {ID_BACK_SNOW, key::kBackground, &kBackground, kChoice, 1, Is, Window},
    {ID_BACK_GRASS, key::kBackground, &kBackground, kChoice, 2, Is, Window},
    {ID_BACK_BLUE, key::kBackground, &kBackground, kChoice, 3, Is, Window},
    // Sounds play unless muted by any value but 0; the switch flips the mute flag's
    // lowest bit.
    {ID_OPTIONS_SOUND, key::kSoundOn, &kSoundOff, kSwitch, 0, Is, None, COption::Flip::LowBit},
    {ID_SKIN_ORANGE, key::kSkin, &kSkin, kChoice, 0, Is, Window},
    {ID_SKIN_LIGHTBLUE, key::kSkin, &kSkin, kChoice, 1, Is, Window},
    {ID_SKIN_DARKBLUE, key::kSkin, &kSkin, kChoice, 2, Is, Window},
    {ID_SKIN_GREEN, key::kSkin, &kSkin, kChoice, 3, Is, Window},
    {ID_SKIN_PINK, key::kSkin, &kSkin, kChoice, 4, Is, Window},
    {ID_OPTIONS_RESUME, nullptr, &kResume, kSwitch, 1, Is, None},
    {ID_OPTIONS_MOVEANIM, key::kMoveAnim, &kMoveAnim, kSwitch, 1, Is, None},
    {ID_OPTIONS_SHOWREACH, key::kShowReach, &kShowReach, kSwitch, 1, Is, Frame},
    {ID_OPTIONS_SIZE_AUTO, key::kZoom, &kZoom, kChoice, 0, Is, Zoom},
    {ID_OPTIONS_SIZE_100, key::kZoom, &kZoom, kChoice, 1, Is, Zoom},
    {ID_OPTIONS_SIZE_200, key::kZoom, &kZoom, kChoice, 2, Is, Zoom},
    {ID_OPTIONS_SIZE_300, key::kZoom, &kZoom, kChoice, 3, Is, Zoom},
};

std::span<const CPebrixView::COption> CPebrixView::Options() {
    return COption::kRows;
}

const CPebrixView::COption* CPebrixView::FindOption(int id) {
    for (const COption& option : Options()) {
        if (option.id == id) {
            return &option;
        }
    }
    return nullptr;
}

void CPebrixView::LoadOptions(bool game) {
    const COption::Place* loaded = nullptr;  // the rows of a choice stand together
    for (const COption& option : Options()) {
        const COption::Place& place = *option.place;
        if (place.inGame != game || place.load == nullptr || &place == loaded) {
            continue;
        }
        loaded = &place;
        if (const std::optional<int> value = place.load(ReadSettingNumber(option.key))) {
            place.set(*this, *value);
        }
    }
}

bool CPebrixView::OnOptionCommand(int id) {
    const COption* option = FindOption(id);
    if (option == nullptr) {
        return false;
    }
    const std::optional<int> now = option->place->get(*this);
    if (!now) {
        return true;  // no game to change
    }
    // Each option changes the game or the view first, then stores the choice; a frame
    // drawn at once comes before the store, an invalidated window after it.
    int value = option->value;
    if (!option->isChoice) {
        value = option->flip == COption::Flip::LowBit ? (*now ^ 1) : (*now == 0 ? 1 : 0);
    }
    option->place->set(*this, value);
    if (option->redraw == COption::Redraw::Frame && g_puzzle != nullptr) {
        g_puzzle->Draw(m_host.GetWindowDC(), m_skin);
    }
    if (option->key != nullptr) {
        WriteSetting(option->key, std::to_string(value));
    }
    switch (option->redraw) {
        case COption::Redraw::None:
        case COption::Redraw::Frame:
            break;
        case COption::Redraw::Window:
            m_host.Invalidate();
            break;
        case COption::Redraw::Zoom:
            m_host.SetZoom(m_zoom);  // refits the window and invalidates it
            break;
    }
    // The coming balls, the reachable cells and the ball set are in the cells' names.
    Tell();
    return true;
}

bool CPebrixView::OnUpdateCommand(int id, CCmdUI& ui) const {
    const COption* option = FindOption(id);
    if (option == nullptr) {
        return false;
    }
    const std::optional<int> now = option->place->get(*this);
    if (now) {
        ui.SetCheck((*now == option->value) == (option->mark == COption::Mark::Is));
    } else if (!option->isChoice) {
        ui.SetCheck(false);
    }
    if (option->place == &COption::kZoom) {
        // A size whose window would not fit the screen cannot be chosen.
        ui.Enable(m_host.ZoomFits(option->value));
    }
    return true;
}
