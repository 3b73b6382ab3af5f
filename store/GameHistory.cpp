/*
 * Keeps the games in a vector in the order they were added, and holds the pointer that decides
 * which history the program uses. Add gives each game the next higher id; Best and ClearBest work
 * by comparing these ids. The lists hand out copies without their records, and Record fetches one
 * record by id.
 */
#include "store/GameHistory.h"

#include <algorithm>
#include <utility>

namespace {

CGameHistory* g_installed = nullptr;

// Made at first use and then kept, so games added to it are still there when
// SetGameHistory(nullptr) brings it back.
CMemoryHistory& Memory() {
    static CMemoryHistory memory;
    return memory;
}

CGameSummary WithoutRecord(CGameSummary game) {
    game.record.clear();
    return game;
}

}  // namespace

CHistoryStatus CMemoryHistory::Add(CGameSummary game) {
    game.id = ++m_lastId;
    m_games.push_back(std::move(game));
    return CHistoryStatus::Stored;
}

std::vector<CGameSummary> CMemoryHistory::Recent(std::size_t limit) {
    std::vector<CGameSummary> recent;
    for (auto it = m_games.rbegin(); it != m_games.rend() && recent.size() < limit; ++it) {
        recent.push_back(WithoutRecord(*it));
    }
    return recent;
}

std::vector<CGameSummary> CMemoryHistory::All() {
    std::vector<CGameSummary> all;
    all.reserve(m_games.size());
    std::transform(m_games.begin(), m_games.end(), std::back_inserter(all), WithoutRecord);
    return all;
}

std::vector<CGameSummary> CMemoryHistory::Best(std::size_t limit) {
    std::vector<CGameSummary> best;
    std::copy_if(m_games.begin(), m_games.end(), std::back_inserter(best),
                 [this](const CGameSummary& game) { return game.ended && game.id > m_bestAfter; });
    // More points first; among equals the earlier game.
    std::stable_sort(best.begin(), best.end(), [](const CGameSummary& a, const CGameSummary& b) {
        return a.score > b.score;
    });
    if (best.size() > limit) {
        best.resize(limit);
    }
    std::transform(best.begin(), best.end(), best.begin(), WithoutRecord);
    return best;
}

std::optional<std::string> CMemoryHistory::Record(std::int64_t id) {
    auto it = std::find_if(m_games.begin(), m_games.end(),
                           [id](const CGameSummary& game) { return game.id == id; });
    if (it == m_games.end() || it->record.empty()) {
        return std::nullopt;
    }
    return it->record;
}

CHistoryStatus CMemoryHistory::Clear() {
    // m_lastId stays as it is: ids are not given out twice, and ImportOnce still sees that games
    // were added once.
    m_games.clear();
    return CHistoryStatus::Stored;
}

CHistoryStatus CMemoryHistory::ClearBest() {
    // With m_lastId at 5, games 1 to 5 drop out of Best and game 6 is the first to count again.
    m_bestAfter = m_lastId;
    return CHistoryStatus::Stored;
}

CHistoryStatus CMemoryHistory::ImportOnce(const EarlierGames& games) {
    // A history that has already given out an id takes no earlier games, but is marked as imported
    // all the same.
    if (!m_imported && m_lastId == 0) {
        auto earlier = games();
        if (!earlier) {
            // m_imported is still false here, so a later call asks for the games again.
            return CHistoryStatus::Waiting;
        }
        for (CGameSummary& game : *earlier) {
            Add(std::move(game));
        }
    }
    m_imported = true;
    return CHistoryStatus::Stored;
}

CGameHistory& GameHistory() {
    return g_installed != nullptr ? *g_installed : Memory();
}

void SetGameHistory(CGameHistory* history) {
    g_installed = history;
}
