// The full frame: board, shadows, selected ball, previews of the coming balls, then
// the side panel, composed off screen and shown in one copy.

#include "model/Board.h"
#include "model/Puzzle.h"
#include "render/PuzzleBoard.h"
#include "render/Surface.h"

using namespace frame_geometry;

namespace {

// The "Standart" background takes brown shadows; every other one blue shadows.
constexpr int kStandartBackground = 130;
constexpr Color kShadowOnStandart = Rgb(150, 69, 4);
constexpr Color kShadowOnOthers = Rgb(6, 61, 143);

}  // namespace

void ComposeBoard(CPuzzle& game, CDC& frame, CDC& source) {
    // The background, whole. Nothing is kept from an earlier frame: every picture is
    // loaded here and freed before the next one is.
    CBitmap background;
    background.LoadBitmap(game.GetBackground());
    CBitmap* previous = source.SelectObject(&background);
    frame.BitBlt(0, 0, kBoardSize, kBoardSize, &source, 0, 0);
    source.SelectObject(previous);
    background.DeleteObject();

    CBitmap strip;
    strip.LoadBitmap(game.GetTileset());
    previous = source.SelectObject(&strip);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            game.DrawCell(frame, source, x, y);
        }
    }
    if (game.GetHideNext() == 0) {
        for (int i = 0; i < 3; ++i) {
            game.DrawNextPreview(frame, source, i);
        }
    }
    source.SelectObject(previous);
    strip.DeleteObject();
}

void CPuzzle::Draw(CDC& dc, int scheme) {
    m_skin = scheme;

    CDC frame;
    CDC source;
    frame.CreateCompatibleDC(&dc);
    source.CreateCompatibleDC(&dc);
    CBitmap frameBitmap;
    frameBitmap.CreateCompatibleBitmap(dc, kFrameWidth, kFrameHeight);
    CBitmap* previous = frame.SelectObject(&frameBitmap);

    ComposeBoard(*this, frame, source);
    DrawPanel(frame);

    // The window sees only the finished frame, in one copy.
    dc.BitBlt(0, 0, kFrameWidth, kFrameHeight, &frame, 0, 0);

    frame.SelectObject(previous);
    frameBitmap.DeleteObject();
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
    const int p = m_pulse;
    const int ox = kCellSize * x + kBallInset;
    const int oy = kCellSize * y + kBallInset;
    const CBrush shadow(m_background == kStandartBackground ? kShadowOnStandart : kShadowOnOthers);
    if (x == m_selX && y == m_selY) {
        // The selected ball lies flat at its base corner, without a shadow.
        frame.BitBlt(ox, oy, kBallSize, kBallSize, &source, kBallSize * c, 0);
        return;
    }
    // The shadow p pixels up and left of the base corner, the ball p pixels down and
    // right: a band 2p wide shows along the ball's top and left edges.
    frame.FillRect(CRect{ox - p, oy - p, ox - p + kBallSize, oy - p + kBallSize}, shadow);
    frame.BitBlt(ox + p, oy + p, kBallSize, kBallSize, &source, kBallSize * c, 0);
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
    frame.StretchBlt(kCellSize * nx + kPreviewInset, kCellSize * ny + kPreviewInset, kPreviewSize,
                     kPreviewSize, &source, kBallSize * c, 0, kBallSize, kBallSize);
}
