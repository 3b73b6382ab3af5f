// Reading the playable part of a WAVE image: formats taken, images refused, and
// lengths that claim more than the image holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/qt/WaveFormat.h"
#include "res/Resources.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Images are put together in a string: growing a small byte vector piece by piece
// trips a false overflow warning of GCC 12 at -O2.
using Builder = std::string;

void Put16(Builder& b, unsigned v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(Builder& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void PutTag(Builder& b, const char* tag) {
    b.append(tag, 4);
}

struct WaveShape {
    unsigned formatTag = 1;
    unsigned channels = 1;
    std::uint32_t rate = 22050;
    unsigned bits = 16;
    unsigned fmtSize = 16;        // 18 adds the extra-size field
    bool factChunk = false;       // a "fact" chunk between "fmt " and "data"
    bool oddChunk = false;        // an odd-length chunk (padded) before "data"
    bool dataFirst = false;       // "data" before "fmt "
    std::uint32_t dataClaim = 0;  // the length field of "data"; 0: the true length
    std::size_t dataBytes = 8;    // bytes that really follow
};

Bytes MakeWave(const WaveShape& s) {
    Builder fmt;
    PutTag(fmt, "fmt ");
    Put32(fmt, s.fmtSize);
    Put16(fmt, s.formatTag);
    Put16(fmt, s.channels);
    Put32(fmt, s.rate);
    Put32(fmt, s.rate * s.channels * s.bits / 8);
    Put16(fmt, s.channels * s.bits / 8);
    Put16(fmt, s.bits);
    for (unsigned i = 16; i < s.fmtSize; ++i) {
        fmt.push_back('\0');
    }
    Builder data;
    PutTag(data, "data");
    Put32(data, s.dataClaim != 0 ? s.dataClaim : static_cast<std::uint32_t>(s.dataBytes));
    for (std::size_t i = 0; i < s.dataBytes; ++i) {
        data.push_back(static_cast<char>(i + 1));
    }
    Builder image;
    PutTag(image, "RIFF");
    Put32(image, 0);
    PutTag(image, "WAVE");
    if (s.dataFirst) {
        image.insert(image.end(), data.begin(), data.end());
    }
    image.insert(image.end(), fmt.begin(), fmt.end());
    if (s.factChunk) {
        PutTag(image, "fact");
        Put32(image, 4);
        Put32(image, static_cast<std::uint32_t>(s.dataBytes / 2));
    }
    if (s.oddChunk) {
        PutTag(image, "LIST");
        Put32(image, 3);
        image.append("abc", 3);
        image.push_back('\0');  // the pad byte
    }
    if (!s.dataFirst) {
        image.insert(image.end(), data.begin(), data.end());
    }
    const auto riff = static_cast<std::uint32_t>(image.size() - 8);
    image[4] = static_cast<char>(riff & 0xFF);
    image[5] = static_cast<char>((riff >> 8) & 0xFF);
    image[6] = static_cast<char>((riff >> 16) & 0xFF);
    image[7] = static_cast<char>(riff >> 24);
    return Bytes(image.begin(), image.end());
}

struct Case {
    std::string name;
    WaveShape shape;
    bool ok;
    std::size_t dataSize;  // when ok
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class WaveFormatTest : public ::testing::TestWithParam<Case> {};

TEST_P(WaveFormatTest, ReadsFormatAndBoundedData) {
    const Case& c = GetParam();
    const Bytes image = MakeWave(c.shape);
    CWaveFormat wave;
    ASSERT_EQ(ParseWave(image, wave), c.ok);
    if (!c.ok) {
        EXPECT_TRUE(wave.data.empty());
        return;
    }
    EXPECT_EQ(wave.channels, static_cast<int>(c.shape.channels));
    EXPECT_EQ(wave.sampleRate, static_cast<int>(c.shape.rate));
    EXPECT_EQ(wave.bitsPerSample, static_cast<int>(c.shape.bits));
    ASSERT_EQ(wave.data.size(), c.dataSize);
    // The samples are the image's own bytes, inside it.
    EXPECT_GE(wave.data.data(), image.data());
    EXPECT_LE(wave.data.data() + wave.data.size(), image.data() + image.size());
    if (c.dataSize > 0) {
        EXPECT_EQ(wave.data[0], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, WaveFormatTest,
    ::testing::Values(
        Case{"Mono16", {}, true, 8},
        Case{"Mono16WithExtraSizeAndFact", {.fmtSize = 18, .factChunk = true}, true, 8},
        Case{"Stereo8", {.channels = 2, .rate = 11025, .bits = 8}, true, 8},
        Case{"Stereo16", {.channels = 2, .bits = 16, .dataBytes = 12}, true, 12},
        Case{"PaddedChunkIsSkipped", {.oddChunk = true}, true, 8},
        Case{"DataLongerThanImageIsCut", {.dataClaim = 0x7FFFFFF0, .dataBytes = 10}, true, 10},
        Case{"HugeDataLengthIsCut", {.dataClaim = 0xFFFFFFFF, .dataBytes = 6}, true, 6},
        Case{"PartialSampleFrameIsDropped", {.channels = 2, .dataBytes = 7}, true, 4},
        Case{"EmptyData", {.dataBytes = 0}, true, 0}, Case{"NotPcm", {.formatTag = 3}, false, 0},
        Case{"TwentyFourBit", {.bits = 24}, false, 0},
        Case{"ThreeChannels", {.channels = 3}, false, 0}, Case{"ZeroRate", {.rate = 0}, false, 0},
        Case{"ShortFormatChunk", {.fmtSize = 14}, false, 0},
        Case{"DataBeforeFormat", {.dataFirst = true}, false, 0}),
    [](const auto& param) { return param.param.name; });

TEST(WaveFormatDamageTest, TruncatedImagesAreRefusedOrBounded) {
    const Bytes whole = MakeWave({.fmtSize = 18, .factChunk = true, .dataBytes = 16});
    // Every prefix of the image: never a read past its end (ASan watches), and never
    // samples from beyond it.
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        CWaveFormat wave;
        if (ParseWave(part, wave)) {
            EXPECT_LE(wave.data.data() + wave.data.size(), part.data() + part.size()) << size;
        }
    }
}

TEST(WaveFormatDamageTest, ForeignOrMissingHeadersAreRefused) {
    CWaveFormat wave;
    EXPECT_FALSE(ParseWave({}, wave));
    Bytes image = MakeWave({});
    image[0] = 'X';
    EXPECT_FALSE(ParseWave(image, wave));
    image = MakeWave({});
    image[8] = 'A';
    EXPECT_FALSE(ParseWave(image, wave));
    // A chunk length that would wrap around the position.
    image = MakeWave({.factChunk = true});
    const std::size_t fact = 12 + 8 + 16;
    image[fact + 4] = image[fact + 5] = image[fact + 6] = image[fact + 7] = 0xFF;
    EXPECT_FALSE(ParseWave(image, wave));
}

TEST(WaveFormatResourceTest, TheProgramsSoundsArePlayable) {
    for (const char* name : {"DOWN", "REMOVE", "WIN"}) {
        const ResourceBytes bytes = FindResource(name, "WAVE");
        if (bytes.empty()) {
            GTEST_SKIP() << "sounds not embedded";
        }
        CWaveFormat wave;
        ASSERT_TRUE(ParseWave(bytes, wave)) << name;
        EXPECT_EQ(wave.channels, 1) << name;
        EXPECT_EQ(wave.bitsPerSample, 16) << name;
        EXPECT_GT(wave.data.size(), 1000u) << name;
    }
}

}  // namespace
