/*
 * Walks the chunks of a RIFF WAVE image from front to back and hands out its samples without
 * copying: the result's data points into the caller's image, which must outlive it. The small
 * readers check no bounds, so the walk makes sure of the room before each call. The result is
 * gathered in a local and stored only at the end, so a failed parse leaves the caller an empty
 * format.
 */
#include "app/qt/WaveFormat.h"

#include <cstddef>
#include <cstring>

namespace {

std::uint32_t ReadU32(const std::uint8_t* p) {
    // Widened before the shift, since a byte of 0x80 or more shifted by 24 overflows an int. Bytes
    // 44 AC 00 00 give 44100.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

bool IsTag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::size_t kHeaderSize = 12;  // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kPcmFormatSize = 16;
constexpr int kMaxSampleRate = 384000;

}  // namespace

bool ParseWave(std::span<const std::uint8_t> image, CWaveFormat& out) {
    out = CWaveFormat{};
    if (image.size() < kHeaderSize || !IsTag(image.data(), "RIFF") ||
        !IsTag(image.data() + 8, "WAVE")) {
        return false;
    }
    // The RIFF size may claim more than the image holds; trust the image.
    const std::size_t end = image.size();
    std::size_t pos = kHeaderSize;
    bool haveFormat = false;
    CWaveFormat format;
    // pos never passes end, so this unsigned subtraction cannot wrap: a skipped chunk ends before
    // end, and padding adds at most one byte.
    while (end - pos >= kChunkHeaderSize) {
        const std::uint8_t* chunk = image.data() + pos;
        const std::size_t length = ReadU32(chunk + 4);
        const std::size_t bodyStart = pos + kChunkHeaderSize;
        const std::size_t available = end - bodyStart;
        if (IsTag(chunk, "fmt ")) {
            if (length < kPcmFormatSize || available < kPcmFormatSize) {
                return false;
            }
            const std::uint8_t* body = chunk + kChunkHeaderSize;
            if (ReadU16(body) != kFormatPcm) {
                return false;
            }
            format.channels = ReadU16(body + 2);
            format.sampleRate = static_cast<int>(ReadU32(body + 4) & 0x7FFFFFFFu);
            format.bitsPerSample = ReadU16(body + 14);
            haveFormat = true;
        } else if (IsTag(chunk, "data")) {
            if (!haveFormat) {
                return false;
            }
            const std::size_t size = length < available ? length : available;
            format.data = image.subspan(bodyStart, size);
            break;
        }
        if (length >= available) {
            break;  // the chunk runs to (or past) the end: nothing can follow it
        }
        // Chunks are padded to an even length.
        pos = bodyStart + length + (length & 1u);
    }
    // An empty "data" chunk still has a non-null pointer and passes, with no samples.
    if (!haveFormat || format.data.data() == nullptr) {
        return false;
    }
    if ((format.channels != 1 && format.channels != 2) ||
        (format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.sampleRate <= 0 ||
        format.sampleRate > kMaxSampleRate) {
        return false;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(format.channels) *
                                   static_cast<std::size_t>(format.bitsPerSample / 8);
    // Drops a partial last frame: 10 bytes of 16-bit stereo become 8. The checks above keep the
    // divisor from being zero.
    format.data = format.data.first(format.data.size() - format.data.size() % frameBytes);
    out = format;
    return true;
}
