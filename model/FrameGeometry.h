#pragma once

#include <algorithm>
#include <cmath>

#include "model/Board.h"

// The frame's geometry: every size and position of the frame, in pixels at scale 1,
// each defined here once. A frame drawn at scale s (1 to kMaxScale) multiplies each by
// s; CFrameGeometry gives the scaled values.
namespace frame_geometry {
constexpr int kCellSize = 50;                          // a board cell
constexpr int kBoardSize = kBoardCells * kCellSize;    // the board, square, at (0, 0)
constexpr int kPanelLeft = kBoardSize;                 // the side panel's left column
constexpr int kPanelWidth = 200;                       // the side panel, as tall as the board
constexpr int kFrameWidth = kPanelLeft + kPanelWidth;  // board and panel side by side
constexpr int kFrameHeight = kBoardSize;               // both are this tall
constexpr int kClientHeight = kFrameHeight + 1;        // the view: the frame and a spare row
constexpr int kBallSize = 35;                          // a ball and a cell of the ball strip
constexpr int kBallInset = 7;      // the ball's base corner from the cell's corner
constexpr int kPreviewSize = 20;   // a coming ball's reduced picture
constexpr int kPreviewInset = 15;  // its corner from the cell's corner
constexpr int kMaxPulse = 3;       // the shadow offset runs 0..kMaxPulse
constexpr int kDigitSize = 30;     // a glyph of the digit strip
constexpr int kScoreTop = 145;     // top row of the score's glyphs
constexpr int kBestTop = 205;      // top row of the best result's glyphs
constexpr int kDigitsLeft = 410;   // the most significant glyph's left column
constexpr int kDigitCount = 6;     // every number fills six glyphs

// Click zones of the side panel (right of kPanelLeft): new game above kNewGameBelow,
// undo from kUndoTop to kUndoBottom, the home page below kHomePageAfter.
constexpr int kNewGameBelow = 50;
constexpr int kUndoTop = 51;
constexpr int kUndoBottom = 99;
constexpr int kHomePageAfter = 250;

constexpr int kMinScale = 1;
constexpr int kMaxScale = 3;
}  // namespace frame_geometry

// The geometry of a frame drawn at one scale. Any scale outside 1..kMaxScale is taken
// as the nearest of them.
class CFrameGeometry {
public:
    constexpr explicit CFrameGeometry(int scale = 1)
        : m_scale(std::clamp(scale, frame_geometry::kMinScale, frame_geometry::kMaxScale)) {}

    constexpr int Scale() const { return m_scale; }
    // A length or position at scale 1, at this scale.
    constexpr int Scaled(int length) const { return length * m_scale; }
    // The scale-1 pixel that frame pixel `pixel` lies in (floor, also below 0).
    constexpr int Unscaled(int pixel) const {
        return pixel >= 0 ? pixel / m_scale : -((-pixel + m_scale - 1) / m_scale);
    }

    constexpr int FrameWidth() const { return Scaled(frame_geometry::kFrameWidth); }
    constexpr int FrameHeight() const { return Scaled(frame_geometry::kFrameHeight); }
    constexpr int ClientHeight() const { return Scaled(frame_geometry::kClientHeight); }
    constexpr int BoardSize() const { return Scaled(frame_geometry::kBoardSize); }
    constexpr int PanelLeft() const { return Scaled(frame_geometry::kPanelLeft); }
    constexpr int PanelWidth() const { return Scaled(frame_geometry::kPanelWidth); }
    constexpr int CellSize() const { return Scaled(frame_geometry::kCellSize); }
    constexpr int BallSize() const { return Scaled(frame_geometry::kBallSize); }
    constexpr int PreviewSize() const { return Scaled(frame_geometry::kPreviewSize); }
    constexpr int DigitSize() const { return Scaled(frame_geometry::kDigitSize); }

    // The left column (or top row) of board cell `cell`, of the base corner of the
    // ball in it, and of the preview of a coming ball for it.
    constexpr int CellOrigin(int cell) const { return Scaled(frame_geometry::kCellSize * cell); }
    constexpr int BallOrigin(int cell) const {
        return CellOrigin(cell) + Scaled(frame_geometry::kBallInset);
    }
    constexpr int PreviewOrigin(int cell) const {
        return CellOrigin(cell) + Scaled(frame_geometry::kPreviewInset);
    }
    // The shadow's offset from the ball's base corner at pulse offset `pulse` (0..3).
    constexpr int PulseOffset(int pulse) const { return Scaled(pulse); }
    // The left column of glyph cell `i` (0: the most significant) of a number, and the
    // top rows of the score and the best result.
    constexpr int DigitLeft(int i) const {
        return Scaled(frame_geometry::kDigitsLeft + frame_geometry::kDigitSize * i);
    }
    constexpr int ScoreTop() const { return Scaled(frame_geometry::kScoreTop); }
    constexpr int BestTop() const { return Scaled(frame_geometry::kBestTop); }

private:
    int m_scale;
};

// The window's zoom: 0 is automatic, 1..kMaxScale show the frame at that many logical
// pixels per frame pixel of scale 1. The window is kClientHeight x kFrameWidth times the
// effective zoom in logical pixels (automatic: 1).
namespace frame_geometry {
// Ratios within this of a whole multiple count as that multiple (a ratio of 1.25 x 2
// may come out as 2.5000000001).
constexpr double kRatioSlack = 1e-6;

constexpr int EffectiveZoom(int zoom) {
    return zoom >= 1 && zoom <= kMaxScale ? zoom : 1;
}

// The scale a frame is drawn at for a zoom on a screen of `ratio` device pixels per
// logical pixel: enough for one frame pixel per device pixel (rounded up, so a scaled
// frame is only ever made smaller), at most kMaxScale.
inline int ScaleForZoom(int zoom, double ratio) {
    const double exact = EffectiveZoom(zoom) * std::max(ratio, 1.0);
    const int s = static_cast<int>(std::ceil(exact - kRatioSlack));
    return std::clamp(s, kMinScale, kMaxScale);
}
}  // namespace frame_geometry
