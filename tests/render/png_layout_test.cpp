// PNG pictures of every colour type become opaque pixels in the screen's layout. This
// file is built twice: with the desktop's layout, and with the web build's
// (PEBRIX_PIXELS_RGBA), whose reader only sets the alpha where a picture has one.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "render/Color.h"
#include "render/PngReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(out.data() + start, out.size() - start));
}

// A PNG one row high of 8-bit samples, `type` its colour type, its pixel data in one
// stored (uncompressed) deflate block.
Bytes MakePng(int width, std::uint8_t type, const Bytes& samples, const Bytes& palette = {},
              const Bytes& transparency = {}) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, 1);
    header.insert(header.end(), {8, type, 0, 0, 0});
    Chunk(png, "IHDR", header);
    if (!palette.empty()) {
        Chunk(png, "PLTE", palette);
    }
    if (!transparency.empty()) {
        Chunk(png, "tRNS", transparency);
    }
    Bytes row = {0};  // filter: none
    row.insert(row.end(), samples.begin(), samples.end());
    const auto size = static_cast<std::uint16_t>(row.size());
    Bytes zlib = {0x78,
                  0x01,
                  0x01,
                  static_cast<std::uint8_t>(size & 0xFF),
                  static_cast<std::uint8_t>(size >> 8),
                  static_cast<std::uint8_t>(~size & 0xFF),
                  static_cast<std::uint8_t>((~size >> 8) & 0xFF)};
    zlib.insert(zlib.end(), row.begin(), row.end());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : row) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(zlib, (b << 16) | a);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    return png;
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
}

}  // namespace
