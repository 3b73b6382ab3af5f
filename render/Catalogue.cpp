#include "render/Catalogue.h"

#include <algorithm>
#include <array>

namespace {

using F = PictureFamily;

constexpr std::array<CatalogueEntry, 21> kCatalogue{{
    {130, F::Background, 400, 400, 4, 0, "Standart"},
    {143, F::Background, 400, 400, 8, 1, "Snow"},
    {146, F::Background, 400, 400, 8, 2, "Grass"},
    {151, F::Background, 400, 400, 4, 3, "Blue"},
    {131, F::BallStrip, 350, 35, 8, 0, "Colors"},
    {138, F::BallStrip, 350, 35, 8, 1, "Primeval art"},
    {139, F::BallStrip, 350, 35, 8, 2, "Stones"},
    {140, F::BallStrip, 350, 35, 8, 3, "Flowers"},
    {142, F::BallStrip, 350, 35, 8, 4, "Snow"},
    {145, F::BallStrip, 350, 35, 24, 5, "Fresh flowers"},
    {156, F::BallStrip, 350, 35, 16, 6, "Colorful"},
    {134, F::Panel, 200, 400, 8, 0, "Orange"},
    {148, F::Panel, 200, 400, 8, 1, "Light Blue"},
    {149, F::Panel, 200, 400, 8, 2, "Dark Blue"},
    {154, F::Panel, 200, 400, 8, 3, "Green"},
    {155, F::Panel, 200, 400, 8, 4, "Pink"},
    {135, F::DigitStrip, 330, 30, 8, 0, "Orange"},
    {147, F::DigitStrip, 330, 30, 8, 1, "Light Blue"},
    {150, F::DigitStrip, 330, 30, 8, 2, "Dark Blue"},
    {152, F::DigitStrip, 330, 30, 8, 3, "Green"},
    {153, F::DigitStrip, 330, 30, 8, 4, "Pink"},
}};

constexpr std::array<int, 7> kBallStrips{131, 138, 139, 140, 142, 145, 156};
constexpr std::array<int, 4> kBackgrounds{130, 143, 146, 151};
constexpr std::array<int, 5> kPanels{134, 148, 149, 154, 155};
constexpr std::array<int, 5> kDigits{135, 147, 150, 152, 153};
constexpr int kDefaultScheme = 1;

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

int BackgroundForStored(int stored) {
    return stored >= 0 && stored < 3 ? kBackgrounds[stored] : kBackgrounds[3];
}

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
