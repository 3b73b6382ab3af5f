// One tick of the pulse animation: the shadow offset moves one step, and the board
// area alone is redrawn (DrawBoard, also the frame of a travelling ball). The panel of
// the last full frame stays on the window.

#include "model/FrameGeometry.h"
#include "model/Puzzle.h"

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
