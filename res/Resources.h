#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Files under res/ embedded into the executable at build time. Nothing is read
// from the file system at run time.

using ResourceBytes = std::span<const std::uint8_t>;

// A catalogue picture by its number: at scale 1 the bitmap res/bitmaps/NNN.bmp, at
// scale 2 or 3 the PNG res/bitmaps/2x/NNN.png or res/bitmaps/3x/NNN.png. Empty when
// there is none.
ResourceBytes FindBitmapResource(int number, int scale = 1);

// A resource by name and type, e.g. ("DOWN", "WAVE") for res/sounds/DOWN.wav,
// ("128_32", "ICON") for res/icons/128_32.png. A help file res/help/NAME.EXT is found
// both as (NAME, "HELP") and as (NAME, EXT in upper case): ("HELP", "HELP") and
// ("HELP", "HTML") for res/help/HELP.html. Names and types compare without regard to
// case. Empty when there is none.
ResourceBytes FindResource(const char* name, const char* type);
