#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// At most maxBytes bytes from the start of the regular file at path, or nothing when
// there is no regular file there or it cannot be read. Never waits: a FIFO, a device
// or a folder in place of the file reads as nothing.
std::optional<std::string> ReadFilePrefix(const std::string& path, std::size_t maxBytes);

// Replaces the file `name` in the absolute path `folder` by one holding `bytes`, as one
// atomic step, and makes it durable before returning true: a temporary file in the same
// folder is written in full, flushed to disk and renamed over the old file, then the
// folder itself is flushed. Missing folders are created (mode 0700). On failure the old
// file and the folders are left as they were, and false is returned.
bool WriteFileDurably(const std::string& folder, const std::string& name, std::string_view bytes);

// Creates the absolute path `folder` and every missing folder above it (mode 0700),
// durably. False when that fails or a part of the path is not a folder.
bool MakeFolder(const std::string& folder);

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
