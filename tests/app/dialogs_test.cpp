// The dialogs' logic, the application's commands and the resource tables the front
// ends build their menus and dialogs from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Dialogs.h"
#include "app/HomePage.h"
#include "app/ResourceTables.h"
#include "app_support.h"

using apptest::AppTest;
using apptest::StoredSettings;

namespace {

// Counts pieces, not bytes: in UTF-8 Repeat("é", 98) is 98 characters but 196 bytes, which is how
// the name tests tell a limit in characters from one in bytes. Zero times gives an empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

}  // namespace

// The host notes the dialog's texts after OnInitDialog and before it runs the answer, so the
// points line is what the player sees on opening. 2147483647, the largest 32-bit int, must come
// out in plain digits.
TEST_F(AppTest, GameOverDialogShowsThePointsAndStoresNothing) {
    for (int points : {0, 1, 4, 2147483647}) {
        // Empties the dialog records, so that dialogs[0] below is this round's dialog and the size
        // check means one dialog per round.
        host.Clear();
        CGameOver dialog(points);
        host.answer = [](CDialog& d) { d.OnOK(); };
        EXPECT_EQ(dialog.DoModal(host), IDOK);
        ASSERT_EQ(host.dialogs.size(), 1u);
        EXPECT_EQ(host.dialogs[0].id, IDD_GAMEOVER);
        EXPECT_EQ(host.dialogs[0].texts[IDC_POINTS],
                  "You have " + std::to_string(points) + " points");
        EXPECT_EQ(dialog.GetTemplate().caption, "Game Over.");
    }
    host.Clear();
    CGameOver dialog(3);
    host.answer = [](CDialog& d) { d.OnCancel(); };
    EXPECT_EQ(dialog.DoModal(host), IDCANCEL);
    // One check for all the rounds above, OK and Cancel alike: the settings folder starts empty
    // for the test, so a key of kAllKeys written by any of them would still be there.
    EXPECT_EQ(StoredSettings(), std::vector<std::string>{});
}

// Covers both starts of the field, with no name stored and with one. The first dialog is cancelled
// so that it leaves no name behind for the second.
TEST_F(AppTest, BestResultDialogPrefillsTheStoredName) {
    {
        // First best result ever: the field starts empty.
        CNameDlg dialog(12);
        host.answer = [](CDialog& d) { d.OnCancel(); };
        dialog.DoModal(host);
        ASSERT_EQ(host.dialogs.size(), 1u);
        EXPECT_EQ(host.dialogs[0].id, IDD_BESTRESULT);
        EXPECT_EQ(host.dialogs[0].texts[IDC_BEST_POINTS], "You have 12 points");
        EXPECT_EQ(host.dialogs[0].texts[IDC_NAME], "");
    }
    // Clear forgets the records but not the answer: the second dialog is still closed by the
    // OnCancel lambda set in the block above, which captures nothing and so may outlive it.
    host.Clear();
    // Stored before the dialog is constructed, so the test holds whether the name is read by the
    // constructor or by OnInitDialog.
    ASSERT_TRUE(WriteSetting("Best\\Name", "Zoë"));
    CNameDlg dialog(13);
    dialog.DoModal(host);
    EXPECT_EQ(host.dialogs[0].texts[IDC_NAME], "Zoë");
    // The name field, not OK, has the focus: typing goes there at once.
    EXPECT_EQ(dialog.GetFocusControl(), IDC_NAME);
}

// The limit counts whole characters. With 97 "c" and a four-byte character, that character is the
// 98th and is kept entire, 101 bytes in all, while the "dd" after it goes. A three-byte character
// in 99th place is dropped with no stray bytes left.
TEST_F(AppTest, BestResultOkStoresScoreAndTheFirst98CharactersOfTheName) {
    struct Case {
        const char* what;
        std::string typed;
        std::string stored;
    };
    // The "dd" is a literal of its own because a hex escape takes every hex digit that follows:
    // written together, \x80dd would be read as one number.
    const Case cases[] = {
        {"prefilled name kept", "Ann", "Ann"},
        {"empty", "", ""},
        {"98 ASCII", Repeat("a", 98), Repeat("a", 98)},
        {"100 ASCII", Repeat("b", 100), Repeat("b", 98)},
        {"two-byte characters", Repeat("é", 100), Repeat("é", 98)},
        {"four-byte character at the cut", Repeat("c", 97) + "\xF0\x9F\x98\x80" + "dd",
         Repeat("c", 97) + "\xF0\x9F\x98\x80"},
        {"three-byte character after the cut", Repeat("d", 98) + "\xE2\x82\xAC", Repeat("d", 98)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same store, a best score of 7 by Ann. Without the reset a name
        // stored by the previous case could pass for this one's.
        ResetStore();
        ASSERT_TRUE(WriteSetting("Best\\Rez", "7"));
        // The old name also gives the "empty" case its point: an emptied field must overwrite
        // "Ann", not leave it in place.
        ASSERT_TRUE(WriteSetting("Best\\Name", "Ann"));
        host.Clear();
        // Captures the loop's case by reference, so the dialog has to run within the same round,
        // as it does below.
        host.answer = [&](CDialog& d) {
            // The std::string makes this a comparison of text and not of pointers. In this one
            // case the field is left alone, so what gets stored is the text the dialog filled in
            // itself.
            if (c.what != std::string("prefilled name kept")) {
                d.SetDlgItemText(IDC_NAME, c.typed);
            }
            d.OnOK();
        };
        CNameDlg dialog(8);
        EXPECT_EQ(dialog.DoModal(host), IDOK);
        EXPECT_EQ(ReadSetting("Best\\Rez"), "8");
        EXPECT_EQ(ReadSetting("Best\\Name"), c.stored);
        // The setting is kept as text, "8" above; ReadBestScore must give the same value as a
        // number.
        EXPECT_EQ(ReadBestScore(), 8);
    }
}

// The old result is written once, before the loop, so the second round also depends on the first
// having changed nothing. Typing "Bob" before cancelling shows that edited text is not stored
// either.
TEST_F(AppTest, BestResultEscOrCloseStoresNothing) {
    ASSERT_TRUE(WriteSetting("Best\\Rez", "7"));
    ASSERT_TRUE(WriteSetting("Best\\Name", "Ann"));
    for (bool typedFirst : {false, true}) {
        host.Clear();
        host.answer = [&](CDialog& d) {
            if (typedFirst) {
                d.SetDlgItemText(IDC_NAME, "Bob");
            }
            d.OnCancel();
        };
        CNameDlg dialog(9);
        EXPECT_EQ(dialog.DoModal(host), IDCANCEL);
        EXPECT_EQ(ReadSetting("Best\\Rez"), "7");
        EXPECT_EQ(ReadSetting("Best\\Name"), "Ann");
    }
}

// The whole exchange takes place inside the answer, while the dialog is open: press the button,
// note whether the dialog has ended, then close it with OK. The view is needed only to route the
// command, so it gets no paint.
TEST_F(AppTest, AboutBoxVisitsTheHomePageAndStaysOpen) {
    MakeView(false);
    bool stillOpen = false;
    host.answer = [&](CDialog& d) {
        d.OnCommand(IDC_VISIT_HOMEPAGE);
        // Has to be read before OnOK, which ends the dialog whatever the button did.
        stillOpen = !d.IsEnded();
        d.OnOK();
    };
    EXPECT_TRUE(RouteCommand(*view, host, ID_APP_ABOUT));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].id, IDD_ABOUTBOX);
    EXPECT_EQ(host.dialogs[0].result, IDOK);
    EXPECT_EQ(host.urls, std::vector<std::string>{HomePageUrl()});
}

// RouteCommand returns whether anyone took the command. The view is painted and the records
// cleared first, so the log below holds nothing but the effects of the commands.
TEST_F(AppTest, CommandsGoToTheViewFirstThenToTheApplication) {
    MakeView();
    EXPECT_TRUE(RouteCommand(*view, host, ID_FILE_NEW));
    // "@0" means that no frame had reached the window since MakeView cleared the count: a new game
    // asks for a repaint and sets the caption, and draws nothing itself at this point.
    EXPECT_EQ(host.log, (std::vector<std::string>{"invalidate @0", "caption @0"}));

    host.Clear();
    EXPECT_FALSE(RouteCommand(*view, host, ID_EDIT_COPY));  // Ctrl+C: no handler
    EXPECT_FALSE(RouteCommand(*view, host, ID_FILE_OPEN));
    // A refused command must leave no trace at the host, so the empty log is checked as well as
    // the two false results.
    EXPECT_EQ(host.log, std::vector<std::string>{});

    EXPECT_TRUE(RouteCommand(*view, host, ID_APP_EXIT));
    EXPECT_EQ(host.exits, 1);

    EXPECT_TRUE(RouteCommand(*view, host, ID_SKIN_PINK));
    // Skins count from 0: Pink is the fifth entry of the Select Color menu and has index 4.
    EXPECT_EQ(view->GetSkin(), 4);
    CCmdUI ui;
    EXPECT_TRUE(RouteUpdateCommand(*view, ID_SKIN_PINK, ui));
    EXPECT_TRUE(ui.checked);
    // A fresh object, since the first one already carries Pink's check mark. About has no state to
    // show, so the routing returns false and leaves checkSet untouched.
    CCmdUI none;
    EXPECT_FALSE(RouteUpdateCommand(*view, ID_APP_ABOUT, none));
    EXPECT_FALSE(none.checkSet);
}

// The menu as "popup/item=id" lines, in order.
void Flatten(std::span<const CMenuItem> items, const std::string& path,
             std::vector<std::string>& lines) {
    for (const CMenuItem& item : items) {
        // Id 0 marks a popup, whose text is added to the path before its children are walked:
        // "Options/", then "Size/", then the item, gives "Options/Size/100%=32813". An entry with
        // id 0 and no children fails the test, as does a command with children.
        if (item.id == 0) {
            EXPECT_FALSE(item.children.empty()) << item.text;
            Flatten(item.children, path + std::string(item.text) + "/", lines);
        } else {
            EXPECT_TRUE(item.children.empty()) << item.text;
            lines.push_back(path + std::string(item.text) + "=" + std::to_string(item.id));
        }
    }
}

TEST(ResourceTables, MenuItemsInOrderWithTheirIds) {
    std::vector<std::string> lines;
    Flatten(MainMenu(), "", lines);
    // The ids are written as numbers, not by their constants, so that a renumbered constant shows
    // up here. Texts keep their "&" and the tab before the shortcut. Comparing whole lists also
    // catches an added, missing or moved item.
    const std::vector<std::string> expected = {
        "&File/&New\tCtrl+N=57600",
        "&File/Play Game Number...=32816",
        "&File/Today's Game=32817",
        "&File/Best Results...=32810",
        "&File/Statistics...=32819",
        "&File/E&xit=57665",
        "Options/Animation=32771",
        "Options/Show Next=32773",
        "Options/Select Tiles/Colors=32774",
        "Options/Select Tiles/Primeval art=32775",
        "Options/Select Tiles/Stones=32776",
        "Options/Select Tiles/Flowers=32777",
        "Options/Select Tiles/Snow=32778",
        "Options/Select Tiles/Fresh flowers=32782",
        "Options/Select Tiles/Colorful=32791",
        "Options/Back Picture/Standart=32779",
        "Options/Back Picture/Snow=32780",
        "Options/Back Picture/Grass=32783",
        "Options/Back Picture/Blue=32787",
        "Options/Sound=32781",
        "Options/Select Color/Orange=32784",
        "Options/Select Color/Light Blue=32785",
        "Options/Select Color/Dark Blue=32786",
        "Options/Select Color/Green=32788",
        "Options/Select Color/Pink=32789",
        "Options/Continue Last Game=32811",
        "Options/Animate Moves=32792",
        "Options/Show Reachable Cells=32793",
        "Options/Size/Automatic=32812",
        "Options/Size/100%=32813",
        "Options/Size/200%=32814",
        "Options/Size/300%=32815",
        "&Help/&About Pebrix...=57664",
        "&Help/Home page=32772",
        "&Help/Help\tF1=57670",
        "&Help/Hint\tH=32818",
        "&Help/&Watch the Computer Play=32820",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ResourceTables, AcceleratorsAndStrings) {
    const auto keys = Accelerators();
    // Fatal on a mismatch, because the lines below index the table up to 4.
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_TRUE(keys[0].ctrl && keys[0].key == CKey::N && keys[0].id == ID_FILE_NEW);
    EXPECT_TRUE(keys[1].ctrl && keys[1].key == CKey::C && keys[1].id == ID_EDIT_COPY);
    EXPECT_TRUE(!keys[2].ctrl && keys[2].key == CKey::F1 && keys[2].id == ID_HELP);
    EXPECT_TRUE(keys[3].ctrl && keys[3].key == CKey::Q && keys[3].id == ID_APP_EXIT);
    // F1 and H work without Ctrl; the other three need it.
    EXPECT_TRUE(!keys[4].ctrl && keys[4].key == CKey::H && keys[4].id == ID_HELP_HINT);

    // Seven fields separated by newlines, the layout of an MFC document string. Three of them are
    // empty, so the doubled newlines count: dropping one would shift every later field.
    EXPECT_EQ(LoadString(IDR_MAINFRAME), "Pebrix\n\nPebrix\n\n\nPebrix.Document\nPebrix Document");
    EXPECT_EQ(LoadString(IDS_APP_TITLE), "Pebrix");
    EXPECT_EQ(LoadString(IDS_IDLE_MESSAGE), "Ready");
    // An unknown id gives an empty string, not an error.
    EXPECT_EQ(LoadString(4242), "");
}

TEST(ResourceTables, DialogTemplates) {
    // An unknown id gives a null pointer, which callers must check before using the template.
    EXPECT_EQ(FindDialogTemplate(101), nullptr);
    struct Expected {
        int id;
        const char* caption;
        int cx, cy;
        std::vector<int> controls;  // ids in tab order
    };
    const Expected dialogs[] = {
        {IDD_ABOUTBOX,
         "About Pebrix",
         243,
         94,
         {IDC_STATIC, IDC_STATIC, IDC_STATIC, IDOK, IDC_VISIT_HOMEPAGE, IDC_STATIC}},
        {IDD_GAMEOVER, "Game Over.", 217, 63, {IDOK, IDC_POINTS}},
        {IDD_BESTRESULT, "Best results.", 231, 103, {IDOK, IDC_BEST_POINTS, IDC_STATIC, IDC_NAME}},
    };
    for (const Expected& e : dialogs) {
        SCOPED_TRACE(e.caption);
        const CDialogTemplate* t = FindDialogTemplate(e.id);
        // Fatal, since the template is read through this pointer from here on.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, e.caption);
        EXPECT_EQ(t->cx, e.cx);
        EXPECT_EQ(t->cy, e.cy);
        EXPECT_EQ(t->style, 0x80C800C0u);
        EXPECT_EQ(t->font, "MS Sans Serif");
        EXPECT_EQ(t->pointSize, 8);
        std::vector<int> ids;
        const CControlTemplate* firstTabStop = nullptr;
        for (const CControlTemplate& control : t->controls) {
            ids.push_back(control.id);
            // Masks out the two bits and compares with both, so a control that has only one of
            // them fails; its other style bits do not matter here.
            EXPECT_EQ(control.style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
            // Keeps the first match only: later tab stops, such as the name field, must not
            // replace it.
            if (!firstTabStop && (control.style & WS_TABSTOP)) {
                firstTabStop = &control;
            }
        }
        // Static texts share the id IDC_STATIC, so order and number matter here, and the checks
        // further down pick such controls by their position in this list.
        EXPECT_EQ(ids, e.controls);
        // The focus starts on OK.
        ASSERT_NE(firstTabStop, nullptr);
        // This is the template's own order. The best result dialog moves the focus to the name
        // field when it runs, which BestResultDialogPrefillsTheStoredName checks.
        EXPECT_EQ(firstTabStop->id, IDOK);
        EXPECT_EQ(firstTabStop->kind, CControlKind::DefPushButton);
    }

    // A few controls in full.
    const CControlTemplate& version = FindDialogTemplate(IDD_ABOUTBOX)->controls[1];
    EXPECT_EQ(version.text, "Pebrix Version 1.67");
    EXPECT_EQ(version.style, WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX | WS_GROUP);
    const CControlTemplate& visit = FindDialogTemplate(IDD_ABOUTBOX)->controls[4];
    EXPECT_EQ(visit.text, "Visit home page");
    // Position and size go into one vector so that a failure prints all four numbers together.
    EXPECT_EQ((std::vector<int>{visit.x, visit.y, visit.cx, visit.cy}),
              (std::vector<int>{169, 67, 67, 20}));
    const CControlTemplate& name = FindDialogTemplate(IDD_BESTRESULT)->controls[3];
    EXPECT_EQ(name.kind, CControlKind::Edit);
    EXPECT_EQ(name.text, "");
    EXPECT_EQ(name.style,
              WS_CHILD | WS_VISIBLE | ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);
    EXPECT_EQ((std::vector<int>{name.x, name.y, name.cx, name.cy}),
              (std::vector<int>{64, 41, 113, 16}));
    EXPECT_EQ(FindDialogTemplate(IDD_BESTRESULT)->controls[2].text,
              "It is new BEST result, enter your name, please.");
    // The About box's build-time lines are filled in.
    EXPECT_FALSE(FindDialogTemplate(IDD_ABOUTBOX)->controls[2].text.empty());
    EXPECT_FALSE(FindDialogTemplate(IDD_ABOUTBOX)->controls[5].text.empty());
}
