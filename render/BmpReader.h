#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "render/Surface.h"

// A decoded picture: rows top first, pixels 0xFFRRGGBB.
struct BmpPicture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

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
std::optional<BmpPicture> ReadBmp(std::span<const std::uint8_t> bytes);
