// Removing runs through RemoveLines(dc): one run a pass, scored alone, with one full
// frame on the window after each, counted by the window context.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/Puzzle.h"
#include "render/Surface.h"
#include "tests/render/frame_support.h"

using namespace frame_test;

namespace {

auto* const g_settings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

using Cells = std::vector<std::pair<int, int>>;

Cells Line(int x, int y, int dx, int dy, int n) {
    Cells cells;
    for (int i = 0; i < n; ++i) {
        cells.emplace_back(x + dx * i, y + dy * i);
    }
    return cells;
}

Cells Join(Cells a, const Cells& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct LinesCase {
    const char* name;
    Cells balls;      // all of colour 4
    int score;        // after RemoveLines
    int frames;       // full frames drawn, one per run removed
    Cells remaining;  // the balls still on the board afterwards
};

class LinesTest : public ::testing::TestWithParam<LinesCase> {
protected:
    void SetUp() override { PrivateSettings::Forget(); }
    CPuzzle m_game;
    CWindowDC m_window{600, 400};
};

TEST_P(LinesTest, RemovesScoresAndRedraws) {
    const LinesCase& param = GetParam();
    StartEmptyGame(m_game);
    for (const auto& [x, y] : param.balls) {
        m_game.SetCell(x, y, 4);
    }
    m_window.ResetFrameCount();

    const int result = m_game.RemoveLines(m_window);

    EXPECT_EQ(result, param.frames > 0 ? 1 : 0);
    EXPECT_EQ(m_game.GetScore(), param.score);
    EXPECT_EQ(m_window.FrameCount(), param.frames);
    int balls = 0;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            balls += m_game.GetCell(x, y) >= 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(balls, static_cast<int>(param.remaining.size()));
    for (const auto& [x, y] : param.remaining) {
        EXPECT_EQ(m_game.GetCell(x, y), 4) << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LinesTest,
    ::testing::Values(
        LinesCase{"ThreeStay", Line(2, 2, 1, 0, 3), 0, 0, Line(2, 2, 1, 0, 3)},
        LinesCase{"FourInARow", Line(3, 6, 1, 0, 4), 4, 1, {}},
        LinesCase{"FourInAColumn", Line(7, 1, 0, 1, 4), 4, 1, {}},
        LinesCase{"FourFalling", Line(1, 2, 1, 1, 4), 4, 1, {}},
        LinesCase{"FourRising", Line(0, 7, 1, -1, 4), 4, 1, {}},
        LinesCase{"EightAcross", Line(0, 3, 1, 0, 8), 64, 1, {}},
        LinesCase{"EightOnTheDiagonal", Line(0, 0, 1, 1, 8), 64, 1, {}},
        LinesCase{"FiveFromTheMiddleIsFive", Line(2, 4, 1, 0, 5), 8, 1, {}},
        LinesCase{"Corner", Join(Line(0, 0, 0, 1, 4), Line(1, 0, 1, 0, 3)), 4, 1,
                  Line(1, 0, 1, 0, 3)},
        LinesCase{"Crossing",
                  Join(Line(1, 3, 1, 0, 5), Join(Line(3, 1, 0, 1, 2), Line(3, 4, 0, 1, 2))), 8, 1,
                  Join(Line(3, 1, 0, 1, 2), Line(3, 4, 0, 1, 2))},
        LinesCase{"TwoSeparateRuns", Join(Line(0, 7, 1, 0, 4), Line(6, 0, 0, 1, 5)), 4 + 8, 2, {}}),
    [](const ::testing::TestParamInfo<LinesCase>& param) { return std::string(param.param.name); });

TEST(LinesColours, OnlyLikeBallsMakeARun) {
    PrivateSettings::Forget();
    CPuzzle game;
    CWindowDC window(600, 400);
    StartEmptyGame(game);
    for (int x = 0; x < 4; ++x) {
        game.SetCell(x, 0, x == 2 ? 1 : 0);
    }
    EXPECT_EQ(game.RemoveLines(window), 0);
    EXPECT_EQ(window.FrameCount(), 0);
    EXPECT_EQ(game.GetScore(), 0);
}

// Every frame drawn after a removal shows the panel of the scheme the game holds, with
// the score that pass has reached, and the board without the runs removed so far.
TEST(LinesFrames, EachFrameShowsTheGamesSchemeAndRunningScore) {
    PrivateSettings::Forget();
    CPuzzle game;
    CWindowDC window(600, 400);
    StartEmptyGame(game);
    game.SetHideNext(1);
    game.Draw(window, 4);  // the player's scheme: "Pink"
    for (const auto& [x, y] : Join(Line(0, 7, 1, 0, 4), Line(6, 0, 0, 1, 5))) {
        game.SetCell(x, y, 1);
    }
    window.ResetFrameCount();
    const CBitmap panel = Picture(155);
    const CBitmap digits = Picture(153);
    const CBitmap background = Picture(151);
    std::vector<int> scoresShown;
    int frame = 0;
    window.SetListener([&](const CRect&) {
        ++frame;
        EXPECT_TRUE(RegionEquals(window, 400, 0, 200, 145, panel, 0, 0)) << "frame " << frame;
        EXPECT_TRUE(RegionEquals(window, 400, 235, 200, 165, panel, 0, 235)) << "frame " << frame;
        // The score's last two glyphs.
        int shown = 0;
        for (int i = 4; i < 6; ++i) {
            for (int d = 0; d < 10; ++d) {
                if (RegionEquals(window, 410 + 30 * i, 145, 30, 30, digits, 30 * d, 0)) {
                    shown = shown * 10 + d;
                    break;
                }
            }
        }
        scoresShown.push_back(shown);
        // The row at y = 7, found first in the scan, is gone from every frame; the column
        // at x = 6 only from the second.
        EXPECT_TRUE(RegionEquals(window, 0, 350, 200, 50, background, 0, 350)) << "frame " << frame;
        const bool columnGone = RegionEquals(window, 300, 0, 50, 250, background, 300, 0);
        EXPECT_EQ(columnGone, frame == 2) << "frame " << frame;
    });

    EXPECT_EQ(game.RemoveLines(window), 1);

    EXPECT_EQ(window.FrameCount(), 2);
    EXPECT_EQ(scoresShown, (std::vector<int>{4, 12}));
    EXPECT_EQ(game.GetSkin(), 4);
}

// A game that has drawn no frame yet still redraws in the default scheme, "Light Blue".
TEST(LinesFrames, BeforeAnyFrameTheDefaultSchemeShows) {
    PrivateSettings::Forget();
    CPuzzle game;
    CWindowDC window(600, 400);
    StartEmptyGame(game);
    for (const auto& [x, y] : Line(2, 2, 1, 1, 4)) {
        game.SetCell(x, y, 5);
    }
    EXPECT_EQ(game.RemoveLines(window), 1);
    EXPECT_EQ(window.FrameCount(), 1);
    EXPECT_EQ(game.GetSkin(), 1);
    EXPECT_TRUE(RegionEquals(window, 400, 0, 200, 145, Picture(148), 0, 0));
    EXPECT_TRUE(RegionEquals(window, 410, 145, 30, 30, Picture(147), 0, 0));
}

}  // namespace
