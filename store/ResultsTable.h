#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/GameHistory.h"
#include "store/RecordStore.h"

// The table of the best results: at most ten, ranked. Earlier versions kept it as the
// record "results" of the data area (a plain UTF-8 text file, one result per line; the
// format is in the README); reads of it are bounded and skip lines that do not parse.

struct CResult {
    int points = 0;            // 1 or more
    long long time = kNoTime;  // seconds since 1970-01-01 00:00 UTC
    std::string name;          // UTF-8, no control characters, at most 98 characters
    std::uint32_t game = 0;    // the number of a numbered game (1 to 9 digits); 0: none

    // A result carried over from the single best result of an earlier version has no date.
    static constexpr long long kNoTime = -1;

    bool operator==(const CResult&) const = default;
};

inline constexpr std::size_t kResultsMax = 10;
inline constexpr const char* kResultsRecord = "results";
// Bounds of a read: bytes of the file, bytes of one line.
inline constexpr std::size_t kResultsMaxFileBytes = 4u << 20;
inline constexpr std::size_t kResultsMaxLineBytes = 1024;
// The latest date the table takes: 9999-12-31 23:59:59 UTC.
inline constexpr long long kResultsLatestTime = 253402300799LL;

// More points first; for equal points the earlier result first (one without a date
// counts as the earliest). Equal results keep their order.
bool RanksBefore(const CResult& a, const CResult& b);

// The name as the table keeps it: control characters (direction controls included)
// dropped, each byte that belongs to no well-formed UTF-8 character replaced by U+FFFD,
// cut to its first 98 characters.
std::string CleanResultName(std::string_view name);

// "2026-12-15T09:30:00Z" for a time; "-" for kNoTime.
std::string FormatResultTime(long long time);
// The time of such a text; nothing when it is not one (kNoTime for "-").
std::optional<long long> ParseResultTime(std::string_view text);

// The best ten good results of a stored table, ranked; lines that do not parse are
// skipped. Reads at most kResultsMaxFileBytes of the text: a longer text was cut, and
// the line the cut went through is skipped too.
std::vector<CResult> ParseResults(std::string_view text);
// The stored form of a ranked table: a comment line, then one line per result.
std::string FormatResults(std::span<const CResult> results);
// The table with `added` ranked in, cut to the best ten.
std::vector<CResult> MergeResult(std::vector<CResult> table, const CResult& added);

// The table is a query of the game history (store/GameHistory.h): its ten best ended
// games with points. The file "results" of earlier versions is read only once, when the
// history takes its results in (EarlierResults).

// A game of the history as a row of the table, and back.
CResult ResultOf(const CGameSummary& game);
CGameSummary GameOf(const CResult& result);

// The table: the best ten ended games of the installed history with points, ranked,
// those that wait to be stored included; as the history's games (their ids lead to their
// records) and as rows.
std::vector<CGameSummary> ResultGames();
std::vector<CResult> ReadResults();
// Adds a result (its points above 0, its name cleaned) to the installed history as an
// ended game.
CHistoryStatus AddResult(const CResult& result);
// Empties the table; the games stay in the history.
CHistoryStatus ClearResults();

// The games the history starts with for a player of an earlier version: the results of a
// stored table `text` (nothing: no table), oldest first, or when there is no table, the
// single best result `carried` of a still earlier version (when it has points).
std::vector<CGameSummary> EarlierResults(const std::optional<std::string>& text,
                                         const std::optional<CResult>& carried);
