#include "render/PngReader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <iterator>
#include <memory>

#include "render/StbImage.h"

namespace {

// The pixels of stb_image's R, G, B, A bytes, read as colours.
class CRgbaColors {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Color;
    using difference_type = std::ptrdiff_t;
    using pointer = const Color*;
    using reference = Color;

    explicit CRgbaColors(const stbi_uc* at) : m_at(at) {}
    Color operator*() const { return Rgb(m_at[0], m_at[1], m_at[2]); }
    CRgbaColors& operator++() {
        m_at += 4;
        return *this;
    }
    CRgbaColors operator++(int) {
        const CRgbaColors was = *this;
        m_at += 4;
        return was;
    }
    CRgbaColors operator+(std::size_t pixels) const { return CRgbaColors(m_at + 4 * pixels); }
    bool operator==(const CRgbaColors&) const = default;

private:
    const stbi_uc* m_at;
};

}  // namespace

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
    // Each pixel written once, as it is converted (a picture at a phone's scale is
    // megabytes, which clearing first would write twice).
    const CRgbaColors first(rgba.get());
    picture.pixels.assign(first, first + count);
    return picture;
}
