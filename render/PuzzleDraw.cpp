// The full frame: board, shadows, selected ball, previews of the coming balls, then
// the side panel, composed off screen and shown in one copy.

#include "model/Board.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/BoardMarks.h"
#include "render/PuzzleBoard.h"
#include "render/Surface.h"

namespace {

// The "Standart" background takes brown shadows; every other one blue shadows.
constexpr int kStandartBackground = 130;
constexpr Color kShadowOnStandart = Rgb(150, 69, 4);
constexpr Color kShadowOnOthers = Rgb(6, 61, 143);

// A ball and its shadow, at every pulse offset, lie inside the ball's cell.
static_assert(frame_geometry::kBallInset - frame_geometry::kMaxPulse >= 0);
static_assert(frame_geometry::kBallInset + frame_geometry::kMaxPulse + frame_geometry::kBallSize <=
              frame_geometry::kCellSize);

}  // namespace

void ComposeBoard(CPuzzle& game, CDC& frame, CDC& source) {
    // Each picture is a lookup in the picture cache.
    const CFrameGeometry g(frame.GetScale());
    CBitmap background;
    background.LoadBitmap(game.GetBackground(), g.Scale());
    // The frame is drawn over the last one: where the background does not cover the
    // board (a missing or damaged picture) the board starts black, as on a new bitmap.
    if (background.Width() < g.BoardSize() || background.Height() < g.BoardSize()) {
        frame.FillRect(CRect{0, 0, g.BoardSize(), g.BoardSize()}, CBrush(Rgb(0, 0, 0)));
    }
    CDC backgroundSource;
    backgroundSource.CreateCompatibleDC(&frame);
    backgroundSource.SelectObject(&background);

    CBitmap strip;
    strip.LoadBitmap(game.GetTileset(), g.Scale());
    CBitmap* previous = source.SelectObject(&strip);
    // The background row by row of cells, each followed by that row's balls while its
    // pixels are still at hand: each ball and shadow lies inside its cell, so the frame
    // is the same as with the whole background first.
    const CBoardMarks* marks = game.GetMarks();
    for (int y = 0; y < kBoardCells; ++y) {
        frame.BitBlt(0, g.CellOrigin(y), g.BoardSize(), g.CellSize(), &backgroundSource, 0,
                     g.CellOrigin(y));
        for (int x = 0; x < kBoardCells; ++x) {
            if (marks == nullptr || !marks->HidesCell(x, y)) {
                game.DrawCell(frame, source, x, y);
            }
        }
    }
    backgroundSource.DeleteDC();
    if (game.GetHideNext() == 0) {
        for (int i = 0; i < 3; ++i) {
            game.DrawNextPreview(frame, source, i);
        }
    }
    DrawBoardMarks(game, frame, source);
    source.SelectObject(previous);
    strip.DeleteObject();
}

void CPuzzle::Draw(CDC& dc, int scheme) {
    m_skin = scheme;

    // Composed off screen, in the bitmap the window keeps for its frames.
    const CFrameGeometry g(dc.GetScale());
    CDC frame;
    CDC source;
    frame.CreateCompatibleDC(&dc);
    source.CreateCompatibleDC(&dc);
    CBitmap* previous = frame.SelectObject(&dc.ComposingBitmap(g.FrameWidth(), g.FrameHeight()));

    ComposeBoard(*this, frame, source);
    DrawPanel(frame);

    // The window sees only the finished frame, in one copy.
    dc.BitBlt(0, 0, g.FrameWidth(), g.FrameHeight(), &frame, 0, 0);

    frame.SelectObject(previous);
    source.DeleteDC();
    frame.DeleteDC();
}

void CPuzzle::DrawCell(CDC& frame, CDC& source, int x, int y) {
    if (!OnBoard(x, y)) {
        return;
    }
    const int c = m_board[x][y];
    if (c < 0) {
        return;  // empty: the background shows
    }
    const CFrameGeometry g(frame.GetScale());
    const int p = g.PulseOffset(m_pulse);
    const int ox = g.BallOrigin(x);
    const int oy = g.BallOrigin(y);
    const int size = g.BallSize();
    const CBrush shadow(m_background == kStandartBackground ? kShadowOnStandart : kShadowOnOthers);
    if (x == m_selX && y == m_selY) {
        // The selected ball lies flat at its base corner, without a shadow.
        frame.BitBlt(ox, oy, size, size, &source, size * c, 0);
        return;
    }
    // The shadow p pixels up and left of the base corner, the ball p pixels down and
    // right: a band 2p wide shows along the ball's top and left edges. When the strip
    // holds the whole ball, the ball hides the rest of the shadow, which is not filled.
    if (source.Width() >= size * (c + 1) && source.Height() >= size) {
        frame.FillRect(CRect{ox - p, oy - p, ox - p + size, oy + p}, shadow);
        frame.FillRect(CRect{ox - p, oy + p, ox + p, oy - p + size}, shadow);
    } else {
        frame.FillRect(CRect{ox - p, oy - p, ox - p + size, oy - p + size}, shadow);
    }
    frame.BitBlt(ox + p, oy + p, size, size, &source, size * c, 0);
}

void CPuzzle::DrawNextPreview(CDC& frame, CDC& source, int i) {
    if (i < 0 || i > 2) {
        return;
    }
    const int c = m_nextColor[i];
    const int nx = m_nextPos[2 * i];
    const int ny = m_nextPos[2 * i + 1];
    if (c < 0 || nx < 0 || ny < 0) {
        return;  // no coming ball, or no cell chosen for it
    }
    // Drawn over whatever the cell shows, ball or background.
    const CFrameGeometry g(frame.GetScale());
    frame.StretchBlt(g.PreviewOrigin(nx), g.PreviewOrigin(ny), g.PreviewSize(), g.PreviewSize(),
                     &source, g.BallSize() * c, 0, g.BallSize(), g.BallSize());
}
