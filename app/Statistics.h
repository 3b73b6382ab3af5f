#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/GameHistory.h"

// The statistics of the game history (File > Statistics...), and the geometry of their
// charts, computed here so that every front end draws the same figures.
//
// The scores (mean, median, best, the histogram, the line) are those of ended games: a
// game left unfinished counts as played only. A day's game is the numbered game whose
// number is the date as YYYYMMDD (app/GameNumber.h); it counts for its day when it was
// played at all, ended or not.

// One bar of the histogram: the scores low..high (high included; kOpenEnd for no limit).
struct CScoreBucket {
    static constexpr int kOpenEnd = -1;
    int low = 0;
    int high = 0;
    int count = 0;
    bool holdsLast = false;  // the last ended game's score is in it
    bool operator==(const CScoreBucket&) const = default;
};

struct CStatistics {
    int played = 0;  // games in the history
    int ended = 0;   // of which the board filled up
    double meanScore = 0;
    double medianScore = 0;
    int bestScore = 0;
    double meanMoves = 0;
    std::uint32_t today = 0;  // today's game number
    bool todayPlayed = false;
    int todayScore = 0;     // the best score of today's game, when played
    int currentStreak = 0;  // days in a row up to today (or up to yesterday while
                            // today's game waits) on which the day's game was played
    int longestStreak = 0;
    std::vector<CScoreBucket> histogram;  // from 0 up to the best score's bucket
    std::vector<int> lastScores;          // the last kLastScores ended games, oldest first

    bool operator==(const CStatistics&) const = default;
};

inline constexpr std::size_t kLastScores = 50;

// `games` oldest first (CGameHistory::All); `today` the date as YYYYMMDD.
CStatistics ComputeStatistics(const std::vector<CGameSummary>& games, std::uint32_t today);

// A rectangle or a point of a chart, in the chart's own units: x to the right and y down
// from its top left corner, as wide and high as asked for.
struct CChartRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};
struct CChartPoint {
    double x = 0;
    double y = 0;
};

// The histogram drawn into width x height: one bar per bucket, the label space below
// them kept free (labelHeight), each bar's label its lower score.
struct CHistogramChart {
    std::vector<CChartRect> bars;  // one per bucket; zero height for an empty one
    std::vector<std::string> labels;
    CChartRect plot;  // the area the bars stand in
};
CHistogramChart LayOutHistogram(const CStatistics& stats, double width, double height,
                                double labelHeight);

// The last scores as a line through width x height: the first score at the left edge,
// the last at the right, 0 at the bottom and the best of them at the top.
std::vector<CChartPoint> LayOutScoreLine(const CStatistics& stats, double width, double height);

// The figures as lines of text, translated: what the dialog lists and a screen reader
// reads.
std::vector<std::string> StatisticsLines(const CStatistics& stats);
