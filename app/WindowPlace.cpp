/*
 * Turns a window position into one line of text and back, and picks where a window opens.
 * ReadWindowPlace passes the stored text to ParseWindowPlace, which yields a place or nothing.
 * ChooseWindowPlace accepts such an optional place, tests it with IsPlaceOnScreens and otherwise
 * centres the window. The functions share no state but the stored record.
 */
#include "app/WindowPlace.h"

#include <algorithm>
#include <charconv>

#include "store/RecordStore.h"

namespace {

// One decimal number, optionally negative, at the start of `text`; the rest stays in it.
std::optional<int> TakeNumber(std::string_view& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // A number too big for int arrives here as an error; on failure `text` is left as it was.
    if (error != std::errc() || value < -kWindowPlaceLimit || value > kWindowPlaceLimit) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    return value;
}

}  // namespace

std::string FormatWindowPlace(CWindowPlace place) {
    return std::to_string(place.x) + " " + std::to_string(place.y) + "\n";
}

std::optional<CWindowPlace> ParseWindowPlace(std::string_view text) {
    if (text.size() > kWindowPlaceMaxBytes) {
        return std::nullopt;
    }
    const std::optional<int> x = TakeNumber(text);
    if (!x || text.empty() || text.front() != ' ') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const std::optional<int> y = TakeNumber(text);
    // The newline is optional: "12 -5" and "12 -5\n" both parse, "12 -5 " does not.
    if (!y || (text != "\n" && !text.empty())) {
        return std::nullopt;
    }
    return CWindowPlace{*x, *y};
}

bool IsPlaceOnScreens(CWindowPlace place, int width, std::span<const CDesktopArea> screens) {
    // Width 300 needs 64 pixels, width 40 all 40. The lower bound 1 makes a zero width fail.
    const int grip = std::clamp(width, 1, kWindowGripMin);
    return std::any_of(screens.begin(), screens.end(), [&](const CDesktopArea& screen) {
        if (place.y < screen.y || place.y >= screen.y + screen.height) {
            return false;
        }
        // The part of the top edge over this screen.
        const long long left = std::max<long long>(place.x, screen.x);
        // Widened before adding, so the sums cannot overflow int. With x 1860, width 300 and a
        // screen 0 to 1920, 60 pixels remain: too few.
        const long long right =
            std::min<long long>(static_cast<long long>(place.x) + width,
                                static_cast<long long>(screen.x) + screen.width);
        return right - left >= grip;
    });
}

CWindowPlace ChooseWindowPlace(std::optional<CWindowPlace> kept, int width, int height,
                               const CDesktopArea& home, std::span<const CDesktopArea> screens) {
    if (kept && IsPlaceOnScreens(*kept, width, screens)) {
        return *kept;
    }
    // For a window 2000 wide on a 1920 home the offset would be -40; max makes it 0.
    return {home.x + std::max(0, (home.width - width) / 2),
            home.y + std::max(0, (home.height - height) / 2)};
}

std::optional<CWindowPlace> ReadWindowPlace() {
    const auto text =
        RecordStore().Read(CStoreArea::State, kWindowPlaceRecord, kWindowPlaceMaxBytes);
    return text ? ParseWindowPlace(*text) : std::nullopt;
}

void KeepWindowPlace(CWindowPlace place) {
    // Written now, as the window closes: when that fails the place kept before stays.
    RecordStore().Write(CStoreArea::State, kWindowPlaceRecord, FormatWindowPlace(place));
}
