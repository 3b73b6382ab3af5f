/*
 * Builds Read and Update on the virtual ReadRecord and Write, and picks the store the program
 * uses: the installed one, or else the files. Update hands the current text to a change and writes
 * only when the change returns a new one; Chain makes several changes act as one, so that they
 * share a single read and write.
 */
#include "store/RecordStore.h"

#include "store/FileRecordStore.h"

#include <utility>

namespace {

CRecordStore* g_installed = nullptr;

// Made at the first call of RecordStore with nothing installed.
CFileRecordStore& Files() {
    static CFileRecordStore files;
    return files;
}

}  // namespace

CRecordStore::Change CRecordStore::Chain(std::vector<Change> changes) {
    return [changes = std::move(changes)](
               const std::optional<std::string>& current) -> std::optional<std::string> {
        std::optional<std::string> text = current;
        bool changed = false;
        for (const Change& change : changes) {
            if (auto next = change(text)) {
                text = std::move(next);
                changed = true;
            }
        }
        // Returning nothing, rather than the unchanged text, is what lets Update skip the write.
        return changed ? text : std::nullopt;
    };
}

std::optional<std::string> CRecordStore::Read(CStoreArea area, const std::string& name,
                                              std::size_t maxBytes) {
    CRecordRead read = ReadRecord(area, name, maxBytes);
    if (read.status != CStoreStatus::Done) {
        return std::nullopt;
    }
    return std::move(read.text);
}

CStoreStatus CRecordStore::Update(CStoreArea area, const std::string& name, std::size_t maxBytes,
                                  const Change& change) {
    const CRecordRead read = ReadRecord(area, name, maxBytes);
    if (read.status != CStoreStatus::Done && read.status != CStoreStatus::Missing) {
        return read.status;
    }
    // A missing record reaches the change as nothing, an existing but empty one as an empty
    // string.
    const auto text = change(
        read.status == CStoreStatus::Done ? std::optional<std::string>(read.text) : std::nullopt);
    if (text && !Write(area, name, *text)) {
        return CStoreStatus::Failed;
    }
    return CStoreStatus::Done;
}

CRecordStore& RecordStore() {
    return g_installed != nullptr ? *g_installed : Files();
}

void SetRecordStore(CRecordStore* store) {
    g_installed = store;
}
