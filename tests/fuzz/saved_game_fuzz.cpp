// The kept game's parser: a text it takes is a game that plays on, and that game, put
// into a puzzle and written out again, gives exactly the same text. Whatever it takes
// also survives being undone step by step without leaving the rules' bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/SavedGame.h"
#include "model/Puzzle.h"

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto saved = ParseSavedGame(text);
    if (!saved) {
        return 0;
    }
    CPuzzle game;
    game.RestoreGame(saved->now, saved->history);
    Check(FormatSavedGame(game) == text);
    Check(game.GetScore() >= 0);
    int score = game.GetScore();
    while (game.Undo() != 0) {
        Check(game.GetScore() >= 0 && game.GetScore() <= score);
        Check(game.CountEmpty() >= 3);
        score = game.GetScore();
    }
    return 0;
}
