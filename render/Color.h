#pragma once

#include <cstdint>

// A pixel is 32 bits with 0xFF in its top byte, its three channels where the screen
// takes them, so that a frame is shown as it was drawn, without a conversion:
// - the desktop: 0xFFRRGGBB (the layout of QImage::Format_RGB32);
// - the web build (PEBRIX_PIXELS_RGBA): 0xFFBBGGRR, which WebAssembly's little-endian
//   memory holds as the bytes R, G, B, A of a canvas's ImageData.
// Only Rgb below places the channels; nothing else in the program reads one.
using Color = std::uint32_t;

#ifdef PEBRIX_PIXELS_RGBA
inline constexpr bool kPixelsRgba = true;
#else
inline constexpr bool kPixelsRgba = false;
#endif

constexpr Color Rgb(int r, int g, int b) {
    constexpr int kRedShift = kPixelsRgba ? 0 : 16;
    constexpr int kBlueShift = kPixelsRgba ? 16 : 0;
    return 0xFF000000u | (static_cast<Color>(r & 0xFF) << kRedShift) |
           (static_cast<Color>(g & 0xFF) << 8) | (static_cast<Color>(b & 0xFF) << kBlueShift);
}
