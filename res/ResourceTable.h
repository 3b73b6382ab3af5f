#pragma once

#include <cstddef>

#include "res/Resources.h"

// A table of embedded files, written at build time by tools/embed/EmbedResources.cpp.
struct ResourceEntry {
    const char* type;  // "BITMAP", "WAVE", "ICON", "HELP", ...
    const char* name;  // a bitmap's number in decimal, or the file's name without extension
    const unsigned char* data;
    std::size_t size;
};

struct ResourceTable {
    const ResourceEntry* entries;
    std::size_t count;
};

// The program's own resources.
extern const ResourceTable kPebrixResources;

// The bytes of the first entry of `table` whose name and type equal the given ones
// without regard to ASCII case; empty when there is none or either is null.
ResourceBytes FindInTable(const ResourceTable& table, const char* name, const char* type);
