/*
 * Stores records as files in the program's config, data and state folders, either at once (Write)
 * or through a background thread (Keep). Keep queues the text in m_pending and StartWork sees to
 * it that Work drains the queue, with the mutex released during file access. m_running, guarded by
 * m_mutex, tells whether someone is draining, and Flush waits for it to clear. ReadRecord looks
 * only at the files, so a kept record is sure to be seen only after a Flush.
 */
#include "store/FileRecordStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <utility>
#include <vector>

#include "store/DurableFile.h"
#include "store/XdgFolders.h"

namespace {

// Stores or removes the record. When neither can be done, the old record is removed, or
// else emptied in place: an older text must never be taken for the newer one. A record
// that is there but cannot be read (no rights, a FIFO in its place) is left alone.
void StoreNow(const std::string& folder, const std::string& name,
              const std::optional<std::string>& text) {
    // One byte is enough, since only the state matters; an empty file also counts as Read.
    const CFileRead::State now = ReadFileBounded(folder + "/" + name, 1).state;
    if (now != CFileRead::State::Read && now != CFileRead::State::Missing) {
        return;
    }
    // No text, or a failed write, leads on to the removal.
    if (text && WriteFileDurably(folder, name, *text)) {
        return;
    }
    if (!RemoveFileDurably(folder, name)) {
        EmptyFileInPlace(folder, name);
    }
}

// The folders directly inside `folder`, not following links.
std::vector<std::string> SubfoldersOf(const std::string& folder) {
    std::vector<std::string> found;
    DIR* list = ::opendir(folder.c_str());
    if (list == nullptr) {
        return found;
    }
    while (const dirent* entry = ::readdir(list)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        struct stat info {};
        const std::string path = folder + "/" + name;
        // lstat examines a link itself, so a link to a folder is not listed.
        if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            found.push_back(path);
        }
    }
    ::closedir(list);
    return found;
}

}  // namespace

CFileRecordStore::~CFileRecordStore() {
    // Flush lets the pending records be stored; the join is still needed, because destroying a
    // joinable std::thread terminates the program.
    Flush();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

std::optional<std::string> CFileRecordStore::FolderOf(CStoreArea area) {
    switch (area) {
        case CStoreArea::Config:
            return ProgramConfigFolder();
        case CStoreArea::Data:
            return ProgramDataFolder();
        case CStoreArea::State:
            return ProgramStateFolder();
    }
    return std::nullopt;
}

CRecordRead CFileRecordStore::ReadRecord(CStoreArea area, const std::string& name,
                                         std::size_t maxBytes) {
    const auto folder = FolderOf(area);
    if (!folder) {
        return {CStoreStatus::Missing, {}};
    }
    CFileRead read = ReadFileBounded(*folder + "/" + name, maxBytes);
    switch (read.state) {
        case CFileRead::State::Read:
            return {CStoreStatus::Done, std::move(read.bytes)};
        case CFileRead::State::Missing:
            return {CStoreStatus::Missing, {}};
        case CFileRead::State::NotAFile:
        case CFileRead::State::Failed:
            break;
    }
    return {CStoreStatus::Unreadable, {}};
}

bool CFileRecordStore::Write(CStoreArea area, const std::string& name, std::string_view text) {
    const auto folder = FolderOf(area);
    if (!folder) {
        return false;
    }
    // Folders in the name move to the folder argument, so the temporary file lies beside its
    // target: "a/b" writes "b" in subfolder "a".
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) {
        return WriteFileDurably(*folder, name, text);
    }
    return WriteFileDurably(*folder + "/" + name.substr(0, slash), name.substr(slash + 1), text);
}

void CFileRecordStore::Keep(CStoreArea area, const std::string& name,
                            std::optional<std::string> text) {
    const auto folder = FolderOf(area);
    if (!folder) {
        return;
    }
    std::unique_lock lock(m_mutex);
    const std::string path = *folder + "/" + name;
    // A later text for the same path replaces one still waiting, so only the newest is written.
    m_pending[path] = Pending{*folder, name, std::move(text)};
    StartWork(lock);
}

void CFileRecordStore::StartWork(std::unique_lock<std::mutex>& lock) {
    if (m_running) {
        return;  // the worker picks it up
    }
    if (m_worker.joinable()) {
        m_worker.join();  // it has finished its last round and needs the mutex no more
    }
    // Set before the thread starts, so a Flush right after Keep waits even if Work has not begun.
    m_running = true;
    try {
        m_worker = std::thread(&CFileRecordStore::Work, this);
    } catch (const std::system_error&) {
        // No threads on this platform: store it here and now.
        lock.unlock();
        Work();
        lock.lock();
    }
}

void CFileRecordStore::Work() {
    std::unique_lock lock(m_mutex);
    while (!m_pending.empty()) {
        Pending next = std::move(m_pending.begin()->second);
        // Taken out before the mutex is released: a Keep of the same path during the write adds a
        // new entry, which a later round stores.
        m_pending.erase(m_pending.begin());
        lock.unlock();
        StoreNow(next.folder, next.name, next.text);
        lock.lock();
    }
    // Cleared under the same lock that saw the queue empty, so no Keep can add an entry in between
    // and leave it without a worker.
    m_running = false;
    m_idle.notify_all();
}

void CFileRecordStore::Flush() {
    std::unique_lock lock(m_mutex);
    // Returns at once when no work is running; records kept during the wait can prolong it.
    m_idle.wait(lock, [this] { return !m_running; });
}

void CFileRecordStore::Tidy() {
    std::vector<std::string> folders;
    if (const auto config = ProgramConfigFolder()) {
        folders.push_back(*config);
        // RemoveLeftoverTemporaries does not descend, so the config subfolders are added here, one
        // level deep.
        for (const std::string& inner : SubfoldersOf(*config)) {
            folders.push_back(inner);
        }
    }
    for (const CStoreArea area : {CStoreArea::Data, CStoreArea::State}) {
        if (const auto folder = FolderOf(area)) {
            folders.push_back(*folder);
        }
    }
    for (const std::string& folder : folders) {
        RemoveLeftoverTemporaries(folder, kLeftoverAgeSeconds);
    }
}
