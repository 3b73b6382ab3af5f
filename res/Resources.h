#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Files under res/ embedded into the executable at build time. Nothing is read
// from the file system at run time. A build may leave the pictures and sounds out and
// receive those it needs while it runs (the web page fetches them beside the program).

using ResourceBytes = std::span<const std::uint8_t>;

// A catalogue picture by its number: at scale 1 the bitmap res/bitmaps/NNN.bmp (or,
// received, the same pixels as a PNG), at scale 2 or 3 the PNG res/bitmaps/2x/NNN.png or
// res/bitmaps/3x/NNN.png. Empty when there is none.
ResourceBytes FindBitmapResource(int number, int scale = 1);

// Adds a picture received while the program runs: AddResource of its number as the name
// and the type FindBitmapResource looks under.
void AddBitmapResource(int number, int scale, ResourceBytes bytes);

// A part of the panel's words of a language ("de", "pt_BR") at `scale`, "words" or
// "palettes": res/panelwords/LANGUAGE/Kx/PART.png. Empty when there is none.
ResourceBytes FindPanelWordsResource(std::string_view language, std::string_view part, int scale);

// Adds a part of panel words received while the program runs, as AddBitmapResource adds
// a picture.
void AddPanelWordsResource(std::string_view language, std::string_view part, int scale,
                           ResourceBytes bytes);

// A resource by name and type, e.g. ("DOWN", "WAVE") for res/sounds/DOWN.wav,
// ("128_32", "ICON") for res/icons/128_32.png. A help file res/help/NAME.EXT is found
// both as (NAME, "HELP") and as (NAME, EXT in upper case): ("HELP", "HELP") and
// ("HELP", "HTML") for res/help/HELP.html. Names and types compare without regard to
// case. Empty when there is none.
ResourceBytes FindResource(const char* name, const char* type);

// Adds a resource received while the program runs: a later FindResource(name, type)
// finds a copy of `bytes` when the program carries none itself. One that is already
// there stays as it is, so the bytes handed out before stay valid; empty bytes and null
// names add nothing.
void AddResource(const char* name, const char* type, ResourceBytes bytes);
