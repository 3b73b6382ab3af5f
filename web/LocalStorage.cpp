#include "web/LocalStorage.h"

#include <emscripten.h>

#include <utility>

// clang-format off
// The value under `key` as UTF-8, at most `capacity` bytes of whole characters, into
// `buffer`; its length in bytes, -1 when there is none, -2 when the storage cannot be read.
// A long value is cut before it is encoded, so however much is stored only a little is read.
EM_JS(int, storage_read, (const char* key, char* buffer, int capacity), {
    let value = null;
    try {
        value = window.localStorage.getItem(UTF8ToString(key));
    } catch (error) {
        return -2;
    }
    if (value === null) {
        return -1;
    }
    const head = value.slice(0, capacity);
    return new TextEncoder().encodeInto(head, HEAPU8.subarray(buffer, buffer + capacity)).written;
});
// How many bytes storage_read may write for the value under `key`, at most `capacity`:
// -1 when there is none, -2 when the storage cannot be read.
EM_JS(int, storage_read_bound, (const char* key, int capacity), {
    let value = null;
    try {
        value = window.localStorage.getItem(UTF8ToString(key));
    } catch (error) {
        return -2;
    }
    // (UTF-8 takes at most three bytes for each UTF-16 unit.)
    return value === null ? -1 : Math.min(capacity, 3 * value.length);
});
// Stores the text (`size` bytes of UTF-8; -1 removes the entry); 1 when it is kept.
EM_JS(int, storage_write, (const char* key, const char* bytes, int size), {
    try {
        if (size < 0) {
            window.localStorage.removeItem(UTF8ToString(key));
        } else {
            const text = new TextDecoder().decode(HEAPU8.subarray(bytes, bytes + size));
            window.localStorage.setItem(UTF8ToString(key), text);
        }
        return 1;
    } catch (error) {
        return 0;  // no storage, or it is full
    }
});
#ifndef PEBRIX_WEB_NO_WAIT
// 1 when the program can wait here for a Web Lock: the browser has them, and the program
// is not waiting already (for a dialog: it cannot wait twice).
EM_JS(int, storage_can_lock, (), {
    const locks = navigator.locks;
    return locks && typeof locks.request === 'function' && !Asyncify.currData ? 1 : 0;
});
// Waits until this page holds the Web Lock `name`, which every page of the site takes for
// the read, change and write of a record; it is held until storage_unlock. 1 when held,
// 0 when it cannot be had.
EM_ASYNC_JS(int, storage_lock, (const char* name), {
    try {
        return await new Promise((held, failed) => {
            navigator.locks.request(UTF8ToString(name), () => new Promise((release) => {
                Module.pebrixStorageUnlock = release;
                held(1);
            })).catch(failed);
        });
    } catch (error) {
        return 0;
    }
});
// Lets the lock go `settleMs` milliseconds from now.
EM_JS(void, storage_unlock, (int settleMs), {
    const release = Module.pebrixStorageUnlock;
    Module.pebrixStorageUnlock = null;
    if (release) {
        setTimeout(release, settleMs);
    }
});
#endif
// clang-format on

namespace {

#ifndef PEBRIX_WEB_NO_WAIT
// Another page keeps its own copy of the storage, which learns of a write a moment after
// it is made; the writer keeps the lock that much longer, so the next page to take it
// reads what this one wrote.
constexpr int kLockSettleMs = 100;
#endif

std::string KeyOf(CStoreArea area, const std::string& name) {
    const char* base = area == CStoreArea::Config ? "config"
                       : area == CStoreArea::Data ? "data"
                                                  : "state";
    return std::string(base) + "/Dovmel/Pebrix/" + name;
}

bool Store(CStoreArea area, const std::string& name, const std::optional<std::string>& text) {
    const int size = text ? static_cast<int>(text->size()) : -1;
    return storage_write(KeyOf(area, name).c_str(), text ? text->data() : "", size) != 0;
}

}  // namespace

CRecordRead CLocalStorage::ReadRecord(CStoreArea area, const std::string& name,
                                      std::size_t maxBytes) {
    // A buffer of the value's size rather than of the most it may be: the largest
    // record's limit is megabytes, which the start would otherwise clear for nothing.
    const std::string key = KeyOf(area, name);
    const int bound = storage_read_bound(key.c_str(), static_cast<int>(maxBytes));
    if (bound < 0) {
        return {bound == -1 ? CStoreStatus::Missing : CStoreStatus::Unreadable, {}};
    }
    std::string buffer(static_cast<std::size_t>(bound), '\0');
    const int size = storage_read(key.c_str(), buffer.data(), bound);
    if (size < 0) {
        return {size == -1 ? CStoreStatus::Missing : CStoreStatus::Unreadable, {}};
    }
    buffer.resize(static_cast<std::size_t>(size));
    return {CStoreStatus::Done, std::move(buffer)};
}

bool CLocalStorage::Write(CStoreArea area, const std::string& name, std::string_view text) {
    return Store(area, name, std::string(text));
}

CStoreStatus CLocalStorage::Update(CStoreArea area, const std::string& name, std::size_t maxBytes,
                                   const Change& change) {
#ifndef PEBRIX_WEB_NO_WAIT
    if (storage_can_lock() != 0 && storage_lock(KeyOf(area, name).c_str()) != 0) {
        const CStoreStatus status = UpdateNow(area, name, maxBytes, change);
        storage_unlock(kLockSettleMs);
        return status;
    }
#endif
    return UpdateNow(area, name, maxBytes, change);
}

CStoreStatus CLocalStorage::UpdateNow(CStoreArea area, const std::string& name,
                                      std::size_t maxBytes, const Change& change) {
    const CRecordRead read = ReadRecord(area, name, maxBytes);
    if (read.status == CStoreStatus::Unreadable) {
        return CStoreStatus::Unreadable;
    }
    const std::optional<std::string> text = change(
        read.status == CStoreStatus::Done ? std::optional<std::string>(read.text) : std::nullopt);
    return !text || Store(area, name, text) ? CStoreStatus::Done : CStoreStatus::Failed;
}

void CLocalStorage::Keep(CStoreArea area, const std::string& name,
                         std::optional<std::string> text) {
    Store(area, name, text);
}
