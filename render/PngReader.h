#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "render/Picture.h"

// The largest PNG picture the reader accepts, on either side.
constexpr int kPngMaxSide = 4096;

// Decodes a PNG file held in memory (any colour type and bit depth, interlaced or not)
// into opaque pixels; an alpha channel is ignored. Anything that is not a whole, valid
// PNG of at most kPngMaxSide pixels a side yields nothing; nothing outside `bytes` is
// read. With `width` and `height` given, a picture of any other size yields nothing,
// and is refused before its pixels are decoded.
std::optional<CPicture> ReadPng(std::span<const std::uint8_t> bytes, int width = 0, int height = 0);

// Whether `bytes` begin as a PNG file does (its eight-byte signature).
bool IsPng(std::span<const std::uint8_t> bytes);
