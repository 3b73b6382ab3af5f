/*
 * Ranks the best results, cleans their names, converts them to and from tab-separated text, and
 * maps them to and from games of the history. ReadResults and AddResult go through GameHistory(),
 * while EarlierResults turns such a text, or a single carried result, into games ready for import.
 * Names are cleaned both when a line is parsed and when it is written, so a tab or line break in a
 * name cannot upset the line format.
 */
#include "store/ResultsTable.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include <iterator>

#include "store/GameHistory.h"
#include "store/SettingsStore.h"
#include "store/Utf8.h"

namespace {

constexpr std::string_view kHeader =
    "# Pebrix best results: points, date and time (UTC), name; separated by tabs\n";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD
constexpr long long kSecondsPerDay = 86400;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long year, int month, int day) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last.
    year -= month <= 2 ? 1 : 0;
    const long long era = year / 400;  // years from 1970 on are never negative here
    const long long yearOfEra = year - era * 400;
    // The months count from March as 0, and (153 * m + 2) / 5 gives the days before month m: 0,
    // 31, 61 and so on.
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01, era 4 and day 135080 of it give 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    long long year;
    int month;
    int day;
};

// The reverse of DaysFromCivil, for days from 1970 on; the division by the era length would round
// the wrong way for a negative sum.
CivilDate CivilFromDays(long long days) {
    days += 719468;
    const long long era = days / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365, so the year stays within 0 to 399. The era's
    // last day, 146096, gives (146096 - 100 + 4 - 1) / 365 = 399.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // The month counted from March: 0 to 9 are March to December, 10 and 11 the January and
    // February of the next calendar year, which is why the return adds 1 for them.
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool IsLeapYear(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(long long year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The number written with exactly `digits` digits at text[pos]; -1 when it is not.
int FixedNumber(std::string_view text, std::size_t pos, std::size_t digits) {
    int value = 0;
    // Does not check the length: the caller makes sure that pos + digits lies inside the text.
    for (std::size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Points: 1 to 10 digits, a value from 1 to INT_MAX.
std::optional<int> ParsePoints(std::string_view text) {
    // Ten digits are enough for INT_MAX and cannot overflow the long long below, so the range can
    // be tested after the loop.
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value <= 0 || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// A game number: 1 to 9 digits, not 0.
std::optional<std::uint32_t> ParseGame(std::string_view text) {
    // Nine digits reach at most 999999999, which fits 32 bits without an overflow check.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value == 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<CResult> ParseLine(std::string_view line) {
    // Lines are split at '\n' only, so a file with CRLF line breaks leaves a '\r' here.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const std::size_t first = line.find('\t');
    // The header line holds no tab, so it is dropped here like any other line that is not a
    // result.
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto points = ParsePoints(line.substr(0, first));
    const auto time = ParseResultTime(line.substr(first + 1, second - first - 1));
    if (!points || !time) {
        return std::nullopt;
    }
    // A numbered game's result has its number after the name and a tab. Any other tab
    // belongs to the name, which drops it.
    std::string_view name = line.substr(second + 1);
    std::uint32_t game = 0;
    // "Ann", tab, "42" gives the name Ann and game 42; "Ann", tab, "x" has no valid number there,
    // so the whole text is the name and becomes "Annx".
    if (const std::size_t last = name.rfind('\t'); last != std::string_view::npos) {
        if (const auto number = ParseGame(name.substr(last + 1))) {
            game = *number;
            name = name.substr(0, last);
        }
    }
    return CResult{*points, *time, CleanResultName(name), game};
}

// Ranks a result into a ranked table of at most ten.
void RankIn(std::vector<CResult>& table, CResult result) {
    // The table must already be ranked. upper_bound finds the place after all equals, so a result
    // ranked in earlier stays ahead of a later one with the same points and time.
    const auto place = std::upper_bound(table.begin(), table.end(), result, RanksBefore);
    // A full table turns away a result that would come last; any other is inserted and pushes the
    // last one out.
    if (place == table.end() && table.size() >= kResultsMax) {
        return;
    }
    table.insert(place, std::move(result));
    if (table.size() > kResultsMax) {
        table.pop_back();
    }
}

}  // namespace

// A strict order, as upper_bound requires: with equal points and time neither ranks before the
// other. Among equal points the earlier time leads, and an undated result comes before the dated
// ones.
bool RanksBefore(const CResult& a, const CResult& b) {
    if (a.points != b.points) {
        return a.points > b.points;
    }
    return a.time < b.time;  // kNoTime is below every date
}

std::string CleanResultName(std::string_view name) {
    std::string clean;
    std::size_t pos = 0;
    while (pos < name.size()) {
        const std::size_t length = Utf8SequenceLength(name, pos);
        // A length of 0 marks a byte that starts no valid sequence. It becomes one replacement
        // character and reading goes on at the next byte, so the loop advances either way.
        if (length == 0) {
            clean += kReplacementCharacter;
            ++pos;
            continue;
        }
        const auto lead = static_cast<unsigned char>(name[pos]);
        const auto second = length > 1 ? static_cast<unsigned char>(name[pos + 1]) : 0;
        const auto third = length > 2 ? static_cast<unsigned char>(name[pos + 2]) : 0;
        // The direction controls U+202A..202E (E2 80 AA..AE) and U+2066..2069
        // (E2 81 A6..A9) would turn the text around them.
        // The marks U+200E, U+200F (E2 80 8E..8F) and U+061C (D8 9C) would too.
        const bool direction = (length == 3 && lead == 0xE2 &&
                                ((second == 0x80 && third >= 0xAA && third <= 0xAE) ||
                                 (second == 0x80 && (third == 0x8E || third == 0x8F)) ||
                                 (second == 0x81 && third >= 0xA6 && third <= 0xA9))) ||
                               (length == 2 && lead == 0xD8 && second == 0x9C);
        const bool control = (length == 1 && (lead < 0x20 || lead == 0x7F)) ||
                             (length == 2 && lead == 0xC2 && second < 0xA0) ||  // U+0080..9F
                             direction;
        if (!control) {
            clean.append(name, pos, length);
        }
        pos += length;
    }
    // Cut last, so characters dropped above do not use up the limit.
    return TruncateUtf8(clean, kBestNameMaxChars);
}

std::string FormatResultTime(long long time) {
    if (time < 0) {
        return "-";
    }
    // Later times are written as kResultsLatestTime. Negative ones have returned already, so the
    // division and remainder below work on values from 0 up.
    time = std::min(time, kResultsLatestTime);
    const CivilDate date = CivilFromDays(time / kSecondsPerDay);
    // The second within the day: 3725 is written as 01:02:05.
    const long long second = time % kSecondsPerDay;
    char text[96];  // far more than the 20 characters, so no warning doubts it
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02lld:%02lld:%02lldZ", date.year,
                  date.month, date.day, second / 3600, second / 60 % 60, second % 60);
    return text;
}

std::optional<long long> ParseResultTime(std::string_view text) {
    if (text == "-") {
        return CResult::kNoTime;
    }
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    // The size check above keeps these fixed positions inside the text. FixedNumber gives -1 for
    // anything but digits, and the range checks below reject that.
    const int year = FixedNumber(text, 0, 4);
    const int month = FixedNumber(text, 5, 2);
    const int day = FixedNumber(text, 8, 2);
    const int hour = FixedNumber(text, 11, 2);
    const int minute = FixedNumber(text, 14, 2);
    const int second = FixedNumber(text, 17, 2);
    // The month is checked before DaysInMonth uses it as an index. A second of 60 is refused too.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    // 1970-01-02T00:00:01Z gives 1 * 86400 + 1 = 86401.
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

std::vector<CResult> ParseResults(std::string_view text) {
    if (text.size() > kResultsMaxFileBytes) {
        // Cut by the bound: the last line is whole only up to its line break.
        text = text.substr(0, kResultsMaxFileBytes);
        // Without any line break rfind gives npos, npos + 1 wraps to 0, and nothing is left to
        // parse.
        text = text.substr(0, text.rfind('\n') + 1);
    }
    std::vector<CResult> table;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The last line may lack its line break; find then gives npos, and the end of the text is
        // used instead.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::size_t length = end - pos;
        // A line that is too long or does not parse is skipped on its own, and the lines after it
        // are still read.
        if (length <= kResultsMaxLineBytes) {
            if (auto result = ParseLine(text.substr(pos, length))) {
                RankIn(table, std::move(*result));
            }
        }
        pos = end + 1;
    }
    return table;
}

std::string FormatResults(std::span<const CResult> results) {
    std::string text(kHeader);
    for (const CResult& result : results) {
        text += std::to_string(result.points);
        text += '\t';
        text += FormatResultTime(result.time);
        text += '\t';
        text += CleanResultName(result.name);
        // 0 stands for an ordinary game, and ParseGame refuses it, so no number is written. The
        // cleaned name holds no tab, so a number written here follows the line's last tab.
        if (result.game != 0) {
            text += '\t';
            text += std::to_string(result.game);
        }
        text += '\n';
    }
    return text;
}

// The table is taken by value and must already be ranked; the caller gets the merged copy back.
std::vector<CResult> MergeResult(std::vector<CResult> table, const CResult& added) {
    RankIn(table, added);
    return table;
}

CResult ResultOf(const CGameSummary& game) {
    // A result carried over from an earlier version's single best has no date.
    return CResult{game.score, game.endedAt > 0 ? game.endedAt : CResult::kNoTime, game.name,
                   game.gameNumber};
}

CGameSummary GameOf(const CResult& result) {
    CGameSummary game;
    // kNoTime is below 0 and becomes 0 here; ResultOf turns an endedAt of 0 back into kNoTime, so
    // an undated result stays undated.
    game.startedAt = std::clamp(result.time, 0LL, kResultsLatestTime);
    game.endedAt = game.startedAt;
    game.score = result.points;
    game.gameNumber = result.game;
    // Best passes over games that have not ended, so without this the result would not show in the
    // table.
    game.ended = true;
    game.name = CleanResultName(result.name);
    return game;
}

std::vector<CGameSummary> ResultGames() {
    std::vector<CGameSummary> games = GameHistory().Best(kResultsMax);
    // Best puts more points first, so the games removed here are at the end and have kept no
    // better one out of the table.
    std::erase_if(games, [](const CGameSummary& game) { return game.score <= 0; });
    return games;
}

std::vector<CResult> ReadResults() {
    const std::vector<CGameSummary> games = ResultGames();
    std::vector<CResult> table;
    std::transform(games.begin(), games.end(), std::back_inserter(table), ResultOf);
    return table;
}

CHistoryStatus AddResult(const CResult& result) {
    // ResultGames would leave such a result out, so it is refused before it reaches the history.
    if (result.points <= 0) {
        return CHistoryStatus::Failed;
    }
    return GameHistory().Add(GameOf(result));
}

CHistoryStatus ClearResults() {
    return GameHistory().ClearBest();
}

std::vector<CGameSummary> EarlierResults(const std::optional<std::string>& text,
                                         const std::optional<CResult>& carried) {
    std::vector<CResult> table;
    // A text that is there wins even when no line of it parses; the carried result counts only
    // when there is no text at all.
    if (text) {
        table = ParseResults(*text);
    } else if (carried && carried->points > 0) {
        table.push_back(*carried);
    }
    // Oldest first, as they were played: among equal points the earlier stays first.
    std::stable_sort(table.begin(), table.end(),
                     [](const CResult& a, const CResult& b) { return a.time < b.time; });
    std::vector<CGameSummary> games;
    // The order matters because the history numbers games as they are added, and Best keeps that
    // order among equal points. Undated results come first.
    std::transform(table.begin(), table.end(), std::back_inserter(games), GameOf);
    return games;
}
