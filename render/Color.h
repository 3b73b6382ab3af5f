#pragma once

#include <cstdint>

// A pixel is 0xFFRRGGBB (the layout of QImage::Format_RGB32).
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<Color>(r & 0xFF) << 16) |
           (static_cast<Color>(g & 0xFF) << 8) | static_cast<Color>(b & 0xFF);
}
