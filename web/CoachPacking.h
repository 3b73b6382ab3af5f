#pragma once

// A coach's question and answer as the page passes them between the program and the
// coach's worker (web/worker/): flat arrays of 32-bit integers.

#include <array>
#include <cstddef>
#include <cstdint>

#include "coach/Coach.h"
#include "model/Board.h"

// The position: the 64 cells column by column (x * 8 + y), then for each coming ball
// its colour and its cell's x and y, then the score and the number of colours.
constexpr std::size_t kPackedPositionSize = kBoardCells * kBoardCells + 3 * kComingBalls + 2;
using CPackedPosition = std::array<std::int32_t, kPackedPositionSize>;

inline CPackedPosition PackPosition(const CCoachPosition& position) {
    CPackedPosition packed{};
    std::size_t at = 0;
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            packed[at++] = position.board[x][y];
        }
    }
    for (int i = 0; i < kComingBalls; ++i) {
        packed[at++] = position.comingColor[i];
        packed[at++] = position.comingCell[i].x;
        packed[at++] = position.comingCell[i].y;
    }
    packed[at++] = position.score;
    packed[at] = position.colors;
    return packed;
}

inline CCoachPosition UnpackPosition(const std::int32_t* packed) {
    CCoachPosition position;
    std::size_t at = 0;
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            const std::int32_t cell = packed[at++];
            position.board[x][y] = cell >= 0 && cell < kBallColors ? cell : CBoard::kEmpty;
        }
    }
    for (int i = 0; i < kComingBalls; ++i) {
        position.comingColor[i] = packed[at++];
        position.comingCell[i].x = packed[at++];
        position.comingCell[i].y = packed[at++];
    }
    position.score = packed[at++];
    position.colors = packed[at];
    return position;
}

// The answer: found (0 or 1), then the move's from.x, from.y, to.x, to.y.
constexpr std::size_t kPackedAnswerSize = 5;
