// The side panel: the scheme's picture at (400, 0), and the score and the best result
// as six glyphs of the scheme's digit strip each.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/Puzzle.h"
#include "render/Surface.h"
#include "store/SettingsStore.h"
#include "tests/render/frame_support.h"

using namespace frame_test;

namespace {

// Draws the side panel in a window, or a number on a memory frame, and compares the pixels with
// the panel pictures and digit strips they must come from. Each fixture starts from an empty
// settings folder and an emptied board. A test then sets the score by removing a run, or the best
// result by writing the Best\Rez setting, and this has to happen before the Draw whose pixels are
// checked. RowShows checks the two number rows and PanelShows the panel around them, so together
// they cover the whole panel.
auto* const g_settings = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

// A test name for a number: "Minus" for its sign.
std::string Signed(int value) {
    // Widened before the sign is dropped, because -INT_MIN does not fit in an int: -2147483648
    // becomes "Minus2147483648". The word stands in for '-', which a test name may not contain.
    const long long wide = value;
    return (wide < 0 ? "Minus" : "") + std::to_string(wide < 0 ? -wide : wide);
}

constexpr int kScoreRow = 145;
constexpr int kBestRow = 205;

// The six glyphs of the row at `top` show `digits` (six characters) from `strip`.
template <typename Surface>
::testing::AssertionResult RowShows(const Surface& surface, int top, const std::string& digits,
                                    const CBitmap& strip) {
    // The glyphs fill x = 410 to 589, and digit d starts at column 30 * d of the strip, so a '7'
    // is compared with columns 210 to 239. `digits` needs at least six characters, each '0' to
    // '9'.
    for (int i = 0; i < 6; ++i) {
        const int d = digits[i] - '0';
        auto result = RegionEquals(surface, 410 + 30 * i, top, 30, 30, strip, 30 * d, 0);
        if (!result) {
            return result << " (glyph " << i << " should be " << d << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Every pixel of the panel outside the two number rows comes from `panel`.
template <typename Surface>
::testing::AssertionResult PanelShows(const Surface& surface, const CBitmap& panel) {
    for (int y = 0; y < 400; ++y) {
        const bool inRow =
            (y >= kScoreRow && y < kScoreRow + 30) || (y >= kBestRow && y < kBestRow + 30);
        // The glyphs hide the middle 180 columns here, so just the 10-pixel margins can be
        // compared; panel column 190 is window column 590.
        if (inRow) {
            if (auto left = RegionEquals(surface, 400, y, 10, 1, panel, 0, y); !left) {
                return left;
            }
            if (auto right = RegionEquals(surface, 590, y, 10, 1, panel, 190, y); !right) {
                return right;
            }
        } else if (auto all = RegionEquals(surface, 400, y, 200, 1, panel, 0, y); !all) {
            return all;
        }
    }
    return ::testing::AssertionSuccess();
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before each test so that a best result stored by an earlier one is not drawn.
        PrivateSettings::Forget();
        StartEmptyGame(m_game);
    }
    CPuzzle m_game;
    CWindowDC m_window{600, 400};
};

// `panel` and `digits` are the picture numbers expected for the scheme.
struct SchemeCase {
    int scheme;
    int panel;
    int digits;
};

// WithParamInterface adds GetParam without a second ::testing::Test base, which TestWithParam
// would bring in beside PanelTest's.
class SchemeTest : public PanelTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(SchemeTest, PanelAndDigitsOfTheScheme) {
    const SchemeCase& param = GetParam();
    // Six different digits, so two glyphs drawn in each other's place would be noticed.
    ASSERT_TRUE(WriteSetting("Best\\Rez", "907153"));

    m_game.Draw(m_window, param.scheme);

    // The game keeps the number as passed, even one without pictures of its own: after Draw with
    // 100 it reports 100 while showing pictures 148 and 147.
    EXPECT_EQ(m_game.GetSkin(), param.scheme);
    const CBitmap panel = Picture(param.panel);
    const CBitmap digits = Picture(param.digits);
    ASSERT_FALSE(panel.IsEmpty());
    ASSERT_FALSE(digits.IsEmpty());
    EXPECT_TRUE(PanelShows(m_window, panel));
    EXPECT_TRUE(RowShows(m_window, kScoreRow, "000000", digits));
    EXPECT_TRUE(RowShows(m_window, kBestRow, "907153", digits));
}

// Schemes 0 to 4 have their own entries; 5, 100, -1 and INT_MIN must fall back to the pictures of
// scheme 1.
INSTANTIATE_TEST_SUITE_P(Schemes, SchemeTest,
                         ::testing::Values(SchemeCase{0, 134, 135}, SchemeCase{1, 148, 147},
                                           SchemeCase{2, 149, 150}, SchemeCase{3, 154, 152},
                                           SchemeCase{4, 155, 153}, SchemeCase{5, 148, 147},
                                           SchemeCase{100, 148, 147}, SchemeCase{-1, 148, 147},
                                           SchemeCase{INT_MIN, 148, 147}),
                         [](const ::testing::TestParamInfo<SchemeCase>& param) {
                             return "Scheme" + Signed(param.param.scheme);
                         });

TEST_F(PanelTest, NoStoredBestShowsZeros) {
    m_game.Draw(m_window, 1);
    EXPECT_TRUE(RowShows(m_window, kBestRow, "000000", Picture(147)));
    EXPECT_TRUE(RowShows(m_window, kScoreRow, "000000", Picture(147)));
}

// The best row through the real settings store: six digits, leading zeros, a million
// or more cut to its last six digits, and a negative (hostile) value shown by the
// digits of its magnitude.
struct NumberCase {
    // `stored` is the setting's text, `shown` the six characters RowShows expects.
    const char* stored;
    const char* shown;
};

class BestRowTest : public PanelTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(BestRowTest, ShowsTheLastSixDigits) {
    ASSERT_TRUE(WriteSetting("Best\\Rez", GetParam().stored));
    m_game.Draw(m_window, 3);
    EXPECT_TRUE(RowShows(m_window, kBestRow, GetParam().shown, Picture(152)));
    // The margins beside the rows are compared too, so a seventh glyph for 1234567 would be caught
    // at either end.
    EXPECT_TRUE(PanelShows(m_window, Picture(154)));
}

INSTANTIATE_TEST_SUITE_P(Values, BestRowTest,
                         ::testing::Values(NumberCase{"0", "000000"}, NumberCase{"1234", "001234"},
                                           NumberCase{"999999", "999999"},
                                           NumberCase{"1000000", "000000"},
                                           NumberCase{"1234567", "234567"},
                                           NumberCase{"-1234", "001234"},
                                           NumberCase{"-2147483648", "483648"}),
                         [](const ::testing::TestParamInfo<NumberCase>& param) {
                             // The sign stays in the name, which keeps "StoredMinus1234" apart
                             // from "Stored1234"; names within a suite must be unique.
                             return "Stored" + Signed(ParseDecimal(param.param.stored));
                         });

// DrawNumber itself, on a memory frame: every value of an int lands on glyphs 0..9.
struct DirectCase {
    int value;
    const char* shown;
};

class DrawNumberTest : public PanelTest, public ::testing::WithParamInterface<DirectCase> {};

TEST_P(DrawNumberTest, GlyphsOfTheValue) {
    CDC frame;
    frame.CreateCompatibleDC(&m_window);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(m_window, 600, 400);
    CBitmap* previous = frame.SelectObject(&bitmap);
    // DrawNumber takes no scheme argument, so this Draw selects strip 135 for it. It goes to the
    // window, which leaves the memory frame black for the checks below.
    m_game.Draw(m_window, 0);  // the game's scheme is now 0

    m_game.DrawNumber(frame, GetParam().value, 300);

    EXPECT_TRUE(RowShows(frame, 300, GetParam().shown, Picture(135)));
    // Nothing outside the six glyphs was written.
    EXPECT_TRUE(RegionIs(frame, 0, 300, 410, 30, Rgb(0, 0, 0)));
    EXPECT_TRUE(RegionIs(frame, 590, 300, 10, 30, Rgb(0, 0, 0)));
    // With the two strips beside the row and the area below it, this covers the whole 600 x 400
    // frame except the 180 x 30 pixels of the glyphs.
    EXPECT_TRUE(RegionIs(frame, 0, 0, 600, 300, Rgb(0, 0, 0)));
    EXPECT_TRUE(RegionIs(frame, 0, 330, 600, 70, Rgb(0, 0, 0)));
    // `bitmap` is destroyed before `frame`, being declared later, so it is deselected first.
    frame.SelectObject(previous);
}

// INT_MIN is the edge case: its magnitude 2147483648 exceeds INT_MAX, yet the row must end in
// 483648.
INSTANTIATE_TEST_SUITE_P(Values, DrawNumberTest,
                         ::testing::Values(DirectCase{0, "000000"}, DirectCase{1234, "001234"},
                                           DirectCase{999999, "999999"},
                                           DirectCase{1000000, "000000"},
                                           DirectCase{1234567, "234567"},
                                           DirectCase{INT_MAX, "483647"},
                                           DirectCase{-1234, "001234"}, DirectCase{-1, "000001"},
                                           DirectCase{INT_MIN, "483648"}),
                         [](const ::testing::TestParamInfo<DirectCase>& param) {
                             return "Value" + Signed(param.param.value);
                         });

TEST_F(PanelTest, ScoreRowFollowsTheScore) {
    for (int x = 0; x < 5; ++x) {
        m_game.SetCell(x, 4, 2);  // a run of five: 8 points
    }
    // Scores the run and draws a frame of its own; the Draw below then switches to scheme 4, whose
    // strip is 153.
    m_game.RemoveLines(m_window);
    ASSERT_EQ(m_game.GetScore(), 8);
    m_game.Draw(m_window, 4);
    EXPECT_TRUE(RowShows(m_window, kScoreRow, "000008", Picture(153)));
}

TEST_F(PanelTest, NewBestShowsWithTheNextFrame) {
    m_game.Draw(m_window, 2);
    EXPECT_TRUE(RowShows(m_window, kBestRow, "000000", Picture(150)));
    ASSERT_TRUE(WriteSetting("Best\\Rez", "42"));
    // Same scheme and score as the first frame, so the stored best is the one thing that changed;
    // a panel reused from that frame, or a best read just once, would still show zeros.
    m_game.Draw(m_window, 2);
    EXPECT_TRUE(RowShows(m_window, kBestRow, "000042", Picture(150)));
}

}  // namespace
