#pragma once

// Helpers shared by the model tests: a pinned clock and boards drawn as text.

#include <array>
#include <string>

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

}  // namespace modeltest
