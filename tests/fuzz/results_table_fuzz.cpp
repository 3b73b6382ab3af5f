// The results table's parser against its own writer: whatever the input, the table read
// from it is ranked, at most ten long and made of results the table can hold, and writing
// it out and reading that back gives the same table (parse(format(x)) == x), whose text
// is again the same. Taken into a history as an earlier version's table, it gives one
// ended game per result, oldest first, and the history's best are the same table.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/GameHistory.h"
#include "store/ResultsTable.h"

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<CResult> table = ParseResults(text);
    Check(table.size() <= kResultsMax);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const CResult& r = table[i];
        Check(r.points > 0);
        Check(r.time == CResult::kNoTime || (r.time >= 0 && r.time <= kResultsLatestTime));
        Check(CleanResultName(r.name) == r.name);
        Check(i == 0 || !RanksBefore(r, table[i - 1]));
    }
    const std::string stored = FormatResults(table);
    Check(ParseResults(stored) == table);
    Check(FormatResults(ParseResults(stored)) == stored);
    const std::vector<CGameSummary> games = EarlierResults(std::string(text), std::nullopt);
    Check(games.size() == table.size());
    CMemoryHistory history;
    history.ImportOnce([&games] { return std::optional(games); });
    std::vector<CResult> best;
    for (std::size_t i = 0; i < games.size(); ++i) {
        Check(games[i].ended && games[i].score > 0);
        Check(i == 0 || games[i - 1].endedAt <= games[i].endedAt);
    }
    for (const CGameSummary& game : history.Best(kResultsMax)) {
        best.push_back(ResultOf(game));
    }
    Check(best == table);
    // A name as given is stored cleaned, and cleaning twice changes nothing more.
    const std::string clean = CleanResultName(text);
    Check(CleanResultName(clean) == clean);
    return 0;
}
