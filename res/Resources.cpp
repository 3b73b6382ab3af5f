/*
 * Finds resources in two places: first the table built into the program, then maps filled while it
 * runs. Each Add function asks its Find function first and stores nothing when that returns bytes,
 * so an entry stays unchanged once its bytes have been handed out. Pictures are ordinary resources
 * under a name and type made from number and scale; panel words have a map of their own. Nothing
 * here locks the maps, so an add must not overlap another call on a different thread.
 */
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "res/ResourceTable.h"

namespace {

// The mismatch test comes before the end test, so a shorter text stops at its terminator: "WAV"
// against "WAVE" compares 0 with 'E' and reads no further.
bool SameText(const char* a, const char* b) {
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'a' && ca <= 'z') {
            ca = static_cast<unsigned char>(ca - 'a' + 'A');
        }
        if (cb >= 'a' && cb <= 'z') {
            cb = static_cast<unsigned char>(cb - 'a' + 'A');
        }
        if (ca != cb) {
            return false;
        }
        if (ca == 0) {
            return true;
        }
    }
}

// Must fold exactly the letters SameText folds, or received entries would match by other rules
// than carried ones.
std::string UpperCase(const char* text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

// The resources received while the program runs, by (type, name) in upper case. Entries
// are never replaced or removed.
std::map<std::pair<std::string, std::string>, std::vector<std::uint8_t>>& Received() {
    // Map nodes stay in place as the map grows, so spans into the stored vectors survive later
    // adds.
    static std::map<std::pair<std::string, std::string>, std::vector<std::uint8_t>> received;
    return received;
}

// Scale 1 gives plain "BITMAP", scale 2 gives "BITMAP2X".
std::string BitmapType(int scale) {
    return scale == 1 ? "BITMAP" : "BITMAP" + std::to_string(scale) + "X";
}

// The panel words received while the program runs, by (language, part, scale).
std::map<std::tuple<std::string, std::string, int>, std::vector<std::uint8_t>>&
ReceivedPanelWords() {
    // Keys keep their case here, so a part must be asked for as it was added.
    static std::map<std::tuple<std::string, std::string, int>, std::vector<std::uint8_t>> words;
    return words;
}

}  // namespace

ResourceBytes FindInTable(const ResourceTable& table, const char* name, const char* type) {
    if (!name || !type || !table.entries) {
        return {};
    }
    for (std::size_t i = 0; i < table.count; ++i) {
        const ResourceEntry& e = table.entries[i];
        if (SameText(e.type, type) && SameText(e.name, name)) {
            return ResourceBytes(e.data, e.size);
        }
    }
    return {};
}

ResourceBytes FindBitmapResource(int number, int scale) {
    return FindResource(std::to_string(number).c_str(), BitmapType(scale).c_str());
}

void AddBitmapResource(int number, int scale, ResourceBytes bytes) {
    AddResource(std::to_string(number).c_str(), BitmapType(scale).c_str(), bytes);
}

ResourceBytes FindResource(const char* name, const char* type) {
    const ResourceBytes carried = FindInTable(kPebrixResources, name, type);
    // The null test has to come before UpperCase, which builds a std::string from the pointer.
    if (!carried.empty() || !name || !type) {
        return carried;
    }
    const auto& received = Received();
    const auto found = received.find({UpperCase(type), UpperCase(name)});
    return found == received.end() ? ResourceBytes{} : ResourceBytes(found->second);
}

void AddResource(const char* name, const char* type, ResourceBytes bytes) {
    if (bytes.empty() || !name || !type || !FindResource(name, type).empty()) {
        return;
    }
    Received().emplace(std::pair{UpperCase(type), UpperCase(name)},
                       std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

ResourceBytes FindPanelWordsResource(std::string_view language, std::string_view part, int scale) {
    // Scale 1 has a suffix too, unlike in BitmapType: ("de", "words", 1) looks for "de/words" of
    // type "PANELWORDS1X".
    const std::string type = "PANELWORDS" + std::to_string(scale) + "X";
    const std::string name = std::string(language) + "/" + std::string(part);
    const ResourceBytes carried = FindInTable(kPebrixResources, name.c_str(), type.c_str());
    if (!carried.empty()) {
        return carried;
    }
    const auto& received = ReceivedPanelWords();
    const auto found = received.find({std::string(language), std::string(part), scale});
    return found == received.end() ? ResourceBytes{} : ResourceBytes(found->second);
}

void AddPanelWordsResource(std::string_view language, std::string_view part, int scale,
                           ResourceBytes bytes) {
    if (bytes.empty() || !FindPanelWordsResource(language, part, scale).empty()) {
        return;
    }
    ReceivedPanelWords().emplace(std::tuple{std::string(language), std::string(part), scale},
                                 std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}
