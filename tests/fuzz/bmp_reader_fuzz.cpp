// libFuzzer target: any bytes given to the BMP reader either yield nothing or a picture
// whose size agrees with its pixels, and nothing is read outside the input. A rectangle
// of an accepted picture, chosen by the input's last bytes, decodes alone to the same
// pixels as that part of the whole picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "render/BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<CPicture> picture = ReadBmp(bytes);
    const std::optional<BmpFormat> format = ParseBmp(bytes);
    if (picture.has_value() != format.has_value()) {
        std::abort();
    }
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
        const int width = picture->width;
        const int height = picture->height;
        const int sx = data[size - 1] % width;
        const int sy = data[size - 2] % height;
        const int w = 1 + data[size - 3] % (width - sx);
        const int h = 1 + data[size - 4] % (height - sy);
        std::vector<Color> part(static_cast<std::size_t>(w) * h);
        if (!DecodeBmpRect(bytes, *format, sx, sy, w, h, part.data(),
                           static_cast<std::size_t>(w))) {
            std::abort();
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (part[static_cast<std::size_t>(y) * w + x] !=
                    picture->pixels[static_cast<std::size_t>(sy + y) * width + sx + x]) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
