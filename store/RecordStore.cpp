#include "store/RecordStore.h"

#include "store/FileRecordStore.h"

namespace {

CRecordStore* g_installed = nullptr;

CFileRecordStore& Files() {
    static CFileRecordStore files;
    return files;
}

}  // namespace

CRecordStore& RecordStore() {
    return g_installed != nullptr ? *g_installed : Files();
}

void SetRecordStore(CRecordStore* store) {
    g_installed = store;
}
