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
// WriteFileDurably. Keep writes on a worker thread that runs only while there is
// something to write.
class CFileRecordStore : public CRecordStore {
public:
    // Temporary files unchanged for this long belong to writers that were killed.
    static constexpr long long kLeftoverAgeSeconds = 60;

    CFileRecordStore() = default;
    ~CFileRecordStore() override;
    CFileRecordStore(const CFileRecordStore&) = delete;
    CFileRecordStore& operator=(const CFileRecordStore&) = delete;

    CRecordRead ReadRecord(CStoreArea area, const std::string& name, std::size_t maxBytes) override;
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
    // Starts the worker unless it runs; the mutex is held.
    void StartWork(std::unique_lock<std::mutex>& lock);
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::map<std::string, Pending> m_pending;  // by path, oldest request first per path
    bool m_running = false;
    std::thread m_worker;
};
