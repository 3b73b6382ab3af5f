// A copy from a loaded picture gives exactly the pixels of the decoded picture, clipped
// to both sides, for every stored format; a rectangle decoded alone equals that part of
// the whole picture.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/BmpReader.h"
#include "render/Catalogue.h"
#include "render/Surface.h"
#include "res/Resources.h"
#include "tests/render/BmpTestBuilder.h"

namespace {

constexpr Color kMarker = 0x12345678;  // what the destination holds before a copy

// A memory surface with its own bitmap of the given size, filled with the marker.
struct Surface {
    CDC dc;
    CBitmap bitmap;
    Surface(int w, int h) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(dc, w, h);
        for (int i = 0; i < w * h; ++i) {
            bitmap.Pixels()[i] = kMarker;
        }
        dc.SelectObject(&bitmap);
    }
};

// A surface showing a picture loaded from bytes, not yet decoded.
struct Loaded {
    CDC dc;
    CBitmap bitmap;
    explicit Loaded(const std::vector<std::uint8_t>& bytes) {
        dc.CreateCompatibleDC(nullptr);
        loaded = bitmap.LoadBitmap(bytes);
        dc.SelectObject(&bitmap);
    }
    bool loaded = false;
};

// What a plain copy of (sx, sy, w, h) to (x, y) must give: the decoded picture copied
// pixel by pixel, clipped to both sides.
std::vector<Color> Expected(const CPicture& p, int dw, int dh, int x, int y, int w, int h, int sx,
                            int sy) {
    std::vector<Color> out(static_cast<std::size_t>(dw) * dh, kMarker);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int fx = sx + i, fy = sy + j, tx = x + i, ty = y + j;
            if (fx >= 0 && fy >= 0 && fx < p.width && fy < p.height && tx >= 0 && ty >= 0 &&
                tx < dw && ty < dh) {
                out[static_cast<std::size_t>(ty) * dw + tx] =
                    p.pixels[static_cast<std::size_t>(fy) * p.width + fx];
            }
        }
    }
    return out;
}

std::vector<Color> PixelsOf(const CBitmap& b) {
    return {b.Pixels(), b.Pixels() + static_cast<std::size_t>(b.Width()) * b.Height()};
}

struct Format {
    const char* name;
    int bpp;
    std::uint32_t compression;
    std::uint32_t masks[3];
    std::uint32_t colorsUsed;  // a short palette leaves high indexes black
};

const Format kFormats[] = {
    {"1bpp", 1, 0, {0, 0, 0}, 0},
    {"4bpp", 4, 0, {0, 0, 0}, 0},
    {"4bpp_short_palette", 4, 0, {0, 0, 0}, 5},
    {"8bpp", 8, 0, {0, 0, 0}, 0},
    {"8bpp_short_palette", 8, 0, {0, 0, 0}, 100},
    {"16bpp_555", 16, 0, {0, 0, 0}, 0},
    {"16bpp_565", 16, 3, {0xF800, 0x07E0, 0x001F}, 0},
    {"24bpp", 24, 0, {0, 0, 0}, 0},
    {"32bpp", 32, 0, {0, 0, 0}, 0},
    {"32bpp_bitfields", 32, 3, {0x00FF0000, 0x0000FF00, 0x000000FF}, 0},
    {"32bpp_odd_masks", 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF}, 0},
};

// A picture of the format with varied pixel values (every palette index used).
std::vector<std::uint8_t> BuildPicture(const Format& f, int width, int height, bool topDown) {
    BmpLayout s;
    s.width = width;
    s.height = topDown ? -height : height;
    s.bpp = f.bpp;
    s.compression = f.compression;
    s.colorsUsed = f.colorsUsed;
    for (int i = 0; i < 3; ++i) {
        s.masks[i] = f.masks[i];
    }
    if (f.bpp <= 8) {
        const std::uint32_t entries = f.colorsUsed != 0 ? f.colorsUsed : 1u << f.bpp;
        for (std::uint32_t i = 0; i < entries; ++i) {
            s.palette.push_back(Rgb(static_cast<int>(i * 37 + 5), static_cast<int>(i * 11),
                                    static_cast<int>(255 - i)));
        }
    }
    const std::uint64_t range = f.bpp >= 32 ? 0x100000000ull : 1ull << f.bpp;
    for (int i = 0; i < width * height; ++i) {
        s.values.push_back(
            static_cast<std::uint32_t>((static_cast<std::uint64_t>(i) * 2654435761u) % range));
    }
    return BuildBmp(s);
}

struct Copy {
    int x, y, w, h, sx, sy;
};

// Whole, inner, odd offsets, clipped on every side of source and destination.
const Copy kCopies[] = {
    {0, 0, 13, 7, 0, 0},   {2, 1, 5, 3, 3, 2},   {1, 0, 6, 7, 1, 0},    {0, 0, 1, 1, 12, 6},
    {-3, -2, 13, 7, 0, 0}, {4, 3, 40, 40, 5, 1}, {0, 0, 13, 7, -2, -3}, {10, 5, 13, 7, 0, 0},
    {0, 0, 4, 4, 11, 5},   {3, 2, 9, 4, 4, 3},
};

class DecodeOnCopy : public ::testing::TestWithParam<Format> {};

TEST_P(DecodeOnCopy, EqualsDecodeThenCopy) {
    for (const bool topDown : {false, true}) {
        for (const int width : {13, 8, 1}) {
            const int height = width == 1 ? 3 : 7;
            SCOPED_TRACE(std::string(topDown ? "top-down " : "bottom-up ") + std::to_string(width));
            const std::vector<std::uint8_t> bytes =
                BuildPicture(GetParam(), width, height, topDown);
            const std::optional<CPicture> decoded = ReadBmp(bytes);
            ASSERT_TRUE(decoded);
            for (const Copy& c : kCopies) {
                SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h
                                                  << " from " << c.sx << "," << c.sy);
                const std::vector<Color> expected =
                    Expected(*decoded, 16, 10, c.x, c.y, c.w, c.h, c.sx, c.sy);
                // Straight from the file bytes.
                Loaded direct(bytes);
                ASSERT_TRUE(direct.loaded);
                Surface a(16, 10);
                a.dc.BitBlt(c.x, c.y, c.w, c.h, &direct.dc, c.sx, c.sy);
                EXPECT_EQ(PixelsOf(a.bitmap), expected);
                // From a picture decoded whole first (by reading a pixel).
                Loaded whole(bytes);
                (void)whole.bitmap.GetPixel(0, 0);
                Surface b(16, 10);
                b.dc.BitBlt(c.x, c.y, c.w, c.h, &whole.dc, c.sx, c.sy);
                EXPECT_EQ(PixelsOf(b.bitmap), expected);
            }
            // Afterwards the picture itself reads as decoded.
            Loaded after(bytes);
            Surface sink(16, 10);
            sink.dc.BitBlt(0, 0, width, height, &after.dc, 0, 0);
            EXPECT_EQ(PixelsOf(after.bitmap), decoded->pixels);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodeOnCopy, ::testing::ValuesIn(kFormats),
                         [](const auto& p) { return std::string(p.param.name); });

// Many small copies from one picture (more pixels than it has, as the balls of a strip)
// and a loaded picture drawn into: both give the decoded pixels.
TEST(DecodeOnCopyUse, PiecemealCopiesAndDrawingIntoALoadedPicture) {
    const std::vector<std::uint8_t> bytes = BuildPicture(kFormats[3], 13, 7, false);
    const std::optional<CPicture> decoded = ReadBmp(bytes);
    ASSERT_TRUE(decoded);
    Loaded picture(bytes);
    Surface out(13, 7);
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 13; ++x) {
                out.dc.BitBlt(x, y, 1, 1, &picture.dc, x, y);
            }
        }
        EXPECT_EQ(PixelsOf(out.bitmap), decoded->pixels);
    }

    Loaded target(bytes);
    target.dc.FillRect(CRect{2, 2, 4, 4}, CBrush(Rgb(1, 2, 3)));
    std::vector<Color> expected = decoded->pixels;
    for (int y = 2; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) {
            expected[static_cast<std::size_t>(y) * 13 + x] = Rgb(1, 2, 3);
        }
    }
    EXPECT_EQ(PixelsOf(target.bitmap), expected);

    // A copy within one loaded picture reads it as it was before the copy.
    Loaded self(bytes);
    self.dc.BitBlt(1, 1, 12, 6, &self.dc, 0, 0);
    std::vector<Color> shifted = decoded->pixels;
    for (int y = 1; y < 7; ++y) {
        for (int x = 1; x < 13; ++x) {
            shifted[static_cast<std::size_t>(y) * 13 + x] =
                decoded->pixels[static_cast<std::size_t>(y - 1) * 13 + x - 1];
        }
    }
    EXPECT_EQ(PixelsOf(self.bitmap), shifted);
}

// The catalogue's own pictures copied whole and in cells straight from the resources.
TEST(DecodeOnCopyUse, CataloguePicturesEqualTheirDecodedPixels) {
    for (const CatalogueEntry& e : Catalogue()) {
        SCOPED_TRACE(e.number);
        const std::optional<CPicture> decoded = ReadBmp(FindBitmapResource(e.number));
        ASSERT_TRUE(decoded);
        for (const Copy& c :
             {Copy{0, 0, e.width, e.height, 0, 0}, Copy{-1, 3, 35, 30, e.width - 34, e.height - 29},
              Copy{7, 0, 31, 17, 33, 1}}) {
            CDC source;
            source.CreateCompatibleDC(nullptr);
            CBitmap picture;
            ASSERT_TRUE(picture.LoadBitmap(e.number));
            source.SelectObject(&picture);
            Surface out(e.width + 8, e.height + 8);
            out.dc.BitBlt(c.x, c.y, c.w, c.h, &source, c.sx, c.sy);
            EXPECT_EQ(PixelsOf(out.bitmap), Expected(*decoded, e.width + 8, e.height + 8, c.x, c.y,
                                                     c.w, c.h, c.sx, c.sy));
        }
    }
}

// A damaged picture is refused when it is loaded, before any copy could read it.
TEST(DecodeOnCopyUse, DamagedPictureLoadsAsEmpty) {
    const std::vector<std::uint8_t> good = BuildPicture(kFormats[3], 13, 7, false);
    ASSERT_GT(good.size(), 64u);
    const auto put = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) {
            b.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(v >> (8 * i));
        }
    };
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 1);
    std::vector<std::uint8_t> offsetPastEnd = good;
    put(offsetPastEnd, 10, static_cast<std::uint32_t>(good.size() - 8), 4);
    std::vector<std::uint8_t> shortPalette = good;
    put(shortPalette, 46, 300, 4);  // more entries than 8 bits address: read as 256
    shortPalette.resize(54 + 100 * 4);
    std::vector<std::uint8_t> badDepth = good;
    put(badDepth, 28, 12, 2);
    for (const auto* bytes : {&truncated, &offsetPastEnd, &shortPalette, &badDepth}) {
        Loaded picture(*bytes);
        EXPECT_FALSE(picture.loaded);
        EXPECT_TRUE(picture.bitmap.IsEmpty());
        Surface out(16, 10);
        out.dc.BitBlt(0, 0, 16, 10, &picture.dc, 0, 0);
        EXPECT_EQ(PixelsOf(out.bitmap), std::vector<Color>(160, kMarker));
    }
}

// The rectangle decoder writes nothing for a rectangle outside the picture or a format
// that does not fit the bytes.
TEST(DecodeBmpRect, RefusesRectanglesAndFormatsThatDoNotFit) {
    const std::vector<std::uint8_t> bytes = BuildPicture(kFormats[7], 13, 7, true);
    const std::optional<BmpFormat> format = ParseBmp(bytes);
    ASSERT_TRUE(format);
    std::vector<Color> out(13 * 7, kMarker);
    const Copy outside[] = {{0, 0, 14, 7, 0, 0}, {0, 0, 13, 8, 0, 0}, {0, 0, 1, 1, -1, 0},
                            {0, 0, 1, 1, 0, -1}, {0, 0, 0, 1, 0, 0},  {0, 0, 2, 1, 12, 0},
                            {0, 0, 1, 2, 0, 6}};
    for (const Copy& c : outside) {
        EXPECT_FALSE(DecodeBmpRect(bytes, *format, c.sx, c.sy, c.w, c.h, out.data(), 13));
    }
    EXPECT_FALSE(DecodeBmpRect(bytes, *format, 0, 0, 13, 7, out.data(), 12));  // stride too small
    BmpFormat taller = *format;
    taller.height = 8;
    EXPECT_FALSE(DecodeBmpRect(bytes, taller, 0, 0, 13, 8, out.data(), 13));
    BmpFormat later = *format;
    later.pixelsAt += 4;
    EXPECT_FALSE(DecodeBmpRect(bytes, later, 0, 0, 13, 7, out.data(), 13));
    EXPECT_EQ(out, std::vector<Color>(13 * 7, kMarker));
    EXPECT_TRUE(DecodeBmpRect(bytes, *format, 0, 0, 13, 7, out.data(), 13));
    EXPECT_EQ(out, ReadBmp(bytes)->pixels);
}

}  // namespace
