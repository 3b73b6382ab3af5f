// The committed pictures, sounds and icons, read through the embedded resources:
// their file layouts, and the properties of their content that the game relies on
// (distinct ball cells and digit glyphs, cell borders on the multiples of 50).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "render/Catalogue.h"
#include "res/Resources.h"

namespace {

std::uint32_t U16(ResourceBytes b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(ResourceBytes b, std::size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}

std::int32_t S32(ResourceBytes b, std::size_t at) {
    return static_cast<std::int32_t>(U32(b, at));
}

std::string Tag(ResourceBytes b, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(b.data() + at), 4);
}

struct Rgb {
    int r, g, b;
};

// A picture decoded straight from the file bytes, independent of the game's reader.
// Valid only after Parse() succeeded.
class Picture {
public:
    // Checks the headers and that every row lies inside the bytes; fills `failure` otherwise.
    bool Parse(ResourceBytes bytes, std::string& failure) {
        b_ = bytes;
        if (b_.size() < 54 || b_[0] != 'B' || b_[1] != 'M') {
            failure = "no BITMAPFILEHEADER";
            return false;
        }
        if (U32(b_, 2) != b_.size()) {
            failure = "file size field " + std::to_string(U32(b_, 2)) +
                      " != " + std::to_string(b_.size());
            return false;
        }
        offset_ = U32(b_, 10);
        if (U32(b_, 14) != 40) {
            failure = "information header is not 40 bytes";
            return false;
        }
        width_ = S32(b_, 18);
        height_ = S32(b_, 22);
        bpp_ = static_cast<int>(U16(b_, 28));
        compression_ = U32(b_, 30);
        if (U16(b_, 26) != 1 || width_ <= 0 || height_ <= 0) {
            failure = "planes, width or height (rows must be stored bottom-up)";
            return false;
        }
        palette_ = 0;
        if (bpp_ <= 8) {
            const std::uint32_t used = U32(b_, 46);
            palette_ = used != 0 ? used : (1u << bpp_);
        }
        if (offset_ != 54 + 4 * palette_) {
            failure = "pixels do not follow the palette directly";
            return false;
        }
        stride_ =
            ((static_cast<std::size_t>(width_) * static_cast<std::size_t>(bpp_) + 31) / 32) * 4;
        if (offset_ + stride_ * static_cast<std::size_t>(height_) > b_.size()) {
            failure = "rows run past the end of the file";
            return false;
        }
        return true;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Bpp() const { return bpp_; }
    std::uint32_t Compression() const { return compression_; }
    std::uint32_t PaletteEntries() const { return palette_; }

    // Pixel (x, y), y counted from the top.
    Rgb At(int x, int y) const {
        const std::size_t row = offset_ + stride_ * static_cast<std::size_t>(height_ - 1 - y);
        const auto ux = static_cast<std::size_t>(x);
        switch (bpp_) {
            case 4: {
                const std::uint8_t v = b_[row + ux / 2];
                return Palette(ux % 2 == 0 ? v >> 4 : v & 15);
            }
            case 8:
                return Palette(b_[row + ux]);
            case 16: {
                const std::uint32_t v = U16(b_, row + 2 * ux);
                return {Expand5((v >> 10) & 31), Expand5((v >> 5) & 31), Expand5(v & 31)};
            }
            case 24:
                return {b_[row + 3 * ux + 2], b_[row + 3 * ux + 1], b_[row + 3 * ux]};
            default:
                return {0, 0, 0};
        }
    }

private:
    static int Expand5(std::uint32_t v) { return static_cast<int>(v * 255 / 31); }

    Rgb Palette(std::uint32_t i) const {
        if (i >= palette_) {
            return {-1000, -1000, -1000};  // an index outside the palette: shows as a difference
        }
        const std::size_t at = 54 + 4 * i;
        return {b_[at + 2], b_[at + 1], b_[at]};
    }

    ResourceBytes b_;
    std::size_t offset_ = 0, stride_ = 0;
    int width_ = 0, height_ = 0, bpp_ = 0;
    std::uint32_t compression_ = 0, palette_ = 0;
};

Picture Load(int number) {
    Picture p;
    std::string failure;
    EXPECT_TRUE(p.Parse(FindBitmapResource(number), failure)) << number << ": " << failure;
    return p;
}

// Mean over a square of the summed channel differences of two squares of a picture.
double ColourDistance(const Picture& p, int ax, int bx, int y0, int size) {
    double sum = 0;
    for (int y = y0; y < y0 + size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgb a = p.At(ax + x, y);
            const Rgb b = p.At(bx + x, y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    return sum / (size * size);
}

// The brightness pattern of a square, normalised to mean 0 and deviation 1: what is
// left of a tile for a player who cannot tell its colour.
std::vector<double> Pattern(const Picture& p, int x0, int y0, int size) {
    std::vector<double> v;
    double mean = 0;
    for (int y = y0; y < y0 + size; ++y) {
        for (int x = x0; x < x0 + size; ++x) {
            const Rgb c = p.At(x, y);
            v.push_back(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
            mean += v.back();
        }
    }
    mean /= static_cast<double>(v.size());
    double var = 0;
    for (double& x : v) {
        x -= mean;
        var += x * x;
    }
    const double sd = std::sqrt(var / static_cast<double>(v.size())) + 1e-9;
    for (double& x : v) {
        x /= sd;
    }
    return v;
}

double PatternDistance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(a[i] - b[i]);
    }
    return sum / static_cast<double>(a.size());
}

TEST(Pictures, EveryCatalogueNumberHasItsSizeAndFormat) {
    for (const CatalogueEntry& e : Catalogue()) {
        SCOPED_TRACE(e.number);
        const ResourceBytes bytes = FindBitmapResource(e.number);
        ASSERT_FALSE(bytes.empty());
        Picture p;
        std::string failure;
        ASSERT_TRUE(p.Parse(bytes, failure)) << failure;
        EXPECT_EQ(p.Width(), e.width);
        EXPECT_EQ(p.Height(), e.height);
        EXPECT_EQ(p.Bpp(), e.bitsPerPixel);
        EXPECT_EQ(p.Compression(), 0u);
        if (e.bitsPerPixel <= 8) {
            EXPECT_EQ(p.PaletteEntries(), 1u << e.bitsPerPixel);
        } else {
            EXPECT_EQ(p.PaletteEntries(), 0u);
        }
        // Every palette index used must name a palette entry.
        for (int y = 0; y < p.Height(); ++y) {
            for (int x = 0; x < p.Width(); ++x) {
                ASSERT_GE(p.At(x, y).r, 0) << "pixel " << x << "," << y;
            }
        }
    }
}

TEST(Pictures, NoOtherBitmapNumbersAreEmbedded) {
    for (int n = 0; n < 1000; ++n) {
        bool listed = false;
        for (const CatalogueEntry& e : Catalogue()) {
            listed = listed || e.number == n;
        }
        EXPECT_EQ(!FindBitmapResource(n).empty(), listed) << n;
    }
}

// The six playing cells of every strip differ in colour, and in their brightness
// pattern too (shape or symbol), so that players who do not see colour can tell
// them apart. Their inner 25 x 25 pixels are compared; the same design in two
// colours stays well below the pattern threshold.
TEST(Pictures, BallCellsDifferInColourAndInShape) {
    constexpr int kCell = 35, kInner = 25, kMargin = 5;
    for (const CatalogueEntry& e : Catalogue()) {
        if (e.family != PictureFamily::BallStrip) {
            continue;
        }
        SCOPED_TRACE(e.number);
        const Picture p = Load(e.number);
        ASSERT_EQ(p.Width(), 10 * kCell);
        std::vector<std::vector<double>> patterns;
        for (int c = 0; c < 6; ++c) {
            patterns.push_back(Pattern(p, c * kCell + kMargin, kMargin, kInner));
        }
        for (int a = 0; a < 6; ++a) {
            for (int b = a + 1; b < 6; ++b) {
                EXPECT_GT(ColourDistance(p, a * kCell, b * kCell, 0, kCell), 40.0)
                    << "cells " << a << " and " << b;
                EXPECT_GT(PatternDistance(patterns[static_cast<std::size_t>(a)],
                                          patterns[static_cast<std::size_t>(b)]),
                          0.28)
                    << "cells " << a << " and " << b;
            }
        }
    }
}

// Every glyph (the ten digits and the colon) differs clearly from every other.
TEST(Pictures, DigitGlyphsDiffer) {
    constexpr int kGlyph = 30;
    for (const CatalogueEntry& e : Catalogue()) {
        if (e.family != PictureFamily::DigitStrip) {
            continue;
        }
        SCOPED_TRACE(e.number);
        const Picture p = Load(e.number);
        for (int a = 0; a < 11; ++a) {
            for (int b = a + 1; b < 11; ++b) {
                EXPECT_GT(ColourDistance(p, a * kGlyph, b * kGlyph, 0, kGlyph), 8.0)
                    << "glyphs " << a << " and " << b;
            }
        }
    }
}

// The grid lines lie on the multiples of 50. Every cell's left and top edges differ
// on average from the middle of the cell; and across the whole picture, the columns
// (rows) on the multiples of 50 stand out from the average column (row) inside the
// cells, while no column (row) from 10 to 40 pixels into the cells does.
TEST(Pictures, BackgroundBordersLieOnMultiplesOf50) {
    using Mean = std::array<double, 3>;
    auto distance = [](const Mean& a, const Mean& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    for (const CatalogueEntry& e : Catalogue()) {
        if (e.family != PictureFamily::Background) {
            continue;
        }
        SCOPED_TRACE(e.number);
        const Picture p = Load(e.number);
        ASSERT_EQ(p.Width(), 400);
        ASSERT_EQ(p.Height(), 400);
        // swap: read the picture transposed, to treat rows like columns.
        auto at = [&](int x, int y, bool swap) { return swap ? p.At(y, x) : p.At(x, y); };
        auto mean = [&](int x0, int y0, int w, int h, bool swap) {
            Mean s = {0, 0, 0};
            for (int y = y0; y < y0 + h; ++y) {
                for (int x = x0; x < x0 + w; ++x) {
                    const Rgb c = at(x, y, swap);
                    s[0] += c.r;
                    s[1] += c.g;
                    s[2] += c.b;
                }
            }
            for (double& v : s) {
                v /= w * h;
            }
            return s;
        };
        for (const bool swap : {false, true}) {
            SCOPED_TRACE(swap ? "rows" : "columns");
            for (int cy = 0; cy < 8; ++cy) {
                for (int cx = 0; cx < 8; ++cx) {
                    EXPECT_GT(distance(mean(50 * cx, 50 * cy + 8, 1, 34, swap),
                                       mean(50 * cx + 15, 50 * cy + 15, 20, 20, swap)),
                              40.0)
                        << "cell " << cx << "," << cy;
                }
            }
            // Column profile over the rows away from the lines.
            std::array<Mean, 400> column{};
            for (int x = 0; x < 400; ++x) {
                Mean s = {0, 0, 0};
                for (int cy = 0; cy < 8; ++cy) {
                    const Mean m = mean(x, 50 * cy + 8, 1, 35, swap);
                    for (int k = 0; k < 3; ++k) {
                        s[static_cast<std::size_t>(k)] += m[static_cast<std::size_t>(k)] / 8;
                    }
                }
                column[static_cast<std::size_t>(x)] = s;
            }
            Mean inside = {0, 0, 0};
            int n = 0;
            for (int x = 0; x < 400; ++x) {
                if (x % 50 >= 10 && x % 50 <= 40) {
                    for (int k = 0; k < 3; ++k) {
                        inside[static_cast<std::size_t>(k)] +=
                            column[static_cast<std::size_t>(x)][static_cast<std::size_t>(k)];
                    }
                    ++n;
                }
            }
            for (double& v : inside) {
                v /= n;
            }
            for (int x = 0; x < 400; ++x) {
                const double d = distance(column[static_cast<std::size_t>(x)], inside);
                if (x % 50 == 0) {
                    EXPECT_GT(d, 90.0) << "line at " << x;
                } else if (x % 50 >= 10 && x % 50 <= 40) {
                    EXPECT_LT(d, 45.0) << "inside the cells at " << x;
                }
            }
        }
    }
}

struct SoundLayout {
    const char* name;
    std::size_t bytes;
    std::uint32_t fmtSize;
    std::uint32_t rate;
    std::uint32_t factSamples;  // 0: no "fact" chunk
    std::uint32_t dataBytes;
};

constexpr std::array<SoundLayout, 3> kSounds = {{
    {"DOWN", 33136, 18, 22050, 16539, 33078},
    {"REMOVE", 24222, 18, 22050, 12082, 24164},
    {"WIN", 87082, 16, 11025, 0, 87038},
}};

TEST(Sounds, ExactRiffLayouts) {
    for (const SoundLayout& s : kSounds) {
        SCOPED_TRACE(s.name);
        const ResourceBytes b = FindResource(s.name, "WAVE");
        ASSERT_EQ(b.size(), s.bytes);
        EXPECT_EQ(Tag(b, 0), "RIFF");
        EXPECT_EQ(U32(b, 4), s.bytes - 8);
        EXPECT_EQ(Tag(b, 8), "WAVE");
        EXPECT_EQ(Tag(b, 12), "fmt ");
        ASSERT_EQ(U32(b, 16), s.fmtSize);
        EXPECT_EQ(U16(b, 20), 1u);  // PCM
        EXPECT_EQ(U16(b, 22), 1u);  // mono
        EXPECT_EQ(U32(b, 24), s.rate);
        EXPECT_EQ(U32(b, 28), 2 * s.rate);
        EXPECT_EQ(U16(b, 32), 2u);
        EXPECT_EQ(U16(b, 34), 16u);
        std::size_t at = 20 + s.fmtSize;
        if (s.fmtSize == 18) {
            EXPECT_EQ(U16(b, 36), 0u);  // no extra format bytes
        }
        if (s.factSamples != 0) {
            EXPECT_EQ(Tag(b, at), "fact");
            EXPECT_EQ(U32(b, at + 4), 4u);
            EXPECT_EQ(U32(b, at + 8), s.factSamples);
            EXPECT_EQ(2 * s.factSamples, s.dataBytes);
            at += 12;
        }
        EXPECT_EQ(Tag(b, at), "data");
        EXPECT_EQ(U32(b, at + 4), s.dataBytes);
        EXPECT_EQ(at + 8 + s.dataBytes, b.size());
    }
}

// No clipping (peaks at or below -1 dBFS) and no click: the first and last samples
// are silent.
TEST(Sounds, PeaksStayBelowFullScaleAndEndsAreSilent) {
    const double limit = 32768.0 * std::pow(10.0, -1.0 / 20.0);
    for (const SoundLayout& s : kSounds) {
        SCOPED_TRACE(s.name);
        const ResourceBytes b = FindResource(s.name, "WAVE");
        ASSERT_EQ(b.size(), s.bytes);
        const std::size_t first = b.size() - s.dataBytes;
        const std::size_t count = s.dataBytes / 2;
        int peak = 0;
        std::vector<int> samples(count);
        for (std::size_t i = 0; i < count; ++i) {
            samples[i] = static_cast<std::int16_t>(U16(b, first + 2 * i));
            peak = std::max(peak, std::abs(samples[i]));
        }
        EXPECT_LE(peak, limit);
        EXPECT_GT(peak, limit / 4) << "too quiet";
        EXPECT_LE(std::abs(samples.front()), 16);
        EXPECT_LE(std::abs(samples.back()), 16);
    }
}

// "DOWN" is a short knock: all its sound lies in the first 0.3 seconds.
TEST(Sounds, DownIsShort) {
    const ResourceBytes b = FindResource("DOWN", "WAVE");
    ASSERT_EQ(b.size(), 33136u);
    const std::size_t first = b.size() - 33078;
    for (std::size_t i = static_cast<std::size_t>(0.3 * 22050); i < 16539; ++i) {
        ASSERT_EQ(U16(b, first + 2 * i), 0u) << "sample " << i;
    }
}

TEST(Icons, EverySizeIsAPngOfThatSize) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const std::string name = "pebrix-" + std::to_string(size);
        const ResourceBytes b = FindResource(name.c_str(), "ICON");
        ASSERT_GE(b.size(), 33u);
        const std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        for (std::size_t i = 0; i < signature.size(); ++i) {
            EXPECT_EQ(b[i], signature[i]);
        }
        EXPECT_EQ(Tag(b, 12), "IHDR");
        auto be32 = [&](std::size_t at) {
            return (static_cast<std::uint32_t>(b[at]) << 24) |
                   (static_cast<std::uint32_t>(b[at + 1]) << 16) |
                   (static_cast<std::uint32_t>(b[at + 2]) << 8) | b[at + 3];
        };
        EXPECT_EQ(be32(16), static_cast<std::uint32_t>(size));
        EXPECT_EQ(be32(20), static_cast<std::uint32_t>(size));
    }
}

}  // namespace
