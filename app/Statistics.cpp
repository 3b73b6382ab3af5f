/*
 * Turns the list of past games into figures, chart geometry and lines of text. ComputeStatistics
 * passes once over the games, gathering the scores and moves of the ended ones and the days of
 * those whose number is a date, then derives averages, histogram and streaks from what it
 * gathered. The two layout functions and StatisticsLines only read the finished CStatistics, so
 * they can run in any order after it. The texts pass through Translate and FormatArgs, so their
 * language is the one in force when the lines are made.
 */
#include "app/Statistics.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <optional>

#include "app/TextFormat.h"
#include "app/Translate.h"

namespace {

// Must equal the literal in the PX_TRANSLATE_NOOP marks below: the marks file a text under that
// context, and Line looks it up under this one.
constexpr const char* kContext = "Statistics";

// The histogram's lower edges after 0 follow 10, 20, 50, 100, 200, 500, ...: each bar
// covers about as many times more points as the one before, so a long tail of high
// scores stays a few bars wide. At least kMinBuckets bars are shown.
constexpr std::size_t kMinBuckets = 4;

// Builds the bars with zero counts, up to the one that holds `best`. A best of 0 gives the minimum
// of four, 0-9, 10-19, 20-49 and 50-99; a best of 120 adds 100-199.
std::vector<CScoreBucket> EmptyBuckets(int best) {
    std::vector<CScoreBucket> buckets;
    long long low = 0;
    long long next = 10;
    for (int step = 0;; ++step) {
        CScoreBucket bucket;
        bucket.low = static_cast<int>(low);
        // The edges are long long because the one after 2000000000 is 5000000000, beyond an int.
        // The bar from 2000000000 is therefore open-ended, which also ends the loop.
        bucket.high = next > INT_MAX ? CScoreBucket::kOpenEnd : static_cast<int>(next - 1);
        buckets.push_back(bucket);
        if (bucket.high == CScoreBucket::kOpenEnd ||
            (best <= bucket.high && buckets.size() >= kMinBuckets)) {
            return buckets;
        }
        low = next;
        // The factor 5/2 falls on steps 1, 4, 7, ..., where `next` is 20, 200, 2000, so the
        // integer division leaves no remainder.
        next = step % 3 == 1 ? next * 5 / 2 : next * 2;  // 10, 20, 50, 100, 200, 500, ...
    }
}

bool InBucket(const CScoreBucket& bucket, int score) {
    return score >= bucket.low && (bucket.high == CScoreBucket::kOpenEnd || score <= bucket.high);
}

// The day a game number stands for, as days since 1970-01-01; nothing when it is no date.
std::optional<long long> DayOf(std::uint32_t number) {
    using namespace std::chrono;
    const year_month_day date{year(static_cast<int>(number / 10000)),
                              month(static_cast<unsigned>(number / 100 % 100)),
                              day(static_cast<unsigned>(number % 100))};
    // The lower bound demands a year of four digits, which also rules out 0, the number of a game
    // seeded by the clock; ok() rejects dates such as 20230229.
    if (number < 10000101 || !date.ok()) {
        return std::nullopt;
    }
    // Day counts make neighbours differ by exactly one even across a month's end: 20240229 gives
    // 19782 and 20240301 gives 19783.
    return sys_days(date).time_since_epoch().count();
}

std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The English format is both the key of the lookup and the fallback, so a translation that lacks
// or repeats a mark yields the English line.
std::string Line(std::string_view format, std::initializer_list<std::string_view> args) {
    return FormatArgs(Translate(kContext, format), args, format);
}

}  // namespace

CStatistics ComputeStatistics(const std::vector<CGameSummary>& games, std::uint32_t today) {
    CStatistics stats;
    stats.today = today;
    stats.played = static_cast<int>(games.size());
    std::vector<int> scores;
    long long moves = 0;
    std::vector<long long> days;
    for (const CGameSummary& game : games) {
        if (game.ended) {
            scores.push_back(game.score);
            moves += game.moves;
        }
        // The test for 0 keeps games seeded by the clock from matching a `today` of 0. The first
        // game of the day sets the score, later ones only raise it.
        if (game.gameNumber != 0 && game.gameNumber == today) {
            stats.todayScore =
                stats.todayPlayed ? std::max(stats.todayScore, game.score) : game.score;
            stats.todayPlayed = true;
        }
        if (const auto day = DayOf(game.gameNumber)) {
            days.push_back(*day);
        }
    }
    stats.ended = static_cast<int>(scores.size());
    // With no ended game the chart still gets its four empty bars, and the averages keep their
    // zeros.
    stats.histogram = EmptyBuckets(0);
    if (!scores.empty()) {
        long long sum = 0;
        for (const int score : scores) {
            sum += score;
        }
        const auto count = static_cast<double>(scores.size());
        stats.meanScore = static_cast<double>(sum) / count;
        stats.meanMoves = static_cast<double>(moves) / count;
        // Sorting works on a copy because `scores` must stay in the order of play: its back is the
        // last game and its tail becomes lastScores.
        std::vector<int> sorted = scores;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t half = sorted.size() / 2;
        // An even count takes the mean of the middle two: 10, 20, 40, 50 gives 30. The cast comes
        // before the addition so that two large scores cannot overflow an int.
        stats.medianScore = sorted.size() % 2 == 1
                                ? sorted[half]
                                : (static_cast<double>(sorted[half - 1]) + sorted[half]) / 2;
        stats.bestScore = sorted.back();
        stats.histogram = EmptyBuckets(stats.bestScore);
        for (const int score : scores) {
            for (CScoreBucket& bucket : stats.histogram) {
                bucket.count += InBucket(bucket, score) ? 1 : 0;
            }
        }
        for (CScoreBucket& bucket : stats.histogram) {
            bucket.holdsLast = InBucket(bucket, scores.back());
        }
        const std::size_t first = scores.size() > kLastScores ? scores.size() - kLastScores : 0;
        stats.lastScores.assign(scores.begin() + static_cast<std::ptrdiff_t>(first), scores.end());
    }

    // Several games on one day must count once, and a repeated day would also break the run below,
    // which expects each day to be its predecessor plus one.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    int run = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
        stats.longestStreak = std::max(stats.longestStreak, run);
    }
    if (const auto now = DayOf(today)) {
        // Today's game not played yet leaves yesterday's streak standing.
        long long day = stats.todayPlayed ? *now : *now - 1;
        // Walks back from the latest day not after `day`, so later dates in the history are passed
        // over. With today unplayed and the three days before it played, the streak is 3; if
        // yesterday is missing too, the first comparison fails and it stays 0.
        for (auto it = std::upper_bound(days.begin(), days.end(), day); it != days.begin();) {
            --it;
            if (*it != day) {
                break;
            }
            ++stats.currentStreak;
            --day;
        }
    }
    return stats;
}

CHistogramChart LayOutHistogram(const CStatistics& stats, double width, double height,
                                double labelHeight) {
    CHistogramChart chart;
    chart.plot = {0, 0, width, std::max(0.0, height - labelHeight)};
    const std::size_t n = stats.histogram.size();
    if (n == 0) {
        return chart;
    }
    // Starts at 1 so that a histogram without any games does not divide by zero.
    int most = 1;
    for (const CScoreBucket& bucket : stats.histogram) {
        most = std::max(most, bucket.count);
    }
    const double slot = width / static_cast<double>(n);
    // Each bar leaves a sixteenth of its slot free on either side: four bars in a width of 400
    // have slots of 100, the first bar starting at 6.25 and being 87.5 wide.
    const double gap = slot / 8;
    for (std::size_t i = 0; i < n; ++i) {
        const CScoreBucket& bucket = stats.histogram[i];
        const double h = chart.plot.height * bucket.count / most;
        chart.bars.push_back(
            {slot * static_cast<double>(i) + gap / 2, chart.plot.height - h, slot - gap, h});
        chart.labels.push_back(bucket.high == CScoreBucket::kOpenEnd
                                   ? std::to_string(bucket.low) + "+"
                                   : std::to_string(bucket.low));
    }
    return chart;
}

std::vector<CChartPoint> LayOutScoreLine(const CStatistics& stats, double width, double height) {
    std::vector<CChartPoint> points;
    const std::vector<int>& scores = stats.lastScores;
    if (scores.empty()) {
        return points;
    }
    // At least 1, so that scores that are all 0 lie on the bottom edge instead of dividing by
    // zero. Scores 50 and 200 in a 100 x 100 chart give the points (0, 75) and (100, 0).
    const int top = std::max(1, *std::max_element(scores.begin(), scores.end()));
    const double step = scores.size() > 1 ? width / static_cast<double>(scores.size() - 1) : 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // A single score has no line to span and stands in the middle.
        const double x = scores.size() > 1 ? step * static_cast<double>(i) : width / 2;
        points.push_back({x, height - height * scores[i] / top});
    }
    return points;
}

// The order matters: the dialog shows only the first kShownFigures lines, which end with the
// longest streak. A line added or moved before that point changes what it shows.
std::vector<std::string> StatisticsLines(const CStatistics& stats) {
    std::vector<std::string> lines;
    lines.push_back(
        Line(PX_TRANSLATE_NOOP("Statistics", "Games played: %1"), {std::to_string(stats.played)}));
    lines.push_back(
        Line(PX_TRANSLATE_NOOP("Statistics", "Games ended: %1"), {std::to_string(stats.ended)}));
    lines.push_back(
        Line(PX_TRANSLATE_NOOP("Statistics", "Mean score: %1"), {Figure(stats.meanScore)}));
    lines.push_back(
        Line(PX_TRANSLATE_NOOP("Statistics", "Median score: %1"), {Figure(stats.medianScore)}));
    lines.push_back(
        Line(PX_TRANSLATE_NOOP("Statistics", "Best score: %1"), {std::to_string(stats.bestScore)}));
    lines.push_back(
        Line(PX_TRANSLATE_NOOP("Statistics", "Mean moves: %1"), {Figure(stats.meanMoves)}));
    const std::string today = std::to_string(stats.today);
    lines.push_back(
        stats.todayPlayed
            ? Line(PX_TRANSLATE_NOOP("Statistics", "Today's Game %1: score %2"),
                   {today, std::to_string(stats.todayScore)})
            : Line(PX_TRANSLATE_NOOP("Statistics", "Today's Game %1: not played yet"), {today}));
    lines.push_back(Line(PX_TRANSLATE_NOOP("Statistics", "Current daily streak: %1"),
                         {std::to_string(stats.currentStreak)}));
    lines.push_back(Line(PX_TRANSLATE_NOOP("Statistics", "Longest daily streak: %1"),
                         {std::to_string(stats.longestStreak)}));
    std::string buckets;
    for (const CScoreBucket& bucket : stats.histogram) {
        const std::string range =
            bucket.high == CScoreBucket::kOpenEnd
                ? std::to_string(bucket.low) + "+"
                : std::to_string(bucket.low) + "–" + std::to_string(bucket.high);
        // Gives for example "0–9: 2; 10–19: 1 *", the star marking the bar of the last ended game.
        buckets += (buckets.empty() ? "" : "; ") + range + ": " + std::to_string(bucket.count) +
                   (bucket.holdsLast ? " *" : "");
    }
    lines.push_back(
        Line(PX_TRANSLATE_NOOP("Statistics", "Scores (* the last game): %1"), {buckets}));
    std::string last;
    for (const int score : stats.lastScores) {
        last += (last.empty() ? "" : ", ") + std::to_string(score);
    }
    lines.push_back(Line(PX_TRANSLATE_NOOP("Statistics", "Last scores: %1"), {last}));
    return lines;
}
