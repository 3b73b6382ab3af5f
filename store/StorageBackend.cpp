#include "store/StorageBackend.h"

#include "store/DurableFile.h"

namespace {

// Values as files: a bounded read of a regular file, an atomic and durable write.
class CFileBackend : public CStorageBackend {
public:
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) override {
        return ReadFilePrefix(path, maxBytes);
    }
    bool Write(const std::string& folder, const std::string& name,
               std::string_view bytes) override {
        return WriteFileDurably(folder, name, bytes);
    }
};

CFileBackend g_files;
CStorageBackend* g_backend = &g_files;

}  // namespace

CStorageBackend& StorageBackend() {
    return *g_backend;
}

void SetStorageBackend(CStorageBackend* backend) {
    g_backend = backend != nullptr ? backend : &g_files;
}
