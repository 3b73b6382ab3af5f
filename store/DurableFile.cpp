// Bounded reads and atomic, durable writes of small files.

#include "store/DurableFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <ctime>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A temporary file is named "." + the file's name + this + six letters or digits
// (mkostemp's): hidden, and a name no setting or record can have.
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryUniqueChars = 6;

std::atomic<FileFault> g_fault{nullptr};

// Owns a file descriptor and closes it on every path.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes now and reports whether the close succeeded (it can report a write error).
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool SyncPath(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        return false;
    }
    int result;
    do {
        result = ::fsync(fd.Get());
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Creates every missing folder of the absolute path `folder`, each durably, and lists the
// ones it created, outermost first. False when a folder cannot be created or a part of
// the path is not a folder.
bool MakeFolders(const std::string& folder, std::vector<std::string>& created) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode);
    }
    std::string prefix;
    std::size_t pos = 0;
    while (pos < folder.size()) {
        const std::size_t next = folder.find('/', pos);
        const std::size_t end = next == std::string::npos ? folder.size() : next;
        if (end > pos) {
            prefix += '/';
            prefix.append(folder, pos, end - pos);
            if (::stat(prefix.c_str(), &info) == 0) {
                if (!S_ISDIR(info.st_mode)) {
                    return false;
                }
            } else if (errno != ENOENT) {
                return false;
            } else if (FileFaultAt(CFileStep::Create, prefix) == 0 &&
                       ::mkdir(prefix.c_str(), 0700) == 0) {
                created.push_back(prefix);
                if (!SyncPath(ParentOf(prefix))) {
                    return false;
                }
            } else if (errno != EEXIST) {
                return false;  // EEXIST: another process was faster, which is fine
            }
        }
        pos = end + 1;
    }
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFile(int fd) {
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Writes the temporary file and renames it over the target; the caller cleans up.
bool ReplaceFile(const std::string& folder, const std::string& name, std::string_view bytes,
                 std::string& temporary) {
    // A hidden name that no setting can have, unique among concurrent writers.
    std::string pattern = folder + "/." + name + std::string(kTemporaryInfix) +
                          std::string(kTemporaryUniqueChars, 'X');
    if (FileFaultAt(CFileStep::Create, pattern) != 0) {
        return false;
    }
    FileDescriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!fd.IsOpen()) {
        return false;
    }
    temporary = pattern;
    if (!WriteAll(fd.Get(), bytes) || !SyncFile(fd.Get()) || !fd.Close()) {
        return false;
    }
    // rename() replaces whatever entry has the name, a symbolic link included, and never
    // writes through it.
    const std::string target = folder + "/" + name;
    if (FileFaultAt(CFileStep::Rename, target) != 0 ||
        ::rename(temporary.c_str(), target.c_str()) != 0) {
        return false;
    }
    temporary.clear();
    return true;
}

}  // namespace

void SetFileFault(FileFault fault) {
    g_fault.store(fault);
}

int FileFaultAt(CFileStep step, const std::string& path) {
    const FileFault fault = g_fault.load();
    const int error = fault != nullptr ? fault(step, path.c_str()) : 0;
    if (error != 0) {
        errno = error;
    }
    return error;
}

CFileRead ReadFileBounded(const std::string& path, std::size_t maxBytes) {
    using State = CFileRead::State;
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting.
    FileDescriptor fd(FileFaultAt(CFileStep::Open, path) != 0
                          ? -1
                          : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.IsOpen()) {
        // Only "no such file" means there is none; anything else (no permission, an I/O
        // error, too many open files) is a file that is there but cannot be read now.
        if (errno == ENOENT) {
            return {State::Missing, {}};
        }
        return {errno == ENXIO || errno == EISDIR ? State::NotAFile : State::Failed, {}};
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return {State::Failed, {}};
    }
    if (!S_ISREG(info.st_mode)) {
        return {State::NotAFile, {}};
    }
    // Room for what the file holds now (it may still grow while it is read), never more
    // than the bound.
    const std::size_t sizeNow = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    std::string data(std::min(maxBytes, sizeNow + 1), '\0');
    std::size_t filled = 0;
    while (filled < maxBytes) {
        if (filled == data.size()) {
            data.resize(std::min(maxBytes, data.size() * 2));
        }
        if (FileFaultAt(CFileStep::Read, path) != 0) {
            return {State::Failed, {}};
        }
        const ssize_t got = ::read(fd.Get(), data.data() + filled, data.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {State::Failed, {}};
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    data.resize(filled);
    return {State::Read, std::move(data)};
}

std::optional<std::string> ReadFilePrefix(const std::string& path, std::size_t maxBytes) {
    CFileRead read = ReadFileBounded(path, maxBytes);
    if (read.state != CFileRead::State::Read) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

bool WriteFileDurably(const std::string& folder, const std::string& name, std::string_view bytes) {
    std::vector<std::string> created;
    if (!MakeFolders(folder, created)) {
        RemoveFolders(created);
        return false;
    }
    std::string temporary;
    // When only the last flush fails the new value is in place but not known to be on
    // disk: that is reported as a failure too.
    if (ReplaceFile(folder, name, bytes, temporary) && SyncPath(folder)) {
        return true;
    }
    if (!temporary.empty()) {
        ::unlink(temporary.c_str());
    }
    RemoveFolders(created);
    return false;
}

bool MakeFolder(const std::string& folder, std::vector<std::string>* created) {
    std::vector<std::string> made;
    const bool done = MakeFolders(folder, made);
    if (created != nullptr) {
        *created = made;
    } else if (!done) {
        RemoveFolders(made);
    }
    return done;
}

void RemoveFolders(const std::vector<std::string>& created) {
    // Innermost first; a folder that another writer has filled meanwhile stays.
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        if (::rmdir(it->c_str()) == 0) {
            SyncPath(ParentOf(*it));
        }
    }
}

bool RemoveFileDurably(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    if (FileFaultAt(CFileStep::Remove, path) != 0 || ::unlink(path.c_str()) != 0) {
        return errno == ENOENT;
    }
    return SyncPath(folder);
}

bool EmptyFileInPlace(const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name;
    FileDescriptor fd(
        ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.IsOpen()) {
        return errno == ENOENT;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        return false;
    }
    return ::ftruncate(fd.Get(), 0) == 0 && SyncFile(fd.Get());
}

bool IsTemporaryName(std::string_view name) {
    // "." + at least one character + infix + the unique letters and digits.
    const std::size_t minSize = 2 + kTemporaryInfix.size() + kTemporaryUniqueChars;
    if (name.size() < minSize || name.front() != '.') {
        return false;
    }
    const std::size_t infix = name.size() - kTemporaryUniqueChars - kTemporaryInfix.size();
    if (name.substr(infix, kTemporaryInfix.size()) != kTemporaryInfix) {
        return false;
    }
    for (const char c : name.substr(name.size() - kTemporaryUniqueChars)) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            return false;
        }
    }
    return name.substr(1, infix - 1).find('/') == std::string_view::npos;
}

int RemoveLeftoverTemporaries(const std::string& folder, long long minAgeSeconds) {
    FileDescriptor folderFd(
        ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folderFd.IsOpen()) {
        return 0;
    }
    const int listFd = ::dup(folderFd.Get());
    if (listFd < 0) {
        return 0;
    }
    DIR* list = ::fdopendir(listFd);
    if (list == nullptr) {
        ::close(listFd);
        return 0;
    }
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(list)) {
        if (!IsTemporaryName(entry->d_name)) {
            continue;
        }
        // Only a regular file of this user, not changed for the given time: a writer
        // that is still busy (this program's or another copy's) keeps its file.
        struct stat info {};
        if (::fstatat(folderFd.Get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            now - info.st_mtime < minAgeSeconds) {
            continue;
        }
        if (::unlinkat(folderFd.Get(), entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    ::closedir(list);
    return removed;
}
