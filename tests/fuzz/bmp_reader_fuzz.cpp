// libFuzzer target: any bytes given to the BMP reader either yield nothing or a picture
// whose size agrees with its pixels, and nothing is read outside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "render/BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<BmpPicture> picture = ReadBmp(std::span<const std::uint8_t>(data, size));
    if (picture) {
        const bool consistent =
            picture->width > 0 && picture->height > 0 && picture->width <= kBmpMaxSide &&
            picture->height <= kBmpMaxSide &&
            picture->pixels.size() == static_cast<std::size_t>(picture->width) * picture->height;
        if (!consistent) {
            std::abort();
        }
        for (Color c : picture->pixels) {
            if ((c >> 24) != 0xFF) {
                std::abort();
            }
        }
    }
    return 0;
}
