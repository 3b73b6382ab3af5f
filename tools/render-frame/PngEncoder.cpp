/*
 * Builds a whole PNG in memory by appending to byte vectors. EncodePng writes the signature, then
 * hands each part to PutChunk, which frames it with a length and a checksum; the rows go through
 * ZlibStream first. The rows are not checked against the width, height and colour type, so the
 * caller must make them agree.
 */
#include "tools/render-frame/PngEncoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#if PEBRIX_HAVE_ZLIB
#include <zlib.h>
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

// Entry n of the table is byte n after its eight shift steps, so the loop below handles a byte at
// a time. The table is built once, on the first call.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// The checksum covers the four type letters and the data but not the length, hence the joined
// body. Empty data still gives 12 bytes.
void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian(out, Crc32(body.data(), body.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes StoredZlib(const Bytes& raw) {
    Bytes out = {0x78, 0x01};
    std::size_t pos = 0;
    // The body runs at least once, so empty input still gets a final block. A block's length has
    // 16 bits: 70000 bytes become blocks of 65535 and 4465, and only the second is marked last.
    do {
        const std::size_t len = std::min<std::size_t>(raw.size() - pos, 65535);
        const bool last = pos + len == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(len));
        out.push_back(static_cast<std::uint8_t>(len >> 8));
        // The length's complement follows it, low byte first: 4465 (0x1171) gives 71 11 8E EE.
        out.push_back(static_cast<std::uint8_t>(~len));
        out.push_back(static_cast<std::uint8_t>(~len >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                   raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // Adler-32 of the raw bytes, not of the blocks. Reducing at each step keeps both sums below
    // 65521, so they fit 16 bits each.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

// The picture data compressed with zlib where the build has it, stored otherwise.
Bytes ZlibStream(const Bytes& raw) {
#if PEBRIX_HAVE_ZLIB
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) == Z_OK) {
        // compressBound gave the worst case; compress2 has set the real length, and the unused
        // tail must go.
        out.resize(size);
        return out;
    }
#endif
    return StoredZlib(raw);
}

}  // namespace

Bytes EncodePng(const PngImage& image) {
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    // 8 bits a sample, deflate, no filter method but the first, no interlace.
    header.insert(header.end(), {8, image.colourType, 0, 0, 0});

    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    // The order matters: the palette comes before its transparency, and both before the picture
    // data.
    if (!image.palette.empty()) {
        PutChunk(file, "PLTE", image.palette);
    }
    if (!image.transparency.empty()) {
        PutChunk(file, "tRNS", image.transparency);
    }
    PutChunk(file, "IDAT", ZlibStream(image.rows));
    PutChunk(file, "IEND", {});
    return file;
}
