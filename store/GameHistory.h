#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Every game the player has played, kept for the results table, the statistics and the
// replays. The desktop keeps it in an SQLite database in the data folder; the browser in
// IndexedDB. The core reads and writes it only through CGameHistory.

// The lengths of a removed line the summary counts one by one: 4, 5, ... The last
// bucket counts that length and every longer one.
inline constexpr int kHistoryShortestLine = 4;
inline constexpr std::size_t kHistoryLineLengths = 6;  // 4, 5, 6, 7, 8, 9 or more
// How many of the newest games keep their full records; older ones keep their summary.
inline constexpr std::size_t kHistoryKeptRecords = 10000;

// One game, as it ended.
struct CGameSummary {
    std::int64_t id = 0;           // the history's own number for it; 0 until stored
    long long startedAt = 0;       // seconds since 1970-01-01 00:00 UTC
    long long endedAt = 0;         // the same
    std::uint32_t gameNumber = 0;  // the number of a numbered game; 0: an ordinary game
    int score = 0;
    int moves = 0;  // moves made and kept (an undone move does not count)
    int undos = 0;
    int hintsUsed = 0;
    std::array<int, kHistoryLineLengths> linesByLength{};  // [0]: lines of 4, [1]: of 5, ...
    bool ended = false;  // true: the board filled up (game over); false: left unfinished
    std::string name;    // the name given for the results table; empty when none was asked
    // The full record (the opening board and every turn), as model/ encodes it; empty
    // when the history kept only the summary.
    std::string record;

    bool operator==(const CGameSummary&) const = default;
};

// How a change of the history went.
enum class CHistoryStatus {
    Stored,   // durably stored
    Waiting,  // not stored yet (a full disk, a busy or read-only database): kept in
              // memory and tried again later
    Failed,   // cannot be stored, and will not be tried again
};

// Why games wait to be stored.
enum class CHistoryProblem {
    None,         // nothing waits
    Full,         // the disk (or the database's limit) is full
    ReadOnly,     // the folder or the database cannot be written
    Busy,         // another running copy held the database for longer than the wait
    Unavailable,  // no database can be opened or made (no data folder, an I/O error)
};

class CGameHistory {
public:
    virtual ~CGameHistory() = default;

    // Records a game that ended or was left. Never blocks for long; never throws.
    virtual CHistoryStatus Add(CGameSummary game) = 0;
    // The last `limit` games, newest first, without their records.
    virtual std::vector<CGameSummary> Recent(std::size_t limit) = 0;
    // Every game, oldest first, without their records (the statistics' input).
    virtual std::vector<CGameSummary> All() = 0;
    // The best `limit` ended games, more points first (the results table).
    virtual std::vector<CGameSummary> Best(std::size_t limit) = 0;
    // The full record of a game, when the history still keeps it.
    virtual std::optional<std::string> Record(std::int64_t id) = 0;
    // Removes every game.
    virtual CHistoryStatus Clear() = 0;
    // The games a player of an earlier version brings (the old results table): added as
    // one change when the history has never taken them, so only once for good. `games`
    // gives nothing when they cannot be read now. Waiting when they cannot be read or
    // stored now; the next start tries again.
    using EarlierGames = std::function<std::optional<std::vector<CGameSummary>>()>;
    virtual CHistoryStatus ImportOnce(const EarlierGames& games) = 0;
    // Games that could not be stored yet.
    virtual std::size_t WaitingCount() = 0;
    // Starts the results table afresh: Best counts only games added after this; the
    // games stay in the history.
    virtual CHistoryStatus ClearBest() = 0;
    // Tries to store the games that wait once more; the front end calls it now and then.
    virtual void Retry() {}
    // Why games wait; None when none do.
    virtual CHistoryProblem Problem() { return CHistoryProblem::None; }
    // True once after a damaged history was moved aside and a new one started: the
    // player is told.
    virtual bool TakeMovedAside() { return false; }
};

// A history in memory only: the fallback where no database can be opened, and the tests'.
class CMemoryHistory : public CGameHistory {
public:
    CHistoryStatus Add(CGameSummary game) override;
    std::vector<CGameSummary> Recent(std::size_t limit) override;
    std::vector<CGameSummary> All() override;
    std::vector<CGameSummary> Best(std::size_t limit) override;
    std::optional<std::string> Record(std::int64_t id) override;
    CHistoryStatus Clear() override;
    std::size_t WaitingCount() override { return 0; }
    CHistoryStatus ClearBest() override;
    CHistoryStatus ImportOnce(const EarlierGames& games) override;

protected:
    std::vector<CGameSummary> m_games;  // oldest first
    std::int64_t m_lastId = 0;
    std::int64_t m_bestAfter = 0;  // Best counts only games with a greater id
    bool m_imported = false;
};

// The installed history; one in memory unless a front end installed another.
CGameHistory& GameHistory();
// Installs a history (kept by the caller, alive until replaced); null puts the memory back.
void SetGameHistory(CGameHistory* history);
