// Playing from the keyboard: a cursor on the board, moved by the arrow keys; Space and
// Enter click its cell, Esc drops the selection, Ctrl+Z and Backspace press the panel's
// undo button. Each key does exactly what the click it stands for does. S tells the
// points and the best result to assistive technology; nothing is drawn.

#include <algorithm>

#include "app/PebrixView.h"
#include "model/Board.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"

namespace {

// Where the cursor first shows when no ball is selected: the board's centre.
constexpr CCell kCursorHome{kBoardCells / 2 - 1, kBoardCells / 2 - 1};

}  // namespace

bool CPebrixView::OnKeyDown(CKey key, bool ctrl, bool repeat) {
    if (g_puzzle == nullptr || m_modal > 0) {
        return false;
    }
    if (InterruptWatching()) {
        return true;  // the key only stops the computer
    }
    // Any key takes a hint shown off the board; H, which asks for one, comes as a command.
    ClearHint();
    const bool handled = IsReplaying() ? HandleReplayKey(key) : HandleKey(key, ctrl, repeat);
    Tell();
    return handled;
}

bool CPebrixView::HandleKey(CKey key, bool ctrl, bool repeat) {
    switch (key) {
        case CKey::Left:
        case CKey::Right:
        case CKey::Up:
        case CKey::Down:
            FinishTravel();
            if (g_puzzle != nullptr && m_modal == 0) {
                MoveCursor(key);
            }
            return true;
        case CKey::Space:
        case CKey::Enter:
            if (repeat) {
                return true;  // one click per press
            }
            if (!OnBoard(m_marks.cursor.x, m_marks.cursor.y)) {
                // No cell to click yet: the key shows the cursor, as an arrow does.
                FinishTravel();
                MoveCursor(key);
                return true;
            }
            // The middle of the cell, in the click's pixels of a frame at scale 1.
            Click(frame_geometry::kCellSize * m_marks.cursor.x + frame_geometry::kCellSize / 2,
                  frame_geometry::kCellSize * m_marks.cursor.y + frame_geometry::kCellSize / 2);
            return true;
        case CKey::Escape:
            if (repeat) {
                return true;
            }
            FinishTravel();
            if (g_puzzle != nullptr && m_modal == 0 && g_puzzle->GetSelX() != -1) {
                g_puzzle->DropSelection();
                m_teller.TellSelectionDropped();
                ShowBoard();
            }
            return true;
        case CKey::S:
            if (ctrl || repeat) {
                return !ctrl;
            }
            m_teller.TellScore(GetPoints(), GetBest());
            return true;
        case CKey::Z:
            if (!ctrl) {
                return false;
            }
            PressUndoButton();
            return true;
        case CKey::Backspace:
            PressUndoButton();
            return true;
        case CKey::N:
        case CKey::C:
        case CKey::F1:
        case CKey::Q:
        case CKey::H:
        case CKey::Home:
        case CKey::End:
            break;
    }
    return false;
}

CCell CPebrixView::GetFocusCell() const {
    if (OnBoard(m_marks.cursor.x, m_marks.cursor.y) || g_puzzle == nullptr) {
        return m_marks.cursor;
    }
    // Where the next key shows the cursor: on the selected ball, else in the centre.
    const CCell selected = GetSelectedCell();
    return OnBoard(selected.x, selected.y) ? selected : kCursorHome;
}

CCell CPebrixView::GetSelectedCell() const {
    return g_puzzle != nullptr ? CCell{g_puzzle->GetSelX(), g_puzzle->GetSelY()} : CCell{-1, -1};
}

void CPebrixView::MoveCursor(CKey key) {
    CCell& cursor = m_marks.cursor;
    if (!OnBoard(cursor.x, cursor.y)) {
        // This key only shows it.
        cursor = GetFocusCell();
    } else {
        const int dx = key == CKey::Left ? -1 : key == CKey::Right ? 1 : 0;
        const int dy = key == CKey::Up ? -1 : key == CKey::Down ? 1 : 0;
        const CCell moved{std::clamp(cursor.x + dx, 0, kBoardCells - 1),
                          std::clamp(cursor.y + dy, 0, kBoardCells - 1)};
        if (moved == cursor) {
            return;  // at the edge: nothing changes, nothing is drawn
        }
        cursor = moved;
    }
    ShowBoard();
}
