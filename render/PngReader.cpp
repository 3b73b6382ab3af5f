#include "render/PngReader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>

#include "render/StbImage.h"

bool IsPng(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::optional<CPicture> ReadPng(std::span<const std::uint8_t> bytes, int width, int height) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    // The header alone first: a picture of the wrong size, or too large, is refused
    // before anything is allocated for it.
    int w = 0;
    int h = 0;
    int channels = 0;
    if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0 || w <= 0 || h <= 0 ||
        w > kPngMaxSide || h > kPngMaxSide || (width > 0 && w != width) ||
        (height > 0 && h != height)) {
        return std::nullopt;
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load_from_memory(data, length, &w, &h, &channels, 4), stbi_image_free);
    if (!rgba || w <= 0 || h <= 0 || w > kPngMaxSide || h > kPngMaxSide ||
        (width > 0 && w != width) || (height > 0 && h != height)) {
        return std::nullopt;
    }
    CPicture picture;
    picture.width = w;
    picture.height = h;
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // The pixels converted where stb_image left them (R, G, B, A bytes), then copied into
    // the picture in one block: a vector filled element by element costs a function call
    // per pixel in the build optimised for size, and a picture at a phone's scale is
    // millions. Where the screen takes R, G, B, A only the alpha is set, and stb_image has
    // set it already for a picture without one.
    stbi_uc* raw = rgba.get();
    if constexpr (kPixelsRgba) {
        if (channels == 2 || channels == 4) {
            for (std::size_t i = 0; i < count; ++i) {
                raw[4 * i + 3] = 0xFF;
            }
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            stbi_uc* at = raw + 4 * i;
            const Color pixel = Rgb(at[0], at[1], at[2]);
            std::memcpy(at, &pixel, sizeof pixel);
        }
    }
    static_assert(sizeof(Color) == 4);
    const auto* first = reinterpret_cast<const Color*>(raw);
    picture.pixels.assign(first, first + count);
    return picture;
}
