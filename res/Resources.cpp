#include <string>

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
    return FindInTable(kPebrixResources, std::to_string(number).c_str(), type.c_str());
}

ResourceBytes FindResource(const char* name, const char* type) {
    return FindInTable(kPebrixResources, name, type);
}
