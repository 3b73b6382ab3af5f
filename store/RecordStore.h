#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a record belongs: the options are configuration (store/SettingsStore.h), the
// results table is data, the continued game is state.
enum class CStoreArea { Config, Data, State };

// How a read or a change of a record went.
enum class CStoreStatus {
    Done,        // read; or the change is stored, or it left the record as it was
    Missing,     // no such record (reads only)
    Unreadable,  // the record is there but cannot be read: nothing is written over it
    Failed,      // the new text could not be stored, or there is no store
};

// What a read found: the text when the status is Done.
struct CRecordRead {
    CStoreStatus status = CStoreStatus::Missing;
    std::string text;
};

// Where the game keeps its records, each a small text under a name. By default files
// below the XDG folders (store/FileRecordStore.h); another front end installs its own,
// a browser's local storage for one. Every operation is silent about failures beyond
// its result: the game carries on either way.
class CRecordStore {
public:
    // Gets the stored text (nothing when there is none) and returns the text to store,
    // or nothing to leave the record as it is.
    using Change =
        std::function<std::optional<std::string>(const std::optional<std::string>& current)>;

    virtual ~CRecordStore() = default;

    // The changes as one, each applied to what the ones before it made; it leaves the
    // record as it is when every one of them does.
    static Change Chain(std::vector<Change> changes);

    // At most maxBytes bytes of the record, or why there are none. Never waits for a writer.
    virtual CRecordRead ReadRecord(CStoreArea area, const std::string& name,
                                   std::size_t maxBytes) = 0;
    // The text of ReadRecord; nothing when it does not exist or cannot be read.
    std::optional<std::string> Read(CStoreArea area, const std::string& name, std::size_t maxBytes);
    // Reads the record and replaces it: `change` is called only when the record was read
    // or does not exist (a record that is there but cannot be read is never replaced).
    // Done when the new text is durably stored, or when `change` left the record as it
    // was. By default a read and a Write; a store that several writers share (a
    // browser's pages) makes it one step that none of them comes between.
    virtual CStoreStatus Update(CStoreArea area, const std::string& name, std::size_t maxBytes,
                                const Change& change);
    // Stores the text now, durably and as one step: the record is then the new text, or
    // the old one when this fails (false). A name may hold '/' for a folder inside the
    // area, as the setting "Best\\Rez" is "best/rez".
    virtual bool Write(CStoreArea area, const std::string& name, std::string_view text) = 0;
    // Stores the text, or removes the record when it is nothing, now or a moment later,
    // off the caller's path; a later Keep of the same record replaces one still waiting.
    // Either way the record is always whole: the old text or the new. A record that is
    // there but cannot be read is left as it is.
    virtual void Keep(CStoreArea area, const std::string& name,
                      std::optional<std::string> text) = 0;
    // Returns once everything kept so far is stored.
    virtual void Flush() = 0;
    // At start: removes what writers killed mid-write left behind.
    virtual void Tidy() = 0;
};

// The installed store; the files unless a front end installed another.
CRecordStore& RecordStore();
// Installs a store (kept by the caller, alive until replaced); null puts the files back.
void SetRecordStore(CRecordStore* store);
