// Options > "Size": the zoom of the view, its radio marks, the stored "Zoom" setting
// and how odd stored values read; frames and clicks at the zoom's scale.

#include <gtest/gtest.h>

#include <string>

#include "app/ResourceTables.h"
#include "app_support.h"

using apptest::AppTest;

namespace {

constexpr int kSizeIds[] = {ID_OPTIONS_SIZE_AUTO, ID_OPTIONS_SIZE_100, ID_OPTIONS_SIZE_200,
                            ID_OPTIONS_SIZE_300};

class SizeOptionTest : public AppTest {};

TEST_F(SizeOptionTest, EachChoiceIsStoredMarkedAndGivenToTheHost) {
    MakeView();
    for (int zoom : {2, 3, 1, 0}) {
        SCOPED_TRACE(zoom);
        host.Clear();
        ASSERT_TRUE(view->OnCommand(kSizeIds[zoom]));
        EXPECT_EQ(view->GetZoom(), zoom);
        EXPECT_EQ(ReadSetting("Zoom"), std::optional<std::string>(std::to_string(zoom)));
        EXPECT_EQ(host.zooms, std::vector<int>{zoom});
        for (int other = 0; other < 4; ++other) {
            CCmdUI ui;
            ASSERT_TRUE(view->OnUpdateCommand(kSizeIds[other], ui));
            EXPECT_TRUE(ui.checkSet);
            EXPECT_EQ(ui.checked, other == zoom) << other;
        }
    }
}

// A size whose window the screen cannot hold is greyed out; the mark still shows the
// stored choice, and Automatic can always be chosen.
TEST_F(SizeOptionTest, SizesTooLargeForTheScreenAreGreyed) {
    struct Case {
        int largestFitting;
        bool enabled[4];  // Automatic, 100%, 200%, 300%
    };
    const Case cases[] = {
        {3, {true, true, true, true}},
        {2, {true, true, true, false}},
        {1, {true, true, false, false}},
    };
    ASSERT_TRUE(WriteSetting("Zoom", "3"));
    MakeView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largestFitting);
        host.largestFittingZoom = c.largestFitting;
        for (int zoom = 0; zoom < 4; ++zoom) {
            CCmdUI ui;
            ASSERT_TRUE(view->OnUpdateCommand(kSizeIds[zoom], ui));
            EXPECT_EQ(ui.enabled, c.enabled[zoom]) << zoom;
            EXPECT_EQ(ui.checked, zoom == 3) << zoom;
        }
    }
}

TEST_F(SizeOptionTest, SizeMenuIsAGroupOfRadioChoicesUnderOptions) {
    const CMenuItem* size = nullptr;
    for (const CMenuItem& top : MainMenu()) {
        for (const CMenuItem& item : top.children) {
            if (item.text == "Size") {
                size = &item;
            }
        }
    }
    ASSERT_NE(size, nullptr);
    ASSERT_EQ(size->children.size(), 4u);
    const char* texts[] = {"Automatic", "100%", "200%", "300%"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(size->children[i].text, texts[i]);
        EXPECT_EQ(size->children[i].id, kSizeIds[i]);
        EXPECT_TRUE(size->children[i].radio);
    }
}

// The stored value as the view reads it at start: 0..3 as they are, anything else
// automatic.
TEST_F(SizeOptionTest, OddStoredZoomReadsAsAutomatic) {
    struct Case {
        const char* stored;
        int zoom;
    };
    for (const Case c : {Case{"0", 0}, Case{"1", 1}, Case{"2", 2}, Case{"3", 3}, Case{"4", 0},
                         Case{"-1", 0}, Case{"99999999999", 0}, Case{"-2147483648", 0},
                         Case{"text", 0}, Case{"", 0}, Case{"2x", 2}}) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(WriteSetting("Zoom", c.stored));
        host.zooms.clear();
        MakeView(false);
        EXPECT_EQ(view->GetZoom(), c.zoom);
        EXPECT_EQ(host.window.GetScale(), c.zoom == 0 ? 1 : c.zoom);
    }
    ResetStore();
    MakeView(false);
    EXPECT_EQ(view->GetZoom(), 0);
}

// At 200% and 300% the turn draws whole frames at that scale, and a click on the
// last window pixel of a cell selects the ball in that cell.
TEST_F(SizeOptionTest, TurnAtTheZoomsScale) {
    for (int zoom : {2, 3}) {
        SCOPED_TRACE(zoom);
        ResetStore();
        MakeView();
        view->OnCommand(kSizeIds[zoom]);
        view->OnDraw(host.window);
        ASSERT_EQ(host.window.Width(), 600 * zoom);
        apptest::SetBoard(*g_puzzle, {"........", "........", "........", "...3....", "........",
                                      "........", "........", "........"});
        const int last = (3 * 50 + 49) * zoom + zoom - 1;
        host.Clear();
        view->OnLButtonDown(0, last, last);
        EXPECT_EQ(g_puzzle->GetSelX(), 3);
        EXPECT_EQ(g_puzzle->GetSelY(), 3);
        // The first pixel of the next cell is that cell: empty, so the ball moves there.
        const int next = (4 * 50) * zoom;
        view->OnLButtonDown(0, next, last);
        EXPECT_EQ(g_puzzle->GetCell(4, 3), 3);
        // The frame of the turn covers the whole scaled frame: the panel's last column.
        EXPECT_GE(host.window.FrameCount(), 1);
        EXPECT_NE(host.window.GetPixel(600 * zoom - 1, 0), Rgb(0, 0, 0));
    }
}

}  // namespace
