#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Where the store keeps its values. On the desktop each value is a file, read with a
// bound and replaced durably (store/DurableFile.h); a platform without files (the
// browser) puts its own place in. Paths are the files' absolute paths either way, so
// the keys, the folders and every rule of reading and writing stay the store's.
class CStorageBackend {
public:
    virtual ~CStorageBackend() = default;

    // At most maxBytes bytes from the start of the value kept at `path`; nothing when
    // there is none or it cannot be read.
    virtual std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) = 0;
    // Replaces the value `name` in `folder` by `bytes` as one step; true once it is kept,
    // false (and the old value unchanged) when it cannot be.
    virtual bool Write(const std::string& folder, const std::string& name,
                       std::string_view bytes) = 0;
};

// The backend in use: the files, unless another has been set.
CStorageBackend& StorageBackend();
// Puts `backend` in place (it must outlive its use); null goes back to the files.
void SetStorageBackend(CStorageBackend* backend);
