#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/RecordStore.h"

// The table of the best results: at most ten, ranked, kept as the record "results" of
// the data area (a plain UTF-8 text file, one result per line; the format is in the
// README). Reads are bounded, lines that do not parse are skipped, and every change
// re-reads and merges the stored table while it holds the record's lock, so that two
// running copies of the game both keep their results.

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

// The table as the player sees it: as stored, with the changes that wait to be stored.
struct CResultsLook {
    std::optional<std::vector<CResult>> table;  // nothing: no table (or it cannot be read)
    CStoreStatus read = CStoreStatus::Missing;  // Done, Missing or Unreadable
    std::size_t waiting = 0;                    // results and clears not stored yet
    CStoreStatus problem = CStoreStatus::Done;  // why they wait
};
CResultsLook LookAtResults();
// The stored table, ranked, with the changes that wait to be stored; nothing when no
// table is stored (the game never wrote one, or it cannot be read).
std::optional<std::vector<CResult>> ReadResults();
// Adds a result (its points above 0, its name cleaned) under the lock, merged with the
// table as stored at that moment. When no table is stored yet, `carried` (if any) is
// ranked in first: the best result of an earlier version. Returns the table as stored,
// or nothing when it could not be stored (a table that cannot be read is left alone).
std::optional<std::vector<CResult>> AddResult(const CResult& result,
                                              const std::optional<CResult>& carried);
// The same off the caller's path: the result waits until it is stored (RecordStore's
// Queue), and is never dropped.
void QueueResult(const CResult& result, const std::optional<CResult>& carried);
// Empties the table: it stays, with no results. True when stored.
bool ClearResults();
// The same off the caller's path.
void QueueClearResults();
