#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The steps of the file calls below that can be made to fail on purpose (SetFileFault).
enum class CFileStep { Open, Read, Lock, Create, Rename, Remove };

// For tests: asked before each such step with the path it concerns; a non-zero errno
// makes the step fail with that error, as a file system would (permission denied, an I/O
// error), which a test running as root cannot otherwise cause. Null: no faults.
using FileFault = int (*)(CFileStep step, const char* path);
void SetFileFault(FileFault fault);
// Nonzero (and errno set) when the installed fault makes the step fail.
int FileFaultAt(CFileStep step, const std::string& path);

// What a bounded read found.
struct CFileRead {
    enum class State {
        Read,      // `bytes` holds the start of the file
        Missing,   // no such file (or a dangling link)
        NotAFile,  // a folder, FIFO or device in its place
        Failed,    // it is there but cannot be read: no permission, an I/O error, ...
    };
    State state = State::Missing;
    std::string bytes;
};

// At most maxBytes bytes from the start of the regular file at path. Never waits: a FIFO,
// a device or a folder in place of the file is NotAFile.
CFileRead ReadFileBounded(const std::string& path, std::size_t maxBytes);
// The same, nothing for every state but Read.
std::optional<std::string> ReadFilePrefix(const std::string& path, std::size_t maxBytes);

// Replaces the file `name` in the absolute path `folder` by one holding `bytes`, as one
// atomic step, and makes it durable before returning true: a temporary file in the same
// folder is written in full, flushed to disk and renamed over the old file, then the
// folder itself is flushed. Missing folders are created (mode 0700). On failure the old
// file and the folders are left as they were, and false is returned.
bool WriteFileDurably(const std::string& folder, const std::string& name, std::string_view bytes);

// Creates the absolute path `folder` and every missing folder above it (mode 0700),
// durably. False when that fails or a part of the path is not a folder. When `created`
// is given it lists the folders made, outermost first, also after a failure.
bool MakeFolder(const std::string& folder, std::vector<std::string>* created = nullptr);
// Removes the folders MakeFolder listed, innermost first; one that is no longer empty stays.
void RemoveFolders(const std::vector<std::string>& created);

// Empties the regular file `name` in `folder` in place (a file of this user only, no link
// followed): the last resort when a record can be neither replaced nor removed. True when
// it is empty or gone.
bool EmptyFileInPlace(const std::string& folder, const std::string& name);

// Removes the file `name` from `folder` and makes the removal durable. True when the
// file is gone, also when there was none.
bool RemoveFileDurably(const std::string& folder, const std::string& name);

// Whether a file name has the form of the temporary files that WriteFileDurably makes:
// "." + the file's name + ".tmp-" + six letters or digits.
bool IsTemporaryName(std::string_view name);

// Removes from `folder` (not its subfolders) the temporary files that writers killed
// mid-write left behind: regular files of this user with a temporary name, unchanged
// for at least minAgeSeconds. Nothing else is touched. Returns how many were removed.
int RemoveLeftoverTemporaries(const std::string& folder, long long minAgeSeconds);
