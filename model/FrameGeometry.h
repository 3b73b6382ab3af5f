#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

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

// How the frame lays out its board and its panel: side by side (the window, and a page
// wider than tall), or the board on top of a band with the panel's parts (a page taller
// than wide, as on a phone held upright).
enum class FrameLayout { Landscape, Portrait };

// The parts of the side panel: the two numbers and the three buttons.
enum class CPanelItem { Points, Best, NewGame, Undo, HomePage };

// A rectangle of the frame or of a picture at scale 1: left..right-1, top..bottom-1.
struct FrameRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr bool Contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    bool operator==(const FrameRect&) const = default;
};

// A part of the panel's picture (its words and digits included) and where the frame
// shows it: `source` in the picture, its top left corner at (left, top) of the frame.
struct PanelPiece {
    FrameRect source;
    int left = 0;
    int top = 0;
};

// The portrait frame: the board at (0, 0) across the whole width, and under it a band
// of two columns as wide as the panel, made of the panel's own parts: NEW beside UnDo,
// then the numbers beside the home-page button. Rows of the panel's plain background
// keep the buttons clear of the board and of each other, so that each is a separate
// target for a thumb: on a phone 320 CSS pixels wide a frame pixel is about 0.8 CSS
// pixels, and a button's zone, reaching a little into the plain rows around it, is 44
// or more tall with 8 or more to its neighbours.
namespace frame_geometry {
constexpr int kBandGap = 16;          // plain rows between the board and the band's rows
constexpr int kPlainRowsTop = 238;    // panel rows kPlainRowsTop..kPlainRowsEnd-1 hold
constexpr int kPlainRowsEnd = 256;    // nothing but background
constexpr int kButtonRowHeight = 50;  // NEW's and UnDo's parts of the panel
constexpr int kButtonRowTop = kBoardSize + kBandGap;
constexpr int kLowerRowTop = kButtonRowTop + kButtonRowHeight + kBandGap;
constexpr int kNumbersTop = 2 * kButtonRowHeight;  // the panel's rows from Points down
constexpr int kLowerRowHeight = kFrameHeight - kHomePageAfter;
constexpr int kPortraitHeight = kLowerRowTop + kLowerRowHeight;
// NEW's and UnDo's zones reach this far into the plain rows above and below them, and
// stop this far short of the middle column.
constexpr int kZoneReach = 3;
constexpr int kZoneMargin = 6;

constexpr std::array<PanelPiece, 1> kLandscapePieces{{
    {{0, 0, kPanelWidth, kFrameHeight}, kPanelLeft, 0},
}};
constexpr FrameRect kPlainRows{0, kPlainRowsTop, kPanelWidth, kPlainRowsTop + kBandGap};
constexpr std::array<PanelPiece, 8> kPortraitPieces{{
    {kPlainRows, 0, kBoardSize},
    {kPlainRows, kPanelWidth, kBoardSize},
    {{0, 0, kPanelWidth, kButtonRowHeight}, 0, kButtonRowTop},
    {{0, kButtonRowHeight, kPanelWidth, 2 * kButtonRowHeight}, kPanelWidth, kButtonRowTop},
    {kPlainRows, 0, kButtonRowTop + kButtonRowHeight},
    {kPlainRows, kPanelWidth, kButtonRowTop + kButtonRowHeight},
    {{0, kNumbersTop, kPanelWidth, kHomePageAfter}, 0, kLowerRowTop},
    {{0, kHomePageAfter, kPanelWidth, kFrameHeight}, kPanelWidth, kLowerRowTop},
}};
static_assert(kPlainRowsTop >= kBestTop + kDigitSize && kPlainRowsTop + kBandGap <= kPlainRowsEnd);
static_assert(2 * kPanelWidth == kBoardSize);

// The panel's parts at scale 1 in the frame: a button's click zone, or the rows of a
// number's glyphs down to the next part.
constexpr FrameRect PanelItemZone(FrameLayout layout, CPanelItem item) {
    if (layout == FrameLayout::Landscape) {
        const auto rows = [](int top, int bottom) {
            return FrameRect{kPanelLeft, top, kFrameWidth, bottom};
        };
        switch (item) {
            case CPanelItem::Points:
                return rows(kScoreTop, kBestTop);
            case CPanelItem::Best:
                return rows(kBestTop, kHomePageAfter);
            case CPanelItem::NewGame:
                return rows(0, kNewGameBelow);
            case CPanelItem::Undo:
                return rows(kUndoTop, kUndoBottom + 1);
            case CPanelItem::HomePage:
                return rows(kHomePageAfter + 1, kFrameHeight);
        }
        return {};
    }
    const int numbers = kLowerRowTop - kNumbersTop;  // panel rows to frame rows
    const int middle = kPanelWidth;
    switch (item) {
        case CPanelItem::Points:
            return {0, numbers + kScoreTop, middle, numbers + kBestTop};
        case CPanelItem::Best:
            return {0, numbers + kBestTop, middle, numbers + kHomePageAfter};
        case CPanelItem::NewGame:
            return {0, kButtonRowTop - kZoneReach, middle - kZoneMargin,
                    kButtonRowTop + kButtonRowHeight + kZoneReach};
        case CPanelItem::Undo:
            return {middle + kZoneMargin, kButtonRowTop - kZoneReach, kBoardSize,
                    kButtonRowTop + kButtonRowHeight + kZoneReach};
        case CPanelItem::HomePage:
            return {middle + kZoneMargin, kLowerRowTop, kBoardSize, kPortraitHeight};
    }
    return {};
}
}  // namespace frame_geometry

// The geometry of a frame drawn at one scale in one layout. Any scale outside
// 1..kMaxScale is taken as the nearest of them.
class CFrameGeometry {
public:
    constexpr explicit CFrameGeometry(int scale = 1, FrameLayout layout = FrameLayout::Landscape)
        : m_scale(std::clamp(scale, frame_geometry::kMinScale, frame_geometry::kMaxScale)),
          m_layout(layout) {}

    constexpr int Scale() const { return m_scale; }
    constexpr FrameLayout Layout() const { return m_layout; }
    constexpr bool Portrait() const { return m_layout == FrameLayout::Portrait; }
    // A length or position at scale 1, at this scale.
    constexpr int Scaled(int length) const { return length * m_scale; }
    // The scale-1 pixel that frame pixel `pixel` lies in (floor, also below 0).
    constexpr int Unscaled(int pixel) const {
        return pixel >= 0 ? pixel / m_scale : -((-pixel + m_scale - 1) / m_scale);
    }

    // The frame, and the view: the window's has a spare row under the frame.
    constexpr int FrameWidth() const { return Scaled(UnscaledFrameWidth()); }
    constexpr int FrameHeight() const { return Scaled(UnscaledFrameHeight()); }
    constexpr int ClientHeight() const { return Scaled(UnscaledClientHeight()); }
    constexpr int UnscaledFrameWidth() const {
        return Portrait() ? frame_geometry::kBoardSize : frame_geometry::kFrameWidth;
    }
    constexpr int UnscaledFrameHeight() const {
        return Portrait() ? frame_geometry::kPortraitHeight : frame_geometry::kFrameHeight;
    }
    constexpr int UnscaledClientHeight() const {
        return Portrait() ? frame_geometry::kPortraitHeight : frame_geometry::kClientHeight;
    }
    constexpr int BoardSize() const { return Scaled(frame_geometry::kBoardSize); }
    // The side panel's left column beside the board (the landscape frame).
    constexpr int PanelLeft() const { return Scaled(frame_geometry::kPanelLeft); }
    constexpr int PanelWidth() const { return Scaled(frame_geometry::kPanelWidth); }
    // The parts of the panel's picture the frame shows, and where, at scale 1.
    constexpr std::span<const PanelPiece> PanelPieces() const {
        if (Portrait()) {
            return frame_geometry::kPortraitPieces;
        }
        return frame_geometry::kLandscapePieces;
    }
    // A panel part's rectangle at scale 1 (frame_geometry::PanelItemZone).
    constexpr FrameRect ItemZone(CPanelItem item) const {
        return frame_geometry::PanelItemZone(m_layout, item);
    }
    // Whether a click at (x, y) of a frame at scale 1 is one for the panel rather than
    // the board, and which button it presses there (none between the buttons).
    constexpr bool InPanel(int x, int y) const {
        return Portrait() ? y >= frame_geometry::kBoardSize : x > frame_geometry::kPanelLeft;
    }
    constexpr std::optional<CPanelItem> ButtonAt(int x, int y) const {
        if (!InPanel(x, y)) {
            return std::nullopt;
        }
        for (const CPanelItem item :
             {CPanelItem::NewGame, CPanelItem::Undo, CPanelItem::HomePage}) {
            const FrameRect zone = ItemZone(item);
            // Beside the board the zones are rows of the panel: the spare row under the
            // frame counts as the home page's.
            const bool hit =
                Portrait() ? zone.Contains(x, y)
                           : y >= zone.top && (y < zone.bottom || item == CPanelItem::HomePage);
            if (hit) {
                return item;
            }
        }
        return std::nullopt;
    }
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
        const int left = Portrait() ? frame_geometry::kDigitsLeft - frame_geometry::kPanelLeft
                                    : frame_geometry::kDigitsLeft;
        return Scaled(left + frame_geometry::kDigitSize * i);
    }
    constexpr int ScoreTop() const { return Scaled(ItemZone(CPanelItem::Points).top); }
    constexpr int BestTop() const { return Scaled(ItemZone(CPanelItem::Best).top); }

private:
    int m_scale;
    FrameLayout m_layout;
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
