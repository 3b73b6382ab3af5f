#pragma once

#include "store/StorageBackend.h"

// The store's values in the browser's localStorage. A value's key is its path below the
// store's base folders, which the web program sets to /config, /data and /state: the
// setting "Best\Rez" is kept under "config/Dovmel/Pebrix/best/rez". Values are text
// (UTF-8 in the program). Without localStorage (disabled, blocked, full) reads find
// nothing and writes fail, so the game plays on with its defaults.
class CLocalStorage : public CStorageBackend {
public:
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) override;
    bool Write(const std::string& folder, const std::string& name, std::string_view bytes) override;
};

// Points the store's base folders at the paths CLocalStorage keys by and puts it in place.
void UseLocalStorage();
