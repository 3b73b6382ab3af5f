#pragma once

#include <cstdint>
#include <vector>

// A picture of 8-bit samples as a PNG file holds it.
struct PngImage {
    int width = 0;
    int height = 0;
    std::uint8_t colourType = 2;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    // Each row: its filter byte (0, none), then its samples as the colour type has them.
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> palette;       // the PLTE chunk's entries (R, G, B), where not empty
    std::vector<std::uint8_t> transparency;  // the tRNS chunk's data, where not empty
};

// The bytes of a PNG file of `image`: its data compressed with zlib where the build has
// it (PEBRIX_HAVE_ZLIB), in stored deflate blocks otherwise.
std::vector<std::uint8_t> EncodePng(const PngImage& image);
