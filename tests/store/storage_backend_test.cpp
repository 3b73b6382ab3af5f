// The store over another backend (as the browser's localStorage is): the same keys and
// paths, the same bounded reads and the same parse rules as with files; nothing reaches
// the disk while it is in place, and the files come back when it is removed.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/SettingsStore.h"
#include "store/StorageBackend.h"
#include "tests/store/store_support.h"

namespace {

namespace fs = std::filesystem;
using storetest::ScopedEnv;

// Values in memory; records the largest read it was asked for per path. A path in
// `failing` refuses writes, as a full storage does.
class MemoryBackend : public CStorageBackend {
public:
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) override {
        largestRead[path] = std::max(largestRead[path], maxBytes);
        const auto found = values.find(path);
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second.substr(0, maxBytes);
    }
    bool Write(const std::string& folder, const std::string& name,
               std::string_view bytes) override {
        if (full) {
            return false;
        }
        values[folder + "/" + name] = std::string(bytes);
        return true;
    }

    std::map<std::string, std::string> values;
    std::map<std::string, std::size_t> largestRead;
    bool full = false;
};

class StorageBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_config.Set("/config");
        SetStorageBackend(&backend);
    }
    void TearDown() override { SetStorageBackend(nullptr); }

    MemoryBackend backend;

private:
    ScopedEnv m_config{"XDG_CONFIG_HOME"};
};

TEST_F(StorageBackendTest, KeysMapToTheSamePathsAsTheFiles) {
    ASSERT_TRUE(WriteSetting("Best\\Rez", "42"));
    ASSERT_TRUE(WriteSetting("SoundOn", "1"));
    const std::map<std::string, std::string> expected = {
        {"/config/Dovmel/Pebrix/best/rez", "42"},
        {"/config/Dovmel/Pebrix/soundon", "1"},
    };
    EXPECT_EQ(backend.values, expected);
    EXPECT_EQ(ReadSettingNumber("best\\REZ"), 42);
}

TEST_F(StorageBackendTest, HostileValuesReadAsFromFiles) {
    struct Case {
        const char* key;
        std::string stored;
        std::optional<std::string> text;
        std::optional<int> number;
    };
    const std::vector<Case> cases = {
        {"Fon", "  +2xyz", "  +2xyz", 2},
        {"Tileset", "99999999999999999999", "9999999999999999", INT_MAX},
        {"SkinID", "3\r\n", "3", 3},
        {"Anim", std::string("1\0garbage", 9), "1", 1},
        {"NEXT", "", "", 0},
        {"Best\\Name", std::string(100000, 'a'), std::string(kBestNameMaxChars, 'a'), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string lower = c.key;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return ch == '\\' ? '/' : std::tolower(ch); });
        const std::string path = "/config/Dovmel/Pebrix/" + lower;
        backend.values[path] = c.stored;
        EXPECT_EQ(ReadSetting(c.key), c.text);
        EXPECT_EQ(ReadSettingNumber(c.key), c.number);
        // However long the stored value, a read asks for a few hundred bytes at most.
        EXPECT_LE(backend.largestRead[path], kBestNameMaxChars * 4 + 2);
    }
}

TEST_F(StorageBackendTest, AFailedWriteIsReportedAndChangesNothing) {
    ASSERT_TRUE(WriteSetting("Fon", "1"));
    backend.full = true;
    EXPECT_FALSE(WriteSetting("Fon", "2"));
    EXPECT_EQ(ReadSettingNumber("Fon"), 1);
}

TEST(StorageBackendFiles, TheFilesComeBackWhenTheBackendGoes) {
    const fs::path root =
        fs::temp_directory_path() / ("pebrix-backend-" + std::to_string(::getpid()));
    fs::remove_all(root);
    ScopedEnv config("XDG_CONFIG_HOME");
    config.Set(root.string());
    MemoryBackend backend;
    SetStorageBackend(&backend);
    ASSERT_TRUE(WriteSetting("Fon", "3"));
    EXPECT_FALSE(fs::exists(root)) << "nothing written to disk";
    SetStorageBackend(nullptr);
    EXPECT_EQ(ReadSetting("Fon"), std::nullopt);
    ASSERT_TRUE(WriteSetting("Fon", "2"));
    EXPECT_EQ(storetest::ReadBytes(root / "Dovmel/Pebrix/fon"), "2");
    fs::remove_all(root);
}

}  // namespace
