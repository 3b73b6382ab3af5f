/*
 * Checks a drawing surface by comparing it pixel by pixel with a plain model worked out in the
 * test. Sources hold a pattern in which each pixel's colour encodes its position, destinations
 * start as one marker colour, and whatever a copy leaves alone must still show the marker. The
 * same copies run into a memory surface and into a window context, which also reports changed
 * rectangles to a listener and counts frames. Bitmap creation, selection and fills are covered
 * too, with corners and sizes up to the limits of int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "render/Surface.h"
#include "tests/render/surface_support.h"

namespace {

// Cannot equal a SourcePixel colour, whose third component is 200, so a pixel that differs from
// the marker was certainly written by the copy.
constexpr Color kMarker = Rgb(9, 9, 9);

// Gives every position in the small test bitmaps its own colour: (0, 0) is Rgb(1, 1, 200) and (6,
// 4) is Rgb(7, 5, 200). A copy that is off by one pixel therefore shows.
Color SourcePixel(int x, int y) {
    return Rgb(x + 1, y + 1, 200);
}

// Relies on the pixels lying row after row with no padding, so (x, y) is at y * Width() + x.
void FillPattern(CBitmap& b) {
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            b.Pixels()[y * b.Width() + x] = SourcePixel(x, y);
        }
    }
}

// Reads through GetPixel, so it serves memory and window contexts alike. The order is row by row,
// the same as in ExpectedCopy, which lets the two vectors be compared directly.
std::vector<Color> Snapshot(const CDC& dc) {
    std::vector<Color> out;
    for (int y = 0; y < dc.Height(); ++y) {
        for (int x = 0; x < dc.Width(); ++x) {
            out.push_back(dc.GetPixel(x, y));
        }
    }
    return out;
}

// --- objects

TEST(SurfaceObjects, CompatibleBitmapIsBlackAndBadSizesGiveEmpty) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap b;
    ASSERT_TRUE(b.CreateCompatibleBitmap(dc, 3, 2));
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(b.Pixels()[i], Rgb(0, 0, 0));
    }
    // The same bitmap object is reused, so the first bad size also shows that a failed creation
    // drops the 3 x 2 bitmap held before. 100000 x 1 has few pixels and is still refused: the
    // length of a side counts, not just the area.
    for (auto [w, h] :
         {std::pair{0, 5}, {5, 0}, {-1, 5}, {5, INT_MIN}, {INT_MAX, INT_MAX}, {100000, 1}}) {
        EXPECT_FALSE(b.CreateCompatibleBitmap(dc, w, h)) << w << " x " << h;
        EXPECT_TRUE(b.IsEmpty());
    }
}

TEST(SurfaceObjects, SelectObjectReturnsThePreviousBitmap) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap a, b;
    a.CreateCompatibleBitmap(dc, 2, 2);
    b.CreateCompatibleBitmap(dc, 3, 1);
    EXPECT_EQ(dc.SelectObject(&a), nullptr);
    EXPECT_EQ(dc.Width(), 2);
    EXPECT_EQ(dc.SelectObject(&b), &a);
    EXPECT_EQ(dc.Width(), 3);
    EXPECT_EQ(dc.SelectObject(&a), &b);
    // Selecting nullptr takes the bitmap out and still returns the previous one; the context then
    // has no size.
    EXPECT_EQ(dc.SelectObject(nullptr), &a);
    EXPECT_EQ(dc.Width(), 0);
}

TEST(SurfaceObjects, MissingPictureLoadsEmptyAndReportsFailure) {
    CDC dc;
    CBitmap b;
    // Gives the bitmap some content first, so that IsEmpty below proves a failed load discards it.
    b.CreateCompatibleBitmap(dc, 4, 4);
    for (int number : {-1, 0, 1, 129, 65536, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(b.LoadBitmap(number)) << number;
        EXPECT_TRUE(b.IsEmpty()) << number;
    }
}

TEST(SurfaceObjects, GetPixelOutsideIsZero) {
    Memory m(3, 2, Rgb(1, 2, 3));
    EXPECT_EQ(m.dc.GetPixel(2, 1), Rgb(1, 2, 3));
    // The first four points each lie one step beyond one edge of the 3 x 2 surface; the last would
    // break an index computed before the range check.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {INT_MIN, INT_MAX}}) {
        EXPECT_EQ(m.dc.GetPixel(x, y), 0u);
        EXPECT_EQ(m.bitmap.GetPixel(x, y), 0u);
    }
    CDC none;
    EXPECT_EQ(none.GetPixel(0, 0), 0u);
}

// --- plain copy, clipped at every edge

struct CopyCase {
    // Becomes part of the test's name, so it must be unique in the suite and use only letters,
    // digits and underscores.
    std::string name;
    // Destination corner, size, then source corner, in the order BitBlt takes them.
    int x, y, w, h, sx, sy;
};

// Holds no state. The parameterised cases run under "Rectangles/SurfaceCopy", apart from the plain
// tests that use the same suite name.
class SurfaceCopy : public testing::TestWithParam<CopyCase> {};

// The destination after the copy, pixel by pixel: destination pixel (px, py) takes
// source pixel (sx + px - x, sy + py - y) when that lies in the copied rectangle and
// in the source; every other pixel keeps its value.
std::vector<Color> ExpectedCopy(const CopyCase& c, int dw, int dh, int sw, int sh) {
    std::vector<Color> out;
    for (int py = 0; py < dh; ++py) {
        for (int px = 0; px < dw; ++px) {
            // 64 bits are needed for the extreme cases: with c.x = INT_MIN and px = 9 the offset
            // is 2147483657, which does not fit an int.
            const std::int64_t i = std::int64_t{px} - c.x, j = std::int64_t{py} - c.y;
            const std::int64_t fx = c.sx + i, fy = c.sy + j;
            const bool inside =
                i >= 0 && i < c.w && j >= 0 && j < c.h && fx >= 0 && fx < sw && fy >= 0 && fy < sh;
            // The casts lose nothing, because fx and fy are converted only after they were found
            // to lie inside the source.
            out.push_back(inside ? SourcePixel(static_cast<int>(fx), static_cast<int>(fy))
                                 : kMarker);
        }
    }
    return out;
}

TEST_P(SurfaceCopy, CopiesExactlyTheClippedRectangle) {
    const CopyCase& c = GetParam();
    Memory src(7, 5, 0);
    FillPattern(src.bitmap);
    Memory dst(10, 8, kMarker);
    dst.dc.BitBlt(c.x, c.y, c.w, c.h, &src.dc, c.sx, c.sy);
    const std::vector<Color> expected = ExpectedCopy(c, 10, 8, 7, 5);
    EXPECT_EQ(Snapshot(dst.dc), expected);

    // The same into a window context: the reported rectangle bounds the changed
    // pixels, and only a copy that wrote something counts as a frame.
    CWindowDC window(10, 8);
    CBrush marker(kMarker);
    window.FillRect(CRect{0, 0, 10, 8}, marker);
    std::vector<CRect> reported;
    // Set only after the marker fill, since a fill is reported as well and would add a rectangle
    // to the list.
    window.SetListener([&](const CRect& r) { reported.push_back(r); });
    window.BitBlt(c.x, c.y, c.w, c.h, &src.dc, c.sx, c.sy);
    EXPECT_EQ(Snapshot(window), expected);
    // Starts inside out so that the first changed pixel sets all four edges. If left is still
    // INT_MAX after the loop, nothing changed.
    CRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int i = 0; i < 80; ++i) {
        if (expected[i] != kMarker) {
            // Index i is turned back into a position in the 10-wide window, with right and bottom
            // exclusive: i = 23 is (3, 2) and gives at least right 4 and bottom 3.
            box = CRect{std::min(box.left, i % 10), std::min(box.top, i / 10),
                        std::max(box.right, i % 10 + 1), std::max(box.bottom, i / 10 + 1)};
        }
    }
    if (box.left == INT_MAX) {
        EXPECT_TRUE(reported.empty());
        EXPECT_EQ(window.FrameCount(), 0);
    } else {
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].left, box.left);
        EXPECT_EQ(reported[0].top, box.top);
        EXPECT_EQ(reported[0].right, box.right);
        EXPECT_EQ(reported[0].bottom, box.bottom);
        EXPECT_EQ(window.FrameCount(), 1);
    }
}

// NegativeBothReachInside writes columns 0 to 3 from source columns 1 to 4. MostNegativeCorner
// ends at INT_MIN + INT_MAX = -1, so it writes nothing. In MostNegativeSourceReachesBack source
// column 0 is within the requested width, but would land at destination column 2147483646.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, SurfaceCopy,
    testing::Values(CopyCase{"Whole", 0, 0, 7, 5, 0, 0}, CopyCase{"Inside", 2, 1, 3, 2, 1, 2},
                    CopyCase{"PastRightAndBottom", 6, 5, 7, 5, 0, 0},
                    CopyCase{"PastLeftAndTop", -2, -3, 7, 5, 0, 0},
                    CopyCase{"SourceBeforeOrigin", 1, 1, 7, 5, -3, -2},
                    CopyCase{"SourcePastEnd", 0, 0, 7, 5, 4, 3},
                    CopyCase{"JustRightOfDestination", 10, 0, 5, 5, 0, 0},
                    CopyCase{"JustLeftOfDestination", -7, 0, 7, 5, 0, 0},
                    CopyCase{"JustBelowDestination", 0, 8, 5, 5, 0, 0},
                    CopyCase{"SourceJustOutside", 0, 0, 5, 5, 7, 5},
                    CopyCase{"ZeroSize", 1, 1, 0, 0, 0, 0},
                    CopyCase{"NegativeSize", 5, 5, -3, -3, 0, 0},
                    CopyCase{"HugeSize", 1, 2, INT_MAX, INT_MAX, 0, 0},
                    CopyCase{"OverflowingRight", INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0},
                    CopyCase{"MostNegativeCorner", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
                    CopyCase{"MostNegativeSource", 0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
                    CopyCase{"HugeSource", 1, 1, 3, 3, INT_MAX, INT_MAX},
                    CopyCase{"NegativeBothReachInside", -2, 1, 6, 3, -1, 0},
                    CopyCase{"MostNegativeSourceReachesBack", 0, 0, INT_MAX, 3, INT_MIN + 2, 0}),
    [](const auto& c) { return c.param.name; });

// Copies within one surface behave as if the source were read in full first.
TEST(SurfaceCopy, OverlappingCopyWithinOneSurface) {
    struct Shift {
        int x, y, sx, sy;
    };
    // Every 4 x 3 rectangle here stays inside the 6 x 5 surface, so the expectation below needs no
    // clipping. For the first shift, (3, 0) must take the old (2, 0); copying in place from left
    // to right would smear column 0 instead.
    for (const Shift& s : {Shift{1, 0, 0, 0}, Shift{0, 0, 1, 0}, Shift{0, 1, 0, 0},
                           Shift{0, 0, 0, 1}, Shift{2, 1, 0, 0}, Shift{0, 0, 1, 2}}) {
        Memory m(6, 5, 0);
        FillPattern(m.bitmap);
        m.dc.BitBlt(s.x, s.y, 4, 3, &m.dc, s.sx, s.sy);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool copied = x >= s.x && x < s.x + 4 && y >= s.y && y < s.y + 3;
                const Color want =
                    copied ? SourcePixel(x - s.x + s.sx, y - s.y + s.sy) : SourcePixel(x, y);
                ASSERT_EQ(m.dc.GetPixel(x, y), want)
                    << "shift " << s.x << "," << s.y << " from " << s.sx << "," << s.sy << " at "
                    << x << "," << y;
            }
        }
    }
}

// Whole rows between bitmaps of one width go as one block: clipped rows, a source
// row offset, and within one surface a block that overlaps itself either way.
TEST(SurfaceCopy, WholeRowsOfEqualWidths) {
    // LeftOfBoth loses three columns on both sides, which leaves full rows from column 0. AboveTop
    // puts source rows 2 to 4 into rows 0 to 2.
    for (const CopyCase& c :
         {CopyCase{"Whole", 0, 0, 10, 5, 0, 0}, CopyCase{"RowsOffset", 0, 2, 10, 3, 0, 1},
          CopyCase{"PastBottom", 0, 6, 10, 5, 0, 0}, CopyCase{"AboveTop", 0, -2, 10, 5, 0, 0},
          CopyCase{"LeftOfBoth", -3, 1, 13, 4, -3, 0}}) {
        Memory src(10, 5, 0);
        FillPattern(src.bitmap);
        Memory dst(10, 8, kMarker);
        dst.dc.BitBlt(c.x, c.y, c.w, c.h, &src.dc, c.sx, c.sy);
        EXPECT_EQ(Snapshot(dst.dc), ExpectedCopy(c, 10, 8, 10, 5)) << c.name;
    }
    for (const int shift : {1, 2, -1, -3}) {
        Memory m(6, 5, 0);
        FillPattern(m.bitmap);
        // A positive shift moves the rows down, a negative one up. With -3, rows 3 and 4 go to
        // rows 0 and 1 and the others keep their pixels; the requested height of 5 always runs
        // past an edge and is clipped.
        const int y = std::max(shift, 0);
        const int sy = std::max(-shift, 0);
        m.dc.BitBlt(0, y, 6, 5, &m.dc, 0, sy);
        for (int py = 0; py < 5; ++py) {
            for (int px = 0; px < 6; ++px) {
                const int from = py - y + sy;
                const bool copied = py >= y && from < 5;
                ASSERT_EQ(m.dc.GetPixel(px, py),
                          copied ? SourcePixel(px, from) : SourcePixel(px, py))
                    << "shift " << shift << " at " << px << "," << py;
            }
        }
    }
}

TEST(SurfaceCopy, NothingHappensWithoutBitmaps) {
    Memory src(4, 4, Rgb(1, 1, 1));
    CDC empty;
    empty.CreateCompatibleDC(nullptr);
    CWindowDC window(4, 4);
    window.BitBlt(0, 0, 4, 4, &empty, 0, 0);
    window.BitBlt(0, 0, 4, 4, nullptr, 0, 0);
    window.StretchBlt(0, 0, 4, 4, &empty, 0, 0, 4, 4);
    EXPECT_EQ(window.FrameCount(), 0);
    EXPECT_EQ(window.GetPixel(0, 0), Rgb(0, 0, 0));
    // Into a surface with no bitmap, or one whose bitmap was freed.
    empty.BitBlt(0, 0, 4, 4, &src.dc, 0, 0);
    empty.StretchBlt(0, 0, 2, 2, &src.dc, 0, 0, 4, 4);
    empty.FillRect(CRect{0, 0, 4, 4}, CBrush(Rgb(1, 2, 3)));
    CBitmap freed;
    freed.CreateCompatibleBitmap(empty, 4, 4);
    empty.SelectObject(&freed);
    // Freed while still selected: the context must notice this and act as if it had no bitmap,
    // both as destination and as source.
    freed.DeleteObject();
    empty.BitBlt(0, 0, 4, 4, &src.dc, 0, 0);
    window.BitBlt(0, 0, 4, 4, &empty, 0, 0);
    EXPECT_EQ(window.FrameCount(), 0);
    EXPECT_EQ(empty.Width(), 0);
}

// --- fill

struct FillCase {
    std::string name;
    CRect rect;
};

class SurfaceFill : public testing::TestWithParam<FillCase> {};

TEST_P(SurfaceFill, FillsLeftToRightMinusOneAndTopToBottomMinusOne) {
    const CRect r = GetParam().rect;
    Memory m(10, 8, kMarker);
    const Color ink = Rgb(250, 1, 2);
    m.dc.FillRect(r, CBrush(ink));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            // An empty or inverted rectangle contains no pixel by this test, so such a fill must
            // change nothing.
            const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            ASSERT_EQ(m.dc.GetPixel(x, y), in ? ink : kMarker) << x << "," << y;
        }
    }
}

// In Extremes, right minus left does not fit an int, so the edges have to be clipped before a
// width is taken.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, SurfaceFill,
    testing::Values(FillCase{"Inside", {2, 3, 5, 7}}, FillCase{"Whole", {0, 0, 10, 8}},
                    FillCase{"OnePixel", {4, 4, 5, 5}}, FillCase{"Empty", {4, 4, 4, 9}},
                    FillCase{"Inverted", {6, 6, 2, 2}}, FillCase{"PastEveryEdge", {-5, -5, 20, 20}},
                    FillCase{"LeftOfSurface", {-5, 0, 0, 8}},
                    FillCase{"BelowSurface", {0, 8, 10, 12}},
                    FillCase{"Extremes", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
                    FillCase{"ExtremesInverted", {INT_MAX, INT_MAX, INT_MIN, INT_MIN}}),
    [](const auto& c) { return c.param.name; });

// A shadow 35 pixels wide fills 35 columns.
TEST(SurfaceFill, ThirtyFiveWideFillsThirtyFiveColumns) {
    Memory m(50, 50, kMarker);
    m.dc.FillRect(CRect{4, 4, 39, 39}, CBrush(Rgb(6, 61, 143)));
    int columns = 0;
    for (int x = 0; x < 50; ++x) {
        // Row 10 crosses the square; each matching pixel adds one, and 39 - 4 gives 35.
        columns += m.dc.GetPixel(x, 10) == Rgb(6, 61, 143);
    }
    EXPECT_EQ(columns, 35);
    EXPECT_EQ(m.dc.GetPixel(39, 39), kMarker);
    EXPECT_EQ(m.dc.GetPixel(38, 38), Rgb(6, 61, 143));
}

// --- the window context

TEST(WindowContext, CopiesCountFramesFillsOnlyNotify) {
    // The window is one row taller than the frame, so row 400 must stay black after the full copy.
    CWindowDC window(600, 401);
    EXPECT_EQ(window.Width(), 600);
    EXPECT_EQ(window.Height(), 401);
    EXPECT_EQ(window.GetPixel(599, 400), Rgb(0, 0, 0));
    std::vector<CRect> seen;
    window.SetListener([&](const CRect& r) { seen.push_back(r); });
    Memory frame(600, 400, Rgb(1, 2, 3));

    window.FillRect(CRect{10, 20, 30, 40}, CBrush(Rgb(5, 5, 5)));
    EXPECT_EQ(window.FrameCount(), 0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].right, 30);

    window.BitBlt(0, 0, 600, 400, &frame.dc, 0, 0);
    window.StretchBlt(0, 0, 20, 20, &frame.dc, 0, 0, 35, 35);
    EXPECT_EQ(window.FrameCount(), 2);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].left, 0);
    EXPECT_EQ(seen[1].right, 600);
    EXPECT_EQ(seen[1].bottom, 400);
    // The report gives the stretched destination, 20 wide, not the 35 columns read from the
    // source.
    EXPECT_EQ(seen[2].right, 20);
    EXPECT_EQ(window.GetPixel(599, 399), Rgb(1, 2, 3));
    EXPECT_EQ(window.GetPixel(599, 400), Rgb(0, 0, 0));
    window.ResetFrameCount();
    EXPECT_EQ(window.FrameCount(), 0);
}

// A surface made compatible with the window context is an ordinary memory surface:
// drawing into it neither changes the window nor counts.
TEST(WindowContext, CompatibleSurfaceIsAMemorySurface) {
    CWindowDC window(20, 20);
    int heard = 0;
    window.SetListener([&](const CRect&) { ++heard; });
    CDC memory;
    memory.CreateCompatibleDC(&window);
    // Only the kind of context is taken over, not the window's size or pixels; a bitmap must be
    // selected before drawing.
    EXPECT_EQ(memory.Width(), 0);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(window, 20, 20);
    memory.SelectObject(&bitmap);
    memory.FillRect(CRect{0, 0, 20, 20}, CBrush(Rgb(7, 7, 7)));
    // Here the window is the source, and being read neither notifies the listener nor counts as a
    // frame. Its black replaces the fill in the top left 10 x 10 only.
    memory.BitBlt(0, 0, 10, 10, &window, 0, 0);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(window.FrameCount(), 0);
    EXPECT_EQ(window.GetPixel(15, 15), Rgb(0, 0, 0));
    EXPECT_EQ(memory.GetPixel(15, 15), Rgb(7, 7, 7));
    EXPECT_EQ(memory.GetPixel(5, 5), Rgb(0, 0, 0));
}

}  // namespace
