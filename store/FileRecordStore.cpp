#include "store/FileRecordStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "store/DurableFile.h"
#include "store/XdgFolders.h"

namespace {

// Waits at most waitMs for an exclusive flock on `fd`. The wait is a blocking flock on a
// thread of its own, so that the system queues it like any other waiter and a busy writer
// cannot starve it. When the time is up that thread is left behind with its own descriptor
// of the lock file; should it get the lock later, it lets go of it at once.
CStoreStatus LockWithin(int fd, int waitMs) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return CStoreStatus::Done;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
        return CStoreStatus::NoLock;  // the file system takes no locks
    }
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool locked = false;
        bool abandoned = false;
    };
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) {
        return CStoreStatus::Busy;
    }
    auto shared = std::make_shared<Shared>();
    try {
        std::thread([shared, own] {
            int result;
            do {
                result = ::flock(own, LOCK_EX);
            } while (result != 0 && errno == EINTR);
            const std::lock_guard lock(shared->mutex);
            shared->finished = true;
            shared->locked = result == 0;
            if (shared->abandoned && result == 0) {
                ::flock(own, LOCK_UN);
            }
            ::close(own);  // the lock stays with the other descriptor of the same file
            shared->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        ::close(own);
        return CStoreStatus::Busy;
    }
    std::unique_lock lock(shared->mutex);
    if (shared->done.wait_for(lock, std::chrono::milliseconds(waitMs),
                              [&] { return shared->finished; })) {
        return shared->locked ? CStoreStatus::Done : CStoreStatus::NoLock;
    }
    shared->abandoned = true;
    return CStoreStatus::Busy;
}

// An exclusive lock on a hidden file beside a record, held for the object's lifetime.
// Locking the record itself would not do: every write replaces its file.
class RecordLock {
public:
    RecordLock(const std::string& folder, const std::string& name)
        : m_path(folder + "/." + name + ".lock") {}
    ~RecordLock() { Close(); }
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

    // Done once the lock is held; NoLock when no lock file can be made (a FIFO or a
    // folder in its place, no rights); Busy when another holder keeps it past waitMs.
    CStoreStatus Acquire(int waitMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        // A lock file removed by a writer that gave up (see RemoveFile) while this one
        // waited for it locks nothing: then the lock is taken again on the new file.
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            Close();
            // No link is followed and nothing waits on opening.
            m_fd = FileFaultAt(CFileStep::Lock, m_path) != 0
                       ? -1
                       : ::open(m_path.c_str(),
                                O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                                0600);
            struct stat info {};
            if (m_fd < 0 || ::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
                return CStoreStatus::NoLock;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            const CStoreStatus locked =
                LockWithin(m_fd, static_cast<int>(std::max<long long>(left.count(), 0)));
            if (locked != CStoreStatus::Done) {
                return locked;
            }
            struct stat now {};
            if (::stat(m_path.c_str(), &now) == 0 && now.st_ino == info.st_ino &&
                now.st_dev == info.st_dev) {
                return CStoreStatus::Done;
            }
        }
        return CStoreStatus::Busy;
    }

    // Removes the lock file while the lock is held: for a writer that made the folder and
    // leaves nothing behind.
    void RemoveFile() const {
        if (m_fd >= 0) {
            ::unlink(m_path.c_str());
        }
    }

private:
    static constexpr int kAttempts = 3;

    void Close() {
        if (m_fd >= 0) {
            ::close(m_fd);  // releases the lock
            m_fd = -1;
        }
    }

    std::string m_path;
    int m_fd = -1;
};

// Reads the record, changes and writes it under its lock. Folders this call made are
// removed again when it fails, the lock file in them included. `commit`, when given, is
// locked once the record's lock is held (or the attempt has failed) and stays locked on
// return: the caller settles what it waited for before anyone looks at the record again.
CStoreStatus UpdateRecord(const std::string& folder, const std::string& name, std::size_t maxBytes,
                          const CRecordStore::Change& change, int waitMs,
                          std::unique_lock<std::mutex>* commit = nullptr) {
    struct Commit {
        std::unique_lock<std::mutex>* lock;
        ~Commit() { Take(); }
        void Take() const {
            if (lock != nullptr && !lock->owns_lock()) {
                lock->lock();
            }
        }
    } const committing{commit};
    std::vector<std::string> created;
    if (!MakeFolder(folder, &created)) {
        RemoveFolders(created);
        return CStoreStatus::Failed;
    }
    CStoreStatus status = CStoreStatus::Done;
    {
        RecordLock lock(folder, name);
        status = lock.Acquire(waitMs);
        committing.Take();
        if (status == CStoreStatus::Done) {
            const CFileRead read = ReadFileBounded(folder + "/" + name, maxBytes);
            if (read.state == CFileRead::State::Read || read.state == CFileRead::State::Missing) {
                const std::optional<std::string> text = change(
                    read.state == CFileRead::State::Read ? std::optional<std::string>(read.bytes)
                                                         : std::nullopt);
                if (text && !WriteFileDurably(folder, name, *text)) {
                    status = CStoreStatus::Failed;
                }
            } else {
                status = CStoreStatus::Unreadable;
            }
        }
        if (status != CStoreStatus::Done && !created.empty()) {
            lock.RemoveFile();
        }
    }
    if (status != CStoreStatus::Done) {
        RemoveFolders(created);
    }
    return status;
}

// Stores or removes the record. When neither can be done, the old record is removed, or
// else emptied in place: an older text must never be taken for the newer one.
void StoreNow(const std::string& folder, const std::string& name,
              const std::optional<std::string>& text) {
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

CStoreStatus CFileRecordStore::Update(CStoreArea area, const std::string& name,
                                      std::size_t maxBytes, const Change& change) {
    const auto folder = FolderOf(area);
    if (!folder) {
        return CStoreStatus::Failed;
    }
    return UpdateRecord(*folder, name, maxBytes, change, kLockWaitMs);
}

void CFileRecordStore::Queue(CStoreArea area, const std::string& name, std::size_t maxBytes,
                             Change change) {
    const auto folder = FolderOf(area);
    std::unique_lock lock(m_mutex);
    // Without a folder the change waits too: the variables may be set later.
    const std::string path = folder.value_or("") + "/" + name;
    Queued& queued = m_queued[path];
    queued.folder = folder.value_or("");
    queued.name = name;
    queued.maxBytes = maxBytes;
    queued.waiting.changes.push_back(std::move(change));
    m_tryQueued = true;
    StartWork(lock);
}

CRecordStore::Waiting CFileRecordStore::ReadWithWaiting(CStoreArea area, const std::string& name,
                                                        std::size_t maxBytes, CRecordRead& read) {
    // Under the mutex that the worker holds from taking the record's lock until it has
    // settled what it stored: the text and the waiting changes fit together.
    const std::lock_guard lock(m_mutex);
    read = ReadRecord(area, name, maxBytes);
    const auto it = m_queued.find(FolderOf(area).value_or("") + "/" + name);
    return it == m_queued.end() ? Waiting{} : it->second.waiting;
}

CRecordStore::Waiting CFileRecordStore::WaitingFor(CStoreArea area, const std::string& name) {
    const std::string path = FolderOf(area).value_or("") + "/" + name;
    const std::lock_guard lock(m_mutex);
    const auto it = m_queued.find(path);
    return it == m_queued.end() ? Waiting{} : it->second.waiting;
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
    StartWork(lock);
}

void CFileRecordStore::StartWork(std::unique_lock<std::mutex>& lock) {
    if (m_running) {
        return;  // the worker picks it up
    }
    if (m_worker.joinable()) {
        m_worker.join();  // it has finished its last round and needs the mutex no more
    }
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
    while (!m_pending.empty() || m_tryQueued) {
        if (!m_pending.empty()) {
            Pending next = std::move(m_pending.begin()->second);
            m_pending.erase(m_pending.begin());
            lock.unlock();
            StoreNow(next.folder, next.name, next.text);
            lock.lock();
        } else {
            TryQueued(lock);
        }
    }
    m_running = false;
    m_idle.notify_all();
}

void CFileRecordStore::TryQueued(std::unique_lock<std::mutex>& lock) {
    m_tryQueued = false;
    std::vector<std::string> paths;
    for (const auto& [path, queued] : m_queued) {
        paths.push_back(path);
    }
    for (const std::string& path : paths) {
        auto it = m_queued.find(path);
        if (it == m_queued.end()) {
            continue;
        }
        const std::string folder = it->second.folder;
        const std::string name = it->second.name;
        const std::size_t maxBytes = it->second.maxBytes;
        std::vector<Change> changes = it->second.waiting.changes;
        const std::size_t count = changes.size();
        lock.unlock();
        const CStoreStatus status =
            folder.empty()
                ? CStoreStatus::Failed
                : UpdateRecord(folder, name, maxBytes, CRecordStore::Chain(std::move(changes)),
                               kLockWaitMs, &lock);
        if (!lock.owns_lock()) {
            lock.lock();
        }
        it = m_queued.find(path);
        if (it == m_queued.end()) {
            continue;
        }
        it->second.waiting.last = status;
        if (status == CStoreStatus::Done) {
            // Those stored go; the ones queued meanwhile wait for the next round.
            auto& waiting = it->second.waiting.changes;
            waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(count));
            if (waiting.empty()) {
                m_queued.erase(it);
            }
        }
    }
}

void CFileRecordStore::Flush() {
    std::unique_lock lock(m_mutex);
    if (!m_queued.empty()) {
        m_tryQueued = true;
        StartWork(lock);
    }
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
