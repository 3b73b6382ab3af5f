// PNG pictures of every colour type become opaque pixels in the screen's layout. This
// file is built twice: with the desktop's layout, and with the web build's
// (PEBRIX_PIXELS_RGBA), whose reader only sets the alpha where a picture has one.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "render/Color.h"
#include "render/PngReader.h"
#include "tools/render-frame/PngEncoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A PNG one row high of 8-bit samples, `type` its colour type.
Bytes MakePng(int width, std::uint8_t type, const Bytes& samples, const Bytes& palette = {},
              const Bytes& transparency = {}) {
    PngImage image;
    image.width = width;
    image.height = 1;
    image.colourType = type;
    image.rows.reserve(1 + samples.size());
    image.rows.push_back(0);  // filter: none
    image.rows.insert(image.rows.end(), samples.begin(), samples.end());
    image.palette = palette;
    image.transparency = transparency;
    return EncodePng(image);
}

struct LayoutCase {
    std::string name;
    Bytes png;
    std::vector<Color> expected;
};

std::vector<LayoutCase> Cases() {
    return {
        {"grey", MakePng(2, 0, {0x80, 0x00}), {Rgb(0x80, 0x80, 0x80), Rgb(0, 0, 0)}},
        // The frame is opaque: a picture's alpha is dropped, its colours kept.
        {"grey and alpha",
         MakePng(2, 4, {0x80, 0x40, 0xFF, 0x00}),
         {Rgb(0x80, 0x80, 0x80), Rgb(0xFF, 0xFF, 0xFF)}},
        {"RGB",
         MakePng(2, 2, {0x12, 0x34, 0x56, 0xFE, 0x01, 0x80}),
         {Rgb(0x12, 0x34, 0x56), Rgb(0xFE, 0x01, 0x80)}},
        {"RGBA",
         MakePng(2, 6, {0x12, 0x34, 0x56, 0x00, 0xFE, 0x01, 0x80, 0x7F}),
         {Rgb(0x12, 0x34, 0x56), Rgb(0xFE, 0x01, 0x80)}},
        {"palette",
         MakePng(2, 3, {1, 0}, {0x10, 0x20, 0x30, 0xC0, 0xB0, 0xA0}),
         {Rgb(0xC0, 0xB0, 0xA0), Rgb(0x10, 0x20, 0x30)}},
        {"palette with a transparent entry",
         MakePng(2, 3, {1, 0}, {0x10, 0x20, 0x30, 0xC0, 0xB0, 0xA0}, {0xFF, 0x00}),
         {Rgb(0xC0, 0xB0, 0xA0), Rgb(0x10, 0x20, 0x30)}},
    };
}

TEST(PngLayoutTest, EveryColourTypeGivesOpaquePixelsInTheScreensLayout) {
    for (const LayoutCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::optional<CPicture> picture = ReadPng(c.png, 2, 1);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->pixels, c.expected);
    }
}

TEST(PngLayoutTest, RgbPlacesTheChannelsWhereTheScreenTakesThem) {
    std::array<std::uint8_t, 4> bytes{};
    const Color pixel = Rgb(0x12, 0x34, 0x56);
    std::memcpy(bytes.data(), &pixel, sizeof pixel);
    // In memory (both builds run little-endian): R, G, B, A for a canvas's ImageData;
    // B, G, R, A for QImage's RGB32.
    const std::array<std::uint8_t, 4> expected =
        kPixelsRgba ? std::array<std::uint8_t, 4>{0x12, 0x34, 0x56, 0xFF}
                    : std::array<std::uint8_t, 4>{0x56, 0x34, 0x12, 0xFF};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(Red(pixel), 0x12);
    EXPECT_EQ(Green(pixel), 0x34);
    EXPECT_EQ(Blue(pixel), 0x56);
}

}  // namespace
