#include "app/SavedGame.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "model/Board.h"
#include "model/Puzzle.h"
#include "model/Random.h"

namespace {

// A game seeded by the clock is kept in the first version, as it always was; a numbered
// game in the second, which adds the game's number and each state's count of spawns.
constexpr std::string_view kVersionLine = "Pebrix saved game 1";
constexpr std::string_view kNumberedVersionLine = "Pebrix saved game 2";

// One state on one line: the score, the 64 cells row by row ('.' empty, '0'..'5' a ball),
// then colour, x and y of each of the three coming balls (-1: none), and in a numbered
// game the spawns so far.
void AppendState(std::string& text, const CBackOne& state, bool numbered) {
    text += std::to_string(state.m_score);
    text += ' ';
    for (int y = 0; y < kBoardCells; ++y) {
        for (int x = 0; x < kBoardCells; ++x) {
            const int cell = state.m_board[x][y];
            text += cell >= 0 && cell <= 5 ? static_cast<char>('0' + cell) : '.';
        }
    }
    for (int i = 0; i < kComingBalls; ++i) {
        for (const int value :
             {state.m_nextColor[i], state.m_nextPos[2 * i], state.m_nextPos[2 * i + 1]}) {
            text += ' ';
            text += std::to_string(value);
        }
    }
    if (numbered) {
        text += ' ';
        text += std::to_string(state.m_spawns);
    }
    text += '\n';
}

// Splits off the next line; false at the end of the text.
bool NextLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) {
        return false;
    }
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
        return false;  // a last line without its break: the file was cut short
    }
    line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
}

// Splits off the next word (up to a blank or the end).
std::string_view NextWord(std::string_view& line) {
    const std::size_t end = std::min(line.find(' '), line.size());
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(std::min(end + 1, line.size()));
    return word;
}

// A whole decimal number from `low` to `high`, no blanks, no '+'.
std::optional<long long> Number(std::string_view word, long long low, long long high) {
    long long value = 0;
    if (word.empty() || word.size() > 11 || word.front() == '+') {
        return std::nullopt;
    }
    // Only the form the game writes: no leading zeros, no "-0".
    const std::string_view digits = word.front() == '-' ? word.substr(1) : word;
    if (digits.size() > 1 && digits.front() == '0') {
        return std::nullopt;
    }
    if (word.size() > 1 && word.front() == '-' && digits == "0") {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// `number`: the game's number, 0 in a game seeded by the clock.
std::optional<CBackOne> ParseState(std::string_view line, std::uint32_t number) {
    CBackOne state;  // the cells and coming balls that take no part in play stay -1
    const auto score = Number(NextWord(line), 0, INT_MAX);
    const std::string_view cells = NextWord(line);
    if (!score || cells.size() != kBoardCells * kBoardCells) {
        return std::nullopt;
    }
    state.m_score = static_cast<int>(*score);
    for (int y = 0; y < kBoardCells; ++y) {
        for (int x = 0; x < kBoardCells; ++x) {
            const char c = cells[y * kBoardCells + x];
            if (c != '.' && (c < '0' || c > '5')) {
                return std::nullopt;
            }
            state.m_board[x][y] = c == '.' ? -1 : c - '0';
        }
    }
    for (int i = 0; i < kComingBalls; ++i) {
        const auto color = Number(NextWord(line), -1, 5);
        const auto x = Number(NextWord(line), -1, kBoardCells - 1);
        const auto y = Number(NextWord(line), -1, kBoardCells - 1);
        // A coming ball's cell is a board cell or none at all.
        if (!color || !x || !y || ((*x < 0) != (*y < 0))) {
            return std::nullopt;
        }
        state.m_nextColor[i] = static_cast<int>(*color);
        state.m_nextPos[2 * i] = static_cast<int>(*x);
        state.m_nextPos[2 * i + 1] = static_cast<int>(*y);
    }
    if (number != 0) {
        const auto spawns = Number(NextWord(line), 0, UINT32_MAX);
        if (!spawns) {
            return std::nullopt;
        }
        state.m_gameNumber = number;
        state.m_spawns = static_cast<std::uint32_t>(*spawns);
    }
    if (!line.empty()) {
        return std::nullopt;
    }
    return state;
}

// A state of a game in progress, the current one or an undo step: a well-formed line
// (cells, colours, coming balls, score range) and at least three empty cells. A game's
// score never falls, so a state's score is at most `scoreLimit`, that of the state after it.
std::optional<CBackOne> ParsePlayableState(std::string_view line, std::uint32_t number,
                                           long long scoreLimit) {
    const auto state = ParseState(line, number);
    // Every run scores a multiple of the shortest run's points; only the score that stops
    // at the largest int is none.
    constexpr int kScoreStep = 1 << (CPuzzle::kShortestRun - 2);
    if (!state || state->m_board.CountEmpty() < kMinEmptyCells || state->m_score > scoreLimit ||
        (state->m_score % kScoreStep != 0 && state->m_score != INT_MAX)) {
        return std::nullopt;
    }
    return state;
}

// Every undo step is a state of the same game, older first: neither its score nor its
// count of spawns is above the state's after it.
bool HistoryFits(const std::vector<CBackOne>& history, const CBackOne& now) {
    int limit = now.m_score;
    std::uint32_t spawns = now.m_spawns;
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (it->m_score > limit || it->m_spawns > spawns) {
            return false;
        }
        limit = it->m_score;
        spawns = it->m_spawns;
    }
    return true;
}

}  // namespace

std::string FormatSavedGame(const CPuzzle& game) {
    const std::vector<CBackOne>& history = game.GetHistory();
    const std::size_t first = history.size() > kSavedUndoMax ? history.size() - kSavedUndoMax : 0;
    const std::uint32_t number = game.GetGameNumber();
    std::string text;
    text.reserve(64 + (history.size() - first + 1) * 110);
    if (number == 0) {
        text += kVersionLine;
    } else {
        text += kNumberedVersionLine;
        text += "\nnumber ";
        text += std::to_string(number);
    }
    text += "\ngame ";
    AppendState(text, game.GetSnapshot(), number != 0);
    for (std::size_t i = first; i < history.size(); ++i) {
        text += "undo ";
        AppendState(text, history[i], number != 0);
    }
    text += "end " + std::to_string(history.size() - first) + "\n";
    return text;
}

std::optional<CSavedGame> ParseSavedGame(std::string_view text) {
    text = text.substr(0, kSavedGameMaxBytes);
    std::string_view line;
    if (!NextLine(text, line) || (line != kVersionLine && line != kNumberedVersionLine)) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    if (line == kNumberedVersionLine) {
        if (!NextLine(text, line) || NextWord(line) != "number") {
            return std::nullopt;
        }
        const auto value = Number(line, kMinGameNumber, kMaxGameNumber);
        if (!value) {
            return std::nullopt;
        }
        number = static_cast<std::uint32_t>(*value);
    }
    if (!NextLine(text, line) || NextWord(line) != "game") {
        return std::nullopt;
    }
    CSavedGame saved;
    const auto now = ParsePlayableState(line, number, INT_MAX);
    if (!now) {
        return std::nullopt;
    }
    saved.now = *now;
    while (NextLine(text, line)) {
        const std::string_view word = NextWord(line);
        if (word == "end") {
            const auto count = Number(line, 0, kSavedUndoMax);
            if (!count || static_cast<std::size_t>(*count) != saved.history.size() ||
                !text.empty() || !HistoryFits(saved.history, saved.now)) {
                return std::nullopt;
            }
            return saved;
        }
        if (word != "undo" || saved.history.size() >= kSavedUndoMax) {
            return std::nullopt;
        }
        const auto state = ParsePlayableState(line, number, saved.now.m_score);
        if (!state) {
            return std::nullopt;
        }
        saved.history.push_back(*state);
    }
    return std::nullopt;  // no end line: cut short
}
