#pragma once

class CDC;
class CPuzzle;

// The board half of a frame, shared by the full frame and the pulse frame: the
// background copied whole to (0, 0) of `frame`, then every cell and the previews of
// the coming balls. `source` is a scratch surface; it holds no bitmap on return.
void ComposeBoard(CPuzzle& game, CDC& frame, CDC& source);

// Geometry of the frame, in pixels.
namespace frame_geometry {
constexpr int kBoardSize = 400;    // the board is kBoardSize x kBoardSize at (0, 0)
constexpr int kFrameWidth = 600;   // board and panel side by side
constexpr int kFrameHeight = 400;  // both are this tall
constexpr int kPanelLeft = 400;    // the panel's left column in the frame
constexpr int kPanelWidth = 200;
constexpr int kCellSize = 50;      // a board cell
constexpr int kBallSize = 35;      // a ball and a cell of the ball strip
constexpr int kBallInset = 7;      // the ball's base corner from the cell's corner
constexpr int kPreviewSize = 20;   // a coming ball's reduced picture
constexpr int kPreviewInset = 15;  // its corner from the cell's corner
constexpr int kDigitSize = 30;     // a glyph of the digit strip
constexpr int kScoreTop = 145;     // top row of the score's glyphs
constexpr int kBestTop = 205;      // top row of the best result's glyphs
constexpr int kDigitsLeft = 410;   // the most significant glyph's left column
constexpr int kDigitCount = 6;     // every number fills six glyphs
}  // namespace frame_geometry
