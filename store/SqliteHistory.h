#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/GameHistory.h"

struct sqlite3;

// The history as an SQLite database, "history.sqlite" in a folder (the data folder).
// Every change is one transaction of a database in WAL mode with full syncs, so that a
// game reported Stored survives a crash or a power cut, and two running copies of the
// game can write it at once (the second waits for the first, at most kBusyWaitMs).
//
// A game that cannot be stored (a full disk, a read-only folder, a database busy beyond
// the wait) waits in memory, shows in every read, and is stored with the next change or
// by Retry. Each game carries a random token the table keeps unique, so that a game
// whose transaction went through although it was reported failed is never stored twice.
//
// A damaged database (one SQLite calls corrupt or not a database, or that fails its quick
// check when opened) is renamed aside, never written over, and a new one started.
class CSqliteHistory : public CGameHistory {
public:
    static constexpr const char* kFileName = "history.sqlite";
    static constexpr std::size_t kKeptRecords = kHistoryKeptRecords;
    // How long a change waits for another copy's transaction.
    static constexpr int kBusyWaitMs = 1000;

    explicit CSqliteHistory(std::string folder);
    ~CSqliteHistory() override;
    CSqliteHistory(const CSqliteHistory&) = delete;
    CSqliteHistory& operator=(const CSqliteHistory&) = delete;

    CHistoryStatus Add(CGameSummary game) override;
    std::vector<CGameSummary> Recent(std::size_t limit) override;
    std::vector<CGameSummary> All() override;
    std::vector<CGameSummary> Best(std::size_t limit) override;
    std::optional<std::string> Record(std::int64_t id) override;
    CHistoryStatus Clear() override;
    std::size_t WaitingCount() override { return m_waiting.size(); }
    CHistoryStatus ClearBest() override;
    CHistoryStatus ImportOnce(const EarlierGames& games) override;
    void Retry() override;
    CHistoryProblem Problem() override { return m_problem; }
    bool TakeMovedAside() override;

    // The database file.
    const std::string& Path() const { return m_path; }
    // Where the last damaged database was moved; empty when none was.
    const std::string& MovedAsidePath() const { return m_asidePath; }

    // For tests: the database grows to at most `pages` pages (0: no limit), as a full
    // disk stops it; and writing is refused, as in a read-only folder (which root's
    // rights would otherwise pass).
    void LimitPages(long long pages);
    void RefuseWrites(bool on);
    // For tests: the next change that goes through is reported failed, as when a flush
    // fails after the data reached the disk.
    void FailAfterCommit() { m_failAfterCommit = true; }
    // For tests: how many games keep their records (kKeptRecords).
    void KeepRecords(std::size_t games) { m_keptRecords = games; }

private:
    struct Waiting {
        CGameSummary game;
        std::int64_t token;
    };

    // Opens the database unless it is open: creates and updates its tables, moves a
    // damaged one aside. False when none can be opened now (m_problem says why).
    bool Open();
    void Close();
    // Renames the damaged database (with its log) aside and forgets the connection.
    void MoveAside();
    // Stores what waits as one transaction; the result of the change that asked for it.
    CHistoryStatus Flush();
    // One try of Flush on an open database: an SQLite result code.
    int TryFlush();
    void ApplyLimits();
    std::vector<CGameSummary> Query(const char* sql, std::int64_t parameter);
    // The waiting games as the reads show them: those after a waiting ClearBest when
    // `best` is set.
    std::vector<CGameSummary> WaitingGames(bool best) const;

    std::string m_folder;
    std::string m_path;
    sqlite3* m_db = nullptr;
    std::vector<Waiting> m_waiting;  // oldest first
    // A ClearBest not stored yet: it came after this many of the waiting games.
    std::optional<std::size_t> m_clearBestAfter;
    CHistoryProblem m_problem = CHistoryProblem::None;
    std::string m_asidePath;
    bool m_movedAside = false;
    long long m_maxPages = 0;
    bool m_refuseWrites = false;
    std::size_t m_keptRecords = kKeptRecords;
    bool m_failAfterCommit = false;
};
