#pragma once

#include <cstdint>
#include <span>

// The playable part of a RIFF WAVE image: its PCM format and its sample bytes.
// Toolkit-free, so that it can be tested without an audio device.
struct CWaveFormat {
    int channels = 0;                    // 1 or 2
    int sampleRate = 0;                  // samples per second
    int bitsPerSample = 0;               // 8 (unsigned) or 16 (signed, little-endian)
    std::span<const std::uint8_t> data;  // whole sample frames only, inside the image
};

// Reads the "fmt " and "data" chunks of a WAVE image. Every length is checked against
// the image; a "data" chunk that claims more than is there is cut to what is there.
// False for anything but 8- or 16-bit PCM with one or two channels.
bool ParseWave(std::span<const std::uint8_t> image, CWaveFormat& out);
