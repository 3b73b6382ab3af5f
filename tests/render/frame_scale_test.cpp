// Frames at scale 2 and 3: every position and size of the scale-1 frame multiplied by
// the window context's scale, drawn from the pictures of that scale.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/BoardMarks.h"
#include "render/Surface.h"
#include "store/SettingsStore.h"
#include "tests/render/frame_support.h"

using namespace frame_test;

namespace {

auto* const g_settings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

CBitmap ScaledPicture(int number, int scale) {
    CBitmap bitmap;
    bitmap.LoadBitmap(number, scale);
    return bitmap;
}

// Strip cell c reduced to a preview, at scale s.
CBitmap ScaledPreview(int tileset, int c, int s, const CDC& like) {
    const CBitmap strip = ScaledPicture(tileset, s);
    CBitmap reduced;
    reduced.CreateCompatibleBitmap(like, 20 * s, 20 * s);
    CDC source;
    CDC target;
    source.CreateCompatibleDC(&like);
    target.CreateCompatibleDC(&like);
    CBitmap* previousSource = source.SelectObject(const_cast<CBitmap*>(&strip));
    CBitmap* previousTarget = target.SelectObject(&reduced);
    target.StretchBlt(0, 0, 20 * s, 20 * s, &source, 35 * s * c, 0, 35 * s, 35 * s);
    source.SelectObject(previousSource);
    target.SelectObject(previousTarget);
    return reduced;
}

class ScaledFrameTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { PrivateSettings::Forget(); }
    int S() const { return GetParam(); }
    CPuzzle m_game;
    CWindowDC m_window{600 * GetParam(), 401 * GetParam(), GetParam()};
};

TEST_P(ScaledFrameTest, WorkedExampleAtItsScaledPlaces) {
    const int s = S();
    ASSERT_TRUE(StartEmptyGameWhere(m_game, [](const CPuzzle& game) {
        return ComingBall(game, 5, 7, 0) && !PreviewOn(game, 2, 5);
    }));
    m_game.SetCell(2, 5, 3);
    PulseTo(m_game, m_window, 3);
    ASSERT_EQ(m_game.GetPulse(), 3);
    m_window.ResetFrameCount();

    m_game.Draw(m_window, 1);

    EXPECT_EQ(m_window.FrameCount(), 1);
    const CBitmap strip = ScaledPicture(142, s);
    const CBitmap background = ScaledPicture(151, s);
    ASSERT_EQ(strip.Width(), 350 * s);
    ASSERT_EQ(background.Width(), 400 * s);
    // Shadow from (104s, 254s), 35s square; the ball 6s further right and down hides
    // all of it but a band 6s wide.
    EXPECT_TRUE(RegionIs(m_window, 104 * s, 254 * s, 35 * s, 6 * s, kShadowBlue));
    EXPECT_TRUE(RegionIs(m_window, 104 * s, 254 * s, 6 * s, 35 * s, kShadowBlue));
    EXPECT_TRUE(RegionEquals(m_window, 110 * s, 260 * s, 35 * s, 35 * s, strip, 105 * s, 0));
    // Left of the shadow and above it, the background.
    EXPECT_TRUE(
        RegionEquals(m_window, 100 * s, 250 * s, 4 * s, 50 * s, background, 100 * s, 250 * s));
    EXPECT_TRUE(
        RegionEquals(m_window, 100 * s, 250 * s, 50 * s, 4 * s, background, 100 * s, 250 * s));
    // The preview of colour 5 on (7, 0): 20s square at (365s, 15s), background around.
    const CBitmap preview = ScaledPreview(142, 5, s, m_window);
    EXPECT_TRUE(RegionEquals(m_window, 365 * s, 15 * s, 20 * s, 20 * s, preview, 0, 0));
    EXPECT_TRUE(RegionEquals(m_window, 350 * s, 0, 50 * s, 15 * s, background, 350 * s, 0));
    EXPECT_TRUE(
        RegionEquals(m_window, 385 * s, 15 * s, 15 * s, 20 * s, background, 385 * s, 15 * s));
    // The panel fills x 400s..600s; the spare row below the frame is untouched.
    EXPECT_TRUE(RegionEquals(m_window, 400 * s, 0, 200 * s, 100 * s, ScaledPicture(148, s), 0, 0));
    EXPECT_TRUE(RegionIs(m_window, 0, 400 * s, 600 * s, s, Rgb(0, 0, 0)));
}

TEST_P(ScaledFrameTest, DigitsAtTheirScaledPlaces) {
    const int s = S();
    StartEmptyGame(m_game);
    // 1234 = 1024 + 128 + 64 + 16 + 2: runs of 12, 9, 8, 6 and 3 balls.
    for (int n : {12, 9, 8, 6, 3}) {
        m_game.AddLineScore(n);
    }
    ASSERT_EQ(m_game.GetScore(), 1234);
    ASSERT_TRUE(WriteSetting("Best\\Rez", "999999"));

    m_game.Draw(m_window, 0);

    const CBitmap glyphs = ScaledPicture(135, s);
    ASSERT_EQ(glyphs.Width(), 330 * s);
    const int g = 30 * s;
    for (const auto& [top, digits] : {std::pair{145, std::string("001234")}, {205, "999999"}}) {
        for (int i = 0; i < 6; ++i) {
            const int d = digits[i] - '0';
            EXPECT_TRUE(RegionEquals(m_window, (410 + 30 * i) * s, top * s, g, g, glyphs, g * d, 0))
                << "row " << top << " glyph " << i;
        }
    }
    // Left and right of the digits, the panel.
    const CBitmap panel = ScaledPicture(134, s);
    EXPECT_TRUE(RegionEquals(m_window, 400 * s, 145 * s, 10 * s, 30 * s, panel, 0, 145 * s));
    EXPECT_TRUE(RegionEquals(m_window, 590 * s, 205 * s, 10 * s, 30 * s, panel, 190 * s, 205 * s));
}

TEST_P(ScaledFrameTest, PulseOffsetsScaled) {
    const int s = S();
    StartEmptyGame(m_game);
    m_game.SetHideNext(1);
    m_game.SetCell(0, 0, 2);
    m_game.SetCell(4, 6, 1);
    const CBitmap strip = ScaledPicture(142, s);
    m_game.SetAnimation(1);
    m_game.Draw(m_window, 1);
    const Color panelPixel = m_window.GetPixel(500 * s, 10 * s);
    for (int tick = 0; tick < 8; ++tick) {
        m_window.ResetFrameCount();
        m_game.DrawPulse(m_window);
        const int p = m_game.GetPulse();
        SCOPED_TRACE("pulse " + std::to_string(p));
        EXPECT_EQ(m_window.FrameCount(), 1);
        const int o = (50 * 4 + 7) * s;  // the base corner of cell (4, 6), x
        const int oy = (50 * 6 + 7) * s;
        EXPECT_TRUE(
            RegionEquals(m_window, o + p * s, oy + p * s, 35 * s, 35 * s, strip, 35 * s, 0));
        if (p > 0) {
            EXPECT_TRUE(RegionIs(m_window, o - p * s, oy - p * s, 2 * p * s, 35 * s, kShadowBlue));
            EXPECT_TRUE(RegionIs(m_window, o - p * s, oy - p * s, 35 * s, 2 * p * s, kShadowBlue));
        }
        // The panel is not redrawn by a tick.
        EXPECT_EQ(m_window.GetPixel(500 * s, 10 * s), panelPixel);
    }
}

// The hint's brackets sit in the corners of both its cells at every scale, inside the
// cursor's frame, and leave the coming ball's preview in the middle of the cell as it was.
TEST_P(ScaledFrameTest, HintBracketsLeaveThePreviewAndTheCursor) {
    const int s = S();
    ASSERT_TRUE(StartEmptyGameWhere(m_game, [](const CPuzzle& g) { return PreviewOn(g, 3, 3); }));
    m_game.SetCell(5, 3, 1);
    CBoardMarks marks;
    marks.cursor = {3, 3};
    m_game.SetMarks(&marks);
    CWindowDC plain(600 * s, 401 * s, s);
    m_game.Draw(plain, 1);
    marks.hintFrom = {5, 3};
    marks.hintTo = {3, 3};
    m_game.Draw(m_window, 1);
    m_game.SetMarks(nullptr);
    constexpr Color kDark = Rgb(0, 0, 0);
    constexpr Color kLight = Rgb(255, 214, 0);
    for (const CCell cell : {CCell{5, 3}, CCell{3, 3}}) {
        SCOPED_TRACE("cell " + std::to_string(cell.x) + "," + std::to_string(cell.y));
        const int left = 50 * cell.x * s;
        const int top = 50 * cell.y * s;
        const int right = left + 50 * s - 1;
        const int bottom = top + 50 * s - 1;
        // Each corner: the dark edge, then the light bracket.
        for (const auto& [x, y, dx, dy] :
             {std::tuple{left, top, 1, 1}, std::tuple{right, top, -1, 1},
              std::tuple{left, bottom, 1, -1}, std::tuple{right, bottom, -1, -1}}) {
            EXPECT_EQ(m_window.GetPixel(x + dx * 4 * s, y + dy * 4 * s), kDark);
            EXPECT_EQ(m_window.GetPixel(x + dx * 5 * s, y + dy * 5 * s), kLight);
            EXPECT_EQ(m_window.GetPixel(x + dx * 13 * s, y + dy * 5 * s), kLight);
        }
    }
    // The preview (cells 15..34 of the cell) and the cursor's frame are untouched.
    EXPECT_TRUE(RegionEquals(m_window, (150 + 15) * s, (150 + 15) * s, 20 * s, 20 * s, plain,
                             (150 + 15) * s, (150 + 15) * s));
    EXPECT_EQ(m_window.GetPixel(150 * s, 160 * s), plain.GetPixel(150 * s, 160 * s));
    EXPECT_EQ(m_window.GetPixel(152 * s, 160 * s), plain.GetPixel(152 * s, 160 * s));
}

// The click zones of the view and the board cells hold whole blocks of s x s window
// pixels: the last window pixel of a cell belongs to it.
TEST(FrameGeometry, ScaledPlacesAndFlooring) {
    for (int s = 1; s <= 3; ++s) {
        const CFrameGeometry g(s);
        EXPECT_EQ(g.FrameWidth(), 600 * s);
        EXPECT_EQ(g.ClientHeight(), 401 * s);
        EXPECT_EQ(g.BallOrigin(2), 107 * s);
        EXPECT_EQ(g.PreviewOrigin(7), 365 * s);
        EXPECT_EQ(g.DigitLeft(5), 560 * s);
        EXPECT_EQ(g.Unscaled(50 * s - 1), 49);
        EXPECT_EQ(g.Unscaled(50 * s), 50);
        EXPECT_EQ(g.Unscaled(-1), -1);
    }
    EXPECT_EQ(CFrameGeometry(0).Scale(), 1);
    EXPECT_EQ(CFrameGeometry(7).Scale(), 3);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledFrameTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Scale" + std::to_string(param.param);
                         });

}  // namespace
