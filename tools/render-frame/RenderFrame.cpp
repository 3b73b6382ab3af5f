// pebrix_render_frame: draws a frame of a sample game with the game's own drawing code
// and writes it as a PNG file.
//
//   pebrix_render_frame [options] OUT.png
//     --tileset N      ball strip number (default 142)
//     --background N   background number (default 151)
//     --scheme N       panel colour scheme (default 1)
//     --pulse P        shadow offset 0..3 (default 3)
//     --hide-next      no previews of the coming balls
//     --new-game T     instead of the sample game, the first frame of a new game seeded
//                      with the calendar time T (seconds), as the game shows it at start
//     --scale S        frame scale 1..3 (default 1)
//   pebrix_render_frame --all FOLDER
//     one frame per ball set (tileset-NNN.png), background (background-NNN.png) and
//     scheme (scheme-N.png)
//
// The sample game: a fixed opening, a few balls of every colour, one of them selected,
// a removed run of five for a score of 8. The best result is the one stored for the user.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "model/Random.h"
#include "render/Catalogue.h"
#include "render/Surface.h"
#include "tools/render-frame/PngWriter.h"

namespace {

struct Options {
    int tileset = kInitialBallStrip;
    int background = kInitialBackground;
    int scheme = 1;
    int pulse = 3;
    bool hideNext = false;
    long long newGameTime = -1;  // -1: the sample game
    int scale = 1;
};

long long g_clock = 1700000000;

long long FixedClock() {
    return g_clock;
}

// A new game as the view starts it: the stored options absent, the shadows still.
CBitmap ComposeNewGame(const Options& options) {
    g_clock = options.newGameTime;
    SetTimeSource(&FixedClock);
    CPuzzle game;
    game.NewGame();
    game.SetTileset(options.tileset);
    game.SetBackground(options.background);
    game.SetAnimation(1);
    game.SetHideNext(options.hideNext ? 1 : 0);
    const CFrameGeometry g(options.scale);
    CWindowDC window(g.FrameWidth(), g.FrameHeight(), g.Scale());
    game.Draw(window, options.scheme);
    SetTimeSource(nullptr);
    return window.Surface();
}

CBitmap Compose(const Options& options) {
    if (options.newGameTime >= 0) {
        return ComposeNewGame(options);
    }
    SetTimeSource(&FixedClock);
    CPuzzle game;
    game.NewGame();
    game.SetTileset(options.tileset);
    game.SetBackground(options.background);
    game.SetHideNext(options.hideNext ? 1 : 0);

    const CFrameGeometry g(options.scale);
    CWindowDC window(g.FrameWidth(), g.FrameHeight(), g.Scale());
    // A run of five scores 8 and vanishes; the balls of every colour stay.
    for (int x = 1; x < 6; ++x) {
        game.SetCell(x, 7, 0);
    }
    for (int c = 0; c < 6; ++c) {
        game.SetCell(c + 1, 1 + (c % 2), c);
        game.SetCell(6 - c, 4 + (c % 3), c);
    }
    game.RemoveLines(window);
    game.ClickCell(frame_geometry::kCellSize * 3 / 2,
                   frame_geometry::kCellSize * 3 / 2);  // selects (1, 1)

    game.SetAnimation(1);
    for (int tick = 0; tick < 8 && game.GetPulse() != options.pulse; ++tick) {
        game.DrawPulse(window);
    }
    game.Draw(window, options.scheme);
    SetTimeSource(nullptr);
    return window.Surface();
}

bool Write(const std::string& path, const Options& options) {
    if (!WritePng(path, Compose(options))) {
        std::fprintf(stderr, "pebrix_render_frame: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: pebrix_render_frame [--tileset N] [--background N] [--scheme N] "
                 "[--pulse 0..3] [--hide-next] [--new-game T] [--scale 1..3] OUT.png\n"
                 "       pebrix_render_frame --all FOLDER\n");
    return 2;
}

int WriteAll(const std::string& folder) {
    bool ok = true;
    for (int number : BallStripMenu()) {
        Options options;
        options.tileset = number;
        ok = Write(folder + "/tileset-" + std::to_string(number) + ".png", options) && ok;
    }
    for (int number : BackgroundMenu()) {
        Options options;
        options.background = number;
        ok = Write(folder + "/background-" + std::to_string(number) + ".png", options) && ok;
    }
    for (int scheme = 0; scheme < 5; ++scheme) {
        Options options;
        options.scheme = scheme;
        ok = Write(folder + "/scheme-" + std::to_string(scheme) + ".png", options) && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--all" && hasValue) {
            return WriteAll(argv[i + 1]);
        } else if (arg == "--tileset" && hasValue) {
            options.tileset = std::atoi(argv[++i]);
        } else if (arg == "--background" && hasValue) {
            options.background = std::atoi(argv[++i]);
        } else if (arg == "--scheme" && hasValue) {
            options.scheme = std::atoi(argv[++i]);
        } else if (arg == "--pulse" && hasValue) {
            options.pulse = std::atoi(argv[++i]);
        } else if (arg == "--new-game" && hasValue) {
            options.newGameTime = std::atoll(argv[++i]);
        } else if (arg == "--scale" && hasValue) {
            options.scale = std::atoi(argv[++i]);
        } else if (arg == "--hide-next") {
            options.hideNext = true;
        } else if (!arg.empty() && arg[0] != '-' && out.empty()) {
            out = arg;
        } else {
            return Usage();
        }
    }
    if (out.empty()) {
        return Usage();
    }
    return Write(out, options) ? 0 : 1;
}
