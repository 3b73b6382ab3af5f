/*
 * Checks ReadBmp against files made by BuildBmp, both intact and with bytes cut or changed.
 * DepthCases supplies layouts with their expected colours, and BmpDepth runs each through three
 * tests: decoding in both row orders, truncation at each length, and header bytes overwritten one
 * at a time. Damages pairs a base depth with an edit of a valid file, which BmpDamage applies
 * after proving that the untouched file loads. Separate tests cover short palettes, the side limit
 * and unusable colour masks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/BmpReader.h"
#include "tests/render/BmpTestBuilder.h"

namespace {

// Makes entries whose red, green and blue all follow from the index, so a wrong index shows up as
// a wrong colour. (count - 1) * step must stay within 255: Ramp(16, 16) ends at i = 15 with 240,
// 15, 105.
std::vector<Color> Ramp(int count, int step) {
    std::vector<Color> p;
    for (int i = 0; i < count; ++i) {
        p.push_back(Rgb(i * step, 255 - i * step, (i * 7) & 0xFF));
    }
    return p;
}

// One format to decode. The layout's height has to be positive, because the decoding test negates
// it for the top-down run and compares the picture's height with the original.
struct DepthCase {
    std::string name;
    BmpLayout layout;
    std::vector<Color> expected;  // top row first
};

std::vector<DepthCase> DepthCases() {
    std::vector<DepthCase> cases;
    {
        // Ten pixels cross a byte of 1-bit pixels; rows pad to 4 bytes.
        BmpLayout s;
        s.width = 10;
        s.height = 2;
        s.bpp = 1;
        s.palette = {Rgb(1, 2, 3), Rgb(200, 100, 50)};
        s.values = {1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1};
        std::vector<Color> e;
        for (std::uint32_t v : s.values) {
            e.push_back(s.palette[v]);
        }
        cases.push_back({"OneBit", s, e});
    }
    {
        BmpLayout s;
        s.width = 3;
        s.height = 2;
        s.bpp = 4;
        s.palette = Ramp(16, 16);
        // Three 4-bit pixels fill a byte and a half: the first row is 0F 70, then two bytes of
        // padding.
        s.values = {0, 15, 7, 8, 1, 14};
        std::vector<Color> e;
        for (std::uint32_t v : s.values) {
            e.push_back(s.palette[v]);
        }
        cases.push_back({"FourBits", s, e});
    }
    {
        BmpLayout s;
        s.width = 5;
        s.height = 3;
        s.bpp = 8;
        s.palette = Ramp(256, 1);
        s.values = {0, 1, 2, 3, 255, 128, 64, 32, 16, 8, 200, 201, 202, 203, 254};
        std::vector<Color> e;
        for (std::uint32_t v : s.values) {
            e.push_back(s.palette[v]);
        }
        cases.push_back({"EightBits", s, e});
    }
    {
        // A palette of biClrUsed entries, shorter than 256.
        BmpLayout s;
        s.width = 3;
        s.height = 1;
        s.bpp = 8;
        s.colorsUsed = 3;
        s.palette = {Rgb(9, 8, 7), Rgb(6, 5, 4), Rgb(3, 2, 1)};
        s.values = {2, 0, 1};
        cases.push_back({"EightBitsShortPalette", s, {Rgb(3, 2, 1), Rgb(9, 8, 7), Rgb(6, 5, 4)}});
    }
    {
        BmpLayout s;
        s.width = 3;
        s.height = 2;
        s.bpp = 16;
        // Without masks a 16-bit word holds 5 bits per channel, red highest. 0x4210 has 16 in
        // each, and 16 of 31 scales to 132 of 255.
        s.values = {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0000, 0x4210};
        cases.push_back({"Sixteen555",
                         s,
                         {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 255, 255),
                          Rgb(0, 0, 0), Rgb(132, 132, 132)}});
    }
    {
        // Nine bytes a row, padded to twelve.
        BmpLayout s;
        s.width = 3;
        s.height = 3;
        s.bpp = 24;
        s.values = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0,
                    0x010203, 0xFFFFFF, 0x000000, 0x7F8081};
        std::vector<Color> e;
        for (std::uint32_t v : s.values) {
            // A decoded pixel has 0xFF in its top byte, which the raw 24-bit value lacks.
            e.push_back(0xFF000000u | v);
        }
        cases.push_back({"TwentyFour", s, e});
    }
    {
        // The fourth byte is ignored.
        BmpLayout s;
        s.width = 2;
        s.height = 2;
        s.bpp = 32;
        s.values = {0x00112233, 0xFF445566, 0x80778899, 0x12AABBCC};
        cases.push_back({"ThirtyTwo",
                         s,
                         {Rgb(0x11, 0x22, 0x33), Rgb(0x44, 0x55, 0x66), Rgb(0x77, 0x88, 0x99),
                          Rgb(0xAA, 0xBB, 0xCC)}});
    }
    {
        BmpLayout s;
        s.width = 4;
        s.height = 1;
        s.bpp = 16;
        s.compression = 3;
        s.masks[0] = 0xF800;
        s.masks[1] = 0x07E0;
        s.masks[2] = 0x001F;
        // Green has six bits here: 0x8410 splits into 16, 32 and 16, and 32 of 63 scales to 130
        // while 16 of 31 gives 132.
        s.values = {0xF800, 0x07E0, 0x001F, 0x8410};
        cases.push_back({"Sixteen565Bitfields",
                         s,
                         {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(132, 130, 132)}});
    }
    {
        BmpLayout s;
        s.width = 2;
        s.height = 1;
        s.bpp = 32;
        s.compression = 3;
        // The masks sit in the upper three bytes, so the low byte 0x44 of 0x11223344 must be
        // dropped. A reader that ignored the masks and took 0xRRGGBB would give 22 33 44.
        s.masks[0] = 0xFF000000;
        s.masks[1] = 0x00FF0000;
        s.masks[2] = 0x0000FF00;
        s.values = {0x11223344, 0xAABBCCDD};
        cases.push_back({"ThirtyTwoBitfields", s, {Rgb(0x11, 0x22, 0x33), Rgb(0xAA, 0xBB, 0xCC)}});
    }
    {
        BmpLayout s;
        s.width = 2;
        s.height = 2;
        s.bpp = 24;
        s.headerSize = 124;
        s.values = {0x010203, 0x040506, 0x070809, 0x0A0B0C};
        cases.push_back(
            {"V5Header", s, {Rgb(1, 2, 3), Rgb(4, 5, 6), Rgb(7, 8, 9), Rgb(10, 11, 12)}});
    }
    {
        // A V4 header carries the masks inside it.
        BmpLayout s;
        s.width = 2;
        s.height = 1;
        s.bpp = 16;
        s.compression = 3;
        s.headerSize = 108;
        s.masks[0] = 0x7C00;
        s.masks[1] = 0x03E0;
        s.masks[2] = 0x001F;
        s.values = {0x7C00, 0x001F};
        cases.push_back({"V4HeaderBitfields", s, {Rgb(255, 0, 0), Rgb(0, 0, 255)}});
    }
    return cases;
}

class BmpDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(BmpDepth, DecodesBottomUpAndTopDownRows) {
    for (bool topDown : {false, true}) {
        BmpLayout layout = GetParam().layout;
        if (topDown) {
            // BuildBmp takes the values top row first for either sign, so the same expected
            // colours hold for both runs.
            layout.height = -layout.height;
        }
        const std::vector<std::uint8_t> file = BuildBmp(layout);
        const std::optional<CPicture> picture = ReadBmp(file);
        ASSERT_TRUE(picture) << (topDown ? "top-down" : "bottom-up");
        EXPECT_EQ(picture->width, GetParam().layout.width);
        // The picture's height is positive even when the file stores it negative.
        EXPECT_EQ(picture->height, GetParam().layout.height);
        EXPECT_EQ(picture->pixels, GetParam().expected) << (topDown ? "top-down" : "bottom-up");
    }
}

TEST_P(BmpDepth, EveryTruncationIsRejected) {
    const std::vector<std::uint8_t> file = BuildBmp(GetParam().layout);
    // Stops one byte short of the whole file. The last bytes can be row padding, as in OneBit with
    // two used bytes of four, so a file that lacks only padding has to be refused too.
    for (std::size_t length = 0; length < file.size(); ++length) {
        // A copy of exactly `length` bytes, so that ASan sees any read past it.
        const std::vector<std::uint8_t> cut(file.begin(),
                                            file.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(ReadBmp(cut)) << "length " << length << " of " << file.size();
    }
}

// Every byte of the headers and the palette set to a few telling values: whatever is
// accepted is a picture of consistent size, and nothing is read out of bounds.
TEST_P(BmpDepth, DamagedHeadersNeverReadOutOfBounds) {
    const std::vector<std::uint8_t> file = BuildBmp(GetParam().layout);
    // 202 bytes reach 64 bytes, or sixteen palette entries, past the longest header used here. For
    // a shorter file the minimum takes in the pixels as well.
    const std::size_t headers = std::min<std::size_t>(file.size(), 14 + 124 + 64);
    for (std::size_t at = 0; at < headers; ++at) {
        for (std::uint8_t value : {0x00, 0x01, 0x03, 0x7F, 0x80, 0xFF}) {
            std::vector<std::uint8_t> damaged = file;
            damaged[at] = value;
            const std::optional<CPicture> picture = ReadBmp(damaged);
            if (picture) {
                ASSERT_GT(picture->width, 0);
                ASSERT_GT(picture->height, 0);
                ASSERT_LE(picture->width, kBmpMaxSide);
                ASSERT_LE(picture->height, kBmpMaxSide);
                // The cast comes first so that the product is computed in size_t, not int.
                ASSERT_EQ(picture->pixels.size(),
                          static_cast<std::size_t>(picture->width) * picture->height);
            }
        }
    }
}

// Test names come from the case names, which therefore must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllDepths, BmpDepth, testing::ValuesIn(DepthCases()),
                         [](const auto& c) { return c.param.name; });

// Indexes past a palette of biClrUsed entries draw black; the picture stays valid.
TEST(BmpPalette, IndexPastThePaletteIsBlack) {
    BmpLayout s;
    s.width = 4;
    s.height = 1;
    s.bpp = 8;
    s.colorsUsed = 2;
    s.palette = {Rgb(10, 20, 30), Rgb(40, 50, 60)};
    s.values = {0, 1, 2, 255};
    const std::optional<CPicture> picture = ReadBmp(BuildBmp(s));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels,
              (std::vector<Color>{Rgb(10, 20, 30), Rgb(40, 50, 60), Rgb(0, 0, 0), Rgb(0, 0, 0)}));

    BmpLayout one;
    one.width = 2;
    one.height = 1;
    one.bpp = 1;
    one.colorsUsed = 1;
    one.palette = {Rgb(7, 7, 7)};
    one.values = {0, 1};
    const std::optional<CPicture> mono = ReadBmp(BuildBmp(one));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->pixels, (std::vector<Color>{Rgb(7, 7, 7), Rgb(0, 0, 0)}));
}

// biClrUsed above 2^bpp reads only the 2^bpp entries that an index can reach.
TEST(BmpPalette, ColorsUsedAboveTheDepthIsCapped) {
    BmpLayout s;
    s.width = 2;
    s.height = 1;
    s.bpp = 1;
    // 1000 entries would take 4000 bytes while the whole file has 66, so the picture loads only if
    // the count is cut to 2.
    s.colorsUsed = 1000;
    s.palette = {Rgb(1, 1, 1), Rgb(2, 2, 2)};
    s.values = {1, 0};
    const std::optional<CPicture> picture = ReadBmp(BuildBmp(s));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, (std::vector<Color>{Rgb(2, 2, 2), Rgb(1, 1, 1)}));
}

// A picture of w x h pixels, 1 bit each, that really holds all its bytes.
BmpLayout Mono(int width, int height) {
    BmpLayout s;
    s.width = width;
    s.height = height;
    s.bpp = 1;
    s.palette = {Rgb(0, 0, 0), Rgb(255, 255, 255)};
    // The sign is dropped before the multiplication; a negative height converted to size_t would
    // ask for a huge count.
    s.values.assign(static_cast<std::size_t>(width) * (height < 0 ? -height : height), 1);
    return s;
}

// Mono supplies the full pixel data, so a refusal here comes from the side and not from missing
// bytes. The cap holds for both signs of the height.
TEST(BmpLimits, SidesUpToTheCapAreAcceptedAndBeyondRejected) {
    EXPECT_TRUE(ReadBmp(BuildBmp(Mono(kBmpMaxSide, 1))));
    EXPECT_TRUE(ReadBmp(BuildBmp(Mono(1, kBmpMaxSide))));
    EXPECT_TRUE(ReadBmp(BuildBmp(Mono(1, -kBmpMaxSide))));
    EXPECT_FALSE(ReadBmp(BuildBmp(Mono(kBmpMaxSide + 1, 1))));
    EXPECT_FALSE(ReadBmp(BuildBmp(Mono(1, kBmpMaxSide + 1))));
    EXPECT_FALSE(ReadBmp(BuildBmp(Mono(1, -kBmpMaxSide - 1))));
}

// One field of a valid 2 x 2 picture changed to a bad value.
struct Damage {
    std::string name;
    // Depth of the base picture; 8 gives it a palette.
    int bpp;
    std::function<void(std::vector<std::uint8_t>&)> apply;
};

void Set32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    PutLe(b, at, v, 4);
}
void Set16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    PutLe(b, at, v, 2);
}

std::vector<Damage> Damages() {
    // Keeps the two's-complement bits of a negative number: -2 becomes 0xFFFFFFFE.
    const auto i32 = [](std::int64_t v) { return static_cast<std::uint32_t>(v); };
    // Offsets count from the start of the file: 10 pixel offset, 14 header size, 18 width, 22
    // height, 26 planes, 28 bits per pixel, 30 compression, 46 colours used. The 24-bit base has
    // 54 bytes of headers and two rows of 8, 70 in all, so pixels moved to 55 would need 71. The
    // 8-bit base also has 70 bytes, far too few for the 1024 of a full palette.
    return {
        {"Signature", 24, [](auto& b) { b[1] = 'A'; }},
        {"CoreHeader", 24, [](auto& b) { Set32(b, 14, 12); }},
        {"OddHeaderSize", 24, [](auto& b) { Set32(b, 14, 64); }},
        {"HugeHeaderSize", 24, [](auto& b) { Set32(b, 14, 0xFFFFFFFF); }},
        {"HeaderPastEnd", 24, [](auto& b) { Set32(b, 14, 124); }},
        {"ZeroWidth", 24, [](auto& b) { Set32(b, 18, 0); }},
        {"NegativeWidth", 24, [=](auto& b) { Set32(b, 18, i32(-2)); }},
        {"HugeWidth", 24, [](auto& b) { Set32(b, 18, 0x7FFFFFFF); }},
        {"ZeroHeight", 24, [](auto& b) { Set32(b, 22, 0); }},
        {"HugeHeight", 24, [](auto& b) { Set32(b, 22, 0x7FFFFFFF); }},
        {"MostNegativeHeight", 24, [=](auto& b) { Set32(b, 22, i32(INT_MIN)); }},
        {"HugeBoth32Bits", 32,
         [](auto& b) {
             // Each row would take almost 2^33 bytes and the whole almost 2^64, so a size computed
             // in 32 bits would wrap to just 4.
             Set32(b, 18, 0x7FFFFFFF);
             Set32(b, 22, 0x7FFFFFFF);
         }},
        {"ZeroPlanes", 24, [](auto& b) { Set16(b, 26, 0); }},
        {"TwoPlanes", 24, [](auto& b) { Set16(b, 26, 2); }},
        {"ZeroBits", 24, [](auto& b) { Set16(b, 28, 0); }},
        {"TwoBits", 8, [](auto& b) { Set16(b, 28, 2); }},
        {"SixtyFourBits", 24, [](auto& b) { Set16(b, 28, 64); }},
        {"Rle8", 8, [](auto& b) { Set32(b, 30, 1); }},
        {"Rle4", 8, [](auto& b) { Set16(b, 28, 4), Set32(b, 30, 2); }},
        {"Jpeg", 24, [](auto& b) { Set32(b, 30, 4); }},
        {"Png", 24, [](auto& b) { Set32(b, 30, 5); }},
        {"BitfieldsOnPalette", 8, [](auto& b) { Set32(b, 30, 3); }},
        {"BitfieldsOn24", 24, [](auto& b) { Set32(b, 30, 3); }},
        {"OffsetZero", 24, [](auto& b) { Set32(b, 10, 0); }},
        {"OffsetInsideHeader", 24, [](auto& b) { Set32(b, 10, 40); }},
        {"OffsetPastEnd", 24,
         [](auto& b) { Set32(b, 10, static_cast<std::uint32_t>(b.size() + 1)); }},
        {"OffsetAtEnd", 24, [](auto& b) { Set32(b, 10, static_cast<std::uint32_t>(b.size())); }},
        {"OffsetOneLate", 24, [](auto& b) { Set32(b, 10, 55); }},
        {"OffsetHuge", 24, [](auto& b) { Set32(b, 10, 0xFFFFFFFF); }},
        {"PalettePastEnd", 8, [](auto& b) { Set32(b, 46, 0); }},
    };
}

class BmpDamage : public testing::TestWithParam<Damage> {};

TEST_P(BmpDamage, IsRejected) {
    BmpLayout s;
    s.width = 2;
    s.height = 2;
    s.bpp = GetParam().bpp;
    if (s.bpp == 8) {
        // A short palette: with biClrUsed 0 the reader expects all 256 entries.
        s.palette = {Rgb(1, 2, 3), Rgb(4, 5, 6)};
        s.colorsUsed = 2;
    }
    s.values = {0, 1, 1, 0};
    std::vector<std::uint8_t> file = BuildBmp(s);
    // Without this check, a base picture that never loads would let each damage pass unnoticed.
    ASSERT_TRUE(ReadBmp(file)) << "the undamaged picture must load";
    GetParam().apply(file);
    EXPECT_FALSE(ReadBmp(file));
}

INSTANTIATE_TEST_SUITE_P(Fields, BmpDamage, testing::ValuesIn(Damages()),
                         [](const auto& c) { return c.param.name; });

TEST(BmpDamage, BadBitfieldMasksAreRejected) {
    // Every row is wrong in one mask alone. Blue is 0x001C beside red 0x7C01 so that the two don't
    // share bit 0, which leaves the gap in red as the only reason to refuse.
    const std::uint32_t bad[][3] = {
        {0, 0x03E0, 0x001F},        // no red
        {0x7C00, 0x0000, 0x001F},   // no green
        {0x7C00, 0x03E0, 0x0000},   // no blue
        {0x7C01, 0x03E0, 0x001C},   // red not one run of bits
        {0x7C000, 0x03E0, 0x001F},  // red above 16 bits
    };
    for (const auto& masks : bad) {
        BmpLayout s;
        s.width = 1;
        s.height = 1;
        s.bpp = 16;
        s.compression = 3;
        std::copy(std::begin(masks), std::end(masks), s.masks);
        s.values = {0xFFFF};
        EXPECT_FALSE(ReadBmp(BuildBmp(s)))
            << std::hex << masks[0] << " " << masks[1] << " " << masks[2];
    }
}

}  // namespace
