// Settings over another record store (as the browser's localStorage is): the same names,
// the same bounded reads and the same parse rules as with files; nothing reaches the disk
// while it is installed, and the files come back when it is removed.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/RecordStore.h"
#include "store/SettingsStore.h"
#include "tests/store/store_support.h"

namespace {

namespace fs = std::filesystem;
using storetest::ScopedEnv;

// Configuration records in memory; remembers the largest read it was asked for per
// name. When `full`, writes fail as in a full storage.
class MemoryStore : public CRecordStore {
public:
    CRecordRead ReadRecord(CStoreArea area, const std::string& name,
                           std::size_t maxBytes) override {
        EXPECT_EQ(area, CStoreArea::Config);
        // A name not seen before starts at 0. The size is noted even when the record turns out to
        // be missing.
        largestRead[name] = std::max(largestRead[name], maxBytes);
        const auto found = values.find(name);
        if (found == values.end()) {
            return {CStoreStatus::Missing, {}};
        }
        // Cuts the text as a bounded read of a file would, so the caller never sees more than it
        // asked for.
        return {CStoreStatus::Done, found->second.substr(0, maxBytes)};
    }
    bool Write(CStoreArea area, const std::string& name, std::string_view text) override {
        EXPECT_EQ(area, CStoreArea::Config);
        // Refuses before touching the map, so the old value stays.
        if (full) {
            return false;
        }
        values[name] = std::string(text);
        return true;
    }
    // Update and Keep fail the running test when called, which pins down that settings use only
    // plain reads and writes.
    CStoreStatus Update(CStoreArea, const std::string&, std::size_t, const Change&) override {
        ADD_FAILURE() << "settings never update";
        return CStoreStatus::Failed;
    }
    void Keep(CStoreArea, const std::string&, std::optional<std::string>) override {
        ADD_FAILURE() << "settings are written at once";
    }
    void Flush() override {}
    void Tidy() override {}

    std::map<std::string, std::string> values;
    std::map<std::string, std::size_t> largestRead;
    bool full = false;
};

class SettingsRecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the file location at a folder that does not exist, so a setting that went past
        // the installed store would not end up among the user's own files.
        m_config.Set("/nonexistent-pebrix-config");
        SetRecordStore(&store);
    }
    // Has to happen before the fixture's store is destroyed, since the store was installed by
    // address.
    void TearDown() override { SetRecordStore(nullptr); }

    MemoryStore store;

private:
    ScopedEnv m_config{"XDG_CONFIG_HOME"};
};

TEST_F(SettingsRecordStoreTest, KeysAreTheFilesNamesBelowTheConfigurationFolder) {
    ASSERT_TRUE(WriteSetting("Best\\Rez", "42"));
    ASSERT_TRUE(WriteSetting("SoundOn", "1"));
    EXPECT_FALSE(WriteSetting("Best\\.hidden", "1"));
    // Keys turn into lower case with a slash for the backslash. The part that starts with a dot
    // was refused and left no record.
    const std::map<std::string, std::string> expected = {{"best/rez", "42"}, {"soundon", "1"}};
    EXPECT_EQ(store.values, expected);
    EXPECT_EQ(ReadSettingNumber("best\\REZ"), 42);
}

TEST_F(SettingsRecordStoreTest, HostileValuesReadAsFromFiles) {
    struct Case {
        const char* key;
        std::string stored;
        std::optional<std::string> text;
        std::optional<int> number;
    };
    // Twenty nines are cut to 16 characters before they are parsed, and the number is then clamped
    // to INT_MAX. The empty value of NEXT is present, so it reads as empty text and as 0, not as
    // absent.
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
        // Builds the record name as the store does, so "Best\\Name" becomes "best/name", and
        // plants the raw value there without going through WriteSetting.
        std::string lower = c.key;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return ch == '\\' ? '/' : std::tolower(ch); });
        const std::string path = lower;
        store.values[path] = c.stored;
        EXPECT_EQ(ReadSetting(c.key), c.text);
        EXPECT_EQ(ReadSettingNumber(c.key), c.number);
        // However long the stored value, a read asks for a few hundred bytes at most.
        EXPECT_LE(store.largestRead[path], kBestNameMaxChars * 4 + 2);
    }
}

TEST_F(SettingsRecordStoreTest, AFailedWriteIsReportedAndChangesNothing) {
    ASSERT_TRUE(WriteSetting("Fon", "1"));
    store.full = true;
    EXPECT_FALSE(WriteSetting("Fon", "2"));
    EXPECT_EQ(ReadSettingNumber("Fon"), 1);
}

TEST(SettingsRecordStoreFiles, TheFilesComeBackWhenTheStoreGoes) {
    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path root =
        fs::temp_directory_path() / ("pebrix-settings-store-" + std::to_string(::getpid()));
    fs::remove_all(root);
    ScopedEnv config("XDG_CONFIG_HOME");
    config.Set(root.string());
    MemoryStore store;
    SetRecordStore(&store);
    ASSERT_TRUE(WriteSetting("Fon", "3"));
    EXPECT_FALSE(fs::exists(root)) << "nothing written to disk";
    // From here on settings go to files again, and the pointer is gone before the local store is.
    // The 3 written above stayed in memory and is not carried over, so the key reads as absent.
    SetRecordStore(nullptr);
    EXPECT_EQ(ReadSetting("Fon"), std::nullopt);
    ASSERT_TRUE(WriteSetting("Fon", "2"));
    EXPECT_EQ(storetest::ReadBytes(root / "Dovmel/Pebrix/fon"), "2");
    fs::remove_all(root);
}

}  // namespace
