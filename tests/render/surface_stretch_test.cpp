/*
 * Checks CDC::StretchBlt as an area average: each destination pixel is the mean of the source area
 * mapped onto it. The tests build Memory surfaces, stretch from one to the other, or within one,
 * and read the result back with GetPixel. Expected values come from Reference, from small cases
 * worked by hand, or from an unclipped copy of the same stretch. Destinations are mostly prefilled
 * with kMarker, so a pixel that was not written can be told from one that was.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "render/Surface.h"
#include "tests/render/surface_support.h"

namespace {

constexpr Color kMarker = Rgb(9, 9, 9);

// A picture with no two pixels alike, so that a wrong weight or offset shows.
Color Noise(int x, int y) {
    // The products are taken in unsigned arithmetic, where wrapping is defined; as signed ints
    // they could overflow. The low three bytes of the result become the three channels.
    const std::uint32_t h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return Rgb(static_cast<int>(h & 0xFF), static_cast<int>((h >> 8) & 0xFF),
               static_cast<int>((h >> 16) & 0xFF));
}

// The mask keeps one byte, so bits above the wanted channel never leak into the comparison.
int Channel(Color c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// An independent area average in floating point: destination pixel i of an axis covers
// source [i * sw / w, (i + 1) * sw / w); each source pixel weighs the length it covers.
Color Reference(const Memory& src, int i, int j, int w, int h, int sw, int sh) {
    // Multiplying before dividing keeps the ends exact when they fall on whole pixels. For 3 to 2,
    // pixel 0 covers [0, 1.5) and pixel 1 covers [1.5, 3).
    const double x0 = static_cast<double>(i) * sw / w, x1 = static_cast<double>(i + 1) * sw / w;
    const double y0 = static_cast<double>(j) * sh / h, y1 = static_cast<double>(j + 1) * sh / h;
    double sum[3] = {0, 0, 0}, total = 0;
    // Floor and ceil take in the source pixels that are only partly covered. For [1.5, 3) the loop
    // visits 1 and 2.
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
        // The overlap of [y, y + 1) with [y0, y1). With the range [0, 1.5), pixel 1 weighs
        // min(1.5, 2) - max(0, 1) = 0.5.
        const double wy = std::min(y1, y + 1.0) - std::max(y0, static_cast<double>(y));
        for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            const double wx = std::min(x1, x + 1.0) - std::max(x0, static_cast<double>(x));
            const Color p = src.dc.GetPixel(x, y);
            for (int k = 0; k < 3; ++k) {
                // k = 0, 1, 2 gives the shifts 16, 8, 0, the order in which the sums are handed to
                // Rgb below.
                sum[k] += wx * wy * Channel(p, 16 - 8 * k);
            }
            // The weights add up to the covered area, which is below 1 when enlarging: 1 x 1 to 3
            // x 2 gives 1/6 per pixel. Dividing by it turns the sums into a mean in either
            // direction.
            total += wx * wy;
        }
    }
    return Rgb(static_cast<int>(std::lround(sum[0] / total)),
               static_cast<int>(std::lround(sum[1] / total)),
               static_cast<int>(std::lround(sum[2] / total)));
}

// Each of the four bytes may differ by 1, which leaves room for another way of rounding the same
// average.
void ExpectNear(Color got, Color want, const std::string& where) {
    for (int shift : {24, 16, 8, 0}) {
        EXPECT_NEAR(Channel(got, shift), Channel(want, shift), 1) << where;
    }
}

// The coming-ball preview: a 35 x 35 cell into 20 x 20 at (15, 15) of a 50 x 50 cell.
TEST(SurfaceStretch, PreviewLandsInItsSquareOnly) {
    Memory src(350, 35, Rgb(40, 80, 120));
    Memory dst(50, 50, kMarker);
    // The source starts at 175 = 5 * 35, the sixth cell of the strip. The strip has one colour, so
    // its average is that colour exactly and no tolerance is needed.
    dst.dc.StretchBlt(15, 15, 20, 20, &src.dc, 175, 0, 35, 35);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            const bool in = x >= 15 && x < 35 && y >= 15 && y < 35;
            ASSERT_EQ(dst.dc.GetPixel(x, y), in ? Rgb(40, 80, 120) : kMarker) << x << "," << y;
        }
    }
}

TEST(SurfaceStretch, AveragesWithFractionalWeights) {
    struct Case {
        int sw, sh, w, h;
    };
    // The scales cover a fractional shrink (35 / 20 = 1.75), whole 2 x 2 blocks, a fraction on one
    // axis only, different ratios per axis (7 / 3 and 5 / 4), widening while flattening, and pure
    // enlargement of a single pixel.
    for (const Case& c : {Case{35, 35, 20, 20}, Case{2, 2, 1, 1}, Case{3, 1, 2, 1},
                          Case{7, 5, 3, 4}, Case{4, 4, 6, 3}, Case{1, 1, 3, 2}}) {
        Memory src(c.sw + 5, c.sh + 3, 0);
        for (int y = 0; y < c.sh + 3; ++y) {
            for (int x = 0; x < c.sw + 5; ++x) {
                src.Set(x, y, Noise(x, y));
            }
        }
        // Read from (5, 3) of a larger picture: the offset must be honoured.
        Memory shifted(c.sw, c.sh, 0);
        // An unscaled copy of the same region, so that Reference can count its source pixels from
        // 0.
        shifted.dc.BitBlt(0, 0, c.sw, c.sh, &src.dc, 5, 3);
        // One spare pixel on every side, as the stretch goes to (1, 1).
        Memory dst(c.w + 2, c.h + 2, kMarker);
        dst.dc.StretchBlt(1, 1, c.w, c.h, &src.dc, 5, 3, c.sw, c.sh);
        for (int j = 0; j < c.h; ++j) {
            for (int i = 0; i < c.w; ++i) {
                ExpectNear(dst.dc.GetPixel(1 + i, 1 + j),
                           Reference(shifted, i, j, c.w, c.h, c.sw, c.sh),
                           std::to_string(c.sw) + "x" + std::to_string(c.sh) + " to " +
                               std::to_string(c.w) + "x" + std::to_string(c.h) + " at " +
                               std::to_string(i) + "," + std::to_string(j));
            }
        }
        EXPECT_EQ(dst.dc.GetPixel(0, 0), kMarker);
        EXPECT_EQ(dst.dc.GetPixel(c.w + 1, c.h + 1), kMarker);
    }
}

TEST(SurfaceStretch, ThreeToTwoWeighsTheMiddlePixelHalf) {
    Memory src(3, 1, 0);
    src.Set(0, 0, Rgb(30, 0, 0));
    src.Set(1, 0, Rgb(90, 0, 0));
    src.Set(2, 0, Rgb(150, 0, 0));
    Memory dst(2, 1, 0);
    dst.dc.StretchBlt(0, 0, 2, 1, &src.dc, 0, 0, 3, 1);
    EXPECT_EQ(dst.dc.GetPixel(0, 0), Rgb(50, 0, 0));   // (30 + 90 / 2) / 1.5
    EXPECT_EQ(dst.dc.GetPixel(1, 0), Rgb(130, 0, 0));  // (90 / 2 + 150) / 1.5
}

// Clipping by the destination keeps the mapping: the pixels that remain are those of
// the unclipped copy.
TEST(SurfaceStretch, ClippedPreviewMatchesTheUnclippedOne) {
    Memory src(35, 35, 0);
    for (int y = 0; y < 35; ++y) {
        for (int x = 0; x < 35; ++x) {
            src.Set(x, y, Noise(x, y));
        }
    }
    Memory whole(20, 20, kMarker);
    whole.dc.StretchBlt(0, 0, 20, 20, &src.dc, 0, 0, 35, 35);
    // With (-7, -3) the part shows columns 7 to 18 and rows 3 to 14 of the whole, cut on all four
    // sides. (5, 9) leaves only its first 7 columns and 3 rows; -19 leaves just the last column or
    // the last row.
    for (auto [ox, oy] : {std::pair{-7, -3}, {5, 9}, {-19, 0}, {0, -19}}) {
        Memory part(12, 12, kMarker);
        part.dc.StretchBlt(ox, oy, 20, 20, &src.dc, 0, 0, 35, 35);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool in = x - ox >= 0 && x - ox < 20 && y - oy >= 0 && y - oy < 20;
                // Exact equality: clipping must not change the weights, so even a difference in
                // rounding counts as a failure.
                ASSERT_EQ(part.dc.GetPixel(x, y), in ? whole.dc.GetPixel(x - ox, y - oy) : kMarker)
                    << ox << "," << oy << " at " << x << "," << y;
            }
        }
    }
}

// A source rectangle partly outside the source averages only the part inside; a
// destination pixel with nothing inside keeps its value.
TEST(SurfaceStretch, SourceOutsideThePictureIsLeftOut) {
    Memory src(4, 1, 0);
    for (int x = 0; x < 4; ++x) {
        src.Set(x, 0, Rgb(10 * (x + 1), 0, 0));
    }
    Memory dst(3, 1, kMarker);
    // Six source columns, -2 to 3, go into three pixels, two columns each. The mean is over the
    // columns that exist: (10 + 20) / 2 = 15 and (30 + 40) / 2 = 35.
    dst.dc.StretchBlt(0, 0, 3, 1, &src.dc, -2, 0, 6, 1);
    EXPECT_EQ(dst.dc.GetPixel(0, 0), kMarker);        // covers -2..-1
    EXPECT_EQ(dst.dc.GetPixel(1, 0), Rgb(15, 0, 0));  // covers 0..1
    EXPECT_EQ(dst.dc.GetPixel(2, 0), Rgb(35, 0, 0));  // covers 2..3
}

TEST(SurfaceStretch, WithinOneSurfaceReadsTheSourceFirst) {
    Memory m(4, 1, 0);
    for (int x = 0; x < 4; ++x) {
        m.Set(x, 0, Rgb(10 * (x + 1), 0, 0));
    }
    // The expected values come from the row as it was before the call: (10 + 20) / 2 = 15 and (30
    // + 40) / 2 = 35. Columns 0 and 3 lie outside the destination and keep 10 and 40.
    m.dc.StretchBlt(1, 0, 2, 1, &m.dc, 0, 0, 4, 1);
    EXPECT_EQ(m.dc.GetPixel(0, 0), Rgb(10, 0, 0));
    EXPECT_EQ(m.dc.GetPixel(1, 0), Rgb(15, 0, 0));
    EXPECT_EQ(m.dc.GetPixel(2, 0), Rgb(35, 0, 0));
    EXPECT_EQ(m.dc.GetPixel(3, 0), Rgb(40, 0, 0));
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The numbers stand in the order in which StretchBlt takes them.
struct Hostile {
    std::string name;
    int x, y, w, h, sx, sy, sw, sh;
};

class SurfaceStretchHostile : public testing::TestWithParam<Hostile> {};

// Extreme arguments read and write nothing outside either surface, and leave every
// pixel outside the destination rectangle alone.
TEST_P(SurfaceStretchHostile, StaysInsideBothSurfaces) {
    const Hostile& c = GetParam();
    Memory src(7, 5, Rgb(100, 100, 100));
    Memory dst(10, 8, kMarker);
    dst.dc.StretchBlt(c.x, c.y, c.w, c.h, &src.dc, c.sx, c.sy, c.sw, c.sh);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            // In 64 bits because x - c.x does not fit an int for c.x = INT_MIN: 0 - INT_MIN is
            // 2147483648.
            const std::int64_t i = std::int64_t{x} - c.x, j = std::int64_t{y} - c.y;
            // With a zero or negative width or height this is false everywhere, so such a call
            // must leave the whole destination alone.
            const bool in = i >= 0 && i < c.w && j >= 0 && j < c.h;
            const Color got = dst.dc.GetPixel(x, y);
            if (!in) {
                ASSERT_EQ(got, kMarker) << x << "," << y;
            } else {
                // Both values are allowed, since the source rectangle may have nothing to offer
                // for this pixel. The source has one colour, so any average of its pixels is that
                // colour.
                ASSERT_TRUE(got == kMarker || got == Rgb(100, 100, 100)) << x << "," << y;
            }
        }
    }
}

// Some corners plus sizes exceed int, as with INT_MAX + INT_MAX. In MostNegativeCorner the sum
// does fit: INT_MIN + INT_MAX = -1, so the rectangle ends before column 0 and nothing may be
// written.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SurfaceStretchHostile,
    testing::Values(Hostile{"ZeroSizes", 0, 0, 0, 5, 0, 0, 7, 5},
                    Hostile{"NegativeSizes", 5, 5, -3, -3, 0, 0, -7, -5},
                    Hostile{"NegativeSourceSize", 0, 0, 5, 5, 7, 5, -7, -5},
                    Hostile{"HugeDestination", 0, 0, INT_MAX, INT_MAX, 0, 0, 7, 5},
                    Hostile{"HugeSource", 0, 0, 3, 3, 0, 0, INT_MAX, INT_MAX},
                    Hostile{"OverflowingCorners", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
                            INT_MAX, INT_MAX, INT_MAX},
                    Hostile{"MostNegativeCorner", INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN,
                            INT_MIN, INT_MAX, INT_MAX},
                    Hostile{"MostNegativeSource", 1, 1, 5, 5, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                    Hostile{"SourceFarAway", 0, 0, 10, 8, 1000, 1000, 35, 35},
                    Hostile{"DestinationFarAway", -1000, 1000, 20, 20, 0, 0, 7, 5},
                    Hostile{"PartlyOutsideEverything", -3, 4, 20, 20, -2, 3, 35, 35}),
    [](const auto& c) { return c.param.name; });

}  // namespace
