#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "res/ResourceTable.h"

namespace {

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

// The pictures received while the program runs, by (number, scale). Entries are never
// replaced or removed.
std::map<std::pair<int, int>, std::vector<std::uint8_t>>& ReceivedPictures() {
    static std::map<std::pair<int, int>, std::vector<std::uint8_t>> pictures;
    return pictures;
}

// The panel words received while the program runs, by (language, part, scale).
std::map<std::tuple<std::string, std::string, int>, std::vector<std::uint8_t>>&
ReceivedPanelWords() {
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
    const std::string type = scale == 1 ? "BITMAP" : "BITMAP" + std::to_string(scale) + "X";
    const ResourceBytes carried =
        FindInTable(kPebrixResources, std::to_string(number).c_str(), type.c_str());
    if (!carried.empty()) {
        return carried;
    }
    const auto& received = ReceivedPictures();
    const auto found = received.find({number, scale});
    return found == received.end() ? ResourceBytes{} : ResourceBytes(found->second);
}

void AddBitmapResource(int number, int scale, ResourceBytes bytes) {
    if (bytes.empty() || !FindBitmapResource(number, scale).empty()) {
        return;
    }
    ReceivedPictures().emplace(std::pair{number, scale},
                               std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

ResourceBytes FindResource(const char* name, const char* type) {
    return FindInTable(kPebrixResources, name, type);
}

ResourceBytes FindPanelWordsResource(std::string_view language, std::string_view part, int scale) {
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
