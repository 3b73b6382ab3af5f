// The full frame: background, balls with their shadows, the flat selected ball and the
// previews of the coming balls, checked pixel by pixel against the pictures they come from.

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "model/Puzzle.h"
#include "render/Surface.h"
#include "tests/render/frame_support.h"

using namespace frame_test;

namespace {

auto* const g_settings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { PrivateSettings::Forget(); }
    CPuzzle m_game;
    CWindowDC m_window{600, 400};
};

TEST_F(FrameTest, WorkedExampleShadowBallAndPreview) {
    ASSERT_TRUE(StartEmptyGameWhere(m_game, [](const CPuzzle& game) {
        return ComingBall(game, 5, 7, 0) && !PreviewOn(game, 2, 5);
    }));
    m_game.SetCell(2, 5, 3);
    PulseTo(m_game, m_window, 3);
    ASSERT_EQ(m_game.GetPulse(), 3);
    m_window.ResetFrameCount();

    m_game.Draw(m_window, 1);

    EXPECT_EQ(m_window.FrameCount(), 1);
    const CBitmap strip = Picture(142);
    const CBitmap background = Picture(151);
    ASSERT_FALSE(strip.IsEmpty());
    ASSERT_FALSE(background.IsEmpty());
    // The shadow covers columns 104..138 and rows 254..288; the ball hides all of it
    // but a band 6 pixels wide along its top and left edges.
    EXPECT_TRUE(RegionIs(m_window, 104, 254, 35, 6, kShadowBlue));
    EXPECT_TRUE(RegionIs(m_window, 104, 254, 6, 35, kShadowBlue));
    EXPECT_TRUE(RegionEquals(m_window, 110, 260, 35, 35, strip, 105, 0));
    EXPECT_TRUE(CellShowsBall(m_window, 2, 5, 3, 3, strip, background, kShadowBlue));

    // The coming ball of colour 5 for cell (7, 0): strip cell 5 reduced at (365, 15),
    // the rest of the empty cell background.
    const CBitmap preview = ReducedBall(142, 5, m_window);
    EXPECT_TRUE(RegionEquals(m_window, 365, 15, 20, 20, preview, 0, 0));
    EXPECT_TRUE(RegionEquals(m_window, 350, 0, 50, 15, background, 350, 0));
    EXPECT_TRUE(RegionEquals(m_window, 350, 35, 50, 15, background, 350, 35));
    EXPECT_TRUE(RegionEquals(m_window, 350, 15, 15, 20, background, 350, 15));
    EXPECT_TRUE(RegionEquals(m_window, 385, 15, 15, 20, background, 385, 15));
}

TEST_F(FrameTest, OneCopyCoversTheWholeWindow) {
    StartEmptyGame(m_game);
    m_game.SetCell(0, 0, 1);
    m_game.SetCell(7, 7, 2);
    const Color marker = Rgb(1, 2, 3);
    m_window.FillRect(CRect{0, 0, 600, 400}, CBrush(marker));
    std::vector<CRect> changes;
    m_window.SetListener([&](const CRect& rect) { changes.push_back(rect); });
    m_window.ResetFrameCount();

    m_game.Draw(m_window, 2);

    EXPECT_EQ(m_window.FrameCount(), 1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].left, 0);
    EXPECT_EQ(changes[0].top, 0);
    EXPECT_EQ(changes[0].right, 600);
    EXPECT_EQ(changes[0].bottom, 400);
    EXPECT_EQ(m_game.GetSkin(), 2);
    int untouched = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            untouched += m_window.GetPixel(x, y) == marker ? 1 : 0;
        }
    }
    EXPECT_EQ(untouched, 0);
}

// Every ball set on every background at every offset, with and without a selection:
// each ball where its strip cell belongs, each shadow in the colour of its background,
// each empty cell plain background.
struct BoardCase {
    int tileset;
    int background;
    int pulse;
    bool selectFirst;
};

class BoardTest : public FrameTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BoardTest, BallsShadowsAndEmptyCells) {
    const BoardCase& param = GetParam();
    StartEmptyGame(m_game);
    m_game.SetHideNext(1);
    m_game.SetTileset(param.tileset);
    m_game.SetBackground(param.background);
    // Colour c at (c, 7 - c) and again at (7 - c, c), so every colour stands twice.
    for (int c = 0; c < 6; ++c) {
        m_game.SetCell(c + 1, 6 - c, c);
        m_game.SetCell(6 - c, c % 3, c);
    }
    PulseTo(m_game, m_window, param.pulse);
    ASSERT_EQ(m_game.GetPulse(), param.pulse);
    if (param.selectFirst) {
        ASSERT_EQ(m_game.ClickCell(1 * 50 + 25, 6 * 50 + 25), 0);
        ASSERT_EQ(m_game.GetSelX(), 1);
    }

    m_game.Draw(m_window, 1);

    const CBitmap strip = Picture(param.tileset);
    const CBitmap background = Picture(param.background);
    ASSERT_FALSE(strip.IsEmpty());
    ASSERT_FALSE(background.IsEmpty());
    const Color shadow = param.background == 130 ? kShadowStandart : kShadowBlue;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const int c = m_game.GetCell(x, y);
            if (c < 0) {
                EXPECT_TRUE(
                    RegionEquals(m_window, 50 * x, 50 * y, 50, 50, background, 50 * x, 50 * y));
                continue;
            }
            const bool flat = x == m_game.GetSelX() && y == m_game.GetSelY();
            EXPECT_TRUE(CellShowsBall(m_window, x, y, c, flat ? -1 : param.pulse, strip, background,
                                      shadow));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllPictures, BoardTest,
    ::testing::Values(BoardCase{131, 130, 0, false}, BoardCase{138, 143, 1, false},
                      BoardCase{139, 146, 2, true}, BoardCase{140, 151, 3, false},
                      BoardCase{142, 151, 3, true}, BoardCase{145, 130, 3, true},
                      BoardCase{156, 146, 2, false}, BoardCase{142, 130, 1, false}),
    [](const ::testing::TestParamInfo<BoardCase>& param) {
        const BoardCase& c = param.param;
        return "Tiles" + std::to_string(c.tileset) + "OnBackground" + std::to_string(c.background) +
               "Offset" + std::to_string(c.pulse) + (c.selectFirst ? "Selected" : "");
    });

TEST_F(FrameTest, SelectedBallLiesFlatAtEveryOffset) {
    StartEmptyGame(m_game);
    m_game.SetHideNext(1);
    m_game.SetCell(4, 3, 2);
    m_game.SetCell(5, 3, 2);
    ASSERT_EQ(m_game.ClickCell(4 * 50 + 1, 3 * 50 + 1), 0);
    const CBitmap strip = Picture(142);
    const CBitmap background = Picture(151);
    m_game.SetAnimation(1);
    for (int tick = 0; tick < 8; ++tick) {
        m_game.DrawPulse(m_window);
        m_game.Draw(m_window, 1);
        EXPECT_TRUE(CellShowsBall(m_window, 4, 3, 2, -1, strip, background, kShadowBlue));
        EXPECT_TRUE(
            CellShowsBall(m_window, 5, 3, 2, m_game.GetPulse(), strip, background, kShadowBlue));
    }
}

TEST_F(FrameTest, NoPreviewWhenHidden) {
    ASSERT_TRUE(StartEmptyGameWhere(m_game, [](const CPuzzle& game) {
        return game.GetNextColor(0) >= 0 && game.GetNextX(0) >= 0;
    }));
    m_game.SetHideNext(2);
    m_game.Draw(m_window, 1);
    EXPECT_TRUE(RegionEquals(m_window, 0, 0, 400, 400, Picture(151), 0, 0));
}

TEST_F(FrameTest, NoPreviewWhenUnset) {
    StartEmptyGame(m_game);
    m_game.Reset();  // coming balls and their cells unset
    ASSERT_EQ(m_game.GetNextColor(0), -1);
    m_game.Draw(m_window, 1);
    EXPECT_TRUE(RegionEquals(m_window, 0, 0, 400, 400, Picture(151), 0, 0));
}

TEST_F(FrameTest, PreviewIsDrawnOverABall) {
    int px = -1;
    int py = -1;
    int color = -1;
    ASSERT_TRUE(StartEmptyGameWhere(m_game, [&](const CPuzzle& game) {
        px = game.GetNextX(1);
        py = game.GetNextY(1);
        color = game.GetNextColor(1);
        return px >= 0 && py >= 0 && color >= 0;
    }));
    m_game.SetTileset(145);
    m_game.SetCell(px, py, (color + 1) % 6);
    m_game.SetAnimation(0);  // offset 2

    m_game.Draw(m_window, 1);

    const CBitmap preview = ReducedBall(145, color, m_window);
    EXPECT_TRUE(RegionEquals(m_window, 50 * px + 15, 50 * py + 15, 20, 20, preview, 0, 0));
    // Around the preview the ball and its shadow still show.
    const CBitmap strip = Picture(145);
    const int under = (color + 1) % 6;
    EXPECT_TRUE(RegionEquals(m_window, 50 * px + 9, 50 * py + 9, 35, 6, strip, 35 * under, 0));
    EXPECT_TRUE(RegionIs(m_window, 50 * px + 5, 50 * py + 5, 35, 4, kShadowBlue));
}

// A pulse tick draws anew only the cells of the shaded balls: the window hears of each
// run of side-by-side cells, row by row, in one frame, and then shows what a whole frame
// at that pulse shows.
TEST_F(FrameTest, APulseTellsOnlyTheCellsItDrewAnew) {
    StartEmptyGame(m_game);
    m_game.SetCell(1, 2, 1);
    m_game.SetCell(2, 2, 3);
    m_game.SetCell(6, 5, 2);
    m_game.Draw(m_window, 1);
    std::vector<CRect> changes;
    m_window.SetListener([&](const CRect& rect) { changes.push_back(rect); });
    m_window.ResetFrameCount();

    m_game.DrawPulse(m_window);

    EXPECT_EQ(m_window.FrameCount(), 1);
    const std::vector<CRect> expected = {{50, 100, 150, 150}, {300, 250, 350, 300}};
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].left, expected[i].left);
        EXPECT_EQ(changes[i].top, expected[i].top);
        EXPECT_EQ(changes[i].right, expected[i].right);
        EXPECT_EQ(changes[i].bottom, expected[i].bottom);
    }
    CWindowDC whole(600, 400);
    m_game.Draw(whole, 1);
    EXPECT_TRUE(RegionEquals(m_window, 0, 0, 400, 400, whole, 0, 0));
}

TEST_F(FrameTest, MissingPicturesDrawNothingFromThem) {
    StartEmptyGame(m_game);
    m_game.SetCell(0, 0, 4);
    m_game.SetTileset(999);
    m_game.SetBackground(-5);
    m_game.SetAnimation(0);
    m_window.ResetFrameCount();

    m_game.Draw(m_window, 1);
    m_game.DrawPulse(m_window);

    EXPECT_EQ(m_window.FrameCount(), 2);
    // The shadow is still a solid square; the panel is drawn as usual.
    EXPECT_TRUE(RegionIs(m_window, 5, 5, 35, 4, kShadowBlue));
    EXPECT_TRUE(RegionEquals(m_window, 400, 0, 200, 140, Picture(148), 0, 0));
}

TEST_F(FrameTest, CellsAndPreviewsOffTheBoardDrawNothing) {
    StartEmptyGame(m_game);
    CDC frame;
    CDC source;
    frame.CreateCompatibleDC(&m_window);
    source.CreateCompatibleDC(&m_window);
    CBitmap frameBitmap;
    frameBitmap.CreateCompatibleBitmap(m_window, 600, 400);
    CBitmap strip = Picture(142);
    CBitmap* previousFrame = frame.SelectObject(&frameBitmap);
    CBitmap* previousSource = source.SelectObject(&strip);

    const int outside[][2] = {{-1, 0}, {0, -1}, {8, 0}, {0, 8}, {9, 9}, {INT_MIN, INT_MAX}};
    for (const auto& cell : outside) {
        m_game.DrawCell(frame, source, cell[0], cell[1]);
    }
    for (int i : {-1, 3, 5, INT_MIN}) {
        m_game.DrawNextPreview(frame, source, i);
    }

    EXPECT_TRUE(RegionIs(frame, 0, 0, 600, 400, Rgb(0, 0, 0)));
    source.SelectObject(previousSource);
    frame.SelectObject(previousFrame);
}

}  // namespace
