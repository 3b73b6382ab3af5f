// The statistics of a fixed history: figures, the day's game and its streaks across
// month and year ends, and a histogram that keeps a long tail to a few bars.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/Statistics.h"

namespace {

CGameSummary Game(int score, int moves, bool ended, std::uint32_t number = 0) {
    CGameSummary game;
    game.score = score;
    game.moves = moves;
    game.ended = ended;
    game.gameNumber = number;
    return game;
}

// Oldest first. Daily games on 2025-12-30, 12-31, 2026-01-01, 01-02 (twice), 01-05 and
// 01-06; a number that is no date; ordinary games between.
std::vector<CGameSummary> History() {
    return {
        Game(12, 30, true, 20251230),
        Game(40, 55, true, 20251231),
        Game(7, 9, false),
        Game(64, 80, true, 20260101),
        Game(3, 5, false, 20260102),
        Game(150, 160, true, 20260102),
        Game(20261232 % 1000, 1, false, 20261232),  // no date
        Game(3000, 900, true),
        Game(0, 12, true, 20260105),
        Game(25, 40, true, 20260106),
    };
}

TEST(Statistics, FiguresOfAFixedHistory) {
    const CStatistics s = ComputeStatistics(History(), 20260106);
    EXPECT_EQ(s.played, 10);
    EXPECT_EQ(s.ended, 7);
    // Ended scores: 12 40 64 150 3000 0 25.
    EXPECT_DOUBLE_EQ(s.meanScore, 3291.0 / 7);
    EXPECT_DOUBLE_EQ(s.medianScore, 40);
    EXPECT_EQ(s.bestScore, 3000);
    EXPECT_DOUBLE_EQ(s.meanMoves, (30 + 55 + 80 + 160 + 900 + 12 + 40) / 7.0);
    EXPECT_EQ(s.lastScores, (std::vector<int>{12, 40, 64, 150, 3000, 0, 25}));

    const std::vector<CScoreBucket> expected = {
        {0, 9, 1, false},     {10, 19, 1, false},     {20, 49, 2, true},
        {50, 99, 1, false},   {100, 199, 1, false},   {200, 499, 0, false},
        {500, 999, 0, false}, {1000, 1999, 0, false}, {2000, 4999, 1, false},
    };
    EXPECT_EQ(s.histogram, expected);
}

TEST(Statistics, TodaysGameAndStreaks) {
    const struct {
        std::uint32_t today;
        bool played;
        int score;
        int current;
    } cases[] = {
        {20260106, true, 25, 2},   // 01-05 and 01-06
        {20260107, false, 0, 2},   // today's still to play: yesterday's streak stands
        {20260108, false, 0, 0},   // a day missed
        {20260102, true, 150, 4},  // the better of the day's two games; over the year's end
        {20260103, false, 0, 4},  {20251231, true, 40, 2},
        {20261232, true, 232, 0},  // no date: played, but no streak
    };
    for (const auto& c : cases) {
        const CStatistics s = ComputeStatistics(History(), c.today);
        EXPECT_EQ(s.todayPlayed, c.played) << c.today;
        EXPECT_EQ(s.todayScore, c.score) << c.today;
        EXPECT_EQ(s.currentStreak, c.current) << c.today;
        EXPECT_EQ(s.longestStreak, 4) << c.today;
    }
}

TEST(Statistics, EmptyAndLongHistories) {
    const CStatistics empty = ComputeStatistics({}, 20260106);
    EXPECT_EQ(empty.played, 0);
    EXPECT_EQ(empty.bestScore, 0);
    EXPECT_EQ(empty.histogram.size(), 4U);
    EXPECT_TRUE(empty.lastScores.empty());
    EXPECT_TRUE(LayOutScoreLine(empty, 100, 50).empty());

    std::vector<CGameSummary> many;
    for (int i = 0; i < 120; ++i) {
        many.push_back(Game(i, 10, true));
    }
    many.push_back(Game(2147483647, 10, true));
    const CStatistics s = ComputeStatistics(many, 20260106);
    ASSERT_EQ(s.lastScores.size(), kLastScores);
    EXPECT_EQ(s.lastScores.front(), 71);
    EXPECT_EQ(s.histogram.back().high, CScoreBucket::kOpenEnd);
    EXPECT_TRUE(s.histogram.back().holdsLast);
    EXPECT_LE(s.histogram.size(), 30U);
}

// The charts fill the size asked for and keep the bars' order and proportions.
TEST(Statistics, ChartGeometry) {
    const CStatistics s = ComputeStatistics(History(), 20260106);
    const CHistogramChart chart = LayOutHistogram(s, 360, 120, 20);
    ASSERT_EQ(chart.bars.size(), s.histogram.size());
    EXPECT_EQ(chart.labels.front(), "0");
    EXPECT_EQ(chart.labels.back(), "2000");
    EXPECT_DOUBLE_EQ(chart.plot.height, 100);
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const CChartRect& bar = chart.bars[i];
        EXPECT_GE(bar.x, 0);
        EXPECT_LE(bar.x + bar.width, 360 + 1e-9);
        EXPECT_DOUBLE_EQ(bar.y + bar.height, 100);
        EXPECT_DOUBLE_EQ(bar.height, 50.0 * s.histogram[i].count);  // the tallest holds 2
        if (i > 0) {
            EXPECT_GT(bar.x, chart.bars[i - 1].x + chart.bars[i - 1].width);
        }
    }
    const std::vector<CChartPoint> line = LayOutScoreLine(s, 300, 60);
    ASSERT_EQ(line.size(), 7U);
    EXPECT_DOUBLE_EQ(line.front().x, 0);
    EXPECT_DOUBLE_EQ(line.back().x, 300);
    EXPECT_DOUBLE_EQ(line[4].y, 0);   // 3000, the best, at the top
    EXPECT_DOUBLE_EQ(line[5].y, 60);  // 0 at the bottom
}

TEST(Statistics, TextAlternativeHoldsEveryFigure) {
    const CStatistics s = ComputeStatistics(History(), 20260106);
    const std::vector<std::string> lines = StatisticsLines(s);
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    for (const char* figure :
         {"Games played: 10", "Games ended: 7", "Mean score: 470.1", "Median score: 40.0",
          "Best score: 3000", "Mean moves: 182.4", "Today's Game 20260106: score 25",
          "Current daily streak: 2", "Longest daily streak: 4", "20–49: 2 *", "2000–4999: 1",
          "Last scores: 12, 40, 64, 150, 3000, 0, 25"}) {
        EXPECT_NE(all.find(figure), std::string::npos) << figure << " in\n" << all;
    }
}

}  // namespace
