#include "render/BmpReader.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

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

std::optional<BmpFormat> ParseBmp(std::span<const std::uint8_t> bytes) {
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
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
        return std::nullopt;
    }
    BmpFormat format;
    format.width = width;
    format.topDown = rawHeight < 0;
    format.height = format.topDown ? -rawHeight : rawHeight;
    format.bpp = static_cast<int>(bpp);

    // Where the headers end: the three masks of BI_BITFIELDS follow a 40-byte header and
    // lie inside the larger ones.
    std::uint64_t headersEnd = kFileHeaderSize + headerSize;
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
        Channel red, green, blue;
        if (!red.Set(U32(bytes, masksAt)) || !green.Set(U32(bytes, masksAt + 4)) ||
            !blue.Set(U32(bytes, masksAt + 8))) {
            return std::nullopt;
        }
        if (bpp == 16 && ((red.mask | green.mask | blue.mask) >> 16) != 0) {
            return std::nullopt;
        }
        format.bitfields = true;
        format.masks[0] = red.mask;
        format.masks[1] = green.mask;
        format.masks[2] = blue.mask;
    } else if (compression != kBiRgb) {
        return std::nullopt;
    } else if (bpp == 16) {
        format.masks[0] = 0x7C00;
        format.masks[1] = 0x03E0;
        format.masks[2] = 0x001F;
    }

    // The palette follows the headers.
    if (bpp <= 8) {
        const std::uint32_t full = 1u << bpp;
        const std::uint32_t entries = colorsUsed == 0 || colorsUsed > full ? full : colorsUsed;
        if (headersEnd + std::uint64_t{entries} * 4 > size) {
            return std::nullopt;
        }
        format.paletteAt = static_cast<std::size_t>(headersEnd);
        format.paletteEntries = entries;
    }

    // The pixel data: every row padded to a multiple of 4 bytes, all rows present.
    const std::uint64_t stride =
        (std::uint64_t{static_cast<std::uint32_t>(width)} * bpp + 31) / 32 * 4;
    const std::uint64_t dataSize = stride * static_cast<std::uint64_t>(format.height);
    if (offBits < headersEnd || offBits > size || dataSize > size - offBits) {
        return std::nullopt;
    }
    format.pixelsAt = static_cast<std::size_t>(offBits);
    format.stride = static_cast<std::size_t>(stride);
    return format;
}

namespace {

// The rectangle lies in the picture and the format fits the bytes (it does when it came
// from ParseBmp of the same bytes; checked again, it costs nothing).
bool RectFits(std::span<const std::uint8_t> bytes, const BmpFormat& f, int sx, int sy, int w,
              int h) {
    if (w <= 0 || h <= 0 || sx < 0 || sy < 0 || f.width <= 0 || f.height <= 0 ||
        f.width > kBmpMaxSide || f.height > kBmpMaxSide || w > f.width - sx || h > f.height - sy) {
        return false;
    }
    const int bpp = f.bpp;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
        return false;
    }
    const std::uint64_t need =
        (std::uint64_t{static_cast<std::uint32_t>(f.width)} * static_cast<std::uint32_t>(bpp) + 7) /
        8;
    const std::size_t size = bytes.size();
    return f.stride >= need && f.pixelsAt <= size &&
           std::uint64_t{f.stride} * static_cast<std::uint64_t>(f.height) <= size - f.pixelsAt;
}

// Turns rows of a picture's pixel data into colours: through the palette of an indexed
// picture, or the channel masks of a 16-bit or masked 32-bit one.
class CRowDecoder {
public:
    // False when the palette or the masks do not fit the bytes.
    bool Prepare(std::span<const std::uint8_t> bytes, const BmpFormat& f) {
        m_bpp = f.bpp;
        if (m_bpp <= 8 && !ReadPalette(bytes, f)) {
            return false;
        }
        m_masked = m_bpp == 16 || (m_bpp == 32 && f.bitfields);
        if (m_masked &&
            (!m_red.Set(f.masks[0]) || !m_green.Set(f.masks[1]) || !m_blue.Set(f.masks[2]) ||
             (m_bpp == 16 && ((f.masks[0] | f.masks[1] | f.masks[2]) >> 16) != 0))) {
            return false;
        }
        if (m_bpp == 4) {
            // One byte gives two pixels.
            for (std::size_t v = 0; v < 256; ++v) {
                m_pairs[v] = {m_lut[v >> 4], m_lut[v & 0xF]};
            }
        }
        return true;
    }

    // Pixels x0 .. x0 + cols - 1 of one row of the file.
    void Decode(const std::uint8_t* line, std::size_t x0, std::size_t cols, Color* o) const {
        switch (m_bpp) {
            case 1:
                for (std::size_t i = 0; i < cols; ++i) {
                    const std::size_t x = x0 + i;
                    o[i] = m_lut[(line[x / 8] >> (7 - x % 8)) & 1];
                }
                break;
            case 4:
                DecodeNibbles(line, x0, cols, o);
                break;
            case 8:
                for (std::size_t i = 0; i < cols; ++i) {
                    o[i] = m_lut[line[x0 + i]];
                }
                break;
            case 16:
                DecodeMasked<2>(line + x0 * 2, cols, o);
                break;
            case 24:
                DecodeBgr<3>(line + x0 * 3, cols, o);
                break;
            default:  // 32
                if (m_masked) {
                    DecodeMasked<4>(line + x0 * 4, cols, o);
                } else {
                    DecodeBgr<4>(line + x0 * 4, cols, o);
                }
                break;
        }
    }

private:
    // Every index maps through a full table; indexes past the palette are black.
    bool ReadPalette(std::span<const std::uint8_t> bytes, const BmpFormat& f) {
        const std::size_t size = bytes.size();
        if (f.paletteEntries > (1u << m_bpp) || f.paletteAt > size ||
            std::uint64_t{f.paletteEntries} * 4 > size - f.paletteAt) {
            return false;
        }
        m_lut.fill(Rgb(0, 0, 0));
        for (std::uint32_t i = 0; i < f.paletteEntries; ++i) {
            const std::size_t at = f.paletteAt + i * 4;
            m_lut[i] = Rgb(bytes[at + 2], bytes[at + 1], bytes[at]);
        }
        return true;
    }

    void DecodeNibbles(const std::uint8_t* line, std::size_t x, std::size_t cols, Color* o) const {
        std::size_t i = 0;
        if (x % 2 == 1) {
            o[i++] = m_lut[line[x / 2] & 0xF];
            ++x;
        }
        const std::uint8_t* in = line + x / 2;
        for (; i + 1 < cols; i += 2) {
            std::memcpy(o + i, m_pairs[*in++].data(), 2 * sizeof(Color));
        }
        if (i < cols) {
            o[i] = m_lut[*in >> 4];
        }
    }

    // Little-endian pixels of `Bytes` bytes through the channel masks.
    template <int Bytes>
    void DecodeMasked(const std::uint8_t* in, std::size_t cols, Color* o) const {
        for (std::size_t i = 0; i < cols; ++i, in += Bytes) {
            std::uint32_t p = 0;
            for (int b = 0; b < Bytes; ++b) {
                p |= static_cast<std::uint32_t>(in[b]) << (8 * b);
            }
            o[i] = Rgb(static_cast<int>(m_red.Get(p)), static_cast<int>(m_green.Get(p)),
                       static_cast<int>(m_blue.Get(p)));
        }
    }

    // Blue, green, red in the first three of every `Bytes` bytes.
    template <int Bytes>
    static void DecodeBgr(const std::uint8_t* in, std::size_t cols, Color* o) {
        for (std::size_t i = 0; i < cols; ++i, in += Bytes) {
            o[i] = Rgb(in[2], in[1], in[0]);
        }
    }

    int m_bpp = 0;
    bool m_masked = false;
    std::array<Color, 256> m_lut;                   // filled for indexed pictures only
    std::array<std::array<Color, 2>, 256> m_pairs;  // filled for 4-bit pictures only
    Channel m_red, m_green, m_blue;
};

}  // namespace

bool DecodeBmpRect(std::span<const std::uint8_t> bytes, const BmpFormat& f, int sx, int sy, int w,
                   int h, Color* out, std::size_t outStride) {
    if (out == nullptr || !RectFits(bytes, f, sx, sy, w, h) ||
        outStride < static_cast<std::size_t>(w)) {
        return false;
    }
    CRowDecoder decoder;
    if (!decoder.Prepare(bytes, f)) {
        return false;
    }
    const std::uint8_t* data = bytes.data() + f.pixelsAt;
    for (int r = 0; r < h; ++r) {
        const int row = sy + r;
        const int fileRow = f.topDown ? row : f.height - 1 - row;
        decoder.Decode(data + f.stride * static_cast<std::size_t>(fileRow),
                       static_cast<std::size_t>(sx), static_cast<std::size_t>(w),
                       out + static_cast<std::size_t>(r) * outStride);
    }
    return true;
}

std::optional<CPicture> ReadBmp(std::span<const std::uint8_t> bytes) {
    const std::optional<BmpFormat> format = ParseBmp(bytes);
    if (!format) {
        return std::nullopt;
    }
    CPicture picture;
    picture.width = format->width;
    picture.height = format->height;
    picture.pixels.resize(static_cast<std::size_t>(format->width) *
                          static_cast<std::size_t>(format->height));
    DecodeBmpRect(bytes, *format, 0, 0, format->width, format->height, picture.pixels.data(),
                  static_cast<std::size_t>(format->width));
    return picture;
}
