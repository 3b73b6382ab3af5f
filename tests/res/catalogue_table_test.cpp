// The picture table the generators in tools/assets draw from (catalogue.csv) against
// the program's catalogue: the same pictures in the same order, with the same family,
// menu position or scheme, size and stored format.

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "render/Catalogue.h"

namespace {

// A numeric field stays -1 when the header has no column of that name; ReadTable does not report
// this itself.
struct Row {
    int number = -1, choice = -1, width = -1, height = -1, bits = -1;
    std::string family;
};

// Splits at every comma, with no quoting. "a,,b" gives three cells with an empty one in the
// middle, but "a,b," gives only two, because getline yields nothing after a final comma.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) {
        cells.push_back(cell);
    }
    return cells;
}

// The whole text must be used up: "12x" parses as 12 with used = 2 of 3 characters and fills
// `failure`. On success `failure` is left untouched, so an earlier message survives.
int Number(const std::string& text, std::string& failure) {
    std::size_t used = 0;
    int value = -1;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        // stoi throws on text without digits and on values beyond int; used = 0 sends both to the
        // failure below, and value stays -1.
        used = 0;
    }
    if (used == 0 || used != text.size()) {
        failure = "not a whole number: \"" + text + "\"";
    }
    return value;
}

// The rows of the table; its columns are found by the names in its header line.
// Fills `failure` when the table is missing or malformed.
std::vector<Row> ReadTable(std::string& failure) {
    std::ifstream in(PEBRIX_PICTURE_TABLE);
    if (!in) {
        failure = "cannot read the picture table";
        return {};
    }
    std::vector<std::string> header;
    std::vector<Row> rows;
    std::string line;
    // A bad number ends the loop before the next line is handled, but its row has been added by
    // then. The rows are therefore meaningful only while `failure` is empty.
    while (std::getline(in, line) && failure.empty()) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> cells = Split(line);
        // The first line that is neither blank nor a # comment is the header; an empty `header`
        // means it has not been seen yet.
        if (header.empty()) {
            header = cells;
            continue;
        }
        // Equal counts make header[i] valid for each cell below.
        if (cells.size() != header.size()) {
            failure = "row with " + std::to_string(cells.size()) + " cells: " + line;
            break;
        }
        Row row;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string& column = header[i];
            if (column == "family") {
                row.family = cells[i];
            }
            // Each pair ties a column name to the address of a field in this row, so the columns
            // may come in any order. Names not listed here are ignored.
            for (auto [name, field] : {std::pair{"number", &row.number},
                                       {"choice", &row.choice},
                                       {"width", &row.width},
                                       {"height", &row.height},
                                       {"bits", &row.bits}}) {
                if (column == name) {
                    *field = Number(cells[i], failure);
                }
            }
        }
        rows.push_back(row);
    }
    // Without this, a table holding only a header would let ChoicesSelectTheirPictures pass
    // without checking a single row.
    if (failure.empty() && rows.empty()) {
        failure = "no rows";
    }
    return rows;
}

// The texts must match the table's family column letter for letter, as they are compared as plain
// strings.
const char* FamilyName(PictureFamily family) {
    switch (family) {
        case PictureFamily::Background:
            return "Background";
        case PictureFamily::BallStrip:
            return "BallStrip";
        case PictureFamily::Panel:
            return "Panel";
        case PictureFamily::DigitStrip:
            return "DigitStrip";
    }
    return "?";
}

TEST(PictureTable, ListsTheCataloguesPicturesInItsOrder) {
    std::string failure;
    const std::vector<Row> rows = ReadTable(failure);
    // Stops here on a bad table, with the reader's message shown as the difference.
    ASSERT_EQ(failure, "");
    const auto catalogue = Catalogue();
    // An assertion, not an expectation, because the loop indexes the catalogue by row number.
    ASSERT_EQ(rows.size(), catalogue.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const CatalogueEntry& e = catalogue[i];
        SCOPED_TRACE("row " + std::to_string(i) + ", picture " + std::to_string(row.number));
        EXPECT_EQ(row.number, e.number);
        EXPECT_EQ(row.family, FamilyName(e.family));
        EXPECT_EQ(row.choice, e.choice);
        EXPECT_EQ(row.width, e.width);
        EXPECT_EQ(row.height, e.height);
        EXPECT_EQ(row.bits, e.bitsPerPixel);
    }
}

// A row's choice picks its picture through the program's menus and schemes.
TEST(PictureTable, ChoicesSelectTheirPictures) {
    std::string failure;
    const std::vector<Row> rows = ReadTable(failure);
    ASSERT_EQ(failure, "");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        if (row.family == "BallStrip") {
            EXPECT_EQ(BallStripForStored(row.choice), row.number);
        } else if (row.family == "Background") {
            EXPECT_EQ(BackgroundForStored(row.choice), row.number);
        } else if (row.family == "Panel") {
            EXPECT_EQ(PanelForScheme(row.choice), row.number);
        } else if (row.family == "DigitStrip") {
            EXPECT_EQ(DigitsForScheme(row.choice), row.number);
        } else {
            // A family added to the table needs a branch here as well as a case in FamilyName.
            ADD_FAILURE() << "unknown family " << row.family;
        }
    }
}

}  // namespace
