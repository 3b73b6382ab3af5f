/*
 * Checks that files embedded as resources can be looked up and hold the right bytes. The first
 * tests call FindInTable on kTestResources, a small table of known content; the later ones go
 * through the lookups on the program's own resources. Bytes and FileBytes bring an embedded
 * resource and a file on disk to the same vector type for comparison. The files are read while the
 * tests run, so the source and test data folders must still be there.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "res/ResourceTable.h"
#include "res/Resources.h"

// Declared outside the unnamed namespace: inside it, this would name a different object, local to
// this file, and the link would fail.
extern const ResourceTable kTestResources;

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are stored. A file that cannot be opened gives an empty
// vector. The extra parentheses around the first iterator stop the line from being read as a
// function declaration.
std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> Bytes(ResourceBytes r) {
    return {r.begin(), r.end()};
}

// --- the tool, on files of known content

TEST(EmbedTable, EveryByteValueSurvives) {
    // The file holds 0 to 255 rising and then 255 to 0 falling, so index 256 holds 255 again and
    // index 511 holds 0.
    const ResourceBytes r = FindInTable(kTestResources, "all_bytes", "DATA");
    ASSERT_EQ(r.size(), 512u);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(r[static_cast<std::size_t>(i)], i);
        EXPECT_EQ(r[static_cast<std::size_t>(511 - i)], i);
    }
}

TEST(EmbedTable, NamesAreStemsAndNumbersLoseLeadingZeros) {
    // Only the last extension is dropped: Read.Me.txt is stored as Read.Me.
    EXPECT_EQ(Bytes(FindInTable(kTestResources, "Read.Me", "DATA")),
              FileBytes(fs::path(PEBRIX_TEST_DATA) / "Read.Me.txt"));
    // An embedded file of zero length looks the same to the caller as a missing one.
    EXPECT_TRUE(FindInTable(kTestResources, "empty", "DATA").empty());
    const ResourceBytes seven = FindInTable(kTestResources, "7", "BITMAP");
    EXPECT_EQ(std::string(seven.begin(), seven.end()), "BM seven");
    // Zeros are stripped when the table is made, not at lookup, so asking for "007" does not find
    // "7".
    EXPECT_TRUE(FindInTable(kTestResources, "007", "BITMAP").empty());
}

TEST(EmbedTable, LookupIgnoresCaseAndNeedsBothParts) {
    const ResourceBytes r = FindInTable(kTestResources, "all_bytes", "DATA");
    // Equal data pointers show that both spellings reach the same entry, not merely equal bytes.
    EXPECT_EQ(FindInTable(kTestResources, "ALL_BYTES", "data").data(), r.data());
    EXPECT_EQ(FindInTable(kTestResources, "All_Bytes", "Data").size(), r.size());
    EXPECT_TRUE(FindInTable(kTestResources, "all_bytes", "WAVE").empty());
    // A name one letter short and a name with its extension must both miss: the match is on the
    // whole stem.
    EXPECT_TRUE(FindInTable(kTestResources, "all_byte", "DATA").empty());
    EXPECT_TRUE(FindInTable(kTestResources, "all_bytes.bin", "DATA").empty());
    EXPECT_TRUE(FindInTable(kTestResources, "", "DATA").empty());
    EXPECT_TRUE(FindInTable(kTestResources, nullptr, "DATA").empty());
    EXPECT_TRUE(FindInTable(kTestResources, "all_bytes", nullptr).empty());
    // A null entry pointer must give an empty result even though the other field is not zero.
    EXPECT_TRUE(FindInTable(ResourceTable{nullptr, 5}, "all_bytes", "DATA").empty());
}

// --- the program's own table

TEST(EmbedProgram, MissingNumbersAndNamesGiveEmpty) {
    for (int number : {0, -1, 1, 129, 132, 157, 65536, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(FindBitmapResource(number).empty()) << number;
    }
    EXPECT_TRUE(FindResource("NOSUCH", "WAVE").empty());
    EXPECT_TRUE(FindResource("DOWN", "NOSUCH").empty());
    EXPECT_TRUE(FindResource("130", "WAVE").empty());
    EXPECT_TRUE(FindResource(nullptr, "WAVE").empty());
    EXPECT_TRUE(FindResource("DOWN", nullptr).empty());
}

// The resources the program asks for by name.
TEST(EmbedProgram, NamedResourcesArePresent) {
    for (const char* sound : {"DOWN", "REMOVE", "WIN"}) {
        const ResourceBytes wave = FindResource(sound, "WAVE");
        // The slices below reach up to byte 12, so a shorter resource must stop the test here.
        ASSERT_GE(wave.size(), 12u) << sound;
        EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF") << sound;
        EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 12), "WAVE") << sound;
    }
    const ResourceBytes help = FindResource("HELP", "HELP");
    EXPECT_FALSE(help.empty());
    // The type "html" leads to the same bytes as "HELP", which the shared data pointer shows.
    EXPECT_EQ(FindResource("help", "html").data(), help.data());
}

// Every file under res/ is embedded byte for byte under the name and type its folder
// gives it, and found again whatever the case of the name.
TEST(EmbedProgram, EveryResourceFileIsEmbedded) {
    struct Folder {
        const char* dir;
        const char* type;
    };
    int files = 0;
    for (const Folder& f :
         {Folder{"bitmaps", "BITMAP"}, {"sounds", "WAVE"}, {"icons", "ICON"}, {"help", "HELP"}}) {
        const fs::path dir = fs::path(PEBRIX_SOURCE_DIR) / "res" / f.dir;
        // directory_iterator throws on a folder that does not exist, so an absent one is passed
        // over first.
        if (!fs::is_directory(dir)) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string file = entry.path().filename().string();
            if (!entry.is_regular_file() || file.starts_with(".")) {
                continue;
            }
            // f.type is a C string, so one side is made a std::string; a bare == would compare
            // pointers. Icons and help files are taken whatever their extension.
            if ((f.type == std::string("BITMAP") && entry.path().extension() != ".bmp") ||
                (f.type == std::string("WAVE") && entry.path().extension() != ".wav")) {
                continue;
            }
            SCOPED_TRACE(file);
            ++files;
            const std::vector<std::uint8_t> want = FileBytes(entry.path());
            std::string name = entry.path().stem().string();
            if (f.type == std::string("BITMAP")) {
                // stoi throws on a stem that does not start with a number, which fails the test.
                // The lookup by name below uses the stem as written, so a bitmap's file name must
                // not have leading zeros.
                EXPECT_EQ(Bytes(FindBitmapResource(std::stoi(name))), want);
            }
            EXPECT_EQ(Bytes(FindResource(name.c_str(), f.type)), want);
            for (char& c : name) {
                // Swaps the case of each letter, so "DOWN" is asked for as "down". The casts
                // matter because the ctype functions are undefined for negative char values.
                c = static_cast<char>(std::islower(static_cast<unsigned char>(c))
                                          ? std::toupper(static_cast<unsigned char>(c))
                                          : std::tolower(static_cast<unsigned char>(c)));
            }
            EXPECT_EQ(Bytes(FindResource(name.c_str(), f.type)), want) << "as " << name;
        }
    }
    RecordProperty("files", files);
}

// Every part of the panel's words, res/panelwords/LANGUAGE/Kx/PART.png, is found by
// its language, part and scale.
TEST(EmbedProgram, EveryPanelWordsFileIsEmbedded) {
    const fs::path dir = fs::path(PEBRIX_SOURCE_DIR) / "res" / "panelwords";
    int files = 0;
    // Unlike the folders above, this one must exist: the iterator throws if it does not.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") {
            continue;
        }
        const fs::path relative = fs::relative(entry.path(), dir);
        SCOPED_TRACE(relative.string());
        // The relative path is taken apart by its components: the first is the language, the
        // second the scale folder.
        const auto part = relative.begin();
        const std::string language = part->string();
        const std::string scale = std::next(part)->string();
        // Two characters mean a one-digit scale; "2x" gives '2' - '0' = 2.
        ASSERT_EQ(scale.size(), 2u);
        ++files;
        EXPECT_EQ(
            Bytes(FindPanelWordsResource(language, entry.path().stem().string(), scale[0] - '0')),
            FileBytes(entry.path()));
    }
    // Fails when the folder holds no .png files, as the loop would then have compared nothing.
    EXPECT_GT(files, 0);
}

}  // namespace
