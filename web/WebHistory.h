#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "store/GameHistory.h"

// The history in the browser's IndexedDB, kept by the page (web/page/gamehistory.js).
// IndexedDB answers later, the core asks now: the games are held in memory, handed over
// by the page before the program starts, and every change is written through to
// IndexedDB as one transaction of its own. A game is Waiting until its transaction has
// completed, durably; the page then tells its key (the database's own number, unique
// across the site's tabs) and the game is Stored under it. Until then it carries a
// number of this run's, above any key. Transactions are made in the order of the
// changes, and IndexedDB runs those of one store in that order, so a Clear after an Add
// removes that game too, in every tab.
class CWebHistory : public CMemoryHistory {
public:
    // Before the program starts: a game the database keeps, oldest first.
    void Load(CGameSummary game);
    // Loading is over: whether the database could be opened, whether it took the earlier
    // results already, and the key after which the results table starts.
    void Loaded(bool available, bool imported, std::int64_t bestAfter);

    CHistoryStatus Add(CGameSummary game) override;
    CHistoryStatus Clear() override;
    CHistoryStatus ClearBest() override;
    CHistoryStatus ImportOnce(const EarlierGames& games) override;
    std::size_t WaitingCount() override { return m_waiting.size(); }
    void Retry() override;
    CHistoryProblem Problem() override;

    // The page's answers. The game of `ticket` is stored under `key`.
    void Stored(std::int64_t ticket, std::int64_t key);
    // Its transaction failed; it waits for a retry.
    void Failed(std::int64_t ticket, CHistoryProblem problem);
    // Another tab took the earlier results in first: this copy of them goes.
    void Dropped(std::int64_t ticket);
    // The results table starts after `key`, as the database now says.
    void BestAfter(std::int64_t key);

    // The numbers games carry until they are stored: above every key of the database and
    // below 2^53, so that JavaScript holds them exactly.
    static constexpr std::int64_t kFirstTicket = std::int64_t{1} << 52;

private:
    std::int64_t NewTicket() { return kFirstTicket + ++m_tickets; }
    CGameSummary* Find(std::int64_t id);
    // Hands the games of `tickets` to the page to write in one transaction; the earlier
    // results (`imported`) only if the database has not taken them yet.
    void Write(const std::vector<std::int64_t>& tickets, bool imported);
    // Older games than the kept number keep only their summary.
    void DropOldRecords();

    std::int64_t m_tickets = 0;
    // The games waiting to be stored, by ticket: true when their write failed (Retry
    // writes them again), false while it is under way. The earlier results among them
    // are in m_imports.
    std::map<std::int64_t, bool> m_waiting;
    std::set<std::int64_t> m_imports;
    CHistoryProblem m_problem = CHistoryProblem::None;
};

// The history the web program installs (web/WebMain.cpp) and the page fills.
CWebHistory& WebHistory();
