#include "render/BmpReader.h"

#include <array>
#include <bit>
#include <cstddef>

namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// Little-endian reads; the caller has checked that the bytes exist.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

std::int32_t I32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(U32(b, at));
}

// One colour channel of a BI_BITFIELDS or 5-5-5 pixel, scaled to 0..255 with rounding.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;                  // the largest value of the field
    std::array<std::uint8_t, 256> table{};  // the scaled values, for fields of up to 8 bits

    // A mask must be a single run of set bits.
    bool Set(std::uint32_t m) {
        if (m == 0) {
            return false;
        }
        shift = std::countr_zero(m);
        const int bits = std::popcount(m);
        if (bits != 32 - std::countl_zero(m) - shift) {
            return false;
        }
        mask = m;
        max = static_cast<std::uint32_t>((std::uint64_t{1} << bits) - 1);
        if (max <= 255) {
            for (std::uint32_t v = 0; v <= max; ++v) {
                table[v] = static_cast<std::uint8_t>(Scale(v));
            }
        }
        return true;
    }

    std::uint32_t Scale(std::uint64_t v) const {
        return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
    }

    std::uint32_t Get(std::uint32_t pixel) const {
        const std::uint32_t v = (pixel & mask) >> shift;
        return max <= 255 ? table[v] : Scale(v);
    }
};

}  // namespace

std::optional<BmpPicture> ReadBmp(std::span<const std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    if (size < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    const std::uint64_t offBits = U32(bytes, 10);
    const std::uint32_t headerSize = U32(bytes, 14);
    // 40: BITMAPINFOHEADER; 52, 56: its V2 and V3 extensions; 108: V4; 124: V5.
    if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
        headerSize != 124) {
        return std::nullopt;
    }
    if (kFileHeaderSize + headerSize > size) {
        return std::nullopt;
    }
    const std::int32_t width = I32(bytes, 18);
    const std::int32_t rawHeight = I32(bytes, 22);
    const std::uint32_t planes = U16(bytes, 26);
    const std::uint32_t bpp = U16(bytes, 28);
    const std::uint32_t compression = U32(bytes, 30);
    const std::uint32_t colorsUsed = U32(bytes, 46);

    if (planes != 1 || width <= 0 || width > kBmpMaxSide || rawHeight == 0 ||
        rawHeight < -kBmpMaxSide || rawHeight > kBmpMaxSide) {
        return std::nullopt;
    }
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
        return std::nullopt;
    }

    // Where the headers end: the three masks of BI_BITFIELDS follow a 40-byte header and
    // lie inside the larger ones.
    std::uint64_t headersEnd = kFileHeaderSize + headerSize;
    Channel red, green, blue;
    if (compression == kBiBitfields) {
        if (bpp != 16 && bpp != 32) {
            return std::nullopt;
        }
        const std::size_t masksAt = kFileHeaderSize + kInfoHeaderSize;
        if (headerSize == kInfoHeaderSize) {
            headersEnd += 12;
        }
        if (masksAt + 12 > size) {
            return std::nullopt;
        }
        if (!red.Set(U32(bytes, masksAt)) || !green.Set(U32(bytes, masksAt + 4)) ||
            !blue.Set(U32(bytes, masksAt + 8))) {
            return std::nullopt;
        }
        if (bpp == 16 && ((red.mask | green.mask | blue.mask) >> 16) != 0) {
            return std::nullopt;
        }
    } else if (compression != kBiRgb) {
        return std::nullopt;
    } else if (bpp == 16) {
        red.Set(0x7C00);
        green.Set(0x03E0);
        blue.Set(0x001F);
    }

    // The palette follows the headers.
    std::vector<Color> palette;
    if (bpp <= 8) {
        const std::uint32_t full = 1u << bpp;
        const std::uint32_t entries = colorsUsed == 0 || colorsUsed > full ? full : colorsUsed;
        if (headersEnd + std::uint64_t{entries} * 4 > size) {
            return std::nullopt;
        }
        palette.reserve(entries);
        for (std::uint32_t i = 0; i < entries; ++i) {
            const std::size_t at = static_cast<std::size_t>(headersEnd) + i * 4;
            palette.push_back(Rgb(bytes[at + 2], bytes[at + 1], bytes[at]));
        }
    }

    // The pixel data: every row padded to a multiple of 4 bytes, all rows present.
    const std::uint64_t stride =
        (std::uint64_t{static_cast<std::uint32_t>(width)} * bpp + 31) / 32 * 4;
    const std::uint64_t dataSize = stride * static_cast<std::uint64_t>(height);
    if (offBits < headersEnd || offBits > size || dataSize > size - offBits) {
        return std::nullopt;
    }

    BmpPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const Color black = Rgb(0, 0, 0);
    for (int row = 0; row < height; ++row) {
        const int fileRow = topDown ? row : height - 1 - row;
        const std::span<const std::uint8_t> line = bytes.subspan(
            static_cast<std::size_t>(offBits + stride * static_cast<std::uint64_t>(fileRow)),
            static_cast<std::size_t>(stride));
        Color* out = picture.pixels.data() + static_cast<std::size_t>(row) * width;
        for (int x = 0; x < width; ++x) {
            const std::size_t ux = static_cast<std::size_t>(x);
            switch (bpp) {
                case 1:
                case 4:
                case 8: {
                    const std::size_t bit = ux * bpp;
                    const unsigned shift = 8 - bpp - static_cast<unsigned>(bit % 8);
                    const std::uint32_t index = (line[bit / 8] >> shift) & ((1u << bpp) - 1);
                    out[x] = index < palette.size() ? palette[index] : black;
                    break;
                }
                case 16: {
                    const std::uint32_t p = U16(line, ux * 2);
                    out[x] = Rgb(static_cast<int>(red.Get(p)), static_cast<int>(green.Get(p)),
                                 static_cast<int>(blue.Get(p)));
                    break;
                }
                case 24:
                    out[x] = Rgb(line[ux * 3 + 2], line[ux * 3 + 1], line[ux * 3]);
                    break;
                default: {  // 32
                    if (compression == kBiBitfields) {
                        const std::uint32_t p = U32(line, ux * 4);
                        out[x] = Rgb(static_cast<int>(red.Get(p)), static_cast<int>(green.Get(p)),
                                     static_cast<int>(blue.Get(p)));
                    } else {
                        out[x] = Rgb(line[ux * 4 + 2], line[ux * 4 + 1], line[ux * 4]);
                    }
                    break;
                }
            }
        }
    }
    return picture;
}
