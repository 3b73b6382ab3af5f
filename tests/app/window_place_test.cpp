// The main window's kept place: its record's text, whether a place still lies on the
// screens, and where the window opens.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/WindowPlace.h"
#include "app_support.h"
#include "store/RecordStore.h"

using apptest::AppTest;

namespace {

TEST(WindowPlaceText, ReadsOnlyAWholeLineOfTwoNumbers) {
    struct Case {
        const char* text;
        std::optional<CWindowPlace> place;
    };
    const Case cases[] = {
        {"120 80\n", CWindowPlace{120, 80}},
        {"120 80", CWindowPlace{120, 80}},
        {"-1920 -40\n", CWindowPlace{-1920, -40}},
        {"1000000 -1000000\n", CWindowPlace{1000000, -1000000}},
        {"1000001 0\n", std::nullopt},
        {"0 -1000001\n", std::nullopt},
        {"99999999999999999999 0\n", std::nullopt},
        {"", std::nullopt},
        {"\n", std::nullopt},
        {"120\n", std::nullopt},
        {"120 \n", std::nullopt},
        {"120  80\n", std::nullopt},
        {" 120 80\n", std::nullopt},
        {"+120 80\n", std::nullopt},
        {"120,80\n", std::nullopt},
        {"120 80\n\n", std::nullopt},
        {"120 80 5\n", std::nullopt},
        {"120 80x\n", std::nullopt},
        {"0x10 80\n", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseWindowPlace(c.text), c.place) << '"' << c.text << '"';
    }
    // A text longer than a read takes is damage, whatever it starts with.
    EXPECT_EQ(ParseWindowPlace("1 2" + std::string(kWindowPlaceMaxBytes, ' ')), std::nullopt);
    for (const CWindowPlace place : {CWindowPlace{0, 0}, CWindowPlace{-7, 1234},
                                     CWindowPlace{kWindowPlaceLimit, -kWindowPlaceLimit}}) {
        EXPECT_EQ(ParseWindowPlace(FormatWindowPlace(place)), place);
    }
}

// Two screens side by side, the left one with a panel of 30 pixels at its top, the
// right one lower than the left.
constexpr std::array<CDesktopArea, 2> kScreens = {CDesktopArea{0, 30, 1920, 1050},
                                                  CDesktopArea{1920, 0, 1280, 1024}};
constexpr int kWidth = 604;
constexpr int kHeight = 430;

TEST(WindowPlaceScreens, APlaceCountsWhileItsTopEdgeCanBeTaken) {
    struct Case {
        CWindowPlace place;
        int width;
        bool on;
    };
    const Case cases[] = {
        {{100, 100}, kWidth, true},
        {{1920, 0}, kWidth, true},            // the right screen's corner
        {{3200 - 64, 500}, kWidth, true},     // just enough of the edge on the right screen
        {{3200 - 63, 500}, kWidth, false},    // too little of it
        {{-kWidth + 64, 100}, kWidth, true},  // mostly off the left side
        {{-kWidth + 63, 100}, kWidth, false},
        {{100, 29}, kWidth, false},     // under the left screen's panel
        {{100, 1079}, kWidth, true},    // the top edge on the last row
        {{100, 1080}, kWidth, false},   // below the left screen
        {{1500, 10}, kWidth, true},     // over the left screen's panel, on the right screen
        {{1880, 500}, kWidth, true},    // across both screens
        {{1880, 1050}, kWidth, false},  // 40 pixels on the left one; the right one ends above
        {{3199, 500}, 1, true},         // a window narrower than the grip: all of it
        {{3200, 500}, 1, false},
        {{5000, 5000}, kWidth, false},  // the screen it was on is gone
        {{-5000, 100}, kWidth, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPlaceOnScreens(c.place, c.width, kScreens), c.on)
            << c.place.x << "," << c.place.y << " width " << c.width;
    }
    EXPECT_FALSE(IsPlaceOnScreens({0, 0}, kWidth, {}));
}

TEST(WindowPlaceScreens, OpensAtTheKeptPlaceElseCentredOnItsScreen) {
    const CDesktopArea right = kScreens[1];
    const CWindowPlace centredRight{1920 + (1280 - kWidth) / 2, (1024 - kHeight) / 2};
    struct Case {
        std::optional<CWindowPlace> kept;
        CDesktopArea home;
        int width, height;
        CWindowPlace expected;
    };
    const Case cases[] = {
        {std::nullopt, right, kWidth, kHeight, centredRight},  // first start
        {CWindowPlace{100, 100}, right, kWidth, kHeight, {100, 100}},
        {CWindowPlace{5000, 5000}, right, kWidth, kHeight, centredRight},
        {std::nullopt,
         kScreens[0],
         kWidth,
         kHeight,
         {(1920 - kWidth) / 2, 30 + (1050 - kHeight) / 2}},
        // Larger than its screen: the top-left corner stays on it.
        {std::nullopt, CDesktopArea{10, 20, 500, 300}, kWidth, kHeight, {10, 20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseWindowPlace(c.kept, c.width, c.height, c.home, kScreens), c.expected);
    }
}

// The place is a record of the state area, as the files show it.
TEST_F(AppTest, WindowPlaceIsKeptInTheStateFolder) {
    EXPECT_EQ(ReadWindowPlace(), std::nullopt);
    KeepWindowPlace({-300, 45});
    RecordStore().Flush();
    EXPECT_EQ(ReadWindowPlace(), (CWindowPlace{-300, 45}));
    EXPECT_EQ(RecordStore().Read(CStoreArea::State, "window", 100), "-300 45\n");
    EXPECT_EQ(RecordStore().Read(CStoreArea::Config, "window", 100), std::nullopt);
    // A damaged record is no place.
    ASSERT_TRUE(RecordStore().Write(CStoreArea::State, "window", "12 x\n"));
    EXPECT_EQ(ReadWindowPlace(), std::nullopt);
}

}  // namespace
