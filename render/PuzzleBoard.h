#pragma once

class CDC;
class CPuzzle;

// The board half of a frame, shared by the full frame and the pulse frame: the
// background copied whole to (0, 0) of `frame`, then every cell and the previews of
// the coming balls. `source` is a scratch surface; it holds no bitmap on return.
void ComposeBoard(CPuzzle& game, CDC& frame, CDC& source);
