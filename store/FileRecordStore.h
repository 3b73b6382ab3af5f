#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "store/RecordStore.h"

// The records as files: configuration below $XDG_CONFIG_HOME/Dovmel/Pebrix (~/.config/...),
// data below $XDG_DATA_HOME/Dovmel/Pebrix (~/.local/share/...),
// state below $XDG_STATE_HOME/Dovmel/Pebrix (~/.local/state/...), each written through
// WriteFileDurably. Update holds an exclusive lock (flock on the hidden file
// ".<name>.lock" beside the record) while it reads and writes, and writes nothing without
// it. Keep and Queue write on a worker thread that runs only while there is something to
// write.
class CFileRecordStore : public CRecordStore {
public:
    // How long Update waits for another copy's lock before it gives up.
    static constexpr int kLockWaitMs = 2000;
    // Temporary files unchanged for this long belong to writers that were killed.
    static constexpr long long kLeftoverAgeSeconds = 60;

    CFileRecordStore() = default;
    ~CFileRecordStore() override;
    CFileRecordStore(const CFileRecordStore&) = delete;
    CFileRecordStore& operator=(const CFileRecordStore&) = delete;

    CRecordRead ReadRecord(CStoreArea area, const std::string& name, std::size_t maxBytes) override;
    CStoreStatus Update(CStoreArea area, const std::string& name, std::size_t maxBytes,
                        const Change& change) override;
    void Queue(CStoreArea area, const std::string& name, std::size_t maxBytes,
               Change change) override;
    Waiting WaitingFor(CStoreArea area, const std::string& name) override;
    Waiting ReadWithWaiting(CStoreArea area, const std::string& name, std::size_t maxBytes,
                            CRecordRead& read) override;
    bool Write(CStoreArea area, const std::string& name, std::string_view text) override;
    void Keep(CStoreArea area, const std::string& name, std::optional<std::string> text) override;
    void Flush() override;
    // Tidies the folders the game writes: its configuration folder and the folders in
    // it, its data folder and its state folder.
    void Tidy() override;

    // The folder of an area; nothing when there is none (no usable XDG variable or HOME).
    static std::optional<std::string> FolderOf(CStoreArea area);

private:
    struct Pending {
        std::string folder;
        std::string name;
        std::optional<std::string> text;  // nothing: remove the file
    };
    struct Queued {
        std::string folder;
        std::string name;
        std::size_t maxBytes = 0;
        Waiting waiting;
    };
    // Starts the worker unless it runs; the mutex is held.
    void StartWork(std::unique_lock<std::mutex>& lock);
    void Work();
    void TryQueued(std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::map<std::string, Pending> m_pending;  // by path, oldest request first per path
    std::map<std::string, Queued> m_queued;    // by path
    bool m_tryQueued = false;                  // the worker's next round tries m_queued
    bool m_running = false;
    std::thread m_worker;
};
