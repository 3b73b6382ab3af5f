// libFuzzer target: any bytes given to the PNG reader either yield nothing or an opaque
// picture whose size agrees with its pixels and the limits, and nothing is read outside
// the input. Asked for a size, the reader gives that size or nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "render/PngReader.h"

namespace {

void Check(const std::optional<CPicture>& picture, int width, int height) {
    if (!picture) {
        return;
    }
    const bool consistent =
        picture->width > 0 && picture->height > 0 && picture->width <= kPngMaxSide &&
        picture->height <= kPngMaxSide &&
        picture->pixels.size() == static_cast<std::size_t>(picture->width) * picture->height &&
        (width == 0 || picture->width == width) && (height == 0 || picture->height == height);
    if (!consistent) {
        std::abort();
    }
    for (Color c : picture->pixels) {
        if ((c >> 24) != 0xFF) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<CPicture> any = ReadPng(bytes);
    Check(any, 0, 0);
    // The size a 2x background would have, and the size the input itself claims.
    Check(ReadPng(bytes, 800, 800), 800, 800);
    if (any) {
        const std::optional<CPicture> same = ReadPng(bytes, any->width, any->height);
        if (!same || same->pixels != any->pixels) {
            std::abort();
        }
    }
    return 0;
}
