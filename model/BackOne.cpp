/*
 * Starts a snapshot with no balls announced: every colour and position is -1.
 */
#include "model/BackOne.h"

CBackOne::CBackOne() : m_score(0), m_gameNumber(0), m_spawns(0) {
    for (int& v : m_nextColor) {
        v = -1;
    }
    for (int& v : m_nextPos) {
        v = -1;
    }
}
