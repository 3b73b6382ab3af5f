#pragma once

#include <cstdint>

// A pixel is 32 bits with 0xFF in its top byte, its three channels where the screen
// takes them, so that a frame is shown as it was drawn, without a conversion:
// - the desktop: 0xFFRRGGBB (the layout of QImage::Format_RGB32);
// - the web build (PEBRIX_PIXELS_RGBA): 0xFFBBGGRR, which WebAssembly's little-endian
//   memory holds as the bytes R, G, B, A of a canvas's ImageData.
// Rgb below places the channels, and Red, Green and Blue read them.
using Color = std::uint32_t;

#ifdef PEBRIX_PIXELS_RGBA
inline constexpr bool kPixelsRgba = true;
#else
inline constexpr bool kPixelsRgba = false;
#endif

// Where each channel lies in a pixel.
inline constexpr int kRedShift = kPixelsRgba ? 0 : 16;
inline constexpr int kGreenShift = 8;
inline constexpr int kBlueShift = kPixelsRgba ? 16 : 0;

constexpr Color Rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<Color>(r & 0xFF) << kRedShift) |
           (static_cast<Color>(g & 0xFF) << kGreenShift) |
           (static_cast<Color>(b & 0xFF) << kBlueShift);
}

constexpr std::uint8_t Red(Color c) {
    return static_cast<std::uint8_t>(c >> kRedShift);
}
constexpr std::uint8_t Green(Color c) {
    return static_cast<std::uint8_t>(c >> kGreenShift);
}
constexpr std::uint8_t Blue(Color c) {
    return static_cast<std::uint8_t>(c >> kBlueShift);
}
