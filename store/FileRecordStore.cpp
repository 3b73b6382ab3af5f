#include "store/FileRecordStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <chrono>
#include <system_error>
#include <utility>
#include <vector>

#include "store/DurableFile.h"
#include "store/XdgFolders.h"

namespace {

// An exclusive lock on a hidden file beside a record, held for the object's lifetime.
// Locking the record itself would not do: every write replaces its file.
class RecordLock {
public:
    RecordLock(const std::string& folder, const std::string& name) {
        // No link is followed and nothing waits: a FIFO or a folder in place of the lock
        // file simply gives no lock.
        m_fd = ::open((folder + "/." + name + ".lock").c_str(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        struct stat info {};
        if (m_fd >= 0 && (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RecordLock() {
        if (m_fd >= 0) {
            ::close(m_fd);  // releases the lock
        }
    }
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

    // False when another holder keeps the lock for longer than waitMs.
    bool Acquire(int waitMs) {
        if (m_fd < 0) {
            return true;  // no lock file can be made: go on without, as a single copy would
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return true;  // the file system has no locks
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    int m_fd = -1;
};

void StoreNow(const std::string& folder, const std::string& name,
              const std::optional<std::string>& text) {
    if (text) {
        WriteFileDurably(folder, name, *text);
    } else {
        RemoveFileDurably(folder, name);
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
        if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            found.push_back(path);
        }
    }
    ::closedir(list);
    return found;
}

}  // namespace

CFileRecordStore::~CFileRecordStore() {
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

std::optional<std::string> CFileRecordStore::Read(CStoreArea area, const std::string& name,
                                                  std::size_t maxBytes) {
    const auto folder = FolderOf(area);
    if (!folder) {
        return std::nullopt;
    }
    return ReadFilePrefix(*folder + "/" + name, maxBytes);
}

bool CFileRecordStore::Update(CStoreArea area, const std::string& name, std::size_t maxBytes,
                              const Change& change) {
    const auto folder = FolderOf(area);
    if (!folder || !MakeFolder(*folder)) {
        return false;
    }
    RecordLock lock(*folder, name);
    if (!lock.Acquire(kLockWaitMs)) {
        return false;
    }
    const std::optional<std::string> text = change(ReadFilePrefix(*folder + "/" + name, maxBytes));
    if (!text) {
        return true;
    }
    return WriteFileDurably(*folder, name, *text);
}

bool CFileRecordStore::Write(CStoreArea area, const std::string& name, std::string_view text) {
    const auto folder = FolderOf(area);
    if (!folder) {
        return false;
    }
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
    m_pending[path] = Pending{*folder, name, std::move(text)};
    if (m_running) {
        return;  // the worker picks it up
    }
    if (m_worker.joinable()) {
        m_worker.join();  // it has finished its last round and needs the mutex no more
    }
    try {
        m_worker = std::thread(&CFileRecordStore::Work, this);
        m_running = true;
    } catch (const std::system_error&) {
        // No threads on this platform: store it here and now.
        std::map<std::string, Pending> now;
        now.swap(m_pending);
        lock.unlock();
        for (const auto& [key, pending] : now) {
            StoreNow(pending.folder, pending.name, pending.text);
        }
    }
}

void CFileRecordStore::Work() {
    std::unique_lock lock(m_mutex);
    while (!m_pending.empty()) {
        Pending next = std::move(m_pending.begin()->second);
        m_pending.erase(m_pending.begin());
        lock.unlock();
        StoreNow(next.folder, next.name, next.text);
        lock.lock();
    }
    m_running = false;
    m_idle.notify_all();
}

void CFileRecordStore::Flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_running; });
}

void CFileRecordStore::Tidy() {
    std::vector<std::string> folders;
    if (const auto config = ProgramConfigFolder()) {
        folders.push_back(*config);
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
