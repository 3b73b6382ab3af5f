#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/BackOne.h"

class CPuzzle;

// A game kept for the next start (Options > Continue Last Game): the record "game" of
// the state area, a plain text file with a version line (the format is in the README).

// The undo steps a saved game keeps at most: the most recent ones.
inline constexpr std::size_t kSavedUndoMax = 10000;
// Bound of a read: the longest file the game writes, with room to spare.
inline constexpr std::size_t kSavedGameMaxBytes = 2u << 20;
inline constexpr const char* kSavedGameRecord = "game";

struct CSavedGame {
    CBackOne now;
    std::vector<CBackOne> history;  // oldest first
};

// The stored form of a game: its snapshot and the newest kSavedUndoMax steps of its
// undo history.
std::string FormatSavedGame(const CPuzzle& game);
// The game of a stored text; nothing when the text is damaged, cut short, of another
// version, or not a game in progress (fewer than three empty cells).
std::optional<CSavedGame> ParseSavedGame(std::string_view text);
