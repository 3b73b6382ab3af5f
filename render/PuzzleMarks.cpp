// The marks over the board: small balls on the cells the selected ball can reach, a
// moved ball on its way, the hint's two cells, and the keyboard cursor.

#include <tuple>
#include <utility>

#include "model/Board.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/BoardMarks.h"
#include "render/Surface.h"

using frame_geometry::kCellSize;

namespace {

// A reachable cell shows the selected ball reduced to this size, centred in the cell.
constexpr int kReachMarkSize = 10;
constexpr int kReachMarkInset = (kCellSize - kReachMarkSize) / 2;

// The cursor: a light band between two dark lines along the inside of the cell's
// edge, so that it stands out on light and dark backgrounds and balls alike. The
// balls, shadows included, keep clear of it. Sizes at scale 1, as all of the frame's.
constexpr int kCursorLine = 1;
constexpr int kCursorBand = 2;
constexpr Color kCursorDark = Rgb(0, 0, 0);
constexpr Color kCursorLight = Rgb(255, 255, 255);

// Fills a frame `width` pixels wide along the inside of `rect`.
void FrameRect(CDC& dc, const CRect& r, int width, const CBrush& brush) {
    dc.FillRect(CRect{r.left, r.top, r.right, r.top + width}, brush);
    dc.FillRect(CRect{r.left, r.bottom - width, r.right, r.bottom}, brush);
    dc.FillRect(CRect{r.left, r.top + width, r.left + width, r.bottom - width}, brush);
    dc.FillRect(CRect{r.right - width, r.top + width, r.right, r.bottom - width}, brush);
}

// The hint: a bracket in each corner of the cell, light inside a dark edge, inside the
// cursor's frame and clear of the coming ball's preview in the middle.
constexpr int kHintInset = 4;  // from the cell's edge: the cursor's frame stays visible
constexpr int kHintArm = 11;   // each bracket's arms, along the cell's edges
constexpr int kHintWidth = 4;  // the arms' width, the dark edge included
constexpr int kHintEdge = 1;
constexpr Color kHintLight = Rgb(255, 214, 0);
static_assert(kHintInset + kHintArm <= frame_geometry::kPreviewInset);

CRect Inset(const CRect& r, int by) {
    return CRect{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

void DrawCursor(CDC& frame, const CFrameGeometry& g, CCell cell) {
    CRect rect{g.CellOrigin(cell.x), g.CellOrigin(cell.y), g.CellOrigin(cell.x + 1),
               g.CellOrigin(cell.y + 1)};
    const int line = g.Scaled(kCursorLine);
    const int band = g.Scaled(kCursorBand);
    FrameRect(frame, rect, line, CBrush(kCursorDark));
    rect = Inset(rect, line);
    FrameRect(frame, rect, band, CBrush(kCursorLight));
    rect = Inset(rect, band);
    FrameRect(frame, rect, line, CBrush(kCursorDark));
}

// One bracket: arms `arm` long and `width` wide from the corner (x, y), pointing along
// dx and dy (each 1 or -1) into the cell.
void FillBracket(CDC& dc, int x, int y, int dx, int dy, int arm, int width, const CBrush& brush) {
    const auto span = [](int from, int length, int direction) {
        return direction > 0 ? std::pair{from, from + length} : std::pair{from - length, from};
    };
    const auto [armLeft, armRight] = span(x, arm, dx);
    const auto [armTop, armBottom] = span(y, arm, dy);
    const auto [barLeft, barRight] = span(x, width, dx);
    const auto [barTop, barBottom] = span(y, width, dy);
    dc.FillRect(CRect{armLeft, barTop, armRight, barBottom}, brush);
    dc.FillRect(CRect{barLeft, armTop, barRight, armBottom}, brush);
}

void DrawHint(CDC& frame, const CFrameGeometry& g, CCell cell) {
    const CRect rect = Inset(CRect{g.CellOrigin(cell.x), g.CellOrigin(cell.y),
                                   g.CellOrigin(cell.x + 1), g.CellOrigin(cell.y + 1)},
                             g.Scaled(kHintInset));
    const int arm = g.Scaled(kHintArm);
    const int width = g.Scaled(kHintWidth);
    const int edge = g.Scaled(kHintEdge);
    const CBrush dark(kCursorDark);
    const CBrush light(kHintLight);
    for (const auto& [x, y, dx, dy] :
         {std::tuple{rect.left, rect.top, 1, 1}, std::tuple{rect.right, rect.top, -1, 1},
          std::tuple{rect.left, rect.bottom, 1, -1}, std::tuple{rect.right, rect.bottom, -1, -1}}) {
        FillBracket(frame, x, y, dx, dy, arm, width, dark);
        FillBracket(frame, x + dx * edge, y + dy * edge, dx, dy, arm - 2 * edge, width - 2 * edge,
                    light);
    }
}

}  // namespace

bool CBoardMarks::HasHint() const {
    return OnBoard(hintFrom.x, hintFrom.y) && OnBoard(hintTo.x, hintTo.y);
}

bool CBoardMarks::IsTravelling() const {
    return OnBoard(travelAt.x, travelAt.y);
}

bool CBoardMarks::HidesCell(int x, int y) const {
    return IsTravelling() && travelTo.x == x && travelTo.y == y;
}

CCellMarks MarksOfCell(CPuzzle& game, int x, int y) {
    CCellMarks cell;
    const CBoardMarks* marks = game.GetMarks();
    if (marks == nullptr || !OnBoard(x, y)) {
        return cell;
    }
    const int selected = game.GetCell(game.GetSelX(), game.GetSelY());
    // The cells where a click moves the ball: the test of the move itself.
    if (marks->showReach && selected >= 0 && game.GetCell(x, y) == -1 && !game.NoPath(x, y)) {
        cell.reach = selected;
    }
    if (marks->IsTravelling() && marks->travelColor >= 0 && marks->travelAt == CCell{x, y}) {
        cell.travel = marks->travelColor;
    }
    cell.cursor = marks->cursor == CCell{x, y};
    cell.hint =
        marks->HasHint() && (marks->hintFrom == CCell{x, y} || marks->hintTo == CCell{x, y});
    return cell;
}

void DrawCellMarks(CDC& frame, CDC& source, int x, int y, const CCellMarks& marks) {
    const CFrameGeometry g = frame.Geometry();
    const int ball = g.BallSize();
    if (marks.reach >= 0) {
        frame.StretchBlt(g.CellOrigin(x) + g.Scaled(kReachMarkInset),
                         g.CellOrigin(y) + g.Scaled(kReachMarkInset), g.Scaled(kReachMarkSize),
                         g.Scaled(kReachMarkSize), &source, ball * marks.reach, 0, ball, ball);
    }
    if (marks.travel >= 0) {
        // Carried flat, as the selected ball lies.
        frame.BitBlt(g.BallOrigin(x), g.BallOrigin(y), ball, ball, &source, ball * marks.travel, 0);
    }
    if (marks.hint) {
        DrawHint(frame, g, CCell{x, y});
    }
    if (marks.cursor) {
        DrawCursor(frame, g, CCell{x, y});
    }
}
