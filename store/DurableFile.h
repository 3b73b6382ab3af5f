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
