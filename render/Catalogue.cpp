/*
 * Holds the fixed table of the game's pictures and turns stored settings and panel schemes into
 * picture numbers and back. A choice goes through one of the menu arrays to a number, and the
 * number then finds its table row, whose scale-1 size the picture cache multiplies by the scale.
 * All of it is constant data, so the functions need no setup and no order of calls.
 */
#include "render/Catalogue.h"

#include <algorithm>
#include <array>

#include "model/FrameGeometry.h"

namespace {

using F = PictureFamily;
using namespace frame_geometry;

// The sizes of the families at scale 1: a background fills the board, a panel picture
// the panel; a ball strip holds ten balls and a digit strip eleven glyphs side by side.
constexpr int kBackW = kBoardSize, kBackH = kBoardSize;
constexpr int kStripW = 10 * kBallSize, kStripH = kBallSize;
constexpr int kPanelW = kPanelWidth, kPanelH = kFrameHeight;
constexpr int kDigitsW = 11 * kDigitSize, kDigitsH = kDigitSize;

// The ball sets in menu order; the position is the stored Tileset digit.
constexpr std::array<int, kBallStripCount> kBallStrips{131, 138, 139, 140, 142, 145, 156};

// The last field must equal the number's index in its menu array below: 149 has choice 2 and
// kPanels[2] is 149. FindPanelWords picks a palette row by a panel's choice, so a mismatch would
// colour the words for another scheme.
constexpr std::array<CatalogueEntry, 21> kCatalogue{{
    {130, F::Background, kBackW, kBackH, 4, 0},
    {143, F::Background, kBackW, kBackH, 8, 1},
    {146, F::Background, kBackW, kBackH, 8, 2},
    {151, F::Background, kBackW, kBackH, 4, 3},
    {kBallStrips[0], F::BallStrip, kStripW, kStripH, 8, 0},
    {kBallStrips[1], F::BallStrip, kStripW, kStripH, 8, 1},
    {kBallStrips[2], F::BallStrip, kStripW, kStripH, 8, 2},
    {kBallStrips[3], F::BallStrip, kStripW, kStripH, 8, 3},
    {kBallStrips[4], F::BallStrip, kStripW, kStripH, 8, 4},
    {kBallStrips[5], F::BallStrip, kStripW, kStripH, 24, 5},
    {kBallStrips[6], F::BallStrip, kStripW, kStripH, 16, 6},
    {134, F::Panel, kPanelW, kPanelH, 8, 0},
    {148, F::Panel, kPanelW, kPanelH, 8, 1},
    {149, F::Panel, kPanelW, kPanelH, 8, 2},
    {154, F::Panel, kPanelW, kPanelH, 8, 3},
    {155, F::Panel, kPanelW, kPanelH, 8, 4},
    {135, F::DigitStrip, kDigitsW, kDigitsH, 8, 0},
    {147, F::DigitStrip, kDigitsW, kDigitsH, 8, 1},
    {150, F::DigitStrip, kDigitsW, kDigitsH, 8, 2},
    {152, F::DigitStrip, kDigitsW, kDigitsH, 8, 3},
    {153, F::DigitStrip, kDigitsW, kDigitsH, 8, 4},
}};

constexpr std::array<int, 4> kBackgrounds{130, 143, 146, 151};
// Position pairs this array with kDigits: scheme 3 takes 154 here and 152 there. Too few
// initialisers would still compile and leave a 0, which has no catalogue row.
constexpr std::array<int, kPanelSchemes> kPanels{134, 148, 149, 154, 155};
constexpr std::array<int, kPanelSchemes> kDigits{135, 147, 150, 152, 153};
constexpr int kDefaultScheme = 1;

// The index of the first match is the stored digit, so reordering a menu changes what saved
// settings mean.
int Stored(const auto& menu, int number) {
    const auto it = std::find(menu.begin(), menu.end(), number);
    return it == menu.end() ? -1 : static_cast<int>(it - menu.begin());
}

}  // namespace

std::span<const CatalogueEntry> Catalogue() {
    return kCatalogue;
}

const CatalogueEntry* FindCatalogueEntry(int number) {
    const auto it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                 [number](const CatalogueEntry& e) { return e.number == number; });
    // The pointer leads into the constant table, so it stays valid and the caller does not own it.
    return it == kCatalogue.end() ? nullptr : &*it;
}

std::span<const int> BallStripMenu() {
    return kBallStrips;
}
std::span<const int> BackgroundMenu() {
    return kBackgrounds;
}

int BallStripForStored(int stored) {
    return stored >= 0 && stored < static_cast<int>(kBallStrips.size()) ? kBallStrips[stored]
                                                                        : kBallStrips[0];
}

// Index 3 needs no case of its own: it reaches 151 through the fallback, so
// StoredForBackground(151) = 3 still maps back.
int BackgroundForStored(int stored) {
    return stored >= 0 && stored < 3 ? kBackgrounds[stored] : kBackgrounds[3];
}

// Falls back to the same index as DigitsForScheme, so a bad scheme still gets a matching panel and
// digits.
int PanelForScheme(int scheme) {
    return scheme >= 0 && scheme < static_cast<int>(kPanels.size()) ? kPanels[scheme]
                                                                    : kPanels[kDefaultScheme];
}

int DigitsForScheme(int scheme) {
    return scheme >= 0 && scheme < static_cast<int>(kDigits.size()) ? kDigits[scheme]
                                                                    : kDigits[kDefaultScheme];
}

int StoredForBallStrip(int number) {
    return Stored(kBallStrips, number);
}
int StoredForBackground(int number) {
    return Stored(kBackgrounds, number);
}
