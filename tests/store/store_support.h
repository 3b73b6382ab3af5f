#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace storetest {

namespace fs = std::filesystem;

// Sets an environment variable for the lifetime of the object and puts the old value
// (or its absence) back afterwards.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : m_name(name) {
        if (const char* value = std::getenv(name)) {
            m_saved = value;
        }
    }
    ~ScopedEnv() {
        if (m_saved) {
            ::setenv(m_name, m_saved->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void Set(const std::string& value) const { ::setenv(m_name, value.c_str(), 1); }
    void Unset() const { ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

// The whole content of a file; empty when it cannot be read.
inline std::string ReadBytes(const fs::path& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return bytes;
    }
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// A file of `size` bytes that starts with `prefix` and holds zeros (no disk blocks)
// after it.
inline void MakeSparseFile(const fs::path& path, const std::string& prefix, off_t size) {
    fs::create_directories(path.parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, prefix.data(), prefix.size()), static_cast<ssize_t>(prefix.size()));
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// Every entry below a folder with its kind and, for files, its content: two equal
// snapshots mean nothing was created, removed or changed.
inline std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path relative = fs::relative(it->path(), root);
        const auto status = fs::symlink_status(it->path());
        if (fs::is_symlink(status)) {
            entries[relative] = "link:" + fs::read_symlink(it->path()).string();
        } else if (fs::is_directory(status)) {
            entries[relative] = "folder";
        } else if (fs::is_regular_file(status)) {
            entries[relative] = "file:" + ReadBytes(it->path());
        } else {
            entries[relative] = "other";
        }
    }
    return entries;
}

// A fresh temporary folder per test with XDG_CONFIG_HOME, XDG_DATA_HOME and
// XDG_STATE_HOME pointing at config/, data/ and state/ inside it (not created: the store
// makes them on its first write). HOME and the three variables are put back afterwards.
class TempConfig : public testing::Test {
protected:
    // Where the temporary folder is made.
    virtual fs::path BaseFolder() const { return fs::temp_directory_path(); }

    void SetUp() override {
        std::string pattern = (BaseFolder() / "pebrix-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_xdg.Set(Config().string());
        m_xdgData.Set((m_root / "data").string());
        m_xdgState.Set((m_root / "state").string());
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(m_root, error);
    }

    const fs::path& Root() const { return m_root; }
    fs::path Config() const { return m_root / "config"; }
    // The program's folder below the configuration folder.
    fs::path Store() const { return Config() / "Dovmel" / "Pebrix"; }
    // The program's folders for data (the results table) and state (the continued game).
    fs::path DataStore() const { return m_root / "data" / "Dovmel" / "Pebrix"; }
    fs::path StateStore() const { return m_root / "state" / "Dovmel" / "Pebrix"; }

    ScopedEnv m_xdg{"XDG_CONFIG_HOME"};
    ScopedEnv m_xdgData{"XDG_DATA_HOME"};
    ScopedEnv m_xdgState{"XDG_STATE_HOME"};
    ScopedEnv m_home{"HOME"};

private:
    fs::path m_root;
};

}  // namespace storetest
