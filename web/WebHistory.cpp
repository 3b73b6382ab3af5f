/*
 * Keeps the games in memory, passes each change to the page to be stored, and takes the page's
 * answers back. Before the start the page calls pebrix_history_load once per game and then
 * pebrix_history_loaded. After that a new game gets a ticket as its id, Write hands it over and
 * marks it in m_waiting, and a later pebrix_history_stored, _failed or _dropped call names the
 * same ticket. Answers for tickets no longer held leave the list as it is.
 */
#include "web/WebHistory.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "store/Json.h"

// The page's side (web/page/gamehistory.js, reached as Module.page). The games to write
// pass as one text of fields the page parses (WriteText); their records as bytes.
// clang-format off
EM_JS(void, page_history_write, (const char* text, const std::uint8_t* const* records,
                                 const int* sizes, int imported, int kept), {
    const games = JSON.parse(UTF8ToString(text));
    games.forEach((game, i) => {
        const at = HEAPU32[(records >> 2) + i];
        const size = HEAP32[(sizes >> 2) + i];
        game.record = HEAPU8.slice(at, at + size);
    });
    Module.page.historyWrite(games, imported !== 0, kept);
});
// Nonzero `all` empties the whole history; 0 only moves the start of the results table and keeps
// the games.
EM_JS(void, page_history_clear, (int all), {
    Module.page.historyClear(all !== 0);
});
// clang-format on

namespace {

// The summary's fields, under the names the page stores them by.
void WriteGame(CJsonWriter& out, std::int64_t ticket, const CGameSummary& game) {
    out.BeginObject().Key("ticket").Number(ticket);
    out.Key("startedAt").Number(game.startedAt).Key("endedAt").Number(game.endedAt);
    out.Key("gameNumber").Number(game.gameNumber).Key("score").Number(game.score);
    out.Key("moves").Number(game.moves).Key("undos").Number(game.undos);
    out.Key("hintsUsed").Number(game.hintsUsed).Key("lines").BeginArray();
    for (const int count : game.linesByLength) {
        out.Number(count);
    }
    // The first End closes the array of line counts, the last one the game's object.
    out.End().Key("ended").Bool(game.ended).Key("name").String(game.name).End();
}

}  // namespace

CWebHistory& WebHistory() {
    // Made on the first call, so the page can hand games over before the program itself has used
    // the history.
    static CWebHistory history;
    return history;
}

void CWebHistory::Load(CGameSummary game) {
    m_lastId = std::max(m_lastId, game.id);
    m_games.push_back(std::move(game));
}

void CWebHistory::Loaded(bool available, bool imported, std::int64_t bestAfter) {
    m_imported = imported;
    m_bestAfter = bestAfter;
    if (!available) {
        // Shows only once a game is waiting, as Problem() reports None until then.
        m_problem = CHistoryProblem::Unavailable;
    }
}

// Takes a ticket or a key, whichever the game carries now. The pointer holds only until m_games
// next changes.
CGameSummary* CWebHistory::Find(std::int64_t id) {
    auto it = std::find_if(m_games.begin(), m_games.end(),
                           [id](const CGameSummary& game) { return game.id == id; });
    return it != m_games.end() ? &*it : nullptr;
}

void CWebHistory::DropOldRecords() {
    if (m_games.size() > kHistoryKeptRecords) {
        // One record goes per call, matching the one game Add appends: with kHistoryKeptRecords +
        // 1 games the index is 0, with one more it is 1. The test above keeps the unsigned
        // subtraction from wrapping.
        m_games[m_games.size() - kHistoryKeptRecords - 1].record.clear();
    }
}

void CWebHistory::Write(const std::vector<std::int64_t>& tickets, bool imported) {
    CJsonWriter text;
    text.BeginArray();
    std::vector<const std::uint8_t*> records;
    std::vector<int> sizes;
    for (const std::int64_t ticket : tickets) {
        const CGameSummary* game = Find(ticket);
        if (game == nullptr) {
            continue;
        }
        // Text, pointer and size must be added together: the page pairs the i-th game with the
        // i-th record. The pointers need to last only for the call, which copies the bytes.
        WriteGame(text, ticket, *game);
        records.push_back(reinterpret_cast<const std::uint8_t*>(game->record.data()));
        sizes.push_back(static_cast<int>(game->record.size()));
        // Set before the page is called, since Failed ignores a ticket that has no entry here. On
        // a retry it also takes back the failed mark.
        m_waiting[ticket] = false;
    }
    text.End();
    if (!records.empty()) {
        page_history_write(text.Text().c_str(), records.data(), sizes.data(), imported ? 1 : 0,
                           static_cast<int>(kHistoryKeptRecords));
    }
}

CHistoryStatus CWebHistory::Add(CGameSummary game) {
    const std::int64_t ticket = NewTicket();
    game.id = ticket;
    m_games.push_back(std::move(game));
    DropOldRecords();
    Write({ticket}, false);
    return CHistoryStatus::Waiting;
}

CHistoryStatus CWebHistory::ImportOnce(const EarlierGames& games) {
    if (m_imported) {
        return CHistoryStatus::Stored;
    }
    auto earlier = games();
    if (!earlier) {
        // m_imported stays false, so a later call asks for the earlier games again.
        return CHistoryStatus::Waiting;
    }
    // Set before the database has answered, so a second call cannot take the games in twice; a
    // failed write is repeated by Retry, through m_imports.
    m_imported = true;
    // Older than any game played since: they go first.
    std::vector<std::int64_t> tickets;
    std::vector<CGameSummary> taken;
    for (CGameSummary& game : *earlier) {
        game.id = NewTicket();
        tickets.push_back(game.id);
        m_imports.insert(game.id);
        taken.push_back(std::move(game));
    }
    // Inserted as one block, which keeps their order; putting them in front one by one would
    // reverse it.
    m_games.insert(m_games.begin(), std::make_move_iterator(taken.begin()),
                   std::make_move_iterator(taken.end()));
    // An empty table is taken in too, so that it is never read again; should that mark
    // not be stored, the next start reads the (still empty) table once more.
    Write(tickets, true);
    if (tickets.empty()) {
        // Write makes no call for an empty list, so the mark is sent from here; with no games the
        // page never reads the null arrays.
        page_history_write("[]", nullptr, nullptr, 1, static_cast<int>(kHistoryKeptRecords));
    }
    return tickets.empty() ? CHistoryStatus::Stored : CHistoryStatus::Waiting;
}

CHistoryStatus CWebHistory::Clear() {
    m_games.clear();
    // With the tickets forgotten, a late failure finds no entry and Retry has nothing to write
    // again.
    m_waiting.clear();
    m_imports.clear();
    page_history_clear(1);
    return CHistoryStatus::Waiting;
}

CHistoryStatus CWebHistory::ClearBest() {
    // Every game now held, those still waiting too; the page tells the key that counts.
    for (const CGameSummary& game : m_games) {
        // May be a ticket for now: with keys 7 and 8 and one waiting game it becomes that game's
        // ticket, above 2^52, until BestAfter brings the real key.
        m_bestAfter = std::max(m_bestAfter, game.id);
    }
    page_history_clear(0);
    return CHistoryStatus::Waiting;
}

void CWebHistory::Retry() {
    std::vector<std::int64_t> imports;
    std::vector<std::int64_t> others;
    // Writes still under way are skipped, so no game is sent twice at once. The map runs in ticket
    // order, and imports go apart because the page takes one `imported` flag per call.
    for (const auto& [ticket, failed] : m_waiting) {
        if (failed) {
            (m_imports.contains(ticket) ? imports : others).push_back(ticket);
        }
    }
    Write(imports, true);
    Write(others, false);
}

CHistoryProblem CWebHistory::Problem() {
    // m_problem is not reset when a retry succeeds, so it counts only while something waits.
    return m_waiting.empty() ? CHistoryProblem::None : m_problem;
}

void CWebHistory::Stored(std::int64_t ticket, std::int64_t key) {
    m_waiting.erase(ticket);
    m_imports.erase(ticket);
    if (CGameSummary* game = Find(ticket)) {
        // From here on the game is found by its key and no longer by its ticket.
        game->id = key;
    }
    // Raised even if the game has been cleared here meanwhile.
    m_lastId = std::max(m_lastId, key);
}

void CWebHistory::Failed(std::int64_t ticket, CHistoryProblem problem) {
    if (auto it = m_waiting.find(ticket); it != m_waiting.end()) {
        it->second = true;
        m_problem = problem;
    }
}

void CWebHistory::Dropped(std::int64_t ticket) {
    m_waiting.erase(ticket);
    m_imports.erase(ticket);
    std::erase_if(m_games, [ticket](const CGameSummary& game) { return game.id == ticket; });
}

void CWebHistory::BestAfter(std::int64_t key) {
    // Games added since wait behind the clearing's transaction: their keys come after.
    m_bestAfter = key;
}

extern "C" {

// A game the database keeps, handed over before the program starts (CWebHistory::Load).
// Times are seconds since 1970; `lines` six counts; `record` `size` bytes.
EMSCRIPTEN_KEEPALIVE void pebrix_history_load(double id, double startedAt, double endedAt,
                                              double gameNumber, int score, int moves, int undos,
                                              int hintsUsed, int ended, const int* lines,
                                              const char* name, const std::uint8_t* record,
                                              int size) {
    CGameSummary game;
    game.id = static_cast<std::int64_t>(id);
    game.startedAt = static_cast<long long>(startedAt);
    game.endedAt = static_cast<long long>(endedAt);
    // Passed as a double, which holds the whole unsigned 32-bit range; an int would not.
    game.gameNumber = static_cast<std::uint32_t>(gameNumber);
    game.score = score;
    game.moves = moves;
    game.undos = undos;
    game.hintsUsed = hintsUsed;
    game.ended = ended != 0;
    std::copy(lines, lines + kHistoryLineLengths, game.linesByLength.begin());
    game.name = name;
    // Copied by size, so zero bytes within a record are kept.
    game.record.assign(reinterpret_cast<const char*>(record), static_cast<std::size_t>(size));
    WebHistory().Load(std::move(game));
}

EMSCRIPTEN_KEEPALIVE void pebrix_history_loaded(int available, int imported, double bestAfter) {
    WebHistory().Loaded(available != 0, imported != 0, static_cast<std::int64_t>(bestAfter));
}

EMSCRIPTEN_KEEPALIVE void pebrix_history_stored(double ticket, double key) {
    WebHistory().Stored(static_cast<std::int64_t>(ticket), static_cast<std::int64_t>(key));
}

// `problem`: a CHistoryProblem.
EMSCRIPTEN_KEEPALIVE void pebrix_history_failed(double ticket, int problem) {
    // The number is cast unchecked, so the page's codes must follow the order of CHistoryProblem.
    WebHistory().Failed(static_cast<std::int64_t>(ticket), static_cast<CHistoryProblem>(problem));
}

EMSCRIPTEN_KEEPALIVE void pebrix_history_dropped(double ticket) {
    WebHistory().Dropped(static_cast<std::int64_t>(ticket));
}

EMSCRIPTEN_KEEPALIVE void pebrix_history_best_after(double key) {
    WebHistory().BestAfter(static_cast<std::int64_t>(key));
}

}  // extern "C"
