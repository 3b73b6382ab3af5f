// The picture cache: each picture decoded once at the scale in use, freed when the scale
// changes; larger pictures from PNG, or from the scale-1 bitmap when the PNG fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/BmpReader.h"
#include "render/Catalogue.h"
#include "render/PictureCache.h"
#include "render/PngReader.h"
#include "render/Surface.h"
#include "res/Resources.h"
#include "tests/render/BmpTestBuilder.h"
#include "tests/render/frame_support.h"

using namespace frame_test;

namespace {

auto* const g_settings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

std::size_t Bytes(int number, int s) {
    const CatalogueEntry* e = FindCatalogueEntry(number);
    return static_cast<std::size_t>(e->width) * s * e->height * s * sizeof(Color);
}

class PictureCacheTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        PrivateSettings::Forget();
        FreePictures();
        StartEmptyGame(m_game);
        m_game.SetCell(3, 3, 2);
    }
    CPuzzle m_game;
};

TEST_P(PictureCacheTest, EachPictureDecodedOnceAndOnlyThoseOfTheScaleKept) {
    const int s = GetParam();
    CWindowDC window(600 * s, 401 * s, s);
    const int before = PictureDecodeCount();
    m_game.Draw(window, 0);
    // Background, ball strip, panel and digit strip.
    EXPECT_EQ(PictureDecodeCount() - before, 4);
    for (int frame = 0; frame < 5; ++frame) {
        m_game.Draw(window, 0);
        m_game.DrawPulse(window);
    }
    EXPECT_EQ(PictureDecodeCount() - before, 4);
    EXPECT_EQ(PictureCacheBytes(), Bytes(m_game.GetBackground(), s) +
                                       Bytes(m_game.GetTileset(), s) + Bytes(134, s) +
                                       Bytes(135, s));
    // Another scheme: its two pictures join the cache.
    m_game.Draw(window, 3);
    EXPECT_EQ(PictureDecodeCount() - before, 6);

    // Another scale frees them all and decodes that scale's.
    const int other = s == 3 ? 1 : s + 1;
    CWindowDC otherWindow(600 * other, 401 * other, other);
    m_game.Draw(otherWindow, 3);
    EXPECT_EQ(PictureDecodeCount() - before, 10);
    EXPECT_EQ(PictureCacheBytes(), Bytes(m_game.GetBackground(), other) +
                                       Bytes(m_game.GetTileset(), other) + Bytes(154, other) +
                                       Bytes(152, other));
    FreePictures();
    EXPECT_EQ(PictureCacheBytes(), 0u);
}

// Every catalogue picture loads at its size times the scale, and a bitmap drawn into
// leaves the cached picture as it was.
TEST_P(PictureCacheTest, EveryPictureAtItsScaledSizeAndSharedPixelsStayIntact) {
    const int s = GetParam();
    for (const CatalogueEntry& e : Catalogue()) {
        SCOPED_TRACE(e.number);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(e.number, s));
        EXPECT_EQ(bitmap.Width(), e.width * s);
        EXPECT_EQ(bitmap.Height(), e.height * s);
    }
    CBitmap drawn;
    drawn.LoadBitmap(151, s);
    const Color original = drawn.GetPixel(0, 0);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&drawn);
    dc.FillRect(CRect{0, 0, 10, 10}, CBrush(Rgb(1, 2, 3)));
    EXPECT_EQ(drawn.GetPixel(0, 0), Rgb(1, 2, 3));
    CBitmap again;
    again.LoadBitmap(151, s);
    EXPECT_EQ(again.GetPixel(0, 0), original);
    EXPECT_FALSE(again.LoadBitmap(999, s));
    EXPECT_TRUE(again.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureCacheTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Scale" + std::to_string(param.param);
                         });

// A small BMP of distinct colours and the PNG icons that ship with the game.
std::vector<std::uint8_t> SmallBmp(int w, int h) {
    BmpLayout layout;
    layout.width = w;
    layout.height = h;
    for (int i = 0; i < w * h; ++i) {
        layout.values.push_back(static_cast<std::uint32_t>(0x010203 * (i + 1)));
    }
    return BuildBmp(layout);
}

TEST(PictureDecode, ValidPngOfTheRightSizeIsUsed) {
    const ResourceBytes png = FindResource("pebrix-32", "ICON");
    ASSERT_FALSE(png.empty());
    const std::optional<CPicture> direct = ReadPng(png);
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->width, 32);
    EXPECT_EQ(direct->height, 32);
    const std::optional<CPicture> picture = DecodePicture(png, SmallBmp(16, 16), 16, 16, 2);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, direct->pixels);
    for (const Color c : picture->pixels) {
        ASSERT_EQ(c >> 24, 0xFFu);
    }
}

// A damaged, missing or wrongly sized larger picture: the scale-1 picture with each
// pixel as an s x s block.
TEST(PictureDecode, DamagedLargerPictureFallsBackToEnlargedBitmap) {
    const ResourceBytes icon = FindResource("pebrix-32", "ICON");
    std::vector<std::uint8_t> truncated(icon.begin(), icon.begin() + icon.size() / 2);
    const std::vector<std::uint8_t> bmp = SmallBmp(16, 16);
    const std::optional<CPicture> small = ReadBmp(bmp);
    ASSERT_TRUE(small);
    const std::vector<std::span<const std::uint8_t>> broken = {
        {}, truncated, FindResource("pebrix-64", "ICON"), bmp};
    for (std::size_t k = 0; k < broken.size(); ++k) {
        for (int s = 2; s <= 3; ++s) {
            SCOPED_TRACE(testing::Message() << "case " << k << " scale " << s);
            const std::optional<CPicture> picture = DecodePicture(broken[k], bmp, 16, 16, s);
            ASSERT_TRUE(picture);
            ASSERT_EQ(picture->width, 16 * s);
            ASSERT_EQ(picture->height, 16 * s);
            for (int y = 0; y < 16 * s; ++y) {
                for (int x = 0; x < 16 * s; ++x) {
                    ASSERT_EQ(picture->pixels[static_cast<std::size_t>(y * 16 * s + x)],
                              small->pixels[static_cast<std::size_t>((y / s) * 16 + x / s)]);
                }
            }
        }
    }
    // Neither serves: nothing.
    EXPECT_FALSE(DecodePicture(truncated, truncated, 16, 16, 2));
    EXPECT_FALSE(DecodePicture({}, SmallBmp(15, 16), 16, 16, 2));
}

// Any prefix of a PNG, and a PNG with damaged bytes, decode to nothing or to a picture
// of consistent size; nothing is read outside the bytes (checked by the sanitizers).
TEST(PngReader, DamagedInputStaysInBounds) {
    const ResourceBytes icon = FindResource("pebrix-16", "ICON");
    ASSERT_FALSE(icon.empty());
    for (std::size_t n = 0; n < icon.size(); n += 3) {
        const std::vector<std::uint8_t> part(icon.begin(), icon.begin() + n);
        const std::optional<CPicture> picture = ReadPng(part);
        if (picture) {
            EXPECT_EQ(picture->pixels.size(),
                      static_cast<std::size_t>(picture->width) * picture->height);
        }
    }
    for (std::size_t i = 8; i < icon.size(); ++i) {
        std::vector<std::uint8_t> bad(icon.begin(), icon.end());
        bad[i] ^= 0xFF;
        const std::optional<CPicture> picture = ReadPng(bad);
        if (picture) {
            EXPECT_EQ(picture->pixels.size(),
                      static_cast<std::size_t>(picture->width) * picture->height);
        }
    }
    EXPECT_FALSE(ReadPng(icon, 17, 16));  // not the size asked for
    // A header that claims a huge picture is refused before anything is decoded.
    std::vector<std::uint8_t> huge(icon.begin(), icon.end());
    huge[16] = 0x00;
    huge[17] = 0x01;  // width 65536 + 16
    EXPECT_FALSE(ReadPng(huge));
}

// Pictures received while the program runs (the web page fetches the larger ones): found
// afterwards, never replacing what is there, so bytes handed out stay valid.
TEST(ReceivedPictures, FoundAfterwardsAndNeverReplaced) {
    const std::vector<std::uint8_t> first = {1, 2, 3};
    const std::vector<std::uint8_t> second = {4, 5};
    EXPECT_TRUE(FindBitmapResource(9001, 2).empty());
    AddBitmapResource(9001, 2, first);
    const ResourceBytes found = FindBitmapResource(9001, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(found.begin(), found.end()), first);
    EXPECT_TRUE(FindBitmapResource(9001, 3).empty());
    AddBitmapResource(9001, 2, second);
    EXPECT_EQ(FindBitmapResource(9001, 2).data(), found.data());
    EXPECT_EQ(FindBitmapResource(9001, 2).size(), first.size());
    AddBitmapResource(9002, 2, {});
    EXPECT_TRUE(FindBitmapResource(9002, 2).empty());
    // A picture the program carries stays the carried one.
    const ResourceBytes carried = FindBitmapResource(130, 1);
    ASSERT_FALSE(carried.empty());
    AddBitmapResource(130, 1, second);
    EXPECT_EQ(FindBitmapResource(130, 1).data(), carried.data());
    // Any resource the same way (the web page's sounds), by name and type in any case.
    EXPECT_TRUE(FindResource("CHIME9001", "WAVE").empty());
    AddResource("chime9001", "wave", first);
    const ResourceBytes sound = FindResource("CHIME9001", "WAVE");
    EXPECT_EQ(std::vector<std::uint8_t>(sound.begin(), sound.end()), first);
    AddResource("CHIME9001", "WAVE", second);
    EXPECT_EQ(FindResource("Chime9001", "Wave").data(), sound.data());
    EXPECT_TRUE(FindResource("CHIME9001", "ICON").empty());
    AddResource(nullptr, "WAVE", first);
    AddResource("CHIME9002", nullptr, first);
    EXPECT_TRUE(FindResource("CHIME9002", "WAVE").empty());
}

// A picture decoded outside the program (the web page's first frame) is the one the
// frames get, without a decode, until the cache is freed; then the PNG is decoded again.
TEST(DecodedPictures, KeptWithoutADecodeAndOnlyAtTheirOwnSize) {
    constexpr int kBackground = 151;
    for (int s = 1; s <= frame_geometry::kMaxScale; ++s) {
        SCOPED_TRACE(s);
        FreePictures();
        const CatalogueEntry* entry = FindCatalogueEntry(kBackground);
        const int width = entry->width * s;
        const int height = entry->height * s;
        ASSERT_TRUE(IsDecodedPictureSize(kBackground, s, width, height));
        std::vector<Color> pixels;
        for (int i = 0; i < width * height; ++i) {
            pixels.push_back(Rgb(i % 251, 7, 9));
        }
        CPicture given{.width = width, .height = height, .pixels = pixels};
        const int decodes = PictureDecodeCount();
        EXPECT_TRUE(AddDecodedPicture(kBackground, s, std::move(given)));
        EXPECT_EQ(FindPicture(kBackground, s)->pixels, pixels);
        EXPECT_EQ(PictureDecodeCount(), decodes);
        // A second one does not replace it: frames may hold the first.
        CPicture second{
            .width = width, .height = height, .pixels = std::vector<Color>(pixels.size(), 0)};
        EXPECT_FALSE(AddDecodedPicture(kBackground, s, std::move(second)));
        EXPECT_EQ(FindPicture(kBackground, s)->pixels, pixels);
        FreePictures();
        EXPECT_NE(FindPicture(kBackground, s)->pixels, pixels);
        EXPECT_EQ(PictureDecodeCount(), decodes + 1);
    }
    FreePictures();
}

TEST(DecodedPictures, RefusedUnlessOfTheCataloguesSizeAtTheirScale) {
    struct Case {
        const char* what;
        int number;
        int scale;
        int widthOff;
        int heightOff;
    };
    const Case cases[] = {
        {"a column too many", 151, 2, 1, 0},
        {"a row too few", 151, 2, 0, -1},
        {"another scale's size", 151, 1, 400, 400},
        {"a scale the frames never use", 151, 4, 0, 0},
        {"a number not in the catalogue", 9001, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreePictures();
        const CatalogueEntry* entry = FindCatalogueEntry(c.number);
        CPicture picture;
        const int s = std::min(c.scale, frame_geometry::kMaxScale);
        if (entry != nullptr) {
            picture.width = entry->width * s + c.widthOff;
            picture.height = entry->height * s + c.heightOff;
            picture.pixels.assign(
                static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height),
                Rgb(1, 2, 3));
        } else {
            picture = {.width = 4, .height = 4, .pixels = std::vector<Color>(16, Rgb(1, 2, 3))};
        }
        EXPECT_FALSE(IsDecodedPictureSize(c.number, c.scale, picture.width, picture.height));
        const int decodes = PictureDecodeCount();
        EXPECT_FALSE(AddDecodedPicture(c.number, c.scale, std::move(picture)));
        if (entry != nullptr) {
            EXPECT_NE(FindPicture(c.number, s)->pixels.front(), Rgb(1, 2, 3));
            EXPECT_EQ(PictureDecodeCount(), decodes + 1);
        }
    }
    FreePictures();
}

std::vector<std::pair<int, int>> g_missing;

void RecordMissing(int number, int scale) {
    g_missing.emplace_back(number, scale);
}

// The cache tells whoever listens which pictures of the scale in use the program lacks,
// once per picture while it stays cached: none at scale 1 where it carries them all.
TEST(PictureCacheMissing, HandlerHearsEachLargerPictureTheProgramLacks) {
    SetMissingPictureHandler(&RecordMissing);
    for (int s = 1; s <= 3; ++s) {
        FreePictures();
        g_missing.clear();
        std::vector<std::pair<int, int>> expected;
        for (const CatalogueEntry& entry : Catalogue()) {
            const int number = entry.number;
            if (s > 1 && FindBitmapResource(number, s).empty()) {
                expected.emplace_back(number, s);
            }
            EXPECT_NE(FindPicture(number, s), nullptr) << number;
            FindPicture(number, s);
        }
        EXPECT_EQ(g_missing, expected) << "scale " << s;
    }
    SetMissingPictureHandler(nullptr);
    FreePictures();
}

}  // namespace
