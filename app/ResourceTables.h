#pragma once

#include <span>
#include <string_view>

// The resource script: command ids, the menu, accelerators, strings and dialog
// templates, as data that every front end builds its menus and dialogs from.
// Texts a player sees are marked for translation (app/Translate.h): menu texts with
// the context tr_context::kMenu, dialog captions and control texts with tr_context::kDialog.
// A front end translates them where it shows them.

enum : int {
    IDR_MAINFRAME = 128,

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_EDIT_COPY = 57634,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP = 57670,

    ID_OPTIONS_ANIMATION = 32771,
    ID_HELP_HOMEPAGE = 32772,
    ID_OPTIONS_SHOWNEXT = 32773,
    ID_TILES_COLORS = 32774,
    ID_TILES_PRIMEVAL = 32775,
    ID_TILES_STONES = 32776,
    ID_TILES_FLOWERS = 32777,
    ID_TILES_SNOW = 32778,
    ID_BACK_STANDART = 32779,
    ID_BACK_SNOW = 32780,
    ID_OPTIONS_SOUND = 32781,
    ID_TILES_FRESHFLOWERS = 32782,
    ID_BACK_GRASS = 32783,
    ID_SKIN_ORANGE = 32784,
    ID_SKIN_LIGHTBLUE = 32785,
    ID_SKIN_DARKBLUE = 32786,
    ID_BACK_BLUE = 32787,
    ID_SKIN_GREEN = 32788,
    ID_SKIN_PINK = 32789,
    ID_TILES_COLORFUL = 32791,
    ID_FILE_RESULTS = 32810,
    ID_OPTIONS_RESUME = 32811,
    ID_OPTIONS_MOVEANIM = 32792,
    ID_OPTIONS_SHOWREACH = 32793,
    ID_OPTIONS_SIZE_AUTO = 32812,
    ID_OPTIONS_SIZE_100 = 32813,
    ID_OPTIONS_SIZE_200 = 32814,
    ID_OPTIONS_SIZE_300 = 32815,
    ID_FILE_GAMENUMBER = 32816,
    ID_FILE_TODAY = 32817,
    ID_HELP_HINT = 32818,
    ID_FILE_STATISTICS = 32819,
    ID_HELP_WATCH = 32820,

    IDD_ABOUTBOX = 100,
    IDD_GAMEOVER = 132,
    IDD_BESTRESULT = 133,
    IDD_RESULTS = 134,
    IDD_CLEAR_RESULTS = 135,
    IDD_GAME_NUMBER = 136,
    IDD_STATISTICS = 137,
    IDD_CLEAR_HISTORY = 138,

    IDOK = 1,
    IDCANCEL = 2,
    IDC_STATIC = -1,
    IDC_POINTS = 1001,
    IDC_BEST_POINTS = 1002,
    IDC_NAME = 1003,
    IDC_VISIT_HOMEPAGE = 1004,
    IDC_RESULTS_LIST = 1005,
    IDC_CLEAR_RESULTS = 1006,
    IDC_RESULTS_STATUS = 1007,
    IDC_GAME_NUMBER = 1008,
    IDC_GAME_NUMBER_ERROR = 1009,
    IDC_STATS_CHART = 1010,
    IDC_STATS_TEXT = 1011,
    IDC_STATS_RECENT = 1012,
    IDC_CLEAR_HISTORY = 1013,
    IDC_STATS_REPLAY = 1014,
    IDC_RESULTS_REPLAY = 1015,

    IDS_APP_TITLE = 57344,
    IDS_IDLE_MESSAGE = 57345,
};

// A menu entry: a command, or a popup with its own entries.
struct CMenuItem {
    std::string_view text;  // with '&' mnemonics and "\t" before the shortcut text
    int id;                 // the command id; 0 for a popup
    std::span<const CMenuItem> children;
    // One of a group of choices next to each other: shown with a round (radio) mark.
    bool radio = false;
};

// Menu 128: the top-level popups in order.
std::span<const CMenuItem> MainMenu();

// Keys of the accelerators and of the board (CPebrixView::OnKeyDown).
enum class CKey {
    N,
    C,
    F1,
    Z,
    Q,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    Space,
    Enter,
    Escape,
    H,
    S,
    Home,
    End
};

struct CAccelerator {
    bool ctrl;
    CKey key;
    int id;
};

// Accelerator table 128.
std::span<const CAccelerator> Accelerators();

// The string table; empty when there is no such entry.
std::string_view LoadString(int id);

// List: a table of rows under column headings (the rows come from the dialog's logic).
// Chart: the statistics' charts, drawn by the front end from the dialog's figures
// (CDialog::GetStatistics); its text names the charts for assistive technology.
enum class CControlKind { Icon, Static, DefPushButton, PushButton, Edit, List, Chart };

// Style bits of controls and dialogs, with their usual values.
enum : unsigned {
    SS_CENTER = 0x0001,
    SS_ICON = 0x0003,
    SS_NOPREFIX = 0x0080,
    ES_CENTER = 0x0001,
    ES_AUTOHSCROLL = 0x0080,
    ES_NUMBER = 0x2000,  // digits only: a touch screen offers its number keys
    BS_PUSHBUTTON = 0x0000,
    BS_DEFPUSHBUTTON = 0x0001,
    WS_TABSTOP = 0x00010000,
    WS_GROUP = 0x00020000,
    WS_BORDER = 0x00800000,
    WS_VISIBLE = 0x10000000,
    WS_CHILD = 0x40000000,
    DS_SETFONT = 0x0040,
    DS_MODALFRAME = 0x0080,
    WS_SYSMENU = 0x00080000,
    WS_CAPTION = 0x00C00000,
    WS_POPUP = 0x80000000,
};

// Positions and sizes are in dialog units.
struct CControlTemplate {
    int id;
    CControlKind kind;
    std::string_view text;  // for an icon: its resource name; for a list: the column
                            // headings separated by '\t'
    int x, y, cx, cy;
    unsigned style;
};

struct CDialogTemplate {
    int id;
    std::string_view caption;
    int cx, cy;
    unsigned style;
    std::string_view font;
    int pointSize;
    std::span<const CControlTemplate> controls;  // template order = tab order
};

// Dialog templates 100, 132, 133, 134, 135 and 136; null for any other id.
const CDialogTemplate* FindDialogTemplate(int id);

// Every dialog template, in table order.
std::span<const CDialogTemplate> DialogTemplates();
