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
//     --language L     the panel's words in language L ("de", "ja"; default English)
//     --portrait       the portrait frame: the board over the panel's parts, as a page
//                      taller than wide shows it
//     --game N         instead of the sample game, numbered game N after the moves of
//                      --moves "FX,FY,TX,TY;..." (each a ball's cell and its target),
//                      every turn played as the view plays it, the shadows at --pulse
//   pebrix_render_frame --new-game T --coach NODES OUT.txt
//     instead of a picture, the coach's move in that new game within NODES simulated
//     turns, as "FX,FY,TX,TY" (the ball's cell and its target): what the web page's
//     coach must answer too
//   pebrix_render_frame --all FOLDER
//     one frame per ball set (tileset-NNN.png), background (background-NNN.png) and
//     scheme (scheme-N.png)
//
// The sample game: a fixed opening, a few balls of every colour, one of them selected,
// a removed run of five for a score of 8. The best result is the one stored for the user.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "coach/Coach.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "model/Random.h"
#include "render/Catalogue.h"
#include "render/PictureCache.h"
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
    FrameLayout layout = FrameLayout::Landscape;
    std::uint32_t game = 0;  // 0: no numbered game
    std::vector<std::array<int, 4>> moves;
    long long coachNodes = 0;  // above 0: the coach's move, not a picture
};

// "FX,FY,TX,TY;..." as moves; false when the text is not such a list.
bool ParseMoves(const std::string& text, std::vector<std::array<int, 4>>& moves) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::array<int, 4> move{};
        for (std::size_t k = 0; k < move.size(); ++k) {
            if (pos >= text.size() || text[pos] < '0' || text[pos] > '7') {
                return false;
            }
            move[k] = text[pos] - '0';
            ++pos;
            const char end = k + 1 < move.size() ? ',' : ';';
            if (pos < text.size() && text[pos] == end) {
                ++pos;
            } else if (pos < text.size() || k + 1 < move.size()) {
                return false;
            }
        }
        moves.push_back(move);
    }
    return true;
}

// A numbered game after its moves, each turn as the view plays it: the move, the runs it
// completed, the coming balls, the runs those completed.
CBitmap ComposeNumberedGame(const Options& options) {
    const CFrameGeometry g(options.scale, options.layout);
    CWindowDC window(g.FrameWidth(), g.FrameHeight(), g.Scale(), g.Layout());
    CPuzzle game;
    game.SetGameNumber(options.game);
    game.NewGame();
    game.SetTileset(options.tileset);
    game.SetBackground(options.background);
    game.SetHideNext(options.hideNext ? 1 : 0);
    const auto centre = [](int cell) {
        return cell * frame_geometry::kCellSize + frame_geometry::kCellSize / 2;
    };
    for (const auto& [fx, fy, tx, ty] : options.moves) {
        game.ClickCell(centre(fx), centre(fy));
        if (game.ClickCell(centre(tx), centre(ty)) != 1) {
            std::fprintf(stderr, "pebrix_render_frame: the move %d,%d,%d,%d is not legal\n", fx, fy,
                         tx, ty);
            return {};
        }
        game.RemoveLines(window);
        game.PlaceNextBalls();
        game.RemoveLines(window);
    }
    game.SetAnimation(1);
    for (int tick = 0; tick < 8 && game.GetPulse() != options.pulse; ++tick) {
        game.DrawPulse(window);
    }
    game.Draw(window, options.scheme);
    return window.Surface();
}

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
    const CFrameGeometry g(options.scale, options.layout);
    CWindowDC window(g.FrameWidth(), g.FrameHeight(), g.Scale(), g.Layout());
    game.Draw(window, options.scheme);
    SetTimeSource(nullptr);
    return window.Surface();
}

CBitmap Compose(const Options& options) {
    if (options.newGameTime >= 0) {
        return ComposeNewGame(options);
    }
    if (options.game != 0) {
        return ComposeNumberedGame(options);
    }
    SetTimeSource(&FixedClock);
    CPuzzle game;
    game.NewGame();
    game.SetTileset(options.tileset);
    game.SetBackground(options.background);
    game.SetHideNext(options.hideNext ? 1 : 0);

    const CFrameGeometry g(options.scale, options.layout);
    CWindowDC window(g.FrameWidth(), g.FrameHeight(), g.Scale(), g.Layout());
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

// The coach's move in the new game of --new-game into the text file `path`.
bool WriteCoachMove(const std::string& path, const Options& options) {
    g_clock = options.newGameTime;
    SetTimeSource(&FixedClock);
    CPuzzle game;
    game.NewGame();
    SetTimeSource(nullptr);
    const CCoachAdvice advice = AdviseMove(
        CoachPositionOf(game), CCoachBudget{.nodes = options.coachNodes, .milliseconds = 0});
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr || !advice.found) {
        if (file != nullptr) {
            std::fclose(file);
        }
        std::fprintf(stderr, "pebrix_render_frame: no move written to %s\n", path.c_str());
        return false;
    }
    std::fprintf(file, "%d,%d,%d,%d\n", advice.best.from.x, advice.best.from.y, advice.best.to.x,
                 advice.best.to.y);
    return std::fclose(file) == 0;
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
                 "[--pulse 0..3] [--hide-next] [--new-game T | --game N --moves M] "
                 "[--scale 1..3] [--language L] [--portrait] OUT.png\n"
                 "       pebrix_render_frame --new-game T --coach NODES OUT.txt\n"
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
        } else if (arg == "--language" && hasValue) {
            SetPanelLanguage(argv[++i]);
        } else if (arg == "--game" && hasValue) {
            options.game = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--moves" && hasValue) {
            if (!ParseMoves(argv[++i], options.moves)) {
                return Usage();
            }
        } else if (arg == "--coach" && hasValue) {
            options.coachNodes = std::atoll(argv[++i]);
        } else if (arg == "--hide-next") {
            options.hideNext = true;
        } else if (arg == "--portrait") {
            options.layout = FrameLayout::Portrait;
        } else if (!arg.empty() && arg[0] != '-' && out.empty()) {
            out = arg;
        } else {
            return Usage();
        }
    }
    if (out.empty() || (options.coachNodes > 0 && options.newGameTime < 0)) {
        return Usage();
    }
    if (options.coachNodes > 0) {
        return WriteCoachMove(out, options) ? 0 : 1;
    }
    return Write(out, options) ? 0 : 1;
}
