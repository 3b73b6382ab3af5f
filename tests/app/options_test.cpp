// The option commands and their check marks, Home page and Help, on the real model,
// rendering and store.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/HomePage.h"
#include "app/ResourceTables.h"
#include "app_support.h"

using apptest::AppTest;
using apptest::StoredSettings;

namespace {

// What a command may do to the window by itself. None expects an empty host log and no frame,
// Invalidate one logged invalidation and no frame, DrawNow one frame painted directly with no
// invalidation logged.
enum class Redraw { None, Invalidate, DrawNow };
// The update handler's mark when no game exists.
enum class NoGameMark { Cleared, Unchanged, FromView };

// One row serves three tests: the command with a game, without one, and after a restart. A new
// option gets all three by adding a row.
struct OptionRow {
    const char* text;
    int id;
    const char* key;
    const char* stored;  // chosen once from the first-run defaults
    Redraw redraw;
    // Without a game such a command still reports itself handled, but it must store nothing and
    // log nothing.
    bool needsGame;
    NoGameMark noGame;
    // The value the command changes, and what it is after the command.
    std::function<int(const CPebrixView&)> value;
    // This is the getter's number, which need not be the stored text: "Colors" stores "0" while
    // GetTileset() gives 131.
    int after;
    // The mark follows the menu text and not the value. "Sound" and "Show Next" end with a value
    // of 1, meaning muted and hidden, and so with no mark.
    bool markedAfter;
};

// This and the next three getters read g_puzzle and ignore the view, so they may be called only
// while a game exists. The test without a game calls them for no row, because those rows have
// needsGame set.
int Tileset(const CPebrixView&) {
    return g_puzzle->GetTileset();
}
int Background(const CPebrixView&) {
    return g_puzzle->GetBackground();
}
int Animation(const CPebrixView&) {
    return g_puzzle->GetAnimation();
}
int HideNext(const CPebrixView&) {
    return g_puzzle->GetHideNext();
}
// Read from the view, as are the getters after it, so they also work with no game. Here 0 means
// the sound is on.
int SoundOff(const CPebrixView& v) {
    return v.GetSoundOff();
}
int Skin(const CPebrixView& v) {
    return v.GetSkin();
}
int MoveAnim(const CPebrixView& v) {
    return v.GetMoveAnim();
}
int ShowReach(const CPebrixView& v) {
    return v.GetShowReach();
}

// Every command row, in menu order. First-run defaults: animation on, previews shown,
// ball set 142 ("Snow"), background 151 ("Blue"), sound on, scheme 1 ("Light Blue"),
// moves not animated, reachable cells not marked.
const std::vector<OptionRow>& Rows() {
    using enum Redraw;
    using enum NoGameMark;
    // The expected results hold for a store in its first-run state, so the loops reset the store
    // before each row. Animation is a toggle, for example: run a second time on the same store it
    // would write "1" and not "0".
    static const std::vector<OptionRow> rows = {
        {"Animation", ID_OPTIONS_ANIMATION, "Anim", "0", None, true, Cleared, Animation, 0, false},
        {"Show Next", ID_OPTIONS_SHOWNEXT, "NEXT", "1", DrawNow, true, Cleared, HideNext, 1, false},
        {"Colors", ID_TILES_COLORS, "Tileset", "0", Invalidate, true, Unchanged, Tileset, 131,
         true},
        {"Primeval art", ID_TILES_PRIMEVAL, "Tileset", "1", Invalidate, true, Unchanged, Tileset,
         138, true},
        {"Stones", ID_TILES_STONES, "Tileset", "2", Invalidate, true, Unchanged, Tileset, 139,
         true},
        {"Flowers", ID_TILES_FLOWERS, "Tileset", "3", Invalidate, true, Unchanged, Tileset, 140,
         true},
        // Already in use: stored and redrawn all the same.
        {"Snow (tiles)", ID_TILES_SNOW, "Tileset", "4", Invalidate, true, Unchanged, Tileset, 142,
         true},
        {"Fresh flowers", ID_TILES_FRESHFLOWERS, "Tileset", "5", Invalidate, true, Unchanged,
         Tileset, 145, true},
        {"Colorful", ID_TILES_COLORFUL, "Tileset", "6", Invalidate, true, Unchanged, Tileset, 156,
         true},
        {"Standart", ID_BACK_STANDART, "Fon", "0", Invalidate, true, Unchanged, Background, 130,
         true},
        {"Snow (back)", ID_BACK_SNOW, "Fon", "1", Invalidate, true, Unchanged, Background, 143,
         true},
        {"Grass", ID_BACK_GRASS, "Fon", "2", Invalidate, true, Unchanged, Background, 146, true},
        {"Blue", ID_BACK_BLUE, "Fon", "3", Invalidate, true, Unchanged, Background, 151, true},
        {"Sound", ID_OPTIONS_SOUND, "SoundOn", "1", None, false, FromView, SoundOff, 1, false},
        {"Orange", ID_SKIN_ORANGE, "SkinID", "0", Invalidate, false, FromView, Skin, 0, true},
        {"Light Blue", ID_SKIN_LIGHTBLUE, "SkinID", "1", Invalidate, false, FromView, Skin, 1,
         true},
        {"Dark Blue", ID_SKIN_DARKBLUE, "SkinID", "2", Invalidate, false, FromView, Skin, 2, true},
        {"Green", ID_SKIN_GREEN, "SkinID", "3", Invalidate, false, FromView, Skin, 3, true},
        {"Pink", ID_SKIN_PINK, "SkinID", "4", Invalidate, false, FromView, Skin, 4, true},
        // Both off on a first run; shown at once, with a game: the marks come or go.
        {"Animate Moves", ID_OPTIONS_MOVEANIM, "MoveAnim", "1", None, false, FromView, MoveAnim, 1,
         true},
        {"Show Reachable Cells", ID_OPTIONS_SHOWREACH, "ShowReach", "1", DrawNow, false, FromView,
         ShowReach, 1, true},
    };
    return rows;
}

// Each call starts from a fresh CCmdUI, so checkSet tells whether this very call set a mark. It
// also expects the id to have an update handler; ids without one have to call OnUpdateCommand
// directly.
CCmdUI Update(const CPebrixView& view, int id) {
    CCmdUI ui;
    EXPECT_TRUE(view.OnUpdateCommand(id, ui)) << id;
    return ui;
}

// The leaves of a popup of the Options menu, by its text.
std::vector<int> PopupIds(std::string_view popup) {
    // Stays empty when no popup has that text. The caller asserts that it is not empty, as its
    // loops would otherwise pass without checking anything.
    std::vector<int> ids;
    // The Options menu is found by position, so index 1 must change if a menu is put before it.
    for (const CMenuItem& item : MainMenu()[1].children) {
        if (item.text == popup) {
            for (const CMenuItem& leaf : item.children) {
                ids.push_back(leaf.id);
            }
        }
    }
    return ids;
}

}  // namespace

TEST_F(AppTest, EveryOptionRowWithAGame) {
    for (const OptionRow& row : Rows()) {
        SCOPED_TRACE(row.text);
        // A store left over from the previous row would break the check below that just this row's
        // key is stored.
        ResetStore();
        MakeView();
        ASSERT_TRUE(view->OnCommand(row.id));

        EXPECT_EQ(row.value(*view), row.after);
        // Only its own key is written.
        EXPECT_EQ(StoredSettings(), (std::vector<std::string>{row.key}));
        EXPECT_EQ(ReadSetting(row.key), row.stored);
        switch (row.redraw) {
            case Redraw::None:
                // Nothing is cleared between MakeView and the command, so these checks also need
                // MakeView to leave the log empty and the frame count at 0.
                EXPECT_EQ(host.log, std::vector<std::string>{});
                EXPECT_EQ(host.window.FrameCount(), 0);
                break;
            case Redraw::Invalidate:
                EXPECT_EQ(host.log, std::vector<std::string>{"invalidate @0"});
                EXPECT_EQ(host.window.FrameCount(), 0);
                break;
            case Redraw::DrawNow:
                EXPECT_EQ(host.log, std::vector<std::string>{});
                EXPECT_EQ(host.window.FrameCount(), 1);
                break;
        }
        const CCmdUI ui = Update(*view, row.id);
        EXPECT_TRUE(ui.checkSet);
        EXPECT_EQ(ui.checked, row.markedAfter);
    }
}

TEST_F(AppTest, EveryOptionRowWithoutAGame) {
    for (const OptionRow& row : Rows()) {
        SCOPED_TRACE(row.text);
        ResetStore();
        MakeView(false);
        ASSERT_EQ(g_puzzle, nullptr);

        // Taken before the command runs, since the marks expected below are those of the first-run
        // settings.
        const CCmdUI before = Update(*view, row.id);
        switch (row.noGame) {
            case NoGameMark::Cleared:
                EXPECT_TRUE(before.checkSet);
                EXPECT_FALSE(before.checked);
                break;
            case NoGameMark::Unchanged:
                // The handler answers for the id but leaves the mark alone, so the value of
                // checked means nothing here and is not tested.
                EXPECT_FALSE(before.checkSet);
                break;
            case NoGameMark::FromView:
                // Sound is on and the scheme is "Light Blue" on a first run.
                EXPECT_TRUE(before.checkSet);
                // The other schemes, Animate Moves and Show Reachable Cells also take their marks
                // from the view, and all of them start unmarked.
                EXPECT_EQ(before.checked,
                          row.id == ID_OPTIONS_SOUND || row.id == ID_SKIN_LIGHTBLUE);
                break;
        }

        ASSERT_TRUE(view->OnCommand(row.id));
        EXPECT_EQ(g_puzzle, nullptr);
        // This holds for the DrawNow rows too: with no game, "Show Reachable Cells" changes its
        // setting but paints nothing.
        EXPECT_EQ(host.window.FrameCount(), 0);
        if (row.needsGame) {
            EXPECT_EQ(StoredSettings(), std::vector<std::string>{});
            EXPECT_EQ(host.log, std::vector<std::string>{});
        } else {
            // The value may be read in this branch alone: the getters of the rows that need a game
            // would go through the null g_puzzle.
            EXPECT_EQ(row.value(*view), row.after);
            EXPECT_EQ(ReadSetting(row.key), row.stored);
            EXPECT_EQ(host.invalidations, row.redraw == Redraw::Invalidate ? 1 : 0);
            const CCmdUI ui = Update(*view, row.id);
            EXPECT_EQ(ui.checked, row.markedAfter);
        }
    }
}

TEST_F(AppTest, EveryChoiceSurvivesARestart) {
    for (const OptionRow& row : Rows()) {
        SCOPED_TRACE(row.text);
        ResetStore();
        MakeView();
        ASSERT_TRUE(view->OnCommand(row.id));
        // The old view is destroyed before the next is made, so a setting held in the view has to
        // come back from the store.
        view.reset();
        MakeView();  // a new run of the program on the same store
        EXPECT_EQ(row.value(*view), row.after);
        EXPECT_EQ(Update(*view, row.id).checked, row.markedAfter);
    }
}

// After each choice every entry of the popup is checked, so the test catches an old mark that
// stays as well as a new one that is missing. The store is not reset, so each choice replaces the
// one before it.
TEST_F(AppTest, ExactlyTheChosenEntryOfEachSubmenuIsMarked) {
    MakeView();
    for (const char* popup : {"Select Tiles", "Back Picture", "Select Color"}) {
        const std::vector<int> ids = PopupIds(popup);
        ASSERT_FALSE(ids.empty()) << popup;
        for (int chosen : ids) {
            ASSERT_TRUE(view->OnCommand(chosen));
            for (int id : ids) {
                EXPECT_EQ(Update(*view, id).checked, id == chosen) << popup << " " << id;
            }
        }
    }
}

TEST_F(AppTest, SoundTogglesItsMarkAndStoresTheMuteFlag) {
    MakeView();
    EXPECT_TRUE(Update(*view, ID_OPTIONS_SOUND).checked);
    view->OnCommand(ID_OPTIONS_SOUND);
    // The key holds the mute flag in spite of its name: "1" is silent and "0" is audible.
    EXPECT_EQ(ReadSetting("SoundOn"), "1");
    EXPECT_FALSE(Update(*view, ID_OPTIONS_SOUND).checked);
    // Cells are 50 pixels wide, so 175 / 50 = 3 and the click lands in the middle of cell (3, 3).
    view->OnLButtonDown(0, 175, 175);
    EXPECT_EQ(host.sounds, std::vector<std::string>{});

    view->OnCommand(ID_OPTIONS_SOUND);
    EXPECT_EQ(ReadSetting("SoundOn"), "0");
    EXPECT_TRUE(Update(*view, ID_OPTIONS_SOUND).checked);
    view->OnLButtonDown(0, 175, 175);
    // The sounds are not cleared between the two clicks, so a single "DOWN" also confirms that the
    // muted click added nothing.
    EXPECT_EQ(host.sounds, std::vector<std::string>{"DOWN"});
}

TEST_F(AppTest, SoundFlipsTheLowestBitOfAStoredMuteFlag) {
    // Any value but 0 mutes; the switch flips only the lowest bit, so an odd value
    // unmutes and an even one stays muted under its neighbour.
    struct Case {
        const char* stored;
        int after;
        const char* storedAfter;
        bool on;
    };
    // Flipping the lowest bit turns 1 into 0, 2 into 3, 5 into 4 and -1 into -2. Of these results
    // only 0 turns the sound on, so the other three cases stay unmarked and silent.
    for (const Case& c : {Case{"1", 0, "0", true}, Case{"2", 3, "3", false},
                          Case{"5", 4, "4", false}, Case{"-1", -2, "-2", false}}) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(WriteSetting("SoundOn", c.stored));
        // The flag must be in the store before the view is made. MakeView also has to start the
        // host's records afresh, because the first case leaves a "DOWN" and the second expects no
        // sounds.
        MakeView();
        EXPECT_FALSE(Update(*view, ID_OPTIONS_SOUND).checked);
        view->OnCommand(ID_OPTIONS_SOUND);
        EXPECT_EQ(view->GetSoundOff(), c.after);
        EXPECT_EQ(ReadSetting("SoundOn"), c.storedAfter);
        EXPECT_EQ(Update(*view, ID_OPTIONS_SOUND).checked, c.on);
        view->OnLButtonDown(0, 175, 175);
        EXPECT_EQ(host.sounds,
                  c.on ? std::vector<std::string>{"DOWN"} : std::vector<std::string>{});
    }
}

TEST_F(AppTest, AnimationToggleStoresTheNewStateAndShowsWithTheNextPulse) {
    MakeView();
    view->OnCommand(ID_OPTIONS_ANIMATION);
    // Unlike the sound and preview keys, this one is stored in its plain sense: "0" is off and "1"
    // is on.
    EXPECT_EQ(ReadSetting("Anim"), "0");
    EXPECT_FALSE(Update(*view, ID_OPTIONS_ANIMATION).checked);
    view->OnCommand(ID_OPTIONS_ANIMATION);
    EXPECT_EQ(ReadSetting("Anim"), "1");
    EXPECT_TRUE(Update(*view, ID_OPTIONS_ANIMATION).checked);
    // Neither of the two toggles may paint or invalidate anything.
    EXPECT_EQ(host.window.FrameCount(), 0);
    EXPECT_EQ(host.invalidations, 0);
}

TEST_F(AppTest, PreviewFlagTwoShowsMarkedAndShowNextRevealsThePreviewsAtOnce) {
    ASSERT_TRUE(WriteSetting("NEXT", "2"));
    MakeView();
    ASSERT_EQ(g_puzzle->GetHideNext(), 2);
    // A flag of 2 shows as marked although the previews are hidden, whereas the option table
    // expects a flag of 1 to be unmarked.
    EXPECT_TRUE(Update(*view, ID_OPTIONS_SHOWNEXT).checked);

    // The window shows the hidden-preview frame until the command draws.
    CWindowDC hidden(600, 401);
    // Drawn while the flag is still 2. After the command the same call would include the previews
    // and there would be nothing to compare with.
    g_puzzle->Draw(hidden, view->GetSkin());
    view->OnDraw(host.window);
    // Drops what the setup recorded, so the frame and invalidation counts below belong to the
    // command.
    host.Clear();

    view->OnCommand(ID_OPTIONS_SHOWNEXT);
    EXPECT_EQ(g_puzzle->GetHideNext(), 0);
    EXPECT_EQ(ReadSetting("NEXT"), "0");
    EXPECT_TRUE(Update(*view, ID_OPTIONS_SHOWNEXT).checked);
    EXPECT_EQ(host.window.FrameCount(), 1);
    EXPECT_EQ(host.invalidations, 0);
    // The previews are on the window now: its preview squares differ from the hidden frame.
    int changed = 0;
    // Samples the diagonal of a 20-pixel square in the middle of each preview cell. A preview in
    // column 2 gives x from 115 to 134. The differences are summed over all three previews.
    for (int i = 0; i < 3; ++i) {
        const int px = 50 * g_puzzle->GetNextX(i) + 15;
        const int py = 50 * g_puzzle->GetNextY(i) + 15;
        for (int d = 0; d < 20; ++d) {
            changed += host.window.GetPixel(px + d, py + d) != hidden.GetPixel(px + d, py + d);
        }
    }
    EXPECT_GT(changed, 0);
    // And they agree with a full frame of the game as it is now.
    CWindowDC reference(600, 401);
    g_puzzle->Draw(reference, view->GetSkin());
    // Every seventh pixel keeps this quick, with 58 rows of 86 samples. As 7 does not divide the
    // cell size of 50, the samples fall at different places from cell to cell.
    for (int y = 0; y < 400; y += 7) {
        for (int x = 0; x < 600; x += 7) {
            ASSERT_EQ(host.window.GetPixel(x, y), reference.GetPixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(AppTest, HomePageCommandOpensTheHomePage) {
    MakeView(false);  // no game needed
    EXPECT_TRUE(view->OnCommand(ID_HELP_HOMEPAGE));
    EXPECT_EQ(host.urls, std::vector<std::string>{HomePageUrl()});
    const std::string url = HomePageUrl();
    // With position 0, rfind can match only at the start, so this is a test for the prefix.
    EXPECT_EQ(url.rfind("http://", 0), 0u) << url;
    EXPECT_TRUE(url.ends_with("/?from_Pebrix")) << url;
    // The prefix and ending alone make 20 characters, so a longer address must have a host name
    // between them.
    EXPECT_GT(url.size(), std::string("http:///?from_Pebrix").size()) << url;
    CCmdUI ui;
    // Home page and Help are plain actions without a mark, so no update handler answers for them.
    EXPECT_FALSE(view->OnUpdateCommand(ID_HELP_HOMEPAGE, ui));
    EXPECT_FALSE(view->OnUpdateCommand(ID_HELP, ui));
}

TEST_F(AppTest, HelpShowsTheHelpPageOrSaysItFailed) {
    MakeView();
    EXPECT_TRUE(view->OnCommand(ID_HELP));
    ASSERT_EQ(host.helpPages.size(), 1u);
    const std::string page(host.helpPages[0].begin(), host.helpPages[0].end());
    EXPECT_NE(page.find("<html"), std::string::npos);
    EXPECT_NE(page.find("Pebrix"), std::string::npos);
    EXPECT_EQ(host.messages, std::vector<std::string>{});

    host.Clear();
    host.helpWorks = false;
    // The command counts as handled even when the help page cannot be shown; the player learns of
    // it from the message.
    EXPECT_TRUE(view->OnCommand(ID_HELP));
    // The order matters: help is tried first and the message follows its failure.
    EXPECT_EQ(host.log, (std::vector<std::string>{"help @0", "message @0"}));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Failed to launch help."});
}
