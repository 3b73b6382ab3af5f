// The settings store: the best score is read for every full frame, so its read must stay
// far below a frame's budget; writes happen once per menu command or best result.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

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

}  // namespace
