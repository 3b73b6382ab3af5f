/*
 * BuildBmp turns a BmpLayout into the bytes of a file: file header, info header, optional masks,
 * palette, then padded pixel rows. It works out the sizes first, allocates one zeroed buffer and
 * has PutLe fill in the fields. Most fields are written as the layout gives them, so a test can
 * also describe a picture that the reader has to refuse.
 */
#pragma once

// Builds small Windows bitmap files in memory for the reader's tests.

#include <cstdint>
#include <vector>

#include "render/Surface.h"

struct BmpLayout {
    int width = 1;
    int height = 1;  // negative: rows stored top-down
    int bpp = 24;
    std::uint32_t compression = 0;
    std::uint32_t headerSize = 40;
    std::vector<Color> palette;  // written as B, G, R, 0
    std::uint32_t colorsUsed = 0;
    std::uint32_t masks[3] = {0, 0, 0};  // BI_BITFIELDS: red, green, blue
    // Raw pixel values, top row first: palette indexes, 16-bit words, 0xRRGGBB for 24
    // bits and the 32-bit word for 32 bits.
    std::vector<std::uint32_t> values;
};

// Writes the low `bytes` bytes of v, lowest first. The caller must leave that much room at `at`,
// since nothing is checked here. 0x4210 in two bytes gives 10 42.
inline void PutLe(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

inline std::vector<std::uint8_t> BuildBmp(const BmpLayout& s) {
    const int rows = s.height < 0 ? -s.height : s.height;
    // Rounds a row up to whole 32-bit units: ten 1-bit pixels give 41 / 32 * 4 = 4 bytes.
    const std::size_t stride = (static_cast<std::size_t>(s.width) * s.bpp + 31) / 32 * 4;
    // Only a 40-byte header is followed by separate masks; a longer one has them inside, at the
    // same offset 54.
    const bool masks = s.compression == 3 && s.headerSize == 40;
    const std::size_t paletteAt = 14 + s.headerSize + (masks ? 12 : 0);
    const std::size_t dataAt = paletteAt + s.palette.size() * 4;
    std::vector<std::uint8_t> b(dataAt + stride * static_cast<std::size_t>(rows), 0);
    if (b.size() < 54) {
        return {};
    }
    PutLe(b, 0, 'B' | 'M' << 8, 2);
    PutLe(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    PutLe(b, 10, static_cast<std::uint32_t>(dataAt), 4);
    PutLe(b, 14, s.headerSize, 4);
    PutLe(b, 18, static_cast<std::uint32_t>(s.width), 4);
    PutLe(b, 22, static_cast<std::uint32_t>(s.height), 4);
    PutLe(b, 26, 1, 2);
    PutLe(b, 28, static_cast<std::uint32_t>(s.bpp), 2);
    PutLe(b, 30, s.compression, 4);
    PutLe(b, 34, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(rows)), 4);
    PutLe(b, 46, s.colorsUsed, 4);
    if (s.compression == 3) {
        for (int i = 0; i < 3; ++i) {
            PutLe(b, 54 + 4 * static_cast<std::size_t>(i), s.masks[i], 4);
        }
    }
    for (std::size_t i = 0; i < s.palette.size(); ++i) {
        PutLe(b, paletteAt + 4 * i, s.palette[i] & 0xFFFFFF, 4);
    }
    for (int y = 0; y < rows; ++y) {
        const int fileRow = s.height < 0 ? y : rows - 1 - y;
        const std::size_t line = dataAt + stride * static_cast<std::size_t>(fileRow);
        for (int x = 0; x < s.width; ++x) {
            const std::uint32_t v = s.values[static_cast<std::size_t>(y) * s.width + x];
            const std::size_t bit = static_cast<std::size_t>(x) * s.bpp;
            if (s.bpp < 8) {
                // The leftmost pixel takes the high bits: at 4 bits, pixel 0 shifts by 4 and pixel
                // 1 by 0. The OR relies on the zeroed buffer.
                const unsigned shift = 8 - s.bpp - bit % 8;
                b[line + bit / 8] |= static_cast<std::uint8_t>(v << shift);
            } else {
                PutLe(b, line + bit / 8, v, s.bpp / 8);
            }
        }
    }
    return b;
}
