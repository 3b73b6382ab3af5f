// The cost of a frame: the full frame and the pulse frame at scales 1, 2 and 3, the
// frame of a travelling ball and a whole turn with a removal, each against a plain copy
// of a frame of the same size (600s x 400s x 4 bytes), the least any frame must cost. Each
// benchmark reports its time as a multiple of that copy (x_reference). The reference is
// the best of many copies between the same two buffers, so they are as warm in the caches
// as they can be (a frame at scale 1 touches about 3 MB, more than the second-level cache
// holds); beside it, x_cold_reference is the multiple of a copy between buffers taken in
// turn from an area much larger than the last-level cache. Frame and pulse run five
// times and report the best run too ("_min"), since the machine may be shared. Switching
// the scale (freeing the cached pictures and decoding those of a frame at the new scale)
// and the cache's memory at each scale are reported too. The memory benchmark draws
// 10,000 frames and reports the resident set before and after.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "model/Random.h"
#include "render/BoardMarks.h"
#include "render/PictureCache.h"
#include "render/Surface.h"
#include "store/SettingsStore.h"

namespace {

constexpr std::size_t kFrameBytes = 600 * 400 * 4;
constexpr std::size_t kMaxFrameBytes =
    kFrameBytes * frame_geometry::kMaxScale * frame_geometry::kMaxScale;

long long FixedClock() {
    return 1700000000;
}

// The best result is read for every frame: point the store at an empty folder of our own.
struct PrivateSettings {
    PrivateSettings() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pebrix-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
            setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        }
    }
    ~PrivateSettings() {
        std::error_code ignored;
        if (!folder.empty()) {
            std::filesystem::remove_all(folder, ignored);
        }
    }
    std::string folder;
};
PrivateSettings g_settings;

// CPU time of this thread in nanoseconds: the machine may be shared, so ratios are taken
// from CPU time rather than wall time.
double ThreadNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Nanoseconds of one copy of `bytes` (a frame's bytes at some scale): the best of many
// runs on warm buffers.
double CopyNs(std::size_t bytes) {
    std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes, 0);
    double best = 1e18;
    for (int round = 0; round < 20; ++round) {
        const double start = ThreadNs();
        for (int i = 0; i < 20; ++i) {
            std::memcpy(to.data(), from.data(), bytes);
            benchmark::ClobberMemory();
        }
        best = std::min(best, (ThreadNs() - start) / 20);
    }
    return best;
}

// The copy of a whole frame at scale s (1..3).
double ReferenceCopyNs(int s = 1) {
    static const double ns[] = {CopyNs(kFrameBytes), CopyNs(kFrameBytes * 4),
                                CopyNs(kMaxFrameBytes)};
    return ns[CFrameGeometry(s).Scale() - 1];
}

// Nanoseconds of one copy of `bytes` whose source and destination are not in any cache:
// successive copies walk through 256 MiB, far more than the last-level cache holds. The
// mean of a few rounds over the whole area.
double ColdCopyNs(std::size_t bytes) {
    constexpr std::size_t kArea = std::size_t{256} << 20;
    std::vector<char> area(kArea, 1);
    const std::size_t pairs = kArea / (2 * bytes);
    double total = 0;
    int copies = 0;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < pairs; ++i) {
            char* from = area.data() + 2 * i * bytes;
            const double start = ThreadNs();
            std::memcpy(from + bytes, from, bytes);
            benchmark::ClobberMemory();
            total += ThreadNs() - start;
            ++copies;
        }
    }
    return total / copies;
}

double ColdReferenceCopyNs(int s = 1) {
    static const double ns[] = {ColdCopyNs(kFrameBytes), ColdCopyNs(kFrameBytes * 4),
                                ColdCopyNs(kMaxFrameBytes)};
    return ns[CFrameGeometry(s).Scale() - 1];
}

// A game in the middle of play: balls of every colour, previews, a selection.
void SetUpGame(CPuzzle& game) {
    SetTimeSource(&FixedClock);
    game.NewGame();
    for (int i = 0; i < 24; ++i) {
        game.SetCell((i * 3) % 8, (i * 5 + i / 8) % 8, i % 6);
    }
    game.SetAnimation(1);
    game.ClickCell(3 * 50 + 25, 7 * 50 + 25);
}

// Times the loop itself so that the ratio to the reference copy can be reported.
template <typename Body>
void Timed(benchmark::State& state, Body body, int scale = 1) {
    const double start = ThreadNs();
    for (auto _ : state) {
        body();
    }
    const double took = ThreadNs() - start;
    if (state.iterations() > 0) {
        const double each = took / static_cast<double>(state.iterations());
        state.counters["x_reference"] = each / ReferenceCopyNs(scale);
        state.counters["x_cold_reference"] = each / ColdReferenceCopyNs(scale);
    }
}

// Five runs, reported as their mean, median, spread and best.
void BestOfFive(benchmark::internal::Benchmark* bench) {
    bench->Repetitions(5)->ReportAggregatesOnly(true)->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

void BM_ReferenceCopy(benchmark::State& state) {
    std::vector<char> from(kFrameBytes, 1);
    std::vector<char> to(kFrameBytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFrameBytes);
    state.counters["reference_ns"] = ReferenceCopyNs();
    state.counters["reference_2x_ns"] = ReferenceCopyNs(2);
    state.counters["reference_3x_ns"] = ReferenceCopyNs(3);
    state.counters["cold_reference_ns"] = ColdReferenceCopyNs();
    state.counters["cold_reference_2x_ns"] = ColdReferenceCopyNs(2);
    state.counters["cold_reference_3x_ns"] = ColdReferenceCopyNs(3);
}
BENCHMARK(BM_ReferenceCopy);

// Argument: the scale. The pictures are decoded by the first frame, before timing. The
// same frame each time: what a redraw with nothing changed costs.
// Reported beside it: the memory of the cached pictures and of the reduced balls made
// from them (the window composes its frames in its own pixels).
void BM_Draw(benchmark::State& state) {
    const CFrameGeometry g(static_cast<int>(state.range(0)));
    CPuzzle game;
    SetUpGame(game);
    CWindowDC window(g.FrameWidth(), g.FrameHeight(), g.Scale());
    game.Draw(window, 1);
    Timed(
        state, [&] { game.Draw(window, 1); }, g.Scale());
    state.counters["cache_kb"] = static_cast<double>(PictureCacheBytes()) / 1024;
    state.counters["made_kb"] = static_cast<double>(MadePictureBytes()) / 1024;
}
BENCHMARK(BM_Draw)->DenseRange(1, 3)->Apply(BestOfFive);

// A full frame in which every part differs from the frame before (the background and
// the scheme change each time): every cell and the panel are composed anew, the most a
// full frame costs. BM_Draw above repeats one frame, so that the window keeps every
// part and the frame costs little more than the reading of the best result.
void BM_DrawAllChanged(benchmark::State& state) {
    const CFrameGeometry g(static_cast<int>(state.range(0)));
    CPuzzle game;
    SetUpGame(game);
    CWindowDC window(g.FrameWidth(), g.FrameHeight(), g.Scale());
    game.Draw(window, 1);
    game.SetBackground(131);
    game.Draw(window, 2);
    int turn = 0;
    Timed(
        state,
        [&] {
            game.SetBackground(turn % 2 == 0 ? 130 : 131);
            game.Draw(window, 1 + turn % 2);
            ++turn;
        },
        g.Scale());
}
BENCHMARK(BM_DrawAllChanged)->DenseRange(1, 3)->Apply(BestOfFive);

void BM_DrawPulse(benchmark::State& state) {
    const CFrameGeometry g(static_cast<int>(state.range(0)));
    CPuzzle game;
    SetUpGame(game);
    CWindowDC window(g.FrameWidth(), g.FrameHeight(), g.Scale());
    game.Draw(window, 1);
    Timed(
        state, [&] { game.DrawPulse(window); }, g.Scale());
}
BENCHMARK(BM_DrawPulse)->DenseRange(1, 3)->Apply(BestOfFive);

// Switching to the scale in the argument from another one, as the view does: the
// window takes the new size, and its first frame empties the cache and decodes the
// pictures that frame shows (background, ball strip, panel, digit strip); reported in
// milliseconds of CPU time. Beside it: decoding every picture of that scale at once,
// which nothing in the game does (each other picture waits for the first frame that
// shows it: a change of theme decodes one or two), and the slowest single picture.
void BM_ScaleSwitch(benchmark::State& state) {
    const CFrameGeometry g(static_cast<int>(state.range(0)));
    const CFrameGeometry other(g.Scale() == 1 ? 2 : 1);
    CPuzzle game;
    SetUpGame(game);
    CWindowDC window(other.FrameWidth(), other.ClientHeight(), other.Scale());
    double took = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.Resize(other.FrameWidth(), other.ClientHeight(), other.Scale());
        game.Draw(window, 1);
        state.ResumeTiming();
        const double start = ThreadNs();
        window.Resize(g.FrameWidth(), g.ClientHeight(), g.Scale());
        game.Draw(window, 1);
        took += ThreadNs() - start;
    }
    state.counters["switch_ms"] = took / static_cast<double>(state.iterations()) / 1e6;
    FreePictures();
    double all = 0;
    double slowest = 0;
    int slowestNumber = 0;
    for (const int number : {130, 143, 146, 151, 131, 138, 139, 140, 142, 145, 156,
                             134, 148, 149, 154, 155, 135, 147, 150, 152, 153}) {
        const double start = ThreadNs();
        CBitmap bitmap;
        bitmap.LoadBitmap(number, g.Scale());
        const double one = ThreadNs() - start;
        all += one;
        if (one > slowest) {
            slowest = one;
            slowestNumber = number;
        }
    }
    state.counters["decode_all_ms"] = all / 1e6;
    state.counters["slowest_ms"] = slowest / 1e6;
    state.counters["slowest_picture"] = slowestNumber;
    state.counters["all_cached_kb"] = static_cast<double>(PictureCacheBytes()) / 1024;
    FreePictures();
}
BENCHMARK(BM_ScaleSwitch)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// One frame of a travelling ball (the board area with the ball on its way, its target
// hidden) and the keyboard cursor; with argument 1 also the marks of the cells the
// selected ball can reach: everything the marks add to a pulse frame at once.
void BM_TravelFrame(benchmark::State& state) {
    CPuzzle game;
    SetUpGame(game);
    CBoardMarks marks;
    marks.cursor = {4, 4};
    marks.showReach = state.range(0) != 0;
    marks.travelAt = {2, 2};
    marks.travelTo = {0, 0};
    marks.travelColor = 3;
    game.SetCell(0, 0, 3);
    game.SetMarks(&marks);
    CWindowDC window(600, 400);
    Timed(state, [&] { game.DrawBoard(window); });
}
BENCHMARK(BM_TravelFrame)->Arg(0)->Arg(1);

// One whole turn as the view plays it: select, move completing a run of four, remove it
// with its frame, drop the coming balls, the full frame, the second removal.
void BM_TurnWithRemoval(benchmark::State& state) {
    CPuzzle game;
    CWindowDC window(600, 400);
    SetTimeSource(&FixedClock);
    int removed = 0;
    Timed(state, [&] {
        game.NewGame();  // also empties the undo history
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                game.SetCell(x, y, -1);
            }
        }
        for (int x = 0; x < 3; ++x) {
            game.SetCell(x, 0, 2);
        }
        game.SetCell(3, 6, 2);
        game.ClickCell(3 * 50 + 25, 6 * 50 + 25);
        if (game.ClickCell(3 * 50 + 25, 0 * 50 + 25) == 1) {
            removed += game.RemoveLines(window);
            game.PlaceNextBalls();
        }
        game.Draw(window, 1);
        game.RemoveLines(window);
    });
    state.counters["frames_per_turn"] =
        state.iterations() > 0
            ? static_cast<double>(window.FrameCount()) / static_cast<double>(state.iterations())
            : 0;
    state.counters["removed_per_turn"] =
        state.iterations() > 0 ? static_cast<double>(removed) / state.iterations() : 0;
}
BENCHMARK(BM_TurnWithRemoval);

// Where a full frame's time goes: the pieces it is made of, one at a time, each as a
// multiple of the reference copy.
void BM_FramePart(benchmark::State& state) {
    const int part = static_cast<int>(state.range(0));
    CWindowDC window(600, 400);
    CDC frame;
    frame.CreateCompatibleDC(&window);
    CBitmap frameBitmap;
    frameBitmap.CreateCompatibleBitmap(window, 600, 400);
    CBitmap* previous = frame.SelectObject(&frameBitmap);
    // The pictures of a frame on the initial choices: background, ball strip, panel and
    // digit strip (loaded twice per frame).
    const int pictures[] = {151, 142, 148, 147};
    const char* names[] = {"load background 151 (a cache lookup)",
                           "load ball strip 142 (a cache lookup)",
                           "load panel 148 (a cache lookup)",
                           "load digit strip 147 (a cache lookup)",
                           "create 600x400 frame bitmap",
                           "read best score",
                           "copy frame to window"};
    state.SetLabel(names[part]);
    Timed(state, [&] {
        if (part < 4) {
            CBitmap bitmap;
            bitmap.LoadBitmap(pictures[part]);
            const CBitmap& loaded = bitmap;
            benchmark::DoNotOptimize(loaded.Pixels());
        } else if (part == 4) {
            CBitmap bitmap;
            bitmap.CreateCompatibleBitmap(window, 600, 400);
            benchmark::DoNotOptimize(bitmap.Pixels());
        } else if (part == 5) {
            benchmark::DoNotOptimize(ReadBestScore());
        } else {
            window.BitBlt(0, 0, 600, 400, &frame, 0, 0);
        }
    });
    frame.SelectObject(previous);
}
BENCHMARK(BM_FramePart)->DenseRange(0, 6);

long ResidentKb() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 10,000 frames, full and pulse in turn: the resident set must not grow.
void BM_MemoryOver10000Frames(benchmark::State& state) {
    CPuzzle game;
    SetUpGame(game);
    CWindowDC window(600, 400);
    for (int i = 0; i < 100; ++i) {  // warm up allocator and caches
        game.Draw(window, i % 5);
        game.DrawPulse(window);
    }
    const long before = ResidentKb();
    for (auto _ : state) {
        for (int i = 0; i < 5000; ++i) {
            game.Draw(window, i % 5);
            game.DrawPulse(window);
        }
    }
    const long after = ResidentKb();
    state.counters["rss_before_kb"] = static_cast<double>(before);
    state.counters["rss_after_kb"] = static_cast<double>(after);
    state.counters["rss_growth_kb"] = static_cast<double>(after - before);
}
BENCHMARK(BM_MemoryOver10000Frames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
