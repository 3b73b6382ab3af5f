// One tick of the pulse animation: the shadow offset moves one step, and the board
// area alone is redrawn (DrawBoard, also the frame of a travelling ball). The panel of
// the last full frame stays on the window.

#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/PuzzleBoard.h"
#include "render/Surface.h"

void CPuzzle::DrawPulse(CDC& dc) {
    // The offset runs 0..3; the tick that would leave the range only turns back, so
    // the end values stay for two ticks. With the step 0 nothing moves.
    const int next = m_pulse + m_pulseStep;
    if (next >= 0 && next <= frame_geometry::kMaxPulse) {
        m_pulse = next;
    } else {
        m_pulseStep = -m_pulseStep;
    }
    DrawBoard(dc);
}

void CPuzzle::DrawBoard(CDC& dc) {
    // Composed off screen in the board area of the bitmap the window keeps for its
    // frames; only that area is copied.
    const CFrameGeometry g(dc.GetScale());
    CDC frame;
    CDC source;
    frame.CreateCompatibleDC(&dc);
    source.CreateCompatibleDC(&dc);
    CBitmap* previous = frame.SelectObject(&dc.ComposingBitmap(g.FrameWidth(), g.FrameHeight()));

    ComposeBoard(*this, frame, source);
    dc.BitBlt(0, 0, g.BoardSize(), g.BoardSize(), &frame, 0, 0);

    frame.SelectObject(previous);
    source.DeleteDC();
    frame.DeleteDC();
}
