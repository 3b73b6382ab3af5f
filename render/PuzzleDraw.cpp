// The full frame: board, shadows, selected ball, previews of the coming balls, then
// the side panel, composed off screen and shown in one copy; and the board alone, for
// the pulse frame.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/Board.h"
#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/BoardMarks.h"
#include "render/Catalogue.h"
#include "render/PictureCache.h"
#include "render/PuzzleBoard.h"
#include "render/Surface.h"
#include "store/SettingsStore.h"

namespace {

// The "Standart" background takes brown shadows; every other one blue shadows.
constexpr int kStandartBackground = 130;
constexpr Color kShadowOnStandart = Rgb(150, 69, 4);
constexpr Color kShadowOnOthers = Rgb(6, 61, 143);

Color ShadowColor(int background) {
    return background == kStandartBackground ? kShadowOnStandart : kShadowOnOthers;
}

// A ball and its shadow, at every pulse offset, lie inside the ball's cell.
static_assert(frame_geometry::kBallInset - frame_geometry::kMaxPulse >= 0);
static_assert(frame_geometry::kBallInset + frame_geometry::kMaxPulse + frame_geometry::kBallSize <=
              frame_geometry::kCellSize);

}  // namespace

namespace {

// One composition of the window's frame: `frame` holds the bitmap the window's frames
// are composed in (CDC::FrameTarget), with the looks of its parts as last drawn, and
// `source` is a scratch surface for the pictures. Both surfaces are let go at the end
// of the composition.
class CComposition {
public:
    explicit CComposition(CDC& dc) : m_dc(dc) {
        const CFrameGeometry g = dc.Geometry();
        frame.CreateCompatibleDC(&dc);
        source.CreateCompatibleDC(&dc);
        m_composing = &dc.FrameTarget(g.FrameWidth(), g.FrameHeight());
        m_previous = frame.SelectObject(&m_composing->bitmap);
    }
    ~CComposition() {
        frame.SelectObject(m_previous);
        source.DeleteDC();
        frame.DeleteDC();
    }
    CComposition(const CComposition&) = delete;
    CComposition& operator=(const CComposition&) = delete;

    CFrameLooks& Looks() { return m_composing->looks; }
    // The window sees only the finished frame: its top left width x height, in one copy.
    void Show(int width, int height) { m_dc.ShowFrame(frame, width, height); }
    // The same where only `parts` of it have changed since the last frame shown.
    void ShowParts(int width, int height, std::span<const CRect> parts) {
        m_dc.ShowFrameParts(frame, width, height, parts);
    }

    CDC frame;
    CDC source;

private:
    CDC& m_dc;
    CComposing* m_composing = nullptr;
    CBitmap* m_previous = nullptr;
};

}  // namespace

namespace {

// The pictures of one composition of the board, each a lookup in the picture cache.
class CBoardPictures {
public:
    CBoardPictures(const CPuzzle& game, CDC& frame, int scale) {
        background.LoadBitmap(game.GetBackground(), scale);
        strip.LoadBitmap(game.GetTileset(), scale);
        backgroundSource.CreateCompatibleDC(&frame);
        backgroundSource.SelectObject(&background);
    }
    ~CBoardPictures() {
        backgroundSource.DeleteDC();
        strip.DeleteObject();
    }
    CBoardPictures(const CBoardPictures&) = delete;
    CBoardPictures& operator=(const CBoardPictures&) = delete;

    CBitmap background;
    CBitmap strip;
    CDC backgroundSource;
};

// What cell (x, y) shows now, its marks included.
CCellLook LookOfCell(CPuzzle& game, const CBoardPictures& pictures, const CCellMarks& marks,
                     int scale, int x, int y) {
    const CBoardMarks* boardMarks = game.GetMarks();
    const bool hidden = boardMarks != nullptr && boardMarks->HidesCell(x, y);
    const int ball = hidden ? -1 : game.GetCell(x, y);
    const bool flat = x == game.GetSelX() && y == game.GetSelY();
    const bool shaded = ball >= 0 && !flat;
    return CCellLook{.generation = PictureGeneration(),
                     .scale = scale,
                     .background = pictures.background.SharedPicture(),
                     .strip = pictures.strip.SharedPicture(),
                     .ball = ball,
                     .pulse = shaded ? game.GetPulse() : -1,
                     .shadow = shaded ? ShadowColor(game.GetBackground()) : 0,
                     .preview = game.ShownComingBall(x, y),
                     .reach = marks.reach,
                     .travel = marks.travel,
                     .cursor = marks.cursor,
                     .hint = marks.hint};
}

// The background under the changed cells of row y: side-by-side changed cells in one copy.
// Where the background does not cover the board (a missing or damaged picture) each cell
// starts black, as on a new bitmap.
void DrawRowBackground(CDC& frame, CBoardPictures& pictures, const CFrameGeometry& g, int y,
                       const std::array<bool, kBoardCells>& changed, std::vector<CRect>& drawn) {
    const bool covered = pictures.background.Width() >= g.BoardSize() &&
                         pictures.background.Height() >= g.BoardSize();
    for (int x = 0; x < kBoardCells;) {
        if (!changed[x]) {
            ++x;
            continue;
        }
        int end = x + 1;
        while (end < kBoardCells && changed[end]) {
            ++end;
        }
        const CRect run{g.CellOrigin(x), g.CellOrigin(y), g.CellOrigin(end), g.CellOrigin(y + 1)};
        if (!covered) {
            frame.FillRect(run, CBrush(Rgb(0, 0, 0)));
        }
        frame.BitBlt(run.left, run.top, run.right - run.left, g.CellSize(),
                     &pictures.backgroundSource, run.left, run.top);
        drawn.push_back(run);
        x = end;
    }
}

// Over the cell's background: the ball and its shadow, the previews of the coming balls,
// then the marks.
void DrawCellLayers(CPuzzle& game, CDC& frame, CDC& source, const CCellMarks& marks, int x, int y) {
    const CBoardMarks* boardMarks = game.GetMarks();
    if (boardMarks == nullptr || !boardMarks->HidesCell(x, y)) {
        game.DrawCell(frame, source, x, y);
    }
    for (int i = 0; game.GetHideNext() == 0 && i < kComingBalls; ++i) {
        if (game.GetNextX(i) == x && game.GetNextY(i) == y) {
            game.DrawNextPreview(frame, source, i);
        }
    }
    DrawCellMarks(frame, source, x, y, marks);
}

}  // namespace

std::vector<CRect> ComposeBoard(CPuzzle& game, CDC& frame, CDC& source, CFrameLooks& looks) {
    // Cell by cell; each layer lies inside its cell, so the board is the same as when each
    // layer is drawn over the whole board in turn. A cell whose look is the one the
    // composing bitmap holds is left as it is.
    const CFrameGeometry g = frame.Geometry();
    CBoardPictures pictures(game, frame, g.Scale());
    CBitmap* previous = source.SelectObject(&pictures.strip);
    std::vector<CRect> drawn;
    for (int y = 0; y < kBoardCells; ++y) {
        std::array<CCellLook, kBoardCells> rowLooks;
        std::array<CCellMarks, kBoardCells> rowMarks;
        std::array<bool, kBoardCells> changed{};
        for (int x = 0; x < kBoardCells; ++x) {
            rowMarks[x] = MarksOfCell(game, x, y);
            rowLooks[x] = LookOfCell(game, pictures, rowMarks[x], g.Scale(), x, y);
            changed[x] = rowLooks[x] != looks.cells[x][y];
        }
        DrawRowBackground(frame, pictures, g, y, changed, drawn);
        for (int x = 0; x < kBoardCells; ++x) {
            if (changed[x]) {
                DrawCellLayers(game, frame, source, rowMarks[x], x, y);
                looks.cells[x][y] = rowLooks[x];
            }
        }
    }
    source.SelectObject(previous);
    return drawn;
}

void CPuzzle::Draw(CDC& dc, int scheme) {
    m_skin = scheme;

    // Composed off screen, in the bitmap the window keeps for its frames.
    const CFrameGeometry g = dc.Geometry();
    CComposition composition(dc);
    CFrameLooks& looks = composition.Looks();
    ComposeBoard(*this, composition.frame, composition.source, looks);
    // Read anew for every frame: a best result stored at the end of a game shows at once.
    const int best = ReadBestScore();
    CBitmap panel;
    panel.LoadBitmap(PanelForScheme(m_skin), g.Scale());
    CBitmap digits;
    digits.LoadBitmap(DigitsForScheme(m_skin), g.Scale());
    const CPanelLook panelLook{.generation = PictureGeneration(),
                               .scale = g.Scale(),
                               .panel = panel.SharedPicture(),
                               .words = FindPanelWords(m_skin, g.Scale()).get(),
                               .digits = digits.SharedPicture(),
                               .score = m_score,
                               .best = best};
    if (looks.panel != panelLook) {
        DrawPanel(composition.frame, best);
        looks.panel = panelLook;
    }
    composition.Show(g.FrameWidth(), g.FrameHeight());
}

void CPuzzle::DrawBoard(CDC& dc) {
    // Composed off screen in the board area of the bitmap the window keeps for its
    // frames; only that area is copied, and of it only the cells drawn anew changed.
    const CFrameGeometry g = dc.Geometry();
    CComposition composition(dc);
    const std::vector<CRect> drawn =
        ComposeBoard(*this, composition.frame, composition.source, composition.Looks());
    composition.ShowParts(g.BoardSize(), g.BoardSize(), drawn);
}

void CPuzzle::DrawCell(CDC& frame, CDC& source, int x, int y) {
    if (!OnBoard(x, y)) {
        return;
    }
    const int c = m_board[x][y];
    if (c < 0) {
        return;  // empty: the background shows
    }
    const CFrameGeometry g = frame.Geometry();
    const int p = g.PulseOffset(m_pulse);
    const int ox = g.BallOrigin(x);
    const int oy = g.BallOrigin(y);
    const int size = g.BallSize();
    const CBrush shadow(ShadowColor(m_background));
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
    const CFrameGeometry g = frame.Geometry();
    frame.StretchBlt(g.PreviewOrigin(nx), g.PreviewOrigin(ny), g.PreviewSize(), g.PreviewSize(),
                     &source, g.BallSize() * c, 0, g.BallSize(), g.BallSize());
}
