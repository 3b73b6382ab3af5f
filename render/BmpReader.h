#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "render/Color.h"
#include "render/Picture.h"

// The largest picture the reader accepts, on either side.
constexpr int kBmpMaxSide = 4096;

// Decodes a Windows bitmap file held in memory: the 14-byte file header ("BM"), an
// information header of 40 bytes (or a larger V2..V5 header, of which the first 40
// bytes are read), the palette, then the rows.
//
// Accepted: uncompressed pictures (BI_RGB) of 1, 4 or 8 bits per pixel with a palette
// (biClrUsed entries, or 2^bpp when 0; entries past 2^bpp are ignored), 16 bits (5-5-5),
// 24 and 32 bits (the fourth byte ignored); BI_BITFIELDS with masks for 16 and 32 bits.
// Rows bottom-up (positive height) or top-down (negative height), each padded to 4 bytes.
//
// A palette index past the palette gives opaque black; the picture stays valid.
//
// Anything else yields nothing: a bad signature, a header that does not fit, planes
// other than 1, another bit depth or compression, a width or height of 0 or above
// kBmpMaxSide, a palette or pixel data that runs past the end of the bytes, or pixel
// data that starts inside the headers. Nothing outside `bytes` is ever read.
std::optional<CPicture> ReadBmp(std::span<const std::uint8_t> bytes);

// What the reader learns from the headers of a picture it accepts: enough to decode
// any part of it later without reading the headers again.
struct BmpFormat {
    int width = 0;
    int height = 0;
    int bpp = 0;
    bool topDown = false;
    bool bitfields = false;
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue for 16 and 32 bits
    std::size_t paletteAt = 0;
    std::uint32_t paletteEntries = 0;
    std::size_t pixelsAt = 0;
    std::size_t stride = 0;  // bytes per stored row
};

// Checks a picture as ReadBmp does (the same rules, in one place) without decoding it.
std::optional<BmpFormat> ParseBmp(std::span<const std::uint8_t> bytes);

// Decodes the w x h rectangle at (sx, sy) of a picture checked by ParseBmp into `out`,
// whose rows are `outStride` pixels apart; `out` receives the rectangle's top-left
// pixel. Does nothing and returns false when the rectangle is empty or not wholly
// inside the picture, or when `format` does not fit `bytes`.
bool DecodeBmpRect(std::span<const std::uint8_t> bytes, const BmpFormat& format, int sx, int sy,
                   int w, int h, Color* out, std::size_t outStride);
