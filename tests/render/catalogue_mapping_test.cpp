/*
 * Holds the mappings from stored settings to picture numbers against literal values, so a changed
 * mapping fails until its row here changes too. The first tests feed each mapping its known values
 * along with negative and extreme ones, which must land on a fallback. The later ones check the
 * functions against each other: menus against mappings, mappings against inverses, and the numbers
 * obtained against the catalogue's family and size.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "render/Catalogue.h"

namespace {

struct Mapping {
    int value;
    int expected;
};

// Stored values 0 to 6 each have their strip; the other values tried yield 131, the same as 0.
TEST(CatalogueMapping, BallStripFromStoredTileset) {
    for (const Mapping& m : {Mapping{0, 131},
                             {1, 138},
                             {2, 139},
                             {3, 140},
                             {4, 142},
                             {5, 145},
                             {6, 156},
                             {7, 131},
                             {-1, 131},
                             {9, 131},
                             {100, 131},
                             {INT_MIN, 131},
                             {INT_MAX, 131}}) {
        EXPECT_EQ(BallStripForStored(m.value), m.expected) << m.value;
    }
}

// Here the fallback is 151, the number of stored value 3, and not that of 0.
TEST(CatalogueMapping, BackgroundFromStoredFon) {
    for (const Mapping& m : {Mapping{0, 130},
                             {1, 143},
                             {2, 146},
                             {3, 151},
                             {4, 151},
                             {5, 151},
                             {7, 151},
                             {9, 151},
                             {-1, 151},
                             {100, 151},
                             {INT_MIN, 151},
                             {INT_MAX, 151}}) {
        EXPECT_EQ(BackgroundForStored(m.value), m.expected) << m.value;
    }
}

TEST(CatalogueMapping, PanelAndDigitsFromScheme) {
    struct SchemeCase {
        int scheme, panel, digits;
    };
    // Panel and digits share a row because both depend on one scheme. Unknown schemes get 148 and
    // 147, the pair of scheme 1.
    for (const SchemeCase& c : {SchemeCase{0, 134, 135},
                                {1, 148, 147},
                                {2, 149, 150},
                                {3, 154, 152},
                                {4, 155, 153},
                                {5, 148, 147},
                                {7, 148, 147},
                                {9, 148, 147},
                                {-1, 148, 147},
                                {100, 148, 147},
                                {INT_MIN, 148, 147},
                                {INT_MAX, 148, 147}}) {
        EXPECT_EQ(PanelForScheme(c.scheme), c.panel) << c.scheme;
        EXPECT_EQ(DigitsForScheme(c.scheme), c.digits) << c.scheme;
    }
}

// The menus list the pictures in stored-digit order, and the inverse gives the digit
// back; numbers of another family or none give -1.
TEST(CatalogueMapping, MenusAndTheirInverse) {
    const auto strips = BallStripMenu();
    // Stops the test before the indexing below could run past a shorter menu.
    ASSERT_EQ(strips.size(), 7u);
    // Only the real digits make the round trip: 7 maps to 131 as well, and the inverse of that is
    // 0.
    for (int v = 0; v < 7; ++v) {
        EXPECT_EQ(strips[static_cast<std::size_t>(v)], BallStripForStored(v));
        EXPECT_EQ(StoredForBallStrip(BallStripForStored(v)), v);
    }
    const auto backgrounds = BackgroundMenu();
    ASSERT_EQ(backgrounds.size(), 4u);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(backgrounds[static_cast<std::size_t>(v)], BackgroundForStored(v));
        EXPECT_EQ(StoredForBackground(BackgroundForStored(v)), v);
    }
    // 130 is a background and 148 a panel; 157 is one above the highest catalogue number.
    for (int number : {130, 148, 0, -1, 157}) {
        EXPECT_EQ(StoredForBallStrip(number), -1) << number;
    }
    for (int number : {131, 142, 0, -1, 152}) {
        EXPECT_EQ(StoredForBackground(number), -1) << number;
    }
}

// Every number a selection can yield is a catalogue picture of the right family and
// size, and the catalogue holds exactly the game's twenty-one numbers.
TEST(CatalogueMapping, EverySelectionNamesACataloguePicture) {
    struct Family {
        PictureFamily family;
        int width, height;
    };
    const auto check = [](int number, Family f) {
        const CatalogueEntry* e = FindCatalogueEntry(number);
        // Returns from the lambda alone, so a null e isn't dereferenced and the remaining numbers
        // are still checked.
        ASSERT_NE(e, nullptr) << number;
        EXPECT_EQ(e->family, f.family) << number;
        EXPECT_EQ(e->width, f.width) << number;
        EXPECT_EQ(e->height, f.height) << number;
    };
    // Runs past both ends of the known values, so the fallbacks are looked up as well.
    for (int v = -2; v < 10; ++v) {
        check(BallStripForStored(v), {PictureFamily::BallStrip, 350, 35});
        check(BackgroundForStored(v), {PictureFamily::Background, 400, 400});
        check(PanelForScheme(v), {PictureFamily::Panel, 200, 400});
        check(DigitsForScheme(v), {PictureFamily::DigitStrip, 330, 30});
    }
    check(kInitialBallStrip, {PictureFamily::BallStrip, 350, 35});
    check(kInitialBackground, {PictureFamily::Background, 400, 400});

    std::set<int> numbers;
    for (const CatalogueEntry& e : Catalogue()) {
        numbers.insert(e.number);
        // Comparing addresses also catches a duplicate number, which the set would merge: one
        // lookup can't match two entries.
        EXPECT_EQ(FindCatalogueEntry(e.number), &e);
    }
    EXPECT_EQ(numbers, (std::set<int>{130, 131, 134, 135, 138, 139, 140, 142, 143, 145, 146,
                                      147, 148, 149, 150, 151, 152, 153, 154, 155, 156}));
    // 132 lies in a gap between catalogue numbers, -1 below them all.
    EXPECT_EQ(FindCatalogueEntry(132), nullptr);
    EXPECT_EQ(FindCatalogueEntry(-1), nullptr);
}

}  // namespace
