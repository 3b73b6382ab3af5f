// The Qt front end on the offscreen platform: from a new main window to its first
// frame (the first paint creates the game and draws it), and a click on the board that
// reaches the screen at once. The first benchmark also reports the resident set.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/PebrixView.h"
#include "app/qt/MainFrame.h"
#include "app/qt/PebrixApp.h"
#include "app/qt/ViewWidget.h"
#include "model/Puzzle.h"

namespace {

class CNoSound : public CSoundOut {
public:
    void Play(ResourceBytes wave) override { (void)wave; }
};

// One application object for the whole run, offscreen, with a settings folder of its own.
void EnsureApplication() {
    static QTemporaryDir* config = nullptr;
    static CPebrixApp* app = nullptr;
    if (app != nullptr) {
        return;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    config = new QTemporaryDir;
    setenv("XDG_CONFIG_HOME", config->path().toLocal8Bit().constData(), 1);
    static int argc = 1;
    static char name[] = "bench_qt_window";
    static char* argv[] = {name, nullptr};
    app = new CPebrixApp(argc, argv);
}

long ResidentKiB() {
    long kib = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::strncmp(line, "VmRSS:", 6) == 0) {
                kib = std::strtol(line + 6, nullptr, 10);
            }
        }
        std::fclose(status);
    }
    return kib;
}

std::unique_ptr<CMainFrame> ShowFirstFrame() {
    auto frame = std::make_unique<CMainFrame>(std::make_unique<CNoSound>());
    frame->show();
    while (g_puzzle == nullptr) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return frame;
}

void BM_MainWindowToFirstFrame(benchmark::State& state) {
    EnsureApplication();
    for (auto _ : state) {
        std::unique_ptr<CMainFrame> frame = ShowFirstFrame();
        benchmark::DoNotOptimize(frame->ViewWidget().WindowDC().FrameCount());
        state.PauseTiming();
        frame.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rss_KiB"] = static_cast<double>(ResidentKiB());
}
BENCHMARK(BM_MainWindowToFirstFrame)->Unit(benchmark::kMillisecond);

// Selecting and dropping a ball: the turn draws the whole frame, which is shown at once.
void BM_BoardClickShownAtOnce(benchmark::State& state) {
    EnsureApplication();
    std::unique_ptr<CMainFrame> frame = ShowFirstFrame();
    g_puzzle->SetCell(0, 0, 1);
    CViewWidget& view = frame->ViewWidget();
    for (auto _ : state) {
        frame->View().OnLButtonDown(1, 25, 25);
        benchmark::DoNotOptimize(view.WindowDC().FrameCount());
    }
    frame.reset();
}
BENCHMARK(BM_BoardClickShownAtOnce)->Unit(benchmark::kMicrosecond);

}  // namespace
