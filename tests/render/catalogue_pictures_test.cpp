#include <gtest/gtest.h>

#include "model/FrameGeometry.h"
#include "render/Catalogue.h"
#include "render/Surface.h"
#include "res/Resources.h"

namespace {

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

}  // namespace
