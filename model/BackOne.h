#pragma once

#include <cstdint>

#include "model/Board.h"

// One undo snapshot: everything a turn can change.
class CBackOne {
public:
    CBackOne();
    CBackOne(const CBackOne&) = default;
    CBackOne& operator=(const CBackOne&) = default;
    virtual ~CBackOne() = default;

    CBoard m_board;
    int m_nextColor[6];
    int m_nextPos[12];
    int m_score;
    std::uint32_t m_gameNumber;  // 0: a game seeded by the clock
    std::uint32_t m_spawns;      // how many times the game has spawned balls
};
