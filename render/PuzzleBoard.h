#pragma once

#include <vector>

#include "render/FrameLooks.h"
#include "render/Surface.h"

class CPuzzle;

// The board half of a frame, shared by the full frame and the pulse frame, composed
// at (0, 0) of `frame`, which holds the composing bitmap of `looks`: every cell whose
// look differs from the one noted is drawn anew (its background, ball and shadow,
// previews of the coming balls and marks) and its look noted. `source` is a scratch
// surface; it holds no bitmap on return. Returns what was drawn anew: for each row, its
// runs of side-by-side cells drawn, left to right, rows top first.
std::vector<CRect> ComposeBoard(CPuzzle& game, CDC& frame, CDC& source, CFrameLooks& looks);
