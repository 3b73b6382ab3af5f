// The panel's words in the player's language: each language's words lie inside their
// places on the panel at every scale, the frame shows them over the scheme's panel
// picture, and English, a language without words or damaged words keep the English
// panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/FrameGeometry.h"
#include "model/Puzzle.h"
#include "render/Catalogue.h"
#include "render/PictureCache.h"
#include "render/PngReader.h"
#include "render/Surface.h"
#include "res/Resources.h"
#include "tests/render/frame_support.h"

using namespace frame_test;

namespace {

auto* const g_settings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

// The languages of the catalogues besides English.
const std::vector<std::string> kLanguages{"de", "es",    "fr", "it", "ja",
                                          "pl", "pt_BR", "ru", "uk", "zh_CN"};

// Where the words may be drawn, at scale 1 (left, top, right, bottom, exclusive): the
// faces of the two buttons inside their bevels; the labels' room between what lies above
// them and their number fields (whose rims start at rows 143 and 203); the home-page
// button's face above its row of little balls.
struct Place {
    const char* word;
    int left, top, right, bottom;
};
constexpr std::array<Place, 5> kPlaces{{
    {"NEW", 28, 9, 172, 41},
    {"UnDo", 28, 59, 172, 91},
    {"Points:", 2, 100, 198, 142},
    {"Best:", 2, 180, 198, 202},
    {"Get more games!", 9, 259, 189, 362},
}};

// The words of a language for a scheme as the frames take them.
std::shared_ptr<const CPicture> Words(const std::string& language, int scheme, int scale) {
    SetPanelLanguage(language);
    return FindPanelWords(scheme, scale);
}

struct WordsCase {
    std::string language;
    int scale;
};

void PrintTo(const WordsCase& c, std::ostream* os) {
    *os << c.language << " at " << c.scale << "x";
}

class WordsFitTest : public ::testing::TestWithParam<WordsCase> {
protected:
    void TearDown() override { SetPanelLanguage(""); }
};

// Every pixel the words change lies in one of the places, and every place has its word:
// a translation too long for its button or label would reach over the bevel, the rim or
// the balls.
TEST_P(WordsFitTest, EveryWordLiesInsideItsPlace) {
    const auto& [language, scale] = GetParam();
    for (int scheme = 0; scheme < kPanelSchemes; ++scheme) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        const std::shared_ptr<const CPicture> words = Words(language, scheme, scale);
        ASSERT_NE(words, nullptr) << "missing, damaged or not of the panel's size";
        std::array<int, kPlaces.size()> inside{};
        int outside = 0;
        std::string first;
        for (int y = 0; y < words->height; ++y) {
            for (int x = 0; x < words->width; ++x) {
                if (words->pixels[static_cast<std::size_t>(y) * words->width + x] ==
                    kPanelWordsKey) {
                    continue;
                }
                bool placed = false;
                for (std::size_t i = 0; i < kPlaces.size(); ++i) {
                    const Place& p = kPlaces[i];
                    if (x >= p.left * scale && x < p.right * scale && y >= p.top * scale &&
                        y < p.bottom * scale) {
                        ++inside[i];
                        placed = true;
                    }
                }
                if (!placed && outside++ == 0) {
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        EXPECT_EQ(outside, 0) << "pixels outside every place, first at " << first;
        for (std::size_t i = 0; i < kPlaces.size(); ++i) {
            EXPECT_GT(inside[i], 0) << "no word at the place of " << kPlaces[i].word;
        }
    }
}

std::vector<WordsCase> FitCases() {
    std::vector<WordsCase> cases;
    for (const std::string& language : kLanguages) {
        for (int scale = 1; scale <= 3; ++scale) {
            cases.push_back({language, scale});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, WordsFitTest, ::testing::ValuesIn(FitCases()),
                         [](const ::testing::TestParamInfo<WordsCase>& param) {
                             return param.param.language + "_" + std::to_string(param.param.scale) +
                                    "x";
                         });

class PanelWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrivateSettings::Forget();
        StartEmptyGame(m_game);
    }
    void TearDown() override {
        SetPanelLanguage("");
        FreePictures();
    }
    // The panel of the frame drawn at `scale` with the scheme, outside the number rows,
    // is `panel` with the non-key pixels of `words` (if any) over it.
    ::testing::AssertionResult PanelIs(int scheme, int scale, const CPicture* words) {
        const CFrameGeometry g(scale);
        CWindowDC window(g.FrameWidth(), g.FrameHeight(), scale);
        m_game.Draw(window, scheme);
        CBitmap panel;
        if (!panel.LoadBitmap(PanelForScheme(scheme), scale)) {
            return ::testing::AssertionFailure() << "no panel picture";
        }
        int wrong = 0;
        int changed = 0;
        for (int y = 0; y < g.FrameHeight(); ++y) {
            const bool inRow = (y >= g.ScoreTop() && y < g.ScoreTop() + g.DigitSize()) ||
                               (y >= g.BestTop() && y < g.BestTop() + g.DigitSize());
            for (int x = 0; x < g.PanelWidth(); ++x) {
                if (inRow && x >= g.Scaled(10) && x < g.Scaled(190)) {
                    continue;
                }
                Color want = panel.GetPixel(x, y);
                if (words != nullptr) {
                    const Color word =
                        words->pixels[static_cast<std::size_t>(y) * words->width + x];
                    if (word != kPanelWordsKey) {
                        changed += word != want;
                        want = word;
                    }
                }
                wrong += window.GetPixel(g.PanelLeft() + x, y) != want;
            }
        }
        if (words != nullptr && changed == 0) {
            return ::testing::AssertionFailure() << "the words change nothing";
        }
        if (wrong != 0) {
            return ::testing::AssertionFailure() << wrong << " pixels differ";
        }
        return ::testing::AssertionSuccess();
    }

    CPuzzle m_game;
};

TEST_F(PanelWordsTest, TheLanguagesWordsOverThePanelAtEveryScale) {
    for (const char* language : {"de", "ru", "ja"}) {
        SetPanelLanguage(language);
        for (int scale = 1; scale <= 3; ++scale) {
            for (int scheme : {0, 2, 4}) {
                SCOPED_TRACE(std::string(language) + " scale " + std::to_string(scale) +
                             " scheme " + std::to_string(scheme));
                const std::shared_ptr<const CPicture> words = Words(language, scheme, scale);
                ASSERT_NE(words, nullptr);
                EXPECT_TRUE(PanelIs(scheme, scale, words.get()));
            }
        }
    }
}

// A 2 x 2 PNG: valid, but not of the panel's size.
constexpr std::array<std::uint8_t, 68> kTinyPng{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00,
    0x00, 0xfd, 0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
    0xda, 0x63, 0x60, 0x40, 0x06, 0x00, 0x00, 0x0e, 0x00, 0x01, 0x3a, 0x35, 0x04, 0x56,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// English, a language without words, and words that are damaged, of another size or
// without their palettes leave the English panel, pixel for pixel.
TEST_F(PanelWordsTest, WithoutUsableWordsThePanelStaysEnglish) {
    const ResourceBytes words = FindPanelWordsResource("de", "words", 1);
    const ResourceBytes palettes = FindPanelWordsResource("de", "palettes", 1);
    ASSERT_GT(words.size(), 200u);
    ASSERT_GT(palettes.size(), 200u);
    ASSERT_TRUE(ReadPng(kTinyPng).has_value());
    const std::vector<std::uint8_t> cut(words.begin(), words.begin() + words.size() / 2);
    // Cut short.
    AddPanelWordsResource("xa", "words", 1, cut);
    AddPanelWordsResource("xa", "palettes", 1, palettes);
    // A valid picture of another size.
    AddPanelWordsResource("xb", "words", 1, kTinyPng);
    AddPanelWordsResource("xb", "palettes", 1, palettes);
    // The words of another scale.
    AddPanelWordsResource("xc", "words", 1, FindPanelWordsResource("de", "words", 2));
    AddPanelWordsResource("xc", "palettes", 1, palettes);
    // No palettes, or palettes of another size.
    AddPanelWordsResource("xd", "words", 1, words);
    AddPanelWordsResource("xe", "words", 1, words);
    AddPanelWordsResource("xe", "palettes", 1, kTinyPng);
    for (const char* language : {"", "eo", "xa", "xb", "xc", "xd", "xe"}) {
        SCOPED_TRACE(std::string("language \"") + language + "\"");
        SetPanelLanguage(language);
        EXPECT_EQ(FindPanelWords(1, 1), nullptr);
        EXPECT_TRUE(PanelIs(1, 1, nullptr));
    }
    // The same words with their palettes are shown.
    AddPanelWordsResource("xf", "words", 1, words);
    AddPanelWordsResource("xf", "palettes", 1, palettes);
    SetPanelLanguage("xf");
    EXPECT_NE(FindPanelWords(1, 1), nullptr);
}

// Words that arrive after frames were drawn without them (the web page fetches them)
// show in the next frame once the stand-ins are freed, in a window drawn before too; the
// frame's pictures, decoded already, are not decoded again.
TEST_F(PanelWordsTest, WordsArrivingLaterShowWithoutTheFramesPicturesDecodedAgain) {
    const int scale = 2;
    const CFrameGeometry g(scale);
    SetPanelLanguage("xg");
    CWindowDC before(g.FrameWidth(), g.FrameHeight(), scale);
    m_game.Draw(before, 1);
    ASSERT_EQ(FindPanelWords(1, scale), nullptr);
    for (const char* part : {"words", "palettes"}) {
        AddPanelWordsResource("xg", part, scale, FindPanelWordsResource("de", part, scale));
    }
    const int decodes = PictureDecodeCount();
    FreeStandInPictures();
    m_game.Draw(before, 1);
    const std::shared_ptr<const CPicture> words = FindPanelWords(1, scale);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(PictureDecodeCount() - decodes, 1);  // the words alone
    EXPECT_TRUE(PanelIs(1, scale, words.get()));
    CWindowDC fresh(g.FrameWidth(), g.FrameHeight(), scale);
    m_game.Draw(fresh, 1);
    const std::size_t count = static_cast<std::size_t>(g.FrameWidth()) * g.FrameHeight();
    EXPECT_TRUE(std::equal(before.Surface().Pixels(), before.Surface().Pixels() + count,
                           fresh.Surface().Pixels()));
}

// The panel follows a change of language in the same window: the composer's note of the
// last panel does not keep the other language's words.
TEST_F(PanelWordsTest, ALanguageChangeRedrawsThePanel) {
    const CFrameGeometry g(1);
    CWindowDC window(g.FrameWidth(), g.FrameHeight(), 1);
    const CBitmap english = Picture(PanelForScheme(1));
    SetPanelLanguage("de");
    m_game.Draw(window, 1);
    EXPECT_FALSE(RegionEquals(window, 400, 0, 200, 100, english, 0, 0));
    SetPanelLanguage("");
    m_game.Draw(window, 1);
    EXPECT_TRUE(RegionEquals(window, 400, 0, 200, 100, english, 0, 0));
}

// The words' copy: every pixel but the transparent colour, clipped to both surfaces.
TEST(TransparentBltTest, CopiesAllButTheTransparentColour) {
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CBitmap target;
    ASSERT_TRUE(target.CreateCompatibleBitmap(screen, 4, 3));
    screen.SelectObject(&target);
    screen.FillRect(CRect{0, 0, 4, 3}, CBrush(Rgb(1, 2, 3)));
    CDC source;
    source.CreateCompatibleDC(nullptr);
    CBitmap words;
    ASSERT_TRUE(words.CreateCompatibleBitmap(source, 3, 2));
    source.SelectObject(&words);
    source.FillRect(CRect{0, 0, 3, 2}, CBrush(kPanelWordsKey));
    source.FillRect(CRect{1, 0, 2, 2}, CBrush(Rgb(200, 0, 0)));
    // Placed one pixel off the target's right edge: its last column is clipped.
    screen.TransparentBlt(2, 1, 3, 2, &source, 0, 0, kPanelWordsKey);
    const Color old = Rgb(1, 2, 3), word = Rgb(200, 0, 0);
    const std::array<std::array<Color, 4>, 3> want{{
        {old, old, old, old},
        {old, old, old, word},
        {old, old, old, word},
    }};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(screen.GetPixel(x, y), want[y][x]) << x << ", " << y;
        }
    }
}

}  // namespace
