// The pulse: one tick moves the shadow offset and redraws the board area alone.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "model/Puzzle.h"
#include "render/Surface.h"
#include "tests/render/frame_support.h"

using namespace frame_test;

namespace {

// Drives a game through single pulse ticks and checks both the numbers the game reports and the
// pixels left in the window. The fixture gives each test two balls on an otherwise empty board
// with the previews hidden, so every other cell should match the background picture. Each tick
// leaves an offset and a step in the game, and the next tick starts from them. Expected pixels
// come from the ball strip, the background or a full frame drawn into a second window.
auto* const g_settings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

class PulseTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrivateSettings::Forget();
        StartEmptyGame(m_game);
        // Without this the coming balls' previews would be drawn in empty cells, and the
        // comparisons with the bare background would fail.
        m_game.SetHideNext(1);
        m_game.SetCell(2, 5, 3);
        m_game.SetCell(6, 1, 0);
    }
    CPuzzle m_game;
    CWindowDC m_window{600, 400};
};

// A tick at either end spends itself on turning round: at offset 3 with step 1 the next tick
// leaves 3 and makes the step -1, and the one after gives 2. The states therefore repeat every 8
// ticks, which is why loops of 8 elsewhere meet offsets 0 to 3 in both directions.
TEST_F(PulseTest, TenTicksFromOffsetTwo) {
    m_game.SetAnimation(1);
    const int expected[] = {3, 3, 2, 1, 0, 0, 1, 2, 3, 3};
    const int steps[] = {1, -1, -1, -1, -1, 1, 1, 1, 1, -1};
    for (int tick = 0; tick < 10; ++tick) {
        m_game.DrawPulse(m_window);
        EXPECT_EQ(m_game.GetPulse(), expected[tick]) << "tick " << tick;
        EXPECT_EQ(m_game.GetAnimation(), steps[tick]) << "tick " << tick;
    }
}

TEST_F(PulseTest, AnimationOffKeepsOffsetTwo) {
    // The animation value is also the step, so 0 holds the offset where it is.
    m_game.SetAnimation(0);
    const CBitmap strip = Picture(142);
    const CBitmap background = Picture(151);
    for (int tick = 0; tick < 10; ++tick) {
        m_game.DrawPulse(m_window);
        ASSERT_EQ(m_game.GetPulse(), 2);
        ASSERT_EQ(m_game.GetAnimation(), 0);
        // Shadows stand still as bands 4 pixels wide.
        EXPECT_TRUE(CellShowsBall(m_window, 2, 5, 3, 2, strip, background, kShadowBlue));
        // Cell 2, 5 starts at pixel 100, 250; at offset 2 the shadow's edge lies 5 pixels in.
        EXPECT_TRUE(RegionIs(m_window, 105, 255, 4, 35, kShadowBlue));
    }
}

TEST_F(PulseTest, EachTickDrawsTheBoardOfAFullFrame) {
    CWindowDC full(600, 400);
    m_game.SetAnimation(1);
    for (int tick = 0; tick < 8; ++tick) {
        m_game.DrawPulse(m_window);
        m_game.Draw(full, 1);  // draws at the offset the tick left
        const CBitmap& board = full.Surface();
        ASSERT_TRUE(RegionEquals(m_window, 0, 0, 400, 400, board, 0, 0)) << "tick " << tick;
    }
}

TEST_F(PulseTest, EmptyCellsShowTheBackgroundAtEveryOffset) {
    const CBitmap background = Picture(151);
    m_game.SetAnimation(1);
    for (int tick = 0; tick < 8; ++tick) {
        m_game.DrawPulse(m_window);
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                if (m_game.GetCell(x, y) < 0) {
                    ASSERT_TRUE(
                        RegionEquals(m_window, 50 * x, 50 * y, 50, 50, background, 50 * x, 50 * y))
                        << "cell " << x << ", " << y << " at offset " << m_game.GetPulse();
                }
            }
        }
    }
}

TEST_F(PulseTest, OffsetZeroHidesTheShadow) {
    PulseTo(m_game, m_window, 0);
    ASSERT_EQ(m_game.GetPulse(), 0);
    const CBitmap strip = Picture(142);
    const CBitmap background = Picture(151);
    // The ball at its base corner covers the whole shadow; around it only background.
    EXPECT_TRUE(CellShowsBall(m_window, 2, 5, 3, 0, strip, background, kShadowBlue));
    // Balls are 35 pixels wide in the strip, so colour 3 starts at 3 * 35 = 105.
    EXPECT_TRUE(RegionEquals(m_window, 107, 257, 35, 35, strip, 105, 0));
    EXPECT_TRUE(CellShowsBall(m_window, 6, 1, 0, 0, strip, background, kShadowBlue));
}

TEST_F(PulseTest, TickLeavesThePanelAlone) {
    m_game.Draw(m_window, 3);
    const Color marker = Rgb(250, 0, 250);
    m_window.FillRect(CRect{400, 0, 600, 400}, CBrush(marker));
    std::vector<CRect> changes;
    // Set after the fill, so that only the tick's own rectangles are collected.
    m_window.SetListener([&](const CRect& rect) { changes.push_back(rect); });
    m_window.ResetFrameCount();
    m_game.SetAnimation(1);

    m_game.DrawPulse(m_window);

    // Eight rectangles are reported, yet the tick counts as one frame.
    EXPECT_EQ(m_window.FrameCount(), 1);
    // The fill beside the board emptied the window's notes: the tick draws every cell
    // anew, row by row, and nothing beside the board.
    ASSERT_EQ(changes.size(), 8u);
    for (std::size_t row = 0; row < changes.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(changes[row].left, 0);
        EXPECT_EQ(changes[row].top, static_cast<int>(50 * row));
        EXPECT_EQ(changes[row].right, 400);
        EXPECT_EQ(changes[row].bottom, static_cast<int>(50 * (row + 1)));
    }
    EXPECT_TRUE(RegionIs(m_window, 400, 0, 200, 400, marker));
    EXPECT_EQ(m_game.GetSkin(), 3);
}

TEST_F(PulseTest, HiddenPreviewsStayHidden) {
    // The third preview needs both a colour and a cell, or there would be nothing to look for
    // below.
    ASSERT_TRUE(StartEmptyGameWhere(m_game, [](const CPuzzle& game) {
        return game.GetNextColor(2) >= 0 && game.GetNextX(2) >= 0;
    }));
    const CBitmap background = Picture(151);
    const CBitmap preview = ReducedBall(142, m_game.GetNextColor(2), m_window);
    // A 20 pixel preview is centred in its 50 pixel cell: (50 - 20) / 2 = 15.
    const int left = 50 * m_game.GetNextX(2) + 15;
    const int top = 50 * m_game.GetNextY(2) + 15;

    // Shown first, to prove that a preview does appear at this spot before its absence is tested.
    m_game.SetHideNext(0);
    m_game.DrawPulse(m_window);
    EXPECT_TRUE(RegionEquals(m_window, left, top, 20, 20, preview, 0, 0));

    m_game.SetHideNext(1);
    m_game.DrawPulse(m_window);
    EXPECT_TRUE(RegionEquals(m_window, 0, 0, 400, 400, background, 0, 0));
}

}  // namespace
