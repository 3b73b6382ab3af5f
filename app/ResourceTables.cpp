/*
 * Holds the menus, accelerators, strings and dialog templates as constant arrays and hands out
 * read-only views of them. Smaller tables stand before the ones that point to them: submenus
 * before the main menu, control lists before the dialog table. Callers reach the tables through
 * the functions at the end, either as a whole or by searching for an id. The data has static
 * storage and never changes, so what the functions return stays valid for the whole run and they
 * can be called in any order.
 */
#include "app/ResourceTables.h"

#include "app/BuildTexts.h"
#include "app/Translate.h"

namespace {

// The text after the tab is only a label. The key works through kAccelerators, so changing
// "Ctrl+N" here means changing the entry for ID_FILE_NEW there too.
constexpr CMenuItem kFileMenu[] = {
    {PX_TRANSLATE_NOOP("Menu", "&New\tCtrl+N"), ID_FILE_NEW, {}},
    {PX_TRANSLATE_NOOP("Menu", "Play Game Number..."), ID_FILE_GAMENUMBER, {}},
    {PX_TRANSLATE_NOOP("Menu", "Today's Game"), ID_FILE_TODAY, {}},
    {PX_TRANSLATE_NOOP("Menu", "Best Results..."), ID_FILE_RESULTS, {}},
    {PX_TRANSLATE_NOOP("Menu", "Statistics..."), ID_FILE_STATISTICS, {}},
    {PX_TRANSLATE_NOOP("Menu", "E&xit"), ID_APP_EXIT, {}},
};

// The ids are not one range: five run from 32774 to 32778, but Fresh flowers is 32782 and Colorful
// 32791, with background and skin ids between them. A tile set's position cannot be had by
// subtracting the first id.
constexpr CMenuItem kTilesMenu[] = {
    {PX_TRANSLATE_NOOP("Menu", "Colors"), ID_TILES_COLORS, {}},
    {PX_TRANSLATE_NOOP("Menu", "Primeval art"), ID_TILES_PRIMEVAL, {}},
    {PX_TRANSLATE_NOOP("Menu", "Stones"), ID_TILES_STONES, {}},
    {PX_TRANSLATE_NOOP("Menu", "Flowers"), ID_TILES_FLOWERS, {}},
    {PX_TRANSLATE_NOOP("Menu", "Snow"), ID_TILES_SNOW, {}},
    {PX_TRANSLATE_NOOP("Menu", "Fresh flowers"), ID_TILES_FRESHFLOWERS, {}},
    {PX_TRANSLATE_NOOP("Menu", "Colorful"), ID_TILES_COLORFUL, {}},
};

// "Snow" is also a text of kTilesMenu in the same translation context, so both entries share one
// translation; only the ids tell them apart.
constexpr CMenuItem kBackMenu[] = {
    {PX_TRANSLATE_NOOP("Menu", "Standart"), ID_BACK_STANDART, {}},
    {PX_TRANSLATE_NOOP("Menu", "Snow"), ID_BACK_SNOW, {}},
    {PX_TRANSLATE_NOOP("Menu", "Grass"), ID_BACK_GRASS, {}},
    {PX_TRANSLATE_NOOP("Menu", "Blue"), ID_BACK_BLUE, {}},
};

// The ids run from 32784 to 32789 except 32787, which is ID_BACK_BLUE. A range test over the skins
// would catch that background command as well.
constexpr CMenuItem kSkinMenu[] = {
    {PX_TRANSLATE_NOOP("Menu", "Orange"), ID_SKIN_ORANGE, {}},
    {PX_TRANSLATE_NOOP("Menu", "Light Blue"), ID_SKIN_LIGHTBLUE, {}},
    {PX_TRANSLATE_NOOP("Menu", "Dark Blue"), ID_SKIN_DARKBLUE, {}},
    {PX_TRANSLATE_NOOP("Menu", "Green"), ID_SKIN_GREEN, {}},
    {PX_TRANSLATE_NOOP("Menu", "Pink"), ID_SKIN_PINK, {}},
};

// The entries set the radio flag, so they must stay next to each other to read as one group. Which
// one is chosen is not kept here.
constexpr CMenuItem kSizeMenu[] = {
    {PX_TRANSLATE_NOOP("Menu", "Automatic"), ID_OPTIONS_SIZE_AUTO, {}, true},
    {PX_TRANSLATE_NOOP("Menu", "100%"), ID_OPTIONS_SIZE_100, {}, true},
    {PX_TRANSLATE_NOOP("Menu", "200%"), ID_OPTIONS_SIZE_200, {}, true},
    {PX_TRANSLATE_NOOP("Menu", "300%"), ID_OPTIONS_SIZE_300, {}, true},
};

// An entry with id 0 opens the table in its third field. The span takes its length from the array,
// so a row added to a submenu shows up without a change here.
constexpr CMenuItem kOptionsMenu[] = {
    {PX_TRANSLATE_NOOP("Menu", "Animation"), ID_OPTIONS_ANIMATION, {}},
    {PX_TRANSLATE_NOOP("Menu", "Show Next"), ID_OPTIONS_SHOWNEXT, {}},
    {PX_TRANSLATE_NOOP("Menu", "Select Tiles"), 0, kTilesMenu},
    {PX_TRANSLATE_NOOP("Menu", "Back Picture"), 0, kBackMenu},
    {PX_TRANSLATE_NOOP("Menu", "Sound"), ID_OPTIONS_SOUND, {}},
    {PX_TRANSLATE_NOOP("Menu", "Select Color"), 0, kSkinMenu},
    {PX_TRANSLATE_NOOP("Menu", "Continue Last Game"), ID_OPTIONS_RESUME, {}},
    {PX_TRANSLATE_NOOP("Menu", "Animate Moves"), ID_OPTIONS_MOVEANIM, {}},
    {PX_TRANSLATE_NOOP("Menu", "Show Reachable Cells"), ID_OPTIONS_SHOWREACH, {}},
    {PX_TRANSLATE_NOOP("Menu", "Size"), 0, kSizeMenu},
};

constexpr CMenuItem kHelpMenu[] = {
    {PX_TRANSLATE_NOOP("Menu", "&About Pebrix..."), ID_APP_ABOUT, {}},
    {PX_TRANSLATE_NOOP("Menu", "Home page"), ID_HELP_HOMEPAGE, {}},
    {PX_TRANSLATE_NOOP("Menu", "Help\tF1"), ID_HELP, {}},
    {PX_TRANSLATE_NOOP("Menu", "Hint\tH"), ID_HELP_HINT, {}},
    {PX_TRANSLATE_NOOP("Menu", "&Watch the Computer Play"), ID_HELP_WATCH, {}},
};

// The root of the menu tree: a front end starts here and follows the children of each entry. The
// array order is the order of the popups.
constexpr CMenuItem kMainMenu[] = {
    {PX_TRANSLATE_NOOP("Menu", "&File"), 0, kFileMenu},
    {PX_TRANSLATE_NOOP("Menu", "Options"), 0, kOptionsMenu},
    {PX_TRANSLATE_NOOP("Menu", "&Help"), 0, kHelpMenu},
};

// The first field tells whether Ctrl must be held, so H and F1 work alone. Ctrl+C has no menu
// entry at all, and Ctrl+Q is not named in the text of Exit; this table is the only place here
// that shows them.
constexpr CAccelerator kAccelerators[] = {
    {true, CKey::N, ID_FILE_NEW}, {true, CKey::C, ID_EDIT_COPY},  {false, CKey::F1, ID_HELP},
    {true, CKey::Q, ID_APP_EXIT}, {false, CKey::H, ID_HELP_HINT},
};

struct CStringEntry {
    int id;
    std::string_view text;
};

// The first text is split by line breaks into seven fields, of which the second, fourth and fifth
// are empty. Removing a break would shift each field after it.
constexpr CStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Pebrix\n\nPebrix\n\n\nPebrix.Document\nPebrix Document"},
    {IDS_APP_TITLE, "Pebrix"},
    {IDS_IDLE_MESSAGE, "Ready"},
};

// Every control is a visible child window.
constexpr unsigned kChild = WS_CHILD | WS_VISIBLE;
// Shared by all the dialogs below. DS_SETFONT declares that a template names its own font, so it
// belongs with the font and point size given in each row of kDialogs.
constexpr unsigned kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// Dialog units are fractions of the average character size of the dialog's font, so another font
// or point size rescales the positions and sizes in the templates.
constexpr std::string_view kDialogFont = "MS Sans Serif";
constexpr int kDialogPointSize = 8;

// Labels that no code needs to address share IDC_STATIC. The text "128" names the icon's resource.
// SS_NOPREFIX shows an '&' as it is instead of underlining the next letter. OK is the first tab
// stop, before the home page button.
constexpr CControlTemplate kAboutControls[] = {
    {IDC_STATIC, CControlKind::Icon, "128", 11, 17, 20, 20, kChild | SS_ICON},
    {IDC_STATIC, CControlKind::Static, PX_TRANSLATE_NOOP("Dialog", "Pebrix Version 1.67"), 38, 10,
     192, 8, kChild | SS_CENTER | SS_NOPREFIX | WS_GROUP},
    {IDC_STATIC, CControlKind::Static, build_texts::kCopyright, 38, 27, 192, 8,
     kChild | SS_CENTER | WS_GROUP},
    {IDOK, CControlKind::DefPushButton, PX_TRANSLATE_NOOP("Dialog", "OK"), 7, 66, 60, 21,
     kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {IDC_VISIT_HOMEPAGE, CControlKind::PushButton, PX_TRANSLATE_NOOP("Dialog", "Visit home page"),
     169, 67, 67, 20, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDC_STATIC, CControlKind::Static, build_texts::kWebAddress, 38, 44, 192, 8,
     kChild | SS_CENTER | WS_GROUP},
};

// The points line has an id of its own so that code can set it; its "Static" is not marked for
// translation.
constexpr CControlTemplate kGameOverControls[] = {
    {IDOK, CControlKind::DefPushButton, PX_TRANSLATE_NOOP("Dialog", "OK"), 76, 38, 68, 18,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDC_POINTS, CControlKind::Static, "Static", 7, 14, 203, 12, kChild | SS_CENTER | WS_GROUP},
};

// The tab order follows the template, not the screen: OK comes before the name field although it
// stands lower (y 66 against 41). ES_AUTOHSCROLL lets a name grow longer than the field is wide.
constexpr CControlTemplate kBestResultControls[] = {
    {IDOK, CControlKind::DefPushButton, PX_TRANSLATE_NOOP("Dialog", "OK"), 93, 66, 57, 22,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDC_BEST_POINTS, CControlKind::Static, "Static", 7, 7, 217, 10, kChild | SS_CENTER | WS_GROUP},
    {IDC_STATIC, CControlKind::Static,
     PX_TRANSLATE_NOOP("Dialog", "It is new BEST result, enter your name, please."), 7, 21, 217, 9,
     kChild | SS_CENTER | WS_GROUP},
    {IDC_NAME, CControlKind::Edit, "", 64, 41, 113, 16,
     kChild | ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
};

// The table of the best results, whose games can be replayed; Close and Clear… first, so
// that Close has the focus.
constexpr CControlTemplate kResultsControls[] = {
    {IDOK, CControlKind::DefPushButton, PX_TRANSLATE_NOOP("Dialog", "Close"), 201, 170, 60, 18,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDC_CLEAR_RESULTS, CControlKind::PushButton, PX_TRANSLATE_NOOP("Dialog", "Clear\u2026"), 7,
     170, 60, 18, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDC_RESULTS_LIST, CControlKind::List,
     PX_TRANSLATE_NOOP("Dialog", "Rank\tName\tPoints\tDate\tGame"), 7, 7, 254, 144,
     kChild | WS_BORDER | WS_TABSTOP},
    // After the table in the tab order: a row is chosen, then replayed.
    {IDC_RESULTS_REPLAY, CControlKind::PushButton, PX_TRANSLATE_NOOP("Dialog", "Replay"), 74, 170,
     60, 18, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    // Empty unless the table cannot be read or results wait to be stored.
    {IDC_RESULTS_STATUS, CControlKind::Static, "", 7, 155, 254, 10, kChild | WS_GROUP},
};

// The statistics of every game played: the charts (their description is every figure as
// text, for a screen reader), the main figures, the recent games, which can be replayed.
constexpr CControlTemplate kStatisticsControls[] = {
    {IDC_STATS_CHART, CControlKind::Chart, PX_TRANSLATE_NOOP("Dialog", "Scores"), 7, 7, 200, 150,
     kChild | WS_TABSTOP},
    {IDC_STATS_TEXT, CControlKind::Static, "", 214, 7, 150, 150, kChild | SS_NOPREFIX | WS_GROUP},
    {IDC_STATS_RECENT, CControlKind::List, PX_TRANSLATE_NOOP("Dialog", "Date\tPoints\tMoves\tGame"),
     7, 162, 357, 90, kChild | WS_BORDER | WS_TABSTOP},
    {IDC_STATS_REPLAY, CControlKind::PushButton, PX_TRANSLATE_NOOP("Dialog", "Replay"), 7, 258, 60,
     18, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDC_CLEAR_HISTORY, CControlKind::PushButton,
     PX_TRANSLATE_NOOP("Dialog", "Clear History\u2026"), 74, 258, 80, 18,
     kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDOK, CControlKind::DefPushButton, PX_TRANSLATE_NOOP("Dialog", "Close"), 304, 258, 60, 18,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
};

// Asks before the history is emptied; Cancel is the default.
constexpr CControlTemplate kClearHistoryControls[] = {
    {IDCANCEL, CControlKind::DefPushButton, PX_TRANSLATE_NOOP("Dialog", "Cancel"), 106, 40, 56, 18,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDOK, CControlKind::PushButton, PX_TRANSLATE_NOOP("Dialog", "Clear"), 38, 40, 56, 18,
     kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDC_STATIC, CControlKind::Static,
     PX_TRANSLATE_NOOP("Dialog", "Remove every game from the history? This cannot be undone."), 7,
     12, 186, 20, kChild | SS_CENTER | WS_GROUP},
};

// Asks before the table is emptied; Cancel is the default.
constexpr CControlTemplate kClearResultsControls[] = {
    {IDCANCEL, CControlKind::DefPushButton, PX_TRANSLATE_NOOP("Dialog", "Cancel"), 106, 40, 56, 18,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDOK, CControlKind::PushButton, PX_TRANSLATE_NOOP("Dialog", "Clear"), 38, 40, 56, 18,
     kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDC_STATIC, CControlKind::Static,
     PX_TRANSLATE_NOOP("Dialog", "Remove every result from the table of best results?"), 7, 12, 186,
     20, kChild | SS_CENTER | WS_GROUP},
};

// Asks for a game number; the line below the field says what is wrong with a bad one.
constexpr CControlTemplate kGameNumberControls[] = {
    {IDC_STATIC, CControlKind::Static, PX_TRANSLATE_NOOP("Dialog", "Game number (1 to 999999999):"),
     7, 9, 186, 9, kChild | SS_CENTER | WS_GROUP},
    {IDC_GAME_NUMBER, CControlKind::Edit, "", 50, 22, 100, 14,
     kChild | ES_CENTER | ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP},
    {IDC_GAME_NUMBER_ERROR, CControlKind::Static, "", 7, 40, 186, 18,
     kChild | SS_CENTER | SS_NOPREFIX | WS_GROUP},
    {IDOK, CControlKind::DefPushButton, PX_TRANSLATE_NOOP("Dialog", "OK"), 38, 62, 56, 18,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDCANCEL, CControlKind::PushButton, PX_TRANSLATE_NOOP("Dialog", "Cancel"), 106, 62, 56, 18,
     kChild | BS_PUSHBUTTON | WS_TABSTOP},
};

// Joins each control list with its id, caption and size. The size does not follow from the
// controls: in the statistics the lowest buttons end at 258 + 18 = 276, and the height of 283
// leaves a margin of 7. Moving or enlarging a control may need a new size here. Ids must be
// unique, as a search stops at the first match.
constexpr CDialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, PX_TRANSLATE_NOOP("Dialog", "About Pebrix"), 243, 94, kDialogStyle, kDialogFont,
     kDialogPointSize, kAboutControls},
    {IDD_GAMEOVER, PX_TRANSLATE_NOOP("Dialog", "Game Over."), 217, 63, kDialogStyle, kDialogFont,
     kDialogPointSize, kGameOverControls},
    {IDD_BESTRESULT, PX_TRANSLATE_NOOP("Dialog", "Best results."), 231, 103, kDialogStyle,
     kDialogFont, kDialogPointSize, kBestResultControls},
    {IDD_RESULTS, PX_TRANSLATE_NOOP("Dialog", "Best Results"), 268, 196, kDialogStyle, kDialogFont,
     kDialogPointSize, kResultsControls},
    {IDD_CLEAR_RESULTS, PX_TRANSLATE_NOOP("Dialog", "Clear Best Results"), 200, 66, kDialogStyle,
     kDialogFont, kDialogPointSize, kClearResultsControls},
    {IDD_GAME_NUMBER, PX_TRANSLATE_NOOP("Dialog", "Play Game Number"), 200, 87, kDialogStyle,
     kDialogFont, kDialogPointSize, kGameNumberControls},
    {IDD_STATISTICS, PX_TRANSLATE_NOOP("Dialog", "Statistics"), 371, 283, kDialogStyle, kDialogFont,
     kDialogPointSize, kStatisticsControls},
    {IDD_CLEAR_HISTORY, PX_TRANSLATE_NOOP("Dialog", "Clear History"), 200, 66, kDialogStyle,
     kDialogFont, kDialogPointSize, kClearHistoryControls},
};

}  // namespace

std::span<const CMenuItem> MainMenu() {
    return kMainMenu;
}

std::span<const CAccelerator> Accelerators() {
    return kAccelerators;
}

// Searches the few rows in order and returns the text untranslated. For example, 57344 gives
// "Pebrix".
std::string_view LoadString(int id) {
    for (const CStringEntry& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return {};
}

// The caller gets a pointer into kDialogs and must not free it. Each id in that table is found,
// 137 and 138 included; an id such as 101 gives null.
const CDialogTemplate* FindDialogTemplate(int id) {
    for (const CDialogTemplate& dialog : kDialogs) {
        if (dialog.id == id) {
            // The loop variable is a reference, so this is the address of the table's own row.
            // With a copy the pointer would dangle after the return.
            return &dialog;
        }
    }
    return nullptr;
}

std::span<const CDialogTemplate> DialogTemplates() {
    return kDialogs;
}
