#include "web/LocalStorage.h"

#include <emscripten.h>
#include <stdlib.h>

// clang-format off
// The value under `key` as UTF-8, at most `capacity` bytes of whole characters, into
// `buffer`; its length in bytes, or -1 when there is none. A long value is cut before it
// is encoded, so however much is stored only a little is read.
EM_JS(int, storage_read, (const char* key, char* buffer, int capacity), {
    let value = null;
    try {
        value = window.localStorage.getItem(UTF8ToString(key));
    } catch (error) {
        return -1;
    }
    if (value === null) {
        return -1;
    }
    const head = value.slice(0, capacity);
    return new TextEncoder().encodeInto(head, HEAPU8.subarray(buffer, buffer + capacity)).written;
});
EM_JS(int, storage_write, (const char* key, const char* bytes, int size), {
    try {
        const text = new TextDecoder().decode(HEAPU8.subarray(bytes, bytes + size));
        window.localStorage.setItem(UTF8ToString(key), text);
        return 1;
    } catch (error) {
        return 0;  // no storage, or it is full
    }
});
// clang-format on

namespace {

// The key of a path: without its leading slash.
std::string KeyOf(const std::string& path) {
    return path.empty() || path.front() != '/' ? path : path.substr(1);
}

}  // namespace

std::optional<std::string> CLocalStorage::Read(const std::string& path, std::size_t maxBytes) {
    std::string buffer(maxBytes, '\0');
    const int size = storage_read(KeyOf(path).c_str(), buffer.data(), static_cast<int>(maxBytes));
    if (size < 0) {
        return std::nullopt;
    }
    buffer.resize(static_cast<std::size_t>(size));
    return buffer;
}

bool CLocalStorage::Write(const std::string& folder, const std::string& name,
                          std::string_view bytes) {
    const std::string value(bytes);
    return storage_write(KeyOf(folder + "/" + name).c_str(), value.data(),
                         static_cast<int>(value.size())) != 0;
}

void UseLocalStorage() {
    static CLocalStorage storage;
    setenv("XDG_CONFIG_HOME", "/config", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("XDG_STATE_HOME", "/state", 1);
    SetStorageBackend(&storage);
}
