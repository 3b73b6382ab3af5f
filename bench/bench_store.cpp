// The settings store: the best score is read for every full frame, so its read must stay
// far below a frame's budget; writes happen once per menu command or best result. The
// records: the game kept after every turn, a result added at the end of a game.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/SavedGame.h"
#include "model/Puzzle.h"
#include "store/RecordStore.h"
#include "store/ResultsTable.h"
#include "store/SettingsStore.h"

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

// A result added at the end of a game to a full table: lock, read, merge, durable write.
void BM_AddResult(benchmark::State& state) {
    TempStore store;
    for (int i = 0; i < 10; ++i) {
        AddResult({100 + i, 1700000000 + i, "Player " + std::to_string(i)}, std::nullopt);
    }
    int points = 200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AddResult({points++, 1700000100, "New"}, std::nullopt));
    }
}
BENCHMARK(BM_AddResult)->Unit(benchmark::kMicrosecond);

// The table read as the dialog opens.
void BM_ReadResults(benchmark::State& state) {
    TempStore store;
    for (int i = 0; i < 10; ++i) {
        AddResult({100 + i, 1700000000 + i, "Player " + std::to_string(i)}, std::nullopt);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadResults());
    }
}
BENCHMARK(BM_ReadResults)->Unit(benchmark::kMicrosecond);

}  // namespace
