#pragma once

#include <vector>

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
    // Reads, changes and writes at once, without waiting: for this page alone.
    CStoreStatus Update(CStoreArea area, const std::string& name, std::size_t maxBytes,
                        const Change& change) override;
    // Under the Web Lock named by the record's key (navigator.locks), which every page of
    // the site takes for the read, the change and the write, so that two pages of one
    // browser profile both keep their changes. Without Web Locks it is stored at once.
    void Queue(CStoreArea area, const std::string& name, std::size_t maxBytes,
               Change change) override;
    Waiting WaitingFor(CStoreArea area, const std::string& name) override;
    // Stores the queued changes of the record with this number; the page calls it while
    // it holds the record's lock.
    void StoreQueued(int number);
    // Stored at once.
    void Keep(CStoreArea area, const std::string& name, std::optional<std::string> text) override;
    void Flush() override {}
    // Nothing is left half-written in localStorage.
    void Tidy() override {}

private:
    struct Queued {
        CStoreArea area;
        std::string name;
        std::size_t maxBytes = 0;
        Waiting waiting;
    };
    std::vector<Queued> m_queued;  // numbered by their place, one per record
};
