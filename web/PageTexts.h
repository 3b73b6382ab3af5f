#pragma once

// The web page's own texts (web/page: index.html and its modules) and the words of the
// menus' shortcut texts, marked for the catalogues like the program's tables: the page
// shows them in the language of its catalogue.

#include <string>
#include <string_view>

#include "app/Translate.h"

namespace tr_context {
// The page's own texts around the frame: captions, buttons, names for assistive
// technology.
inline constexpr const char* kPage = "Page";
// The names of modifier keys in shortcut texts, as the language's desktops name them.
inline constexpr const char* kKeys = "Keys";
// The page's texts when a second browser tab of the game opens (web/page/tabs.js).
inline constexpr const char* kTabs = "Tabs";
}  // namespace tr_context

struct PageText {
    const char* context;
    std::string_view text;
};

// Each text the page shows of its own, by its English text; the page asks for it by that
// text. OK and Close are the dialogs' own words.
inline constexpr PageText kPageTexts[] = {
    //: The caption and name of the window that shows the help page over the game.
    {tr_context::kPage, PX_TRANSLATE_NOOP("Page", "Help")},
    //: Shown when the game was ended (File > Exit) in a browser tab that cannot close.
    {tr_context::kPage, PX_TRANSLATE_NOOP("Page", "Pebrix has ended.")},
    //: The button below "Pebrix has ended.": loads the game again.
    {tr_context::kPage, PX_TRANSLATE_NOOP("Page", "Play again")},
    //: The button that copies the line a finished numbered game offers to pass on.
    {tr_context::kPage, PX_TRANSLATE_NOOP("Page", "Copy")},
    //: For screen readers: the name of the field holding that line.
    {tr_context::kPage, PX_TRANSLATE_NOOP("Page", "Your result to pass on")},
    //: For screen readers: the name of the menu bar.
    {tr_context::kPage, PX_TRANSLATE_NOOP("Page", "Menu")},
    //: For screen readers: the name of the picture of the game (board and panel).
    {tr_context::kPage, PX_TRANSLATE_NOOP("Page", "Pebrix board")},
    //: Shown in a second browser tab of the game while the first one plays it, above the
    //: button that takes the game over.
    {tr_context::kTabs, PX_TRANSLATE_NOOP("Tabs", "Pebrix is open in another tab.")},
    //: Shown in a browser tab whose game another tab has taken over, above the button that
    //: takes it back.
    {tr_context::kTabs, PX_TRANSLATE_NOOP("Tabs", "Pebrix is now played in another tab.")},
    //: The button that takes the game over from the other browser tab and plays it in this
    //: one.
    {tr_context::kTabs, PX_TRANSLATE_NOOP("Tabs", "Play here")},
    //: The replay's button (under the game on the page) that shows the first position.
    {"Replay", PX_TRANSLATE_NOOP("Replay", "First step")},
    //: The replay's button that steps back one turn.
    {"Replay", PX_TRANSLATE_NOOP("Replay", "Previous step")},
    //: The replay's button that plays the replay on, a turn at a time.
    {"Replay", PX_TRANSLATE_NOOP("Replay", "Play")},
    //: The replay's button that steps on one turn.
    {"Replay", PX_TRANSLATE_NOOP("Replay", "Next step")},
    //: The replay's button that shows the last position.
    {"Replay", PX_TRANSLATE_NOOP("Replay", "Last step")},
    //: The replay's button that ends the replay and gives back the game in progress.
    {"Replay", PX_TRANSLATE_NOOP("Replay", "End replay")},
    //: The replay's button that passes on a link to the numbered game replayed (the
    //: system's share sheet, else the link copied and shown below the game).
    {"Replay", PX_TRANSLATE_NOOP("Replay", "Share the replay's link")},
    //: For screen readers: the name of the field below the game that holds that link.
    {"Replay", PX_TRANSLATE_NOOP("Replay", "The replay's link to pass on")},
    {tr_context::kDialog, "OK"},
    {tr_context::kDialog, "Close"},
    // The name of the replay's buttons as a group: the Statistics box's button.
    {tr_context::kDialog, "Replay"},
};

// The modifiers a shortcut text may name ("Ctrl+N").
inline constexpr std::string_view kModifierKeys[] = {
    //: The Ctrl key in a shortcut such as Ctrl+N, as desktops of the language name it
    //: (German "Strg").
    PX_TRANSLATE_NOOP("Keys", "Ctrl"),
    //: The Shift key in a shortcut, as desktops of the language name it.
    PX_TRANSLATE_NOOP("Keys", "Shift"),
    //: The Alt key in a shortcut, as desktops of the language name it.
    PX_TRANSLATE_NOOP("Keys", "Alt"),
};

// The texts of the site's own home page (web/home/home.html.in), which takes them from
// the catalogue of the browser's language (context "Home", by their English text): listed
// here for the catalogues, as the page is no program.
inline constexpr std::string_view kHomeTexts[] = {
    //: The title of the site's home page (the browser's tab shows it).
    PX_TRANSLATE_NOOP("Home", "Pebrix – home page"),
    //: The home page's first paragraph: what the game is.
    PX_TRANSLATE_NOOP("Home",
                      "Pebrix is a puzzle of coloured balls on an 8 × 8 board. Move a ball to any "
                      "empty cell it can reach; line up four or more balls of one colour in a row, "
                      "a column or a diagonal and they vanish and score. After every move that "
                      "scores nothing, new balls arrive. The game ends when the board is full."),
    //: The home page's second paragraph.
    PX_TRANSLATE_NOOP("Home",
                      "It plays in the browser, on phones and offline, and installs as an app from "
                      "the browser's menu. There is a desktop version for Linux too."),
    //: The home page's link to the game.
    PX_TRANSLATE_NOOP("Home", "Play Pebrix"),
    //: The home page's link to the numbered game of the day (Today's Game).
    PX_TRANSLATE_NOOP("Home", "Play today's game"),
    //: The home page's link to the help page.
    PX_TRANSLATE_NOOP("Home", "Help"),
    //: A heading of the home page: the numbered game of the day (Today's Game).
    PX_TRANSLATE_NOOP("Home", "Today's game"),
    //: Before the link to the numbered game of the day.
    PX_TRANSLATE_NOOP("Home",
                      "Every day has a numbered game of its own, the same balls for everybody who "
                      "plays it:"),
    //: The link to the numbered game of the day; %1 is its number (the date, as 20261218).
    PX_TRANSLATE_NOOP("Home", "Game %1"),
    //: After the link to the numbered game of the day.
    PX_TRANSLATE_NOOP("Home", "Compare your points with your friends'."),
    //: A heading of the home page, above the licence's text (which stays in English).
    PX_TRANSLATE_NOOP("Home", "Licence"),
    //: Before the licence's text.
    PX_TRANSLATE_NOOP("Home", "Pebrix is free software under the MIT licence:"),
};

// A shortcut text as the tables write it ("Ctrl+N") in the words of the catalogue's
// language ("Strg+N"); the key itself and unknown words stay as they are.
inline std::string NativeShortcutText(std::string_view keys) {
    std::string out;
    while (true) {
        const size_t plus = keys.find('+');
        const std::string_view part = keys.substr(0, plus);
        bool modifier = false;
        for (const std::string_view name : kModifierKeys) {
            modifier = modifier || (plus != std::string_view::npos && part == name);
        }
        out += modifier ? Translate(tr_context::kKeys, part) : std::string(part);
        if (plus == std::string_view::npos) {
            return out;
        }
        out += '+';
        keys.remove_prefix(plus + 1);
    }
}

// A menu item's text ("&New\tCtrl+N") with its shortcut text in the catalogue's words.
inline std::string WithNativeShortcut(std::string text) {
    const size_t tab = text.find('\t');
    if (tab == std::string::npos) {
        return text;
    }
    return text.substr(0, tab + 1) + NativeShortcutText(std::string_view(text).substr(tab + 1));
}
