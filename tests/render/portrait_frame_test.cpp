// The portrait frame: the board over a band made of the panel's own parts. It shows
// exactly what the landscape frame shows, rearranged, and its buttons are targets a
// thumb can hit one at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/PictureCache.h"
#include "render/Surface.h"
#include "tests/render/frame_support.h"

using namespace frame_test;

namespace {

auto* const g_settings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

constexpr FrameLayout kLayouts[] = {FrameLayout::Landscape, FrameLayout::Portrait};
constexpr CPanelItem kButtons[] = {CPanelItem::NewGame, CPanelItem::Undo, CPanelItem::HomePage};

// The sample position: balls of every colour, one selected, the points of a removed run.
void SetUpGame(CPuzzle& game, CDC& window) {
    StartEmptyGame(game);
    for (int x = 1; x < 6; ++x) {
        game.SetCell(x, 7, 0);
    }
    game.RemoveLines(window);
    for (int c = 0; c < 6; ++c) {
        game.SetCell(c + 1, 1 + (c % 2), c);
        game.SetCell(6 - c, 4 + (c % 3), c);
    }
    game.ClickCell(75, 75);
}

struct DrawCase {
    int scale;
    int scheme;
    const char* language;  // "" for English
};

class PortraitFrameTest : public ::testing::TestWithParam<DrawCase> {
protected:
    void TearDown() override {
        SetPanelLanguage("");
        FreePictures();
    }
};

// The same game drawn in both layouts: the board is the same, and each part of the
// band is the landscape panel's part it names, words and digits included.
TEST_P(PortraitFrameTest, ShowsTheLandscapeBoardAndPanelPartByPart) {
    const DrawCase c = GetParam();
    SetPanelLanguage(c.language);
    const CFrameGeometry wide(c.scale, FrameLayout::Landscape);
    const CFrameGeometry tall(c.scale, FrameLayout::Portrait);
    CWindowDC landscape(wide.FrameWidth(), wide.FrameHeight(), c.scale, FrameLayout::Landscape);
    CWindowDC portrait(tall.FrameWidth(), tall.FrameHeight(), c.scale, FrameLayout::Portrait);
    CPuzzle game;
    SetUpGame(game, landscape);
    game.Draw(landscape, c.scheme);
    game.Draw(portrait, c.scheme);

    EXPECT_EQ(portrait.Width(), tall.BoardSize());
    EXPECT_TRUE(RegionEquals(portrait, 0, 0, tall.BoardSize(), tall.BoardSize(), landscape, 0, 0));
    // The pieces fill the band below the board: every pixel of it comes from one.
    std::vector<int> covered(static_cast<std::size_t>(tall.FrameWidth()) * tall.FrameHeight());
    for (const PanelPiece& piece : tall.PanelPieces()) {
        const int w = tall.Scaled(piece.source.right - piece.source.left);
        const int h = tall.Scaled(piece.source.bottom - piece.source.top);
        SCOPED_TRACE(std::to_string(piece.left) + "," + std::to_string(piece.top));
        EXPECT_TRUE(RegionEquals(portrait, tall.Scaled(piece.left), tall.Scaled(piece.top), w, h,
                                 landscape, wide.PanelLeft() + tall.Scaled(piece.source.left),
                                 tall.Scaled(piece.source.top)));
        for (int y = tall.Scaled(piece.top); y < tall.Scaled(piece.top) + h; ++y) {
            for (int x = tall.Scaled(piece.left); x < tall.Scaled(piece.left) + w; ++x) {
                ++covered[static_cast<std::size_t>(y) * tall.FrameWidth() + x];
            }
        }
    }
    for (int y = 0; y < tall.FrameHeight(); ++y) {
        for (int x = 0; x < tall.FrameWidth(); ++x) {
            const int want = y < tall.BoardSize() ? 0 : 1;
            ASSERT_EQ(covered[static_cast<std::size_t>(y) * tall.FrameWidth() + x], want)
                << x << "," << y;
        }
    }
    // The numbers are where the band's Points and Best show them.
    for (const CPanelItem item : {CPanelItem::Points, CPanelItem::Best}) {
        const FrameRect zone = tall.ItemZone(item);
        const int top = item == CPanelItem::Points ? tall.ScoreTop() : tall.BestTop();
        EXPECT_EQ(top, tall.Scaled(zone.top));
        const FrameRect wideZone = wide.ItemZone(item);
        EXPECT_TRUE(RegionEquals(portrait, tall.DigitLeft(0), top, 6 * tall.DigitSize(),
                                 tall.DigitSize(), landscape, wide.DigitLeft(0),
                                 wide.Scaled(wideZone.top)));
    }
}

INSTANTIATE_TEST_SUITE_P(ScalesSchemesLanguages, PortraitFrameTest,
                         ::testing::Values(DrawCase{1, 1, ""}, DrawCase{2, 0, "de"},
                                           DrawCase{3, 4, "ja"}, DrawCase{1, 3, "ru"}),
                         [](const ::testing::TestParamInfo<DrawCase>& param) {
                             return std::to_string(param.param.scale) + "x_scheme" +
                                    std::to_string(param.param.scheme) + "_" +
                                    (*param.param.language ? param.param.language : "en");
                         });

// Every pixel of a frame at scale 1, as a click: a board pixel is the board's, a pixel of
// a button's zone presses that button and no other, every other pixel of the panel
// presses nothing. The zones lie inside the frame.
TEST(PortraitGeometry, ClicksRoundTripThroughTheZones) {
    for (const FrameLayout layout : kLayouts) {
        const CFrameGeometry g(1, layout);
        SCOPED_TRACE(layout == FrameLayout::Portrait ? "portrait" : "landscape");
        for (const CPanelItem item : kButtons) {
            const FrameRect zone = g.ItemZone(item);
            EXPECT_GE(zone.left, 0);
            EXPECT_GE(zone.top, 0);
            EXPECT_LE(zone.right, g.UnscaledFrameWidth());
            EXPECT_LE(zone.bottom, g.UnscaledFrameHeight());
        }
        int wrong = 0;
        for (int y = 0; y < g.UnscaledFrameHeight(); ++y) {
            for (int x = 0; x < g.UnscaledFrameWidth(); ++x) {
                // Beside the board the panel's first column (x = 400) is the board's, as
                // it always was: a click there is one off the board.
                const bool boardSide =
                    (x < frame_geometry::kBoardSize && y < frame_geometry::kBoardSize) ||
                    (layout == FrameLayout::Landscape && x == frame_geometry::kPanelLeft);
                std::optional<CPanelItem> want;
                for (const CPanelItem item : kButtons) {
                    if (g.ItemZone(item).Contains(x, y) && !boardSide) {
                        want = item;
                    }
                }
                if (boardSide == g.InPanel(x, y) || g.ButtonAt(x, y) != want) {
                    if (wrong++ == 0) {
                        ADD_FAILURE() << "first wrong pixel " << x << "," << y;
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A phone 320 CSS pixels wide shows the portrait frame, inside the window's border, at
// 318 / 400 CSS pixels a frame pixel: every button is at least 44 CSS pixels each way,
// and the buttons and the board keep 8 CSS pixels between each other. On a phone 360
// wide a cell is 44 or more.
TEST(PortraitGeometry, ButtonsAreThumbSizedAndApart) {
    const CFrameGeometry g(1, FrameLayout::Portrait);
    const double css = 318.0 / g.UnscaledFrameWidth();
    EXPECT_GE(frame_geometry::kCellSize * 358.0 / g.UnscaledFrameWidth(), 44.0);
    std::vector<FrameRect> targets{{0, 0, frame_geometry::kBoardSize, frame_geometry::kBoardSize}};
    for (const CPanelItem item : kButtons) {
        const FrameRect zone = g.ItemZone(item);
        EXPECT_GE((zone.right - zone.left) * css, 44.0);
        EXPECT_GE((zone.bottom - zone.top) * css, 44.0);
        targets.push_back(zone);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const FrameRect& a = targets[i];
            const FrameRect& b = targets[j];
            const int apartX = std::max(b.left - a.right, a.left - b.right);
            const int apartY = std::max(b.top - a.bottom, a.top - b.bottom);
            EXPECT_GE(std::max(apartX, apartY) * css, 8.0) << i << " and " << j;
        }
    }
}

}  // namespace
