#pragma once

#include <array>
#include <cstddef>

// The board: 8 x 8 cells. Its size in pixels is part of the frame's geometry
// (model/FrameGeometry.h).
constexpr int kBoardCells = 8;

// The balls announced for the next drop.
constexpr int kComingBalls = 3;

// Balls come in this many colours, 0..kBallColors - 1.
constexpr int kBallColors = 6;

// A game in progress has at least this many empty cells: a turn that leaves fewer ends
// the game, and a kept game with fewer is no game to go on with.
constexpr int kMinEmptyCells = 3;

// True when (x, y) names one of the 64 board cells. Takes long long so that a
// neighbour computed from any int coordinate and step cannot overflow.
constexpr bool OnBoard(long long x, long long y) {
    return x >= 0 && x < kBoardCells && y >= 0 && y < kBoardCells;
}

// The cells of a game as a value: 10 x 10 entries indexed [x][y], of which the 64
// with both indices 0..7 form the board; the others take no part in play and are
// copied along with the rest. A cell holds kEmpty or a ball's colour 0..5. A new
// board is empty throughout.
class CBoard {
public:
    static constexpr int kEmpty = -1;

    CBoard() { m_cells.fill(kEmpty); }

    // Column x, to be indexed by y: board[x][y]. Both indices 0..9, unchecked.
    int* operator[](int x) { return &m_cells[static_cast<std::size_t>(x * kSide)]; }
    const int* operator[](int x) const { return &m_cells[static_cast<std::size_t>(x * kSide)]; }

    // Empties the 64 board cells.
    void Clear() {
        for (int x = 0; x < kBoardCells; ++x) {
            for (int y = 0; y < kBoardCells; ++y) {
                (*this)[x][y] = kEmpty;
            }
        }
    }

    // The number of empty board cells, 0..64; the entries off the board do not count.
    int CountEmpty() const {
        int count = 0;
        for (int x = 0; x < kBoardCells; ++x) {
            for (int y = 0; y < kBoardCells; ++y) {
                count += (*this)[x][y] == kEmpty ? 1 : 0;
            }
        }
        return count;
    }

    // Every entry, the ones off the board included.
    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }

    bool operator==(const CBoard&) const = default;

private:
    static constexpr int kSide = 10;
    std::array<int, kSide * kSide> m_cells;
};
