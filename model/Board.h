#pragma once

// Board geometry shared by the rules: 8 x 8 cells of 50 x 50 pixels.
constexpr int kBoardCells = 8;
constexpr int kCellPixels = 50;
constexpr int kBoardPixels = kBoardCells * kCellPixels;

// True when (x, y) names one of the 64 board cells. Takes long long so that a
// neighbour computed from any int coordinate and step cannot overflow.
constexpr bool OnBoard(long long x, long long y) {
    return x >= 0 && x < kBoardCells && y >= 0 && y < kBoardCells;
}
