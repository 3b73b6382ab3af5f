// The view's menu commands: the options, Home page and Help, with the update handlers
// that set the options' check marks.

#include <span>
#include <string>

#include "app/GameNumber.h"
#include "app/Help.h"
#include "app/HomePage.h"
#include "app/Host.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app/SettingKeys.h"
#include "model/Puzzle.h"
#include "render/Catalogue.h"
#include "store/SettingsStore.h"

namespace {

enum class Option {
    Animation,
    ShowNext,
    BallSet,
    Background,
    Sound,
    Scheme,
    Resume,
    MoveAnim,
    ShowReach,
    Size
};

struct OptionCommand {
    int id;
    Option option;
    int position;  // in its submenu: the stored digit of a ball set, background, scheme or zoom
};

constexpr OptionCommand kOptionCommands[] = {
    {ID_OPTIONS_ANIMATION, Option::Animation, 0},
    {ID_OPTIONS_SHOWNEXT, Option::ShowNext, 0},
    {ID_TILES_COLORS, Option::BallSet, 0},
    {ID_TILES_PRIMEVAL, Option::BallSet, 1},
    {ID_TILES_STONES, Option::BallSet, 2},
    {ID_TILES_FLOWERS, Option::BallSet, 3},
    {ID_TILES_SNOW, Option::BallSet, 4},
    {ID_TILES_FRESHFLOWERS, Option::BallSet, 5},
    {ID_TILES_COLORFUL, Option::BallSet, 6},
    {ID_BACK_STANDART, Option::Background, 0},
    {ID_BACK_SNOW, Option::Background, 1},
    {ID_BACK_GRASS, Option::Background, 2},
    {ID_BACK_BLUE, Option::Background, 3},
    {ID_OPTIONS_SOUND, Option::Sound, 0},
    {ID_SKIN_ORANGE, Option::Scheme, 0},
    {ID_SKIN_LIGHTBLUE, Option::Scheme, 1},
    {ID_SKIN_DARKBLUE, Option::Scheme, 2},
    {ID_SKIN_GREEN, Option::Scheme, 3},
    {ID_SKIN_PINK, Option::Scheme, 4},
    {ID_OPTIONS_RESUME, Option::Resume, 0},
    {ID_OPTIONS_MOVEANIM, Option::MoveAnim, 0},
    {ID_OPTIONS_SHOWREACH, Option::ShowReach, 0},
    {ID_OPTIONS_SIZE_AUTO, Option::Size, 0},
    {ID_OPTIONS_SIZE_100, Option::Size, 1},
    {ID_OPTIONS_SIZE_200, Option::Size, 2},
    {ID_OPTIONS_SIZE_300, Option::Size, 3},
};

const OptionCommand* FindOptionCommand(int id) {
    for (const OptionCommand& command : kOptionCommands) {
        if (command.id == id) {
            return &command;
        }
    }
    return nullptr;
}

// The picture at a menu position; the positions above are all inside their menus.
int PictureAt(std::span<const int> menu, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < menu.size() ? menu[position] : -1;
}

}  // namespace

bool CPebrixView::OnCommand(int id) {
    // A ball on its way arrives, and its turn ends, before any command.
    FinishTravel();
    switch (id) {
        case ID_FILE_NEW:
            OnFileNew();
            return true;
        case ID_HELP_HOMEPAGE:
            OpenHomePage(m_host);
            return true;
        case ID_HELP:
            ShowHelpPage(m_host);
            return true;
        case ID_FILE_RESULTS:
            m_records.ShowTable();
            return true;
        case ID_FILE_GAMENUMBER: {
            CGameNumberDlg dialog;
            if (dialog.DoModal(m_host) == IDOK) {
                StartGame(dialog.GetNumber());
            }
            return true;
        }
        case ID_FILE_TODAY:
            StartGame(TodaysGameNumber());
            return true;
        default:
            break;
    }
    const OptionCommand* command = FindOptionCommand(id);
    if (command == nullptr) {
        return false;
    }
    // Each option changes the game or the view first, then stores the choice, then
    // redraws.
    const std::string digit = std::to_string(command->position);
    switch (command->option) {
        case Option::Animation: {
            if (g_puzzle == nullptr) {
                break;
            }
            const int on = g_puzzle->GetAnimation() == 0 ? 1 : 0;
            g_puzzle->SetAnimation(on);
            WriteSetting(setting_key::kAnimation, std::to_string(on));
            break;  // the next pulse frame shows the change
        }
        case Option::ShowNext: {
            if (g_puzzle == nullptr) {
                break;
            }
            const int hide = g_puzzle->GetHideNext() == 0 ? 1 : 0;
            g_puzzle->SetHideNext(hide);
            g_puzzle->Draw(m_host.GetWindowDC(), m_skin);
            WriteSetting(setting_key::kHideNext, std::to_string(hide));
            break;
        }
        case Option::BallSet:
            if (g_puzzle == nullptr) {
                break;
            }
            g_puzzle->SetTileset(PictureAt(BallStripMenu(), command->position));
            WriteSetting(setting_key::kTileset, digit);
            m_host.Invalidate();
            break;
        case Option::Background:
            if (g_puzzle == nullptr) {
                break;
            }
            g_puzzle->SetBackground(PictureAt(BackgroundMenu(), command->position));
            WriteSetting(setting_key::kBackground, digit);
            m_host.Invalidate();
            break;
        case Option::Sound:
            // Any nonzero flag means muted, so the command unmutes from every muted
            // value; flipping only the lowest bit would leave a stored 2 muted for ever.
            m_soundOff = m_soundOff == 0 ? 1 : 0;
            WriteSetting(setting_key::kSoundOn, std::to_string(m_soundOff));
            break;
        case Option::Scheme:
            m_skin = command->position;
            WriteSetting(setting_key::kSkin, digit);
            m_host.Invalidate();
            break;
        case Option::Resume:
            m_records.SetResume(!m_records.IsResumeOn(), g_puzzle);
            break;
        case Option::MoveAnim:
            m_moveAnim = m_moveAnim == 1 ? 0 : 1;
            WriteSetting(setting_key::kMoveAnim, std::to_string(m_moveAnim));
            break;  // the next move shows it
        case Option::ShowReach:
            m_showReach = m_showReach == 1 ? 0 : 1;
            m_marks.showReach = m_showReach != 0;
            if (g_puzzle != nullptr) {
                g_puzzle->Draw(m_host.GetWindowDC(), m_skin);
            }
            WriteSetting(setting_key::kShowReach, std::to_string(m_showReach));
            break;
        case Option::Size:
            m_zoom = command->position;
            WriteSetting(setting_key::kZoom, digit);
            m_host.SetZoom(m_zoom);  // refits the window and invalidates it
            break;
    }
    return true;
}

bool CPebrixView::OnUpdateCommand(int id, CCmdUI& ui) const {
    const OptionCommand* command = FindOptionCommand(id);
    if (command == nullptr) {
        return false;
    }
    switch (command->option) {
        case Option::Animation:
            ui.SetCheck(g_puzzle != nullptr && g_puzzle->GetAnimation() != 0);
            break;
        case Option::ShowNext:
            ui.SetCheck(g_puzzle != nullptr && g_puzzle->GetHideNext() != 1);
            break;
        case Option::BallSet:
            // Without a game the mark stays as it is.
            if (g_puzzle != nullptr) {
                ui.SetCheck(g_puzzle->GetTileset() ==
                            PictureAt(BallStripMenu(), command->position));
            }
            break;
        case Option::Background:
            if (g_puzzle != nullptr) {
                ui.SetCheck(g_puzzle->GetBackground() ==
                            PictureAt(BackgroundMenu(), command->position));
            }
            break;
        case Option::Sound:
            ui.SetCheck(m_soundOff == 0);
            break;
        case Option::Scheme:
            ui.SetCheck(m_skin == command->position);
            break;
        case Option::Resume:
            ui.SetCheck(m_records.IsResumeOn());
            break;
        case Option::MoveAnim:
            ui.SetCheck(m_moveAnim == 1);
            break;
        case Option::ShowReach:
            ui.SetCheck(m_showReach == 1);
            break;
        case Option::Size:
            ui.SetCheck(m_zoom == command->position);
            break;
    }
    return true;
}
