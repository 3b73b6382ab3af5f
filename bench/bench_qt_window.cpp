// The Qt front end on the offscreen platform: from a new main window to its first
// frame (the first paint creates the game and draws it), from the start of a new process
// to its first frame, and a click on the board that reaches the screen at once. The
// first benchmark also reports the resident set; another compares the resident set of
// the game with that of a bare window, each in a new process after some seconds of
// running: a main window with a menu bar whose view repaints a picture of the frame's
// size every 200 ms, as the game's pulse does.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/PebrixView.h"
#include "app/qt/MainFrame.h"
#include "app/qt/PebrixApp.h"
#include "app/qt/ViewWidget.h"
#include "model/FrameGeometry.h"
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

// A new process of this program as far as its first frame, at the device pixel ratio in
// the argument (QT_SCALE_FACTOR): wall time per start, and the child's CPU time.
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "QT_SCALE_FACTOR=", 16) != 0) {
            env.emplace_back(*e);
        }
    }
    env.emplace_back("PEBRIX_FIRST_FRAME_PROBE=1");
    env.emplace_back("QT_SCALE_FACTOR=" + std::to_string(state.range(0)));
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    static char self[] = "/proc/self/exe";
    char* argv[] = {self, nullptr};
    double childCpuMs = 0;
    int failures = 0;
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        rusage usage{};
        if (posix_spawn(&child, self, nullptr, nullptr, argv, envp.data()) != 0 ||
            wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            ++failures;
            continue;
        }
        childCpuMs += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                      (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    }
    state.counters["child_cpu_ms"] = childCpuMs / static_cast<double>(state.iterations());
    state.counters["failures"] = failures;
}
BENCHMARK(BM_ProcessStartToFirstFrame)
    ->Arg(1)
    ->Arg(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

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

// The resident set of a new process of this program started with PEBRIX_RSS_PROBE=`what`
// ("game" or "bare"), as it reports it; 0 when it failed.
long ProbeResidentKiB(const char* what) {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return 0;
    }
    self[length] = '\0';
    setenv("PEBRIX_RSS_PROBE", what, 1);
    FILE* child = popen((std::string("'") + self + "'").c_str(), "r");
    unsetenv("PEBRIX_RSS_PROBE");
    if (child == nullptr) {
        return 0;
    }
    long kib = 0;
    if (std::fscanf(child, "%ld", &kib) != 1) {
        kib = 0;
    }
    return pclose(child) == 0 ? kib : 0;
}

// The game's resident set over a bare window's, both after the same time of running.
void BM_ResidentOverBareWindow(benchmark::State& state) {
    long game = 0;
    long bare = 0;
    for (auto _ : state) {
        game = ProbeResidentKiB("game");
        bare = ProbeResidentKiB("bare");
    }
    state.counters["game_KiB"] = static_cast<double>(game);
    state.counters["bare_KiB"] = static_cast<double>(bare);
    state.counters["over_bare_KiB"] = static_cast<double>(game - bare);
}
BENCHMARK(BM_ResidentOverBareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bare window of the comparison: a menu bar with a menu, and a view that paints a
// picture of the frame's size every 200 ms.
class CBareView : public QWidget {
public:
    CBareView()
        : m_picture(frame_geometry::kFrameWidth, frame_geometry::kClientHeight,
                    QImage::Format_RGB32) {
        m_picture.fill(Qt::darkBlue);
        setFixedSize(m_picture.size());
        m_timer.callOnTimeout(this, [this] { update(); });
        m_timer.start(200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_picture);
    }

private:
    QImage m_picture;
    QTimer m_timer;
};

// Runs the event loop for a few seconds, then prints the resident set.
void RunAndReportResident() {
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::printf("%ld\n", ResidentKiB());
}

int RssProbe(const std::string& what, int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    if (what == "game") {
        CPebrixApp app(argc, argv);
        CMainFrame frame(std::make_unique<CNoSound>());
        frame.show();
        RunAndReportResident();
        return 0;
    }
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu("File");
    menu->addAction("New");
    menu->addAction("Exit");
    window.setCentralWidget(new CBareView);
    window.show();
    RunAndReportResident();
    return 0;
}

}  // namespace

// Started again with PEBRIX_FIRST_FRAME_PROBE set, this program only makes the
// application and its main window (sound left out), waits for the window's first frame
// and ends at once: the parent times it from start to end. Otherwise it runs the
// benchmarks.
int main(int argc, char** argv) {
    if (const char* probe = std::getenv("PEBRIX_RSS_PROBE")) {
        return RssProbe(probe, argc, argv);
    }
    if (std::getenv("PEBRIX_FIRST_FRAME_PROBE") != nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        CPebrixApp app(argc, argv);
        QTemporaryDir config;
        setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
        CMainFrame frame(std::make_unique<CNoSound>());
        frame.show();
        while (frame.ViewWidget().WindowDC().FrameCount() == 0) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        config.remove();
        std::_Exit(0);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
