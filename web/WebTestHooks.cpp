// What the browser tests and the benchmark reach beyond the page's own calls: a fixed
// clock, the game as JSON, and timed drawing. The page calls them only when its test
// hooks are loaded.

#include <emscripten.h>

#include <string>

#include "app/PebrixView.h"
#include "model/GameRecord.h"
#include "model/Puzzle.h"
#include "model/Random.h"
#include "render/PictureCache.h"
#include "store/GameHistory.h"
#include "store/Json.h"
#include "web/WebHost.h"
#include "web/WebJson.h"
#include "web/WebProgram.h"

namespace {

long long g_fixedClock = 0;

long long FixedClock() {
    return g_fixedClock;
}

}  // namespace

void PinClock(long long seconds) {
    g_fixedClock = seconds;
    SetTimeSource(&FixedClock);
}

extern "C" {

// The game as JSON (StateJson); null before the first paint.
EMSCRIPTEN_KEEPALIVE const char* pebrix_state() {
    static std::string json;
    const CPebrixView* view = ProgramView();
    json = view != nullptr ? StateJson(*view) : "null";
    return json.c_str();
}

// How many pictures the program has decoded itself since it started.
EMSCRIPTEN_KEEPALIVE int pebrix_test_picture_decodes() {
    return PictureDecodeCount();
}

// The installed history as JSON: {"waiting": N, "games": [...]}, oldest first, each game
// with its id, number, score, moves, whether it ended, its name and its record's size.
EMSCRIPTEN_KEEPALIVE const char* pebrix_test_history() {
    static std::string json;
    CJsonWriter out;
    out.BeginObject().Key("waiting").Number(static_cast<long long>(GameHistory().WaitingCount()));
    out.Key("games").BeginArray();
    for (const CGameSummary& game : GameHistory().All()) {
        const auto record = GameHistory().Record(game.id);
        out.BeginObject().Key("id").Number(game.id).Key("game").Number(game.gameNumber);
        out.Key("score").Number(game.score).Key("moves").Number(game.moves);
        out.Key("ended").Bool(game.ended).Key("name").String(game.name);
        out.Key("record").Number(record ? static_cast<long long>(record->size()) : 0).End();
    }
    out.End().End();
    json = out.Text();
    return json.c_str();
}

// The moves of the game on the board as a replay link has them (GameLinkMoves); empty
// for an ordinary game.
EMSCRIPTEN_KEEPALIVE const char* pebrix_test_link_moves() {
    static std::string moves;
    moves = g_puzzle != nullptr ? GameLinkMoves(g_puzzle->GetRecord()).value_or("") : "";
    return moves.c_str();
}

// The coach thinks `nodes` simulated turns for a hint or a move of the computer's, so
// that its answer is the same everywhere.
EMSCRIPTEN_KEEPALIVE void pebrix_test_coach_nodes(int nodes) {
    if (CPebrixView* view = ProgramView()) {
        view->SetHintBudget(CCoachBudget{.nodes = nodes, .milliseconds = 0});
    }
}

// Benchmarks: `count` whole frames or pulse steps into the window, in milliseconds.
EMSCRIPTEN_KEEPALIVE double pebrix_bench_draw(int count, int pulse) {
    CPebrixView* view = ProgramView();
    if (view == nullptr || g_puzzle == nullptr) {
        return -1;
    }
    CWebHost& host = *ProgramHost();
    CDC& dc = host.GetWindowDC();
    const double start = emscripten_get_now();
    for (int i = 0; i < count; ++i) {
        if (pulse != 0) {
            g_puzzle->DrawPulse(dc);
        } else {
            g_puzzle->Draw(dc, view->GetSkin());
        }
    }
    const double elapsed = emscripten_get_now() - start;
    host.Present();
    return elapsed;
}

}  // extern "C"
