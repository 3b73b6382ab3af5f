#pragma once

#include "store/RecordStore.h"

// The records in the browser's localStorage, one entry each, keyed by the path the file
// has below the user's base folders on the desktop: the setting "Best\Rez" is
// "config/Dovmel/Pebrix/best/rez", a data record "data/Dovmel/Pebrix/NAME", a state
// record "state/Dovmel/Pebrix/NAME". Values are text (UTF-8 in the program). Without
// localStorage (disabled, blocked) reads find nothing and writes fail, and so do writes
// to a full storage: the game plays on with its defaults.
class CLocalStorage : public CRecordStore {
public:
    CRecordRead ReadRecord(CStoreArea area, const std::string& name, std::size_t maxBytes) override;
    bool Write(CStoreArea area, const std::string& name, std::string_view text) override;
    // Reads, changes and writes under the Web Lock named by the record's key
    // (navigator.locks), which every page of the site takes for these steps, so two pages
    // of one browser profile both keep their changes; the program waits for the lock as
    // it waits for a dialog. Without Web Locks, or when the program is already waiting
    // (a change made from within a dialog), it is done at once.
    CStoreStatus Update(CStoreArea area, const std::string& name, std::size_t maxBytes,
                        const Change& change) override;
    // Stored at once.
    void Keep(CStoreArea area, const std::string& name, std::optional<std::string> text) override;
    void Flush() override {}
    // Nothing is left half-written in localStorage.
    void Tidy() override {}

private:
    // Reads, changes and writes at once, without waiting.
    CStoreStatus UpdateNow(CStoreArea area, const std::string& name, std::size_t maxBytes,
                           const Change& change);
};
