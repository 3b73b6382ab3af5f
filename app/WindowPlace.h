#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Where the main window was left on the desktop, kept for the next start in the record
// "window" of the state area: one line "<x> <y>", the window's outer top-left corner in
// the desktop's logical pixels. Where a window may be placed at all is the front end's
// business; this is the choice of the place.

inline constexpr const char* kWindowPlaceRecord = "window";
// Bound of a read: a line of two numbers, with room to spare.
inline constexpr std::size_t kWindowPlaceMaxBytes = 64;
// A kept coordinate beyond this is damage, not a place.
inline constexpr int kWindowPlaceLimit = 1000000;
// A kept place counts only when this much of the window's top edge (its title bar, by
// which it is moved) lies on one screen; a narrower window needs all of it there.
inline constexpr int kWindowGripMin = 64;

struct CWindowPlace {
    int x = 0;
    int y = 0;
    bool operator==(const CWindowPlace&) const = default;
};

// A rectangle of the desktop: a screen's area that windows may take (without panels
// and docks), or a window's outer size at a place.
struct CDesktopArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

std::string FormatWindowPlace(CWindowPlace place);
// The place of a kept text; nothing when it is damaged, cut short or out of range.
std::optional<CWindowPlace> ParseWindowPlace(std::string_view text);

// Whether a window `width` wide at `place` can still be taken by its top edge on one of
// the screens: the edge lies inside a screen's area with at least kWindowGripMin pixels
// of it (all of it for a narrower window).
bool IsPlaceOnScreens(CWindowPlace place, int width, std::span<const CDesktopArea> screens);

// Where a window of `width` x `height` opens: at the kept place when there is one on the
// screens, otherwise centred on `home` (the screen it starts on); a window larger than
// `home` keeps its top-left corner inside it.
CWindowPlace ChooseWindowPlace(std::optional<CWindowPlace> kept, int width, int height,
                               const CDesktopArea& home, std::span<const CDesktopArea> screens);

// The kept place; nothing when none is kept or it cannot be read.
std::optional<CWindowPlace> ReadWindowPlace();
// Keeps the place for the next start, durably; when that fails the place kept before stays.
void KeepWindowPlace(CWindowPlace place);
