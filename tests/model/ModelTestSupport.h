#pragma once

// Helpers shared by the model tests: a pinned clock and boards drawn as text.

#include <array>
#include <string>
#include <vector>

#include "model/Puzzle.h"
#include "model/Random.h"

namespace modeltest {

inline long long g_now = 0;
inline long long PinnedNow() {
    return g_now;
}

// Pins the clock that seeds the generator for the lifetime of the object.
class PinnedClock {
public:
    explicit PinnedClock(long long now) {
        g_now = now;
        SetTimeSource(PinnedNow);
    }
    ~PinnedClock() { SetTimeSource(nullptr); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;
    void Set(long long now) { g_now = now; }
};

// A board as eight rows of eight characters, row 0 (the top) first:
// '.' an empty cell, '0'..'5' a ball of that colour.
using Rows = std::array<std::string, 8>;

inline void SetBoard(CPuzzle& p, const Rows& rows) {
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const char c = rows[y][x];
            p.SetCell(x, y, c == '.' ? -1 : c - '0');
        }
    }
}

inline Rows GetBoard(const CPuzzle& p) {
    Rows rows;
    for (int y = 0; y < 8; ++y) {
        rows[y] = std::string(8, '.');
        for (int x = 0; x < 8; ++x) {
            const int c = p.GetCell(x, y);
            if (c >= 0) {
                rows[y][x] = static_cast<char>('0' + c);
            }
        }
    }
    return rows;
}

// The pixel at the middle of cell (x, y).
inline int Px(int cell) {
    return cell * 50 + 25;
}

// One whole turn as the view plays it after a move: the runs the move completed, the
// coming balls and the runs those completed.
inline void FinishMove(CPuzzle& p) {
    while (p.RemoveFirstRun() > 0) {
    }
    p.PlaceNextBalls();
    while (p.RemoveFirstRun() > 0) {
    }
}

// A move of a ball from one cell to another.
struct Move {
    int fromX, fromY, toX, toY;
    bool operator==(const Move&) const = default;
};

// Move number `choice` (counted round) among the legal moves of the board, balls and
// targets taken column by column. With `ontoComing`, only moves onto a cell a coming ball
// was announced for count, when there are any: such a ball must then find a new cell.
// False when no ball can move.
inline bool ChooseMove(CPuzzle& p, unsigned choice, bool ontoComing, Move& chosen) {
    std::vector<Move> moves;
    std::vector<Move> onto;
    p.DropSelection();
    for (int bx = 0; bx < 8; ++bx) {
        for (int by = 0; by < 8; ++by) {
            if (p.GetCell(bx, by) == -1) {
                continue;
            }
            p.ClickCell(Px(bx), Px(by));
            for (int tx = 0; tx < 8; ++tx) {
                for (int ty = 0; ty < 8; ++ty) {
                    if (p.GetCell(tx, ty) != -1 || p.FindPath(tx, ty).empty()) {
                        continue;
                    }
                    moves.push_back({bx, by, tx, ty});
                    for (int i = 0; i < 3; ++i) {
                        if (p.GetNextX(i) == tx && p.GetNextY(i) == ty) {
                            onto.push_back({bx, by, tx, ty});
                        }
                    }
                }
            }
            p.DropSelection();
        }
    }
    const std::vector<Move>& from = ontoComing && !onto.empty() ? onto : moves;
    if (from.empty()) {
        return false;
    }
    chosen = from[choice % from.size()];
    return true;
}

// Plays a move and the rest of its turn; false when the move is not legal.
inline bool PlayMove(CPuzzle& p, const Move& m) {
    p.DropSelection();
    p.ClickCell(Px(m.fromX), Px(m.fromY));
    if (p.ClickCell(Px(m.toX), Px(m.toY)) != 1) {
        return false;
    }
    FinishMove(p);
    return true;
}

}  // namespace modeltest
