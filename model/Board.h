#pragma once

// The board: 8 x 8 cells. Its size in pixels is part of the frame's geometry
// (model/FrameGeometry.h).
constexpr int kBoardCells = 8;

// True when (x, y) names one of the 64 board cells. Takes long long so that a
// neighbour computed from any int coordinate and step cannot overflow.
constexpr bool OnBoard(long long x, long long y) {
    return x >= 0 && x < kBoardCells && y >= 0 && y < kBoardCells;
}
