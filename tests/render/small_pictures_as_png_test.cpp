// The web build carries no pictures: it fetches the scale-1 pictures as PNG files that
// web/tools/bmp_to_png.py writes from the bitmaps. Each must decode, by the PNG reader
// and through the picture cache's decoding, to exactly the bitmap's pixels (palette
// bitmaps of 4 and 8 bits, 16-bit 5-5-5 and 24-bit ones are among them).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/BmpReader.h"
#include "render/Catalogue.h"
#include "render/PictureCache.h"
#include "render/PngReader.h"
#include "res/Resources.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SmallPicturesAsPng, EveryBitmapBecomesAPngOfTheSamePixels) {
    for (const CatalogueEntry& e : Catalogue()) {
        SCOPED_TRACE(e.number);
        const std::vector<std::uint8_t> bmp = ReadFile(
            std::string(PEBRIX_SOURCE_DIR) + "/res/bitmaps/" + std::to_string(e.number) + ".bmp");
        const std::vector<std::uint8_t> png =
            ReadFile(std::string(PEBRIX_SMALL_PNG_DIR) + "/" + std::to_string(e.number) + ".png");
        ASSERT_TRUE(IsPng(png));
        ASSERT_FALSE(IsPng(bmp));
        const std::optional<CPicture> want = ReadBmp(bmp);
        ASSERT_TRUE(want);
        const std::optional<CPicture> got = ReadPng(png, e.width, e.height);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->pixels, want->pixels);
        // As the cache makes it from what it received: at scale 1 and enlarged.
        for (int s = 1; s <= 3; ++s) {
            const std::optional<CPicture> fromPng = DecodePicture({}, png, e.width, e.height, s);
            const std::optional<CPicture> fromBmp = DecodePicture({}, bmp, e.width, e.height, s);
            ASSERT_TRUE(fromPng && fromBmp) << "scale " << s;
            EXPECT_EQ(fromPng->pixels, fromBmp->pixels) << "scale " << s;
        }
    }
}

// A scale-1 PNG of another size than the catalogue's is refused as a wrong bitmap is.
TEST(SmallPicturesAsPng, WrongSizeOrDamageGivesNothing) {
    const CatalogueEntry& e = Catalogue().front();
    std::vector<std::uint8_t> png =
        ReadFile(std::string(PEBRIX_SMALL_PNG_DIR) + "/" + std::to_string(e.number) + ".png");
    ASSERT_FALSE(png.empty());
    EXPECT_FALSE(DecodePicture({}, png, e.width + 1, e.height, 1));
    png.resize(png.size() / 2);
    EXPECT_FALSE(DecodePicture({}, png, e.width, e.height, 1));
    EXPECT_FALSE(DecodePicture({}, png, e.width, e.height, 2));
}

}  // namespace
