#include <climits>

#include "model/Board.h"
#include "model/Puzzle.h"

namespace {

constexpr int kListSize = 10;

}  // namespace

// Walks forwards from (x, y) in direction (dx, dy), appending each cell of the
// run to the list. The walk stops at the list's end, so even a direction of
// (0, 0) or a count handed in from outside stays inside the list.
int CPuzzle::CollectRun(int x, int y, CCellList& list, int& n, int dx, int dy) {
    if (!OnBoard(x, y) || m_board[x][y] == CBoard::kEmpty) {
        return n;
    }
    if (n < 0 || n >= kListSize) {
        return n;
    }
    list.x[n] = x;
    list.y[n] = y;
    ++n;
    const long long nx = static_cast<long long>(x) + dx;
    const long long ny = static_cast<long long>(y) + dy;
    if (OnBoard(nx, ny)) {
        const int cx = static_cast<int>(nx);
        const int cy = static_cast<int>(ny);
        if (m_board[cx][cy] == m_board[x][y]) {
            CollectRun(cx, cy, list, n, dx, dy);
        }
    }
    return n;
}

int CPuzzle::FindLine(CCellList& list) {
    for (int x = 0; x < kBoardCells; ++x) {
        for (int y = 0; y < kBoardCells; ++y) {
            if (m_board[x][y] == CBoard::kEmpty) {
                continue;
            }
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx == 0 && dy == 0) {
                        continue;
                    }
                    if (!OnBoard(x + dx, y + dy) || m_board[x + dx][y + dy] == CBoard::kEmpty) {
                        continue;
                    }
                    int n = 0;
                    const int count = CollectRun(x, y, list, n, dx, dy);
                    if (count >= kShortestRun) {
                        return count;
                    }
                }
            }
        }
    }
    return 0;
}

// Adds 2^(n - 2) points, found by doubling 1 (n - 2) times; 1 point for n <= 2.
// The points and the score stop at the largest int instead of overflowing.
void CPuzzle::AddLineScore(int n) {
    int points = 1;
    for (int i = 2; i < n && points < INT_MAX; ++i) {
        points = points > INT_MAX / 2 ? INT_MAX : points * 2;
    }
    m_score = m_score > INT_MAX - points ? INT_MAX : m_score + points;
}

int CPuzzle::RemoveFirstRun() {
    CCellList list;
    const int count = FindLine(list);
    if (count <= 0) {
        return 0;
    }
    for (int i = 0; i < count && i < kListSize; ++i) {
        m_board[list.x[i]][list.y[i]] = CBoard::kEmpty;
    }
    AddLineScore(count);
    return count;
}
