#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "model/FrameGeometry.h"
#include "render/BmpReader.h"
#include "render/Catalogue.h"
#include "render/PngReader.h"
#include "render/Surface.h"
#include "res/Resources.h"

namespace {

int Channel(Color c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// The square tiles a picture is laid out in: a ball, a glyph, a board cell (and
// squares of that size on a panel).
int TileSize(PictureFamily family) {
    switch (family) {
        case PictureFamily::BallStrip:
            return frame_geometry::kBallSize;
        case PictureFamily::DigitStrip:
            return frame_geometry::kDigitSize;
        default:
            return frame_geometry::kCellSize;
    }
}

// Every catalogue picture is embedded in its catalogue format and loads at its
// catalogue size.
TEST(CataloguePictures, EveryNumberLoadsAtItsSize) {
    for (const CatalogueEntry& e : Catalogue()) {
        SCOPED_TRACE(e.number);
        const ResourceBytes bytes = FindBitmapResource(e.number);
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes[28] | bytes[29] << 8, e.bitsPerPixel);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(e.number));
        EXPECT_EQ(bitmap.Width(), e.width);
        EXPECT_EQ(bitmap.Height(), e.height);
    }
}

// Only the cells a drawing uses must differ: the six ball cells of a strip and the ten
// digit glyphs of a digit strip are pairwise distinct pictures.
TEST(CataloguePictures, StripCellsAreDistinct) {
    for (const CatalogueEntry& e : Catalogue()) {
        if (e.family != PictureFamily::BallStrip && e.family != PictureFamily::DigitStrip) {
            continue;
        }
        SCOPED_TRACE(e.number);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(e.number));
        const bool balls = e.family == PictureFamily::BallStrip;
        const int cell = balls ? frame_geometry::kBallSize : frame_geometry::kDigitSize;
        const int cells = balls ? 6 : 10;
        for (int a = 0; a < cells; ++a) {
            for (int b = a + 1; b < cells; ++b) {
                bool differ = false;
                for (int y = 0; y < cell && !differ; ++y) {
                    for (int x = 0; x < cell && !differ; ++x) {
                        differ =
                            bitmap.GetPixel(a * cell + x, y) != bitmap.GetPixel(b * cell + x, y);
                    }
                }
                EXPECT_TRUE(differ) << "cells " << a << " and " << b;
            }
        }
    }
}

// Every picture has its larger pictures for scales 2 and 3, which the game's reader
// takes at exactly the scaled size (so the game never falls back to the enlarged
// bitmap), and each shows the drawing of the scale-1 picture: every s x s block
// averages to its scale-1 pixel within a few levels, over the picture and within
// each tile (a drawing shifted by one scale-1 pixel, other colours or a tile in
// the wrong place differ by far more).
TEST(CataloguePictures, LargerPicturesShowTheSameDrawingAtTheirSize) {
#ifndef PEBRIX_LARGER_PICTURES_EMBEDDED
    GTEST_SKIP() << "built without the larger pictures inside the program";
#endif
    for (const CatalogueEntry& e : Catalogue()) {
        const std::optional<CPicture> one = ReadBmp(FindBitmapResource(e.number));
        ASSERT_TRUE(one);
        for (int s = 2; s <= frame_geometry::kMaxScale; ++s) {
            SCOPED_TRACE(testing::Message() << e.number << " at scale " << s);
            const std::optional<CPicture> big =
                ReadPng(FindBitmapResource(e.number, s), e.width * s, e.height * s);
            ASSERT_TRUE(big);
            const int tile = TileSize(e.family);
            const int across = e.width / tile;
            std::vector<double> tileDiff(static_cast<std::size_t>(across * (e.height / tile)));
            double total = 0;
            for (int y = 0; y < e.height; ++y) {
                for (int x = 0; x < e.width; ++x) {
                    const Color want = one->pixels[static_cast<std::size_t>(y * e.width + x)];
                    int diff = 0;
                    for (const int shift : {0, 8, 16}) {
                        int sum = 0;
                        for (int dy = 0; dy < s; ++dy) {
                            for (int dx = 0; dx < s; ++dx) {
                                const std::size_t at = static_cast<std::size_t>(
                                    (y * s + dy) * e.width * s + x * s + dx);
                                sum += Channel(big->pixels[at], shift);
                            }
                        }
                        diff += std::abs(sum - Channel(want, shift) * s * s);
                    }
                    const double level = static_cast<double>(diff) / (3.0 * s * s);
                    total += level;
                    if (x / tile < across && y / tile < e.height / tile) {
                        tileDiff[static_cast<std::size_t>(y / tile * across + x / tile)] += level;
                    }
                }
            }
            EXPECT_LE(total / (e.width * e.height), 4.0);
            for (std::size_t t = 0; t < tileDiff.size(); ++t) {
                EXPECT_LE(tileDiff[t] / (tile * tile), 6.0) << "tile " << t;
            }
        }
    }
}

}  // namespace
