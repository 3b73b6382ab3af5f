/*
 * Checks the record store that keeps its records as files: where each area lies, that records
 * arrive whole and in order, and which leftovers Tidy deletes. The tests reach it through
 * RecordStore() and look at the files below the root of TempConfig. Keep need not be finished when
 * it returns, so they call Flush before they look at a file directly. The last test puts a store
 * of its own in place with SetRecordStore and takes it out again.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "store/DurableFile.h"
#include "store/FileRecordStore.h"
#include "store/RecordStore.h"
#include "store/SettingsStore.h"
#include "tests/store/store_support.h"

using storetest::ReadBytes;
using storetest::Snapshot;
using storetest::TempConfig;
using storetest::WriteBytes;
namespace fs = std::filesystem;

namespace {

using Records = TempConfig;

// Sets the access and modification times back by this many seconds. Links are not followed, so a
// link itself grows old and its target doesn't. A failed ASSERT leaves only this function; the
// calling test goes on.
void Age(const fs::path& path, long long seconds) {
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0) << path;
    const time_t when = std::time(nullptr) - seconds;
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST_F(Records, KeptRecordsLandInTheirAreaInOrder) {
    CRecordStore& store = RecordStore();
    store.Keep(CStoreArea::State, "game", std::string("first"));
    store.Keep(CStoreArea::State, "game", std::string("second"));
    store.Keep(CStoreArea::Data, "other", std::string("data"));
    store.Flush();
    EXPECT_EQ(ReadBytes(StateStore() / "game"), "second");
    EXPECT_EQ(store.Read(CStoreArea::State, "game", 100), "second");
    // The limit cuts the text and is no error: 3 bytes of "second" are "sec".
    EXPECT_EQ(store.Read(CStoreArea::State, "game", 3), "sec");
    EXPECT_EQ(ReadBytes(DataStore() / "other"), "data");

    // Many in a row: the last one stays, and the record is whole at every moment.
    for (int i = 0; i < 200; ++i) {
        // Each round writes one letter 1000 times, so a mix of two rounds shows up as different
        // letters and a partial write as a wrong length.
        store.Keep(CStoreArea::State, "game", std::string(1000, static_cast<char>('a' + i % 26)));
        const auto seen = store.Read(CStoreArea::State, "game", 5000);
        ASSERT_TRUE(seen);
        // There was no Flush, so an earlier record is a valid answer too, even the "second" from
        // before the loop.
        ASSERT_TRUE(*seen == "second" ||
                    (seen->size() == 1000 && *seen == std::string(1000, seen->front())))
            << "torn record";
    }
    // An empty optional asks for removal, and it takes its turn behind the writes before it.
    store.Keep(CStoreArea::State, "game", std::nullopt);
    store.Flush();
    EXPECT_FALSE(fs::exists(StateStore() / "game"));
    EXPECT_EQ(store.Read(CStoreArea::State, "game", 100), std::nullopt);
    store.Keep(CStoreArea::State, "game", std::nullopt);  // removing what is gone is fine
    store.Flush();
}

TEST_F(Records, AreasFollowTheXdgRules) {
    struct Case {
        const char* what;
        // An empty optional means the variable is unset, which is a different case from set but
        // empty.
        std::optional<std::string> data, state, home;
        std::optional<std::string> dataFolder, stateFolder;  // below the root
    };
    const Case cases[] = {
        {"variables first", "xd", "xs", "home", "xd", "xs"},
        {"home without variables", std::nullopt, std::nullopt, "home", "home/.local/share",
         "home/.local/state"},
        {"empty and relative variables are ignored", "", "rel", "home", "home/.local/share",
         "home/.local/state"},
        {"nothing without a home", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto set = [&](const storetest::ScopedEnv& env, const std::optional<std::string>& v) {
            if (!v) {
                env.Unset();
            } else {
                // The empty and the relative value go in unchanged, since they are what is tested.
                // The others become absolute paths below the root.
                env.Set(v->empty() || *v == "rel" ? *v : (Root() / *v).string());
            }
        };
        set(m_xdgData, c.data);
        set(m_xdgState, c.state);
        set(m_home, c.home);
        const auto expect = [&](CStoreArea area, const std::optional<std::string>& folder) {
            // Asked again after each change of the variables, so FolderOf has to read them at each
            // call and not keep its first answer.
            const auto found = CFileRecordStore::FolderOf(area);
            if (!folder) {
                EXPECT_EQ(found, std::nullopt);
            } else {
                EXPECT_EQ(found, (Root() / *folder / "Dovmel" / "Pebrix").string());
            }
        };
        expect(CStoreArea::Data, c.dataFolder);
        expect(CStoreArea::State, c.stateFolder);
    }
}

TEST(TemporaryNames, OnlyTheWritersOwnForm) {
    // The form is a dot, a name of at least one character, ".tmp-" and then exactly six letters or
    // digits. Five, seven, a "!" or a trailing "~" make it a foreign file that must not be
    // deleted.
    const std::map<std::string, bool> names = {
        {".fon.tmp-AbC123", true},  {".results.tmp-zzzzzz", true},
        {".a.tmp-000000", true},    {"fon.tmp-AbC123", false},
        {".fon.tmp-AbC12", false},  {".fon.tmp-AbC1234", false},
        {".fon.tmp-AbC12!", false}, {"..tmp-AbC123", false},
        {".results.lock", false},   {".fon.tmp-AbC123~", false},
        {"results", false},         {".tmp-AbC123", false},
    };
    for (const auto& [name, temporary] : names) {
        EXPECT_EQ(IsTemporaryName(name), temporary) << name;
    }
}

// At start the game removes what killed writers left behind in its folders: only its own
// old temporary files, nothing else.
TEST_F(Records, TidyRemovesOnlyOldTemporaryFiles) {
    const fs::path config = Store();
    struct Entry {
        fs::path path;
        // Whether Tidy must delete the file. The entries that stay each miss one condition: the
        // age, the form of the name or the depth of the folder.
        bool removed;
    };
    const Entry entries[] = {
        {config / ".fon.tmp-Ab12Cd", true},
        {config / "best" / ".rez.tmp-Zz99zz", true},
        {DataStore() / ".results.tmp-q1w2e3", true},
        {StateStore() / ".game.tmp-r4t5y6", true},
        {config / ".anim.tmp-youngX", false},  // made just now: a writer may still be busy
        {config / "fon", false},
        {config / ".fon.tmp-Ab12C", false},
        {config / "notes.tmp-Ab12Cd", false},
        {DataStore() / "results", false},
        {DataStore() / ".results.lock", false},
        {config / "best" / "deeper" / ".x.tmp-Ab12Cd", false},  // only the known depth
    };
    for (const Entry& e : entries) {
        WriteBytes(e.path, "x");
        if (e.path.filename() != ".anim.tmp-youngX") {
            // Two minutes are enough for Tidy to take a file as abandoned. The one entry left out
            // keeps its fresh time, so only its age protects it.
            Age(e.path, 120);
        }
    }
    // A folder and a link with a temporary name stay, and so does the link's target.
    fs::create_directories(config / ".dir.tmp-Ab12Cd");
    // The folder and the link are made old as well; otherwise their age alone would save them and
    // the test would not show that their kind does.
    Age(config / ".dir.tmp-Ab12Cd", 120);
    WriteBytes(Root() / "victim", "keep me");
    fs::create_symlink(Root() / "victim", config / ".link.tmp-Ab12Cd");
    Age(config / ".link.tmp-Ab12Cd", 120);

    RecordStore().Tidy();
    for (const Entry& e : entries) {
        EXPECT_EQ(fs::exists(e.path), !e.removed) << e.path;
    }
    EXPECT_TRUE(fs::is_directory(config / ".dir.tmp-Ab12Cd"));
    // is_symlink looks at the link itself, while exists would follow it to the target.
    EXPECT_TRUE(fs::is_symlink(config / ".link.tmp-Ab12Cd"));
    EXPECT_EQ(ReadBytes(Root() / "victim"), "keep me");
}

TEST_F(Records, TidyWithoutFoldersDoesNothing) {
    RecordStore().Tidy();
    // Tidy must not create the folders it came to clean.
    EXPECT_FALSE(fs::exists(Root() / "config"));
    EXPECT_FALSE(fs::exists(Root() / "data"));
    EXPECT_FALSE(fs::exists(Root() / "state"));
    // With a file in the folder's place Tidy has to give up on that area and leave the file as it
    // is.
    WriteBytes(Root() / "data", "a file where the folder tree should be");
    RecordStore().Tidy();
    EXPECT_EQ(ReadBytes(Root() / "data"), "a file where the folder tree should be");
}

// Another store installed by a front end takes every record; null puts the files back.
TEST_F(Records, AnInstalledStoreTakesOver) {
    // Ignores the area, so equal names in two areas would share one record; this test uses a
    // single area.
    class MemoryStore : public CRecordStore {
    public:
        CRecordRead ReadRecord(CStoreArea, const std::string& name, std::size_t maxBytes) override {
            const auto it = records.find(name);
            if (it == records.end()) {
                return {CStoreStatus::Missing, {}};
            }
            return {CStoreStatus::Done, it->second.substr(0, maxBytes)};
        }
        bool Write(CStoreArea, const std::string& name, std::string_view text) override {
            records[name] = std::string(text);
            return true;
        }
        CStoreStatus Update(CStoreArea area, const std::string& name, std::size_t maxBytes,
                            const Change& change) override {
            // The change gets the present text and returns the new one; an empty optional leaves
            // the record untouched.
            if (auto text = change(Read(area, name, maxBytes))) {
                records[name] = *text;
            }
            return CStoreStatus::Done;
        }
        void Keep(CStoreArea, const std::string& name, std::optional<std::string> text) override {
            if (text) {
                records[name] = *text;
            } else {
                records.erase(name);
            }
        }
        void Flush() override {}
        void Tidy() override {}
        std::map<std::string, std::string> records;
    } memory;
    // Only a pointer is handed over, so the store must be taken out again before this local object
    // ends, or later tests would reach a dead one.
    SetRecordStore(&memory);
    RecordStore().Keep(CStoreArea::State, "game", std::string("in memory"));
    SetRecordStore(nullptr);
    EXPECT_EQ(memory.records["game"], "in memory");
    // No folder appeared, so the record didn't go to the files as well.
    EXPECT_FALSE(fs::exists(Root() / "state"));
}

}  // namespace
