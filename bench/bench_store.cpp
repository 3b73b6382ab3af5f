// The settings store: the best score is read for every full frame, so its read must stay
// far below a frame's budget; writes happen once per menu command or best result. The
// records: the game kept after every turn, a result added at the end of a game.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/SavedGame.h"
#include "model/Puzzle.h"
#include "store/RecordStore.h"
#include "store/ResultsTable.h"
#include "store/SettingsStore.h"
#include "store/SqliteHistory.h"
#include "store/XdgFolders.h"

namespace {

namespace fs = std::filesystem;

// A private settings folder for one benchmark, removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "pebrix-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_root = pattern;
            ::setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
            ::setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
            ::setenv("XDG_STATE_HOME", (m_root / "state").c_str(), 1);
        }
    }
    ~TempStore() {
        std::error_code error;
        fs::remove_all(m_root, error);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

private:
    fs::path m_root;
};

void BM_ReadBestScore(benchmark::State& state) {
    TempStore store;
    WriteSetting("Best\\Rez", "123456");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadBestScore());
    }
}
BENCHMARK(BM_ReadBestScore);

void BM_ReadAbsentSetting(benchmark::State& state) {
    TempStore store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSettingNumber("Tileset"));
    }
}
BENCHMARK(BM_ReadAbsentSetting);

void BM_ReadBestName(benchmark::State& state) {
    TempStore store;
    WriteSetting("Best\\Name", std::string(98, 'n'));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSetting("Best\\Name"));
    }
}
BENCHMARK(BM_ReadBestName);

// Dominated by the two flushes to disk, so it depends on the disk more than on the code.
void BM_WriteSetting(benchmark::State& state) {
    TempStore store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteSetting("Fon", "2"));
    }
}
BENCHMARK(BM_WriteSetting)->Unit(benchmark::kMicrosecond);

// A game with an undo history of `turns` moves, the size a continued game keeps (each
// snapshot takes one line of the same length whatever the board holds).
void PlayTurns(CPuzzle& game, int turns) {
    game.NewGame();
    for (int i = 0; i < turns; ++i) {
        game.SaveUndo();
    }
}

// The part of keeping a game that runs on the turn's path: the text of the game, handed to
// the worker thread. Argument: turns played.
void BM_FormatSavedGame(benchmark::State& state) {
    CPuzzle game;
    PlayTurns(game, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatSavedGame(game));
    }
}
BENCHMARK(BM_FormatSavedGame)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The whole save after a turn, waited for: the text, the durable write and its flushes.
// The turn itself waits only for the text (above); the rest runs on the worker thread.
void BM_SaveGameAfterTurn(benchmark::State& state) {
    TempStore store;
    CPuzzle game;
    PlayTurns(game, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RecordStore().Keep(CStoreArea::State, kSavedGameRecord, FormatSavedGame(game));
        RecordStore().Flush();
    }
}
BENCHMARK(BM_SaveGameAfterTurn)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// What the view's Keep costs the turn: the text and the hand-over, not the write.
void BM_KeepGameOnTheTurnsPath(benchmark::State& state) {
    TempStore store;
    CPuzzle game;
    PlayTurns(game, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RecordStore().Keep(CStoreArea::State, kSavedGameRecord, FormatSavedGame(game));
    }
    RecordStore().Flush();
}
BENCHMARK(BM_KeepGameOnTheTurnsPath)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A game as the history keeps it, with a record of a realistic size (600 bytes: about
// the encoded record of a game of a few hundred moves).
CGameSummary BenchGame(int i) {
    CGameSummary game;
    game.startedAt = 1700000000 + i * 600;
    game.endedAt = game.startedAt + 540;
    game.score = 100 + i % 400;
    game.moves = 180;
    game.linesByLength = {20, 3, 1, 0, 0, 0};
    game.ended = true;
    game.name = "Player " + std::to_string(i % 7);
    game.record.assign(600, static_cast<char>('a' + i % 26));
    return game;
}

// A history of `games` games in the temporary data folder.
std::unique_ptr<CSqliteHistory> FilledHistory(int games) {
    auto history = std::make_unique<CSqliteHistory>(*ProgramDataFolder());
    // One transaction for the filling: the import's way in.
    history->ImportOnce([games] {
        std::vector<CGameSummary> all;
        for (int i = 0; i < games; ++i) {
            all.push_back(BenchGame(i));
        }
        return std::optional(all);
    });
    return history;
}

// A game added at its end to a history of 10,000: one transaction, its full syncs
// included, and the pruning of the oldest record.
void BM_HistoryAdd(benchmark::State& state) {
    TempStore store;
    auto history = FilledHistory(static_cast<int>(CSqliteHistory::kKeptRecords));
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(history->Add(BenchGame(i++)));
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(history->Path()));
}
BENCHMARK(BM_HistoryAdd)->Unit(benchmark::kMicrosecond);

// The table read as the dialog opens, from a history of 10,000 games.
void BM_ReadResults(benchmark::State& state) {
    TempStore store;
    auto history = FilledHistory(static_cast<int>(CSqliteHistory::kKeptRecords));
    SetGameHistory(history.get());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadResults());
    }
    SetGameHistory(nullptr);
}
BENCHMARK(BM_ReadResults)->Unit(benchmark::kMicrosecond);

// The size of a history of 10,000 games with full records, after a checkpoint (the
// database file alone, as it rests between runs), and the time to open it (its quick
// check included).
void BM_HistoryOpen(benchmark::State& state) {
    TempStore store;
    FilledHistory(static_cast<int>(CSqliteHistory::kKeptRecords)).reset();
    const std::string folder = *ProgramDataFolder();
    for (auto _ : state) {
        CSqliteHistory history(folder);
        benchmark::DoNotOptimize(history.Problem());
    }
    state.counters["file_bytes"] =
        static_cast<double>(fs::file_size(fs::path(folder) / CSqliteHistory::kFileName));
}
BENCHMARK(BM_HistoryOpen)->Unit(benchmark::kMillisecond);

}  // namespace
