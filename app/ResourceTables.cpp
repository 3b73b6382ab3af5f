#include "app/ResourceTables.h"

#include "app/BuildTexts.h"

namespace {

constexpr CMenuItem kFileMenu[] = {
    {"&New\tCtrl+N", ID_FILE_NEW, {}},
    {"E&xit", ID_APP_EXIT, {}},
};

constexpr CMenuItem kTilesMenu[] = {
    {"Colors", ID_TILES_COLORS, {}},     {"Primeval art", ID_TILES_PRIMEVAL, {}},
    {"Stones", ID_TILES_STONES, {}},     {"Flowers", ID_TILES_FLOWERS, {}},
    {"Snow", ID_TILES_SNOW, {}},         {"Fresh flowers", ID_TILES_FRESHFLOWERS, {}},
    {"Colorful", ID_TILES_COLORFUL, {}},
};

constexpr CMenuItem kBackMenu[] = {
    {"Standart", ID_BACK_STANDART, {}},
    {"Snow", ID_BACK_SNOW, {}},
    {"Grass", ID_BACK_GRASS, {}},
    {"Blue", ID_BACK_BLUE, {}},
};

constexpr CMenuItem kSkinMenu[] = {
    {"Orange", ID_SKIN_ORANGE, {}},      {"Light Blue", ID_SKIN_LIGHTBLUE, {}},
    {"Dark Blue", ID_SKIN_DARKBLUE, {}}, {"Green", ID_SKIN_GREEN, {}},
    {"Pink", ID_SKIN_PINK, {}},
};

constexpr CMenuItem kOptionsMenu[] = {
    {"Animation", ID_OPTIONS_ANIMATION, {}}, {"Show Next", ID_OPTIONS_SHOWNEXT, {}},
    {"Select Tiles", 0, kTilesMenu},         {"Back Picture", 0, kBackMenu},
    {"Sound", ID_OPTIONS_SOUND, {}},         {"Select Color", 0, kSkinMenu},
};

constexpr CMenuItem kHelpMenu[] = {
    {"&About Pebrix...", ID_APP_ABOUT, {}},
    {"Home page", ID_HELP_HOMEPAGE, {}},
    {"Help\tF1", ID_HELP, {}},
};

constexpr CMenuItem kMainMenu[] = {
    {"&File", 0, kFileMenu},
    {"Options", 0, kOptionsMenu},
    {"&Help", 0, kHelpMenu},
};

constexpr CAccelerator kAccelerators[] = {
    {true, CKey::N, ID_FILE_NEW},
    {true, CKey::C, ID_EDIT_COPY},
    {false, CKey::F1, ID_HELP},
};

struct CStringEntry {
    int id;
    std::string_view text;
};

constexpr CStringEntry kStrings[] = {
    {IDR_MAINFRAME, "Pebrix\n\nPebrix\n\n\nPebrix.Document\nPebrix Document"},
    {IDS_APP_TITLE, "Pebrix"},
    {IDS_IDLE_MESSAGE, "Ready"},
};

// Every control is a visible child window.
constexpr unsigned kChild = WS_CHILD | WS_VISIBLE;
constexpr unsigned kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr std::string_view kDialogFont = "MS Sans Serif";
constexpr int kDialogPointSize = 8;

constexpr CControlTemplate kAboutControls[] = {
    {IDC_STATIC, CControlKind::Icon, "128", 11, 17, 20, 20, kChild | SS_ICON},
    {IDC_STATIC, CControlKind::Static, "Pebrix Version 1.67", 38, 10, 192, 8,
     kChild | SS_CENTER | SS_NOPREFIX | WS_GROUP},
    {IDC_STATIC, CControlKind::Static, build_texts::kCopyright, 38, 27, 192, 8,
     kChild | SS_CENTER | WS_GROUP},
    {IDOK, CControlKind::DefPushButton, "OK", 7, 66, 60, 21,
     kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {IDC_VISIT_HOMEPAGE, CControlKind::PushButton, "Visit home page", 169, 67, 67, 20,
     kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDC_STATIC, CControlKind::Static, build_texts::kWebAddress, 38, 44, 192, 8,
     kChild | SS_CENTER | WS_GROUP},
};

constexpr CControlTemplate kGameOverControls[] = {
    {IDOK, CControlKind::DefPushButton, "OK", 76, 38, 68, 18,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDC_POINTS, CControlKind::Static, "Static", 7, 14, 203, 12, kChild | SS_CENTER | WS_GROUP},
};

constexpr CControlTemplate kBestResultControls[] = {
    {IDOK, CControlKind::DefPushButton, "OK", 93, 66, 57, 22,
     kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDC_BEST_POINTS, CControlKind::Static, "Static", 7, 7, 217, 10, kChild | SS_CENTER | WS_GROUP},
    {IDC_STATIC, CControlKind::Static, "It is new BEST result, enter your name, please.", 7, 21,
     217, 9, kChild | SS_CENTER | WS_GROUP},
    {IDC_NAME, CControlKind::Edit, "", 64, 41, 113, 16,
     kChild | ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
};

constexpr CDialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "About Pebrix", 243, 94, kDialogStyle, kDialogFont, kDialogPointSize,
     kAboutControls},
    {IDD_GAMEOVER, "Game Over.", 217, 63, kDialogStyle, kDialogFont, kDialogPointSize,
     kGameOverControls},
    {IDD_BESTRESULT, "Best results.", 231, 103, kDialogStyle, kDialogFont, kDialogPointSize,
     kBestResultControls},
};

}  // namespace

std::span<const CMenuItem> MainMenu() {
    return kMainMenu;
}

std::span<const CAccelerator> Accelerators() {
    return kAccelerators;
}

std::string_view LoadString(int id) {
    for (const CStringEntry& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return {};
}

const CDialogTemplate* FindDialogTemplate(int id) {
    for (const CDialogTemplate& dialog : kDialogs) {
        if (dialog.id == id) {
            return &dialog;
        }
    }
    return nullptr;
}
