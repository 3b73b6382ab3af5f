#pragma once

#include <span>

#include "model/Pictures.h"  // the numbers a new game starts with

// The catalogue of the game's pictures: every bitmap number with its family, size and
// stored colour format, and the selections that map choices to numbers.

enum class PictureFamily { Background, BallStrip, Panel, DigitStrip };

struct CatalogueEntry {
    int number;
    PictureFamily family;
    int width;  // at scale 1
    int height;
    int bitsPerPixel;  // of the stored picture; every picture loads as 32-bit pixels
    // The stored digit (position in its menu) of a ball strip or background, or the
    // scheme of a panel picture or digit strip.
    int choice;
};

// Every picture of the game, in the order of the families above and, within a
// family, of their menus.
std::span<const CatalogueEntry> Catalogue();
// The entry of a number; nullptr when the number is not one of the game's pictures.
const CatalogueEntry* FindCatalogueEntry(int number);

// Ball strips in the order of the "Select Tiles" menu: index = stored Tileset value.
constexpr int kBallStripCount = 7;
std::span<const int> BallStripMenu();
// Backgrounds in the order of the "Back Picture" menu: index = stored Fon value.
std::span<const int> BackgroundMenu();

// Ball strip from a stored Tileset value: 0..6 -> 131, 138, 139, 140, 142, 145, 156;
// any other value -> 131.
int BallStripForStored(int stored);
// Background from a stored Fon value: 0 -> 130, 1 -> 143, 2 -> 146, any other -> 151.
int BackgroundForStored(int stored);
// The panel's colour schemes (the Select Color menu), 0..kPanelSchemes-1.
constexpr int kPanelSchemes = 5;
// Panel picture and digit strip of a scheme: 0 -> 134/135, 1 -> 148/147, 2 -> 149/150,
// 3 -> 154/152, 4 -> 155/153; any other value, negative ones included -> 148/147.
int PanelForScheme(int scheme);
int DigitsForScheme(int scheme);

// The inverse used by the menus: the stored digit of a ball strip or background
// number, -1 when the number is not one of that menu's pictures.
int StoredForBallStrip(int number);
int StoredForBackground(int number);
