#include "model/Board.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"

int CPuzzle::ClickCell(int px, int py) {
    if (px < 0 || px >= frame_geometry::kBoardSize || py < 0 || py >= frame_geometry::kBoardSize) {
        return 0;
    }
    const int x = px / frame_geometry::kCellSize;
    const int y = py / frame_geometry::kCellSize;

    if (m_board[x][y] == CBoard::kEmpty && OnBoard(m_selX, m_selY) && !NoPath(x, y)) {
        SaveUndo();
        m_recorder.Moved(CellIndex(m_selX, m_selY), CellIndex(x, y));
        m_board[x][y] = m_board[m_selX][m_selY];
        m_board[m_selX][m_selY] = CBoard::kEmpty;
        m_selX = -1;
        m_selY = -1;
        return 1;
    }

    if (x == m_selX && y == m_selY) {
        m_selX = -1;
        m_selY = -1;
    } else if (m_board[x][y] != CBoard::kEmpty) {
        m_selX = x;
        m_selY = y;
    }
    return 0;
}

bool CPuzzle::NoPath(int x, int y) {
    // The search reads no entry off the board.
    CBoard grid = m_board;
    if (OnBoard(m_selX, m_selY)) {
        grid[m_selX][m_selY] = CBoard::kEmpty;
    }
    return SearchPath(x, y, grid) != 0;
}

// Depth-first search backwards from the target: 0 as soon as the selected cell
// is reached, 1 when it cannot be reached from (x, y).
int CPuzzle::SearchPath(int x, int y, CBoard& grid) {
    if (x == m_selX && y == m_selY) {
        return 0;
    }
    if (!OnBoard(x, y)) {
        return 1;
    }
    if (grid[x][y] >= 0) {
        return 1;
    }
    grid[x][y] = 1;
    if (SearchPath(x + 1, y, grid) == 0 || SearchPath(x, y + 1, grid) == 0 ||
        SearchPath(x - 1, y, grid) == 0 || SearchPath(x, y - 1, grid) == 0) {
        return 0;
    }
    return 1;
}

std::vector<CCell> CPuzzle::FindPath(int x, int y) {
    // A click on (x, y) moves the selected ball when the cell is empty and NoPath finds
    // a way; the search below only picks a shortest one of the ways that exist.
    if (!OnBoard(x, y) || m_board[x][y] != CBoard::kEmpty || !OnBoard(m_selX, m_selY) ||
        NoPath(x, y)) {
        return {};
    }
    // Breadth first from the selected cell through empty cells, neighbours in the
    // order of SearchPath; `from` holds each entered cell's predecessor.
    constexpr int kNone = -1;
    constexpr int kStart = -2;
    int from[kBoardCells][kBoardCells];
    for (auto& column : from) {
        for (int& cell : column) {
            cell = kNone;
        }
    }
    CCell queue[kBoardCells * kBoardCells];
    int head = 0;
    int tail = 0;
    queue[tail++] = {m_selX, m_selY};
    from[m_selX][m_selY] = kStart;
    constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    while (head < tail && from[x][y] == kNone) {
        const CCell at = queue[head++];
        for (const auto& step : kSteps) {
            const int nx = at.x + step[0];
            const int ny = at.y + step[1];
            if (OnBoard(nx, ny) && from[nx][ny] == kNone && m_board[nx][ny] == CBoard::kEmpty) {
                from[nx][ny] = at.x * kBoardCells + at.y;
                queue[tail++] = {nx, ny};
            }
        }
    }
    if (from[x][y] == kNone) {
        return {};  // cannot happen: NoPath found a way
    }
    std::vector<CCell> path;
    for (CCell at{x, y}; from[at.x][at.y] != kStart;) {
        path.push_back(at);
        const int previous = from[at.x][at.y];
        at = {previous / kBoardCells, previous % kBoardCells};
    }
    path.push_back({m_selX, m_selY});
    return {path.rbegin(), path.rend()};
}

void CPuzzle::DropSelection() {
    m_selX = -1;
    m_selY = -1;
}
