#pragma once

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
};
