/*
 * Checks the settings store against real files in a temporary folder: where a key's file lies, how
 * much of it is read, how text becomes a number, and what a failed write leaves behind. The tests
 * write through WriteSetting or plant files directly, then compare what the read functions return
 * with the bytes on disk. Snapshots of the whole folder tree before and after a call show that it
 * had no other effect. Damaged and oversized contents run as a parameterized test, one case at a
 * time, and a child process with a small file size limit plays the part of a full disk.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/SettingsStore.h"
#include "tests/store/store_support.h"

using storetest::MakeSparseFile;
using storetest::ReadBytes;
using storetest::Snapshot;
using storetest::TempConfig;
using storetest::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Every key the program uses, with the file that holds it below the program's folder.
struct KeyFile {
    // Written with a backslash between its parts, while the file name has a slash and is in lower
    // case.
    const char* key;
    const char* file;
};
const KeyFile kKeys[] = {
    {"SoundOn", "soundon"},    {"SkinID", "skinid"},
    {"Tileset", "tileset"},    {"Fon", "fon"},
    {"Anim", "anim"},          {"NEXT", "next"},
    {"Best\\Rez", "best/rez"}, {"Best\\Name", "best/name"},
};

const std::string kSmile = "\xF0\x9F\x98\x80";  // 😀, 4 bytes

std::string Repeat(const std::string& piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// A file of `size` bytes that starts with `prefix`; the rest is a hole of NUL bytes.
std::vector<std::string> TemporaryFiles(const fs::path& folder) {
    // Collects every entry below the folder whose name starts with a dot. No part of a key may
    // start with one, so such an entry cannot be a setting.
    std::vector<std::string> found;
    std::error_code error;
    // With an error code the walk ends instead of throwing, so a folder that does not exist gives
    // an empty list.
    for (auto it = fs::recursive_directory_iterator(folder, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().filename().string().starts_with(".")) {
            found.push_back(it->path().string());
        }
    }
    return found;
}

using Settings = TempConfig;

TEST_F(Settings, FirstRunHasEverySettingAbsentAndCreatesNothing) {
    for (const auto& [key, file] : kKeys) {
        EXPECT_EQ(ReadSetting(key), std::nullopt) << key;
        // An absent setting gives no number at all, whereas an empty or unreadable one gives 0.
        EXPECT_EQ(ReadSettingNumber(key), std::nullopt) << key;
    }
    // The best score has no absent state: without a file it is 0.
    EXPECT_EQ(ReadBestScore(), 0);
    EXPECT_FALSE(fs::exists(Config())) << "a read must not create the store";
}

TEST_F(Settings, WrittenSettingsArePresentOneFilePerKey) {
    int n = 0;
    for (const auto& [key, file] : kKeys) {
        // Each key gets its position in the table as its value, so a mix-up between two files
        // would show. Best\\Rez is the seventh entry, which makes the best score below 6.
        const std::string value = std::to_string(n++);
        ASSERT_TRUE(WriteSetting(key, value)) << key;
        EXPECT_EQ(ReadSetting(key), value) << key;
        EXPECT_EQ(ReadBytes(Store() / file), value) << "plain text without a line break";
    }
    EXPECT_EQ(ReadBestScore(), 6);
    EXPECT_TRUE(TemporaryFiles(Config()).empty());
    // Only the owner may read, write or enter the program's folder.
    EXPECT_EQ(fs::status(Store()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(Settings, EachSettingIsPresentOnlyOnceWrittenEvenWhenEmpty) {
    // A file without content still counts as a setting, so an empty name can be told apart from
    // one that was never written.
    ASSERT_TRUE(WriteSetting("Best\\Name", ""));
    EXPECT_EQ(ReadSetting("Best\\Name"), "");
    EXPECT_EQ(ReadSetting("Best\\Rez"), std::nullopt);
    EXPECT_EQ(ReadBestScore(), 0);
    EXPECT_EQ(ReadSetting("SoundOn"), std::nullopt);

    ASSERT_TRUE(WriteSetting("Best\\Rez", "1234"));
    EXPECT_EQ(ReadBestScore(), 1234);
    // The store replaces the value without comparing; a lower score overwrites a higher one.
    ASSERT_TRUE(WriteSetting("Best\\Rez", "77"));
    EXPECT_EQ(ReadBestScore(), 77);
    EXPECT_EQ(ReadSetting("Best\\Name"), "");
}

TEST_F(Settings, KeysCompareWithoutRegardToCase) {
    ASSERT_TRUE(WriteSetting("Fon", "2"));
    EXPECT_EQ(ReadSetting("fon"), "2");
    EXPECT_EQ(ReadSetting("FON"), "2");
    // Another spelling of the same key has to replace the first file, not add a second.
    ASSERT_TRUE(WriteSetting("fOn", "3"));
    EXPECT_EQ(ReadSetting("Fon"), "3");

    ASSERT_TRUE(WriteSetting("BEST\\rez", "50"));
    EXPECT_EQ(ReadBestScore(), 50);

    // One file each, named in lower case.
    EXPECT_EQ(Snapshot(Store()),
              (std::map<std::string, std::string>{
                  {"best", "folder"}, {"best/rez", "file:50"}, {"fon", "file:3"}}));
}

TEST_F(Settings, MalformedKeysAreNeverStored) {
    // Refused are an empty key, an empty part, a slash, and a part that starts with a dot. This
    // keeps a key from leaving the program's folder or naming a hidden file there.
    for (const char* key : {"", "\\Fon", "Best\\", "Best\\\\Rez", "a/b", "../Fon", ".Fon",
                            "Best\\..", "Best\\.rez.tmp-abcdef"}) {
        EXPECT_FALSE(WriteSetting(key, "1")) << key;
        EXPECT_EQ(ReadSetting(key), std::nullopt) << key;
    }
    // The length is given because the text would otherwise end at the NUL, and the key would be a
    // plain "Fo".
    EXPECT_FALSE(WriteSetting(std::string("Fo\0n", 4), "1"));
    // A refused key must not even create the folders on the way to its file.
    EXPECT_FALSE(fs::exists(Config()));
}

TEST_F(Settings, LocationFollowsTheEnvironmentAtEveryCall) {
    struct Case {
        const char* what;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::optional<std::string> config;  // relative to Root(); nothing: no store
    };
    const std::string root = Root().string();
    // A variable counts only when it holds an absolute path. An empty or relative XDG_CONFIG_HOME
    // falls back to .config below HOME, and when HOME does not qualify either, there is no store.
    const Case cases[] = {
        {"XDG_CONFIG_HOME first", root + "/xdg", root + "/home", "xdg"},
        {"HOME/.config without XDG_CONFIG_HOME", std::nullopt, root + "/home", "home/.config"},
        {"empty XDG_CONFIG_HOME counts as unset", "", root + "/home", "home/.config"},
        {"relative XDG_CONFIG_HOME is ignored", "xdg", root + "/home", "home/.config"},
        {"no store without either", std::nullopt, std::nullopt, std::nullopt},
        {"no store with both empty", "", "", std::nullopt},
        {"no store with a relative HOME", std::nullopt, "home", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets or unsets both variables anew, so nothing is left over from the case before.
        c.xdg ? m_xdg.Set(*c.xdg) : m_xdg.Unset();
        c.home ? m_home.Set(*c.home) : m_home.Unset();
        const auto before = Snapshot(Root());
        const bool stored = WriteSetting("Best\\Name", c.what);
        // Without a store a write reports failure, reads find nothing, and the tree stays exactly
        // as it was.
        if (!c.config) {
            EXPECT_FALSE(stored);
            EXPECT_EQ(ReadSetting("Best\\Name"), std::nullopt);
            EXPECT_EQ(ReadBestScore(), 0);
            EXPECT_EQ(Snapshot(Root()), before);
            continue;
        }
        ASSERT_TRUE(stored);
        EXPECT_EQ(ReadBytes(Root() / *c.config / "Dovmel/Pebrix/best/name"), c.what);
        EXPECT_EQ(ReadSetting("Best\\Name"), c.what);
        // Removing the folder behind the store's back shows that each read goes to the disk, and
        // clears the way for the next case.
        fs::remove_all(Root() / *c.config);
        EXPECT_EQ(ReadSetting("Best\\Name"), std::nullopt) << "nothing may be cached";
    }
}

// What a reader makes of a file that a person or another program has put there.
struct StoredCase {
    const char* what;
    const char* key;
    // The raw content of the file, which may hold NUL bytes and broken UTF-8.
    std::string bytes;
    std::string text;
    // Expected from the same file. It is never absent here, since the file exists; text without
    // leading digits gives 0.
    int number;
};

// Each case runs as a test of its own with its own fixture, so a file from one case cannot affect
// another.
class StoredFiles : public TempConfig, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredFiles, ReadWithinBounds) {
    const StoredCase& c = GetParam();
    std::string file = c.key;
    for (char& ch : file) {
        // Turns the key into its file name by hand, so the file can be planted without
        // WriteSetting. The cast to unsigned char is needed because tolower is undefined for
        // negative values.
        ch = ch == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    WriteBytes(Store() / file, c.bytes);
    EXPECT_EQ(ReadSetting(c.key), c.text);
    EXPECT_EQ(ReadSettingNumber(c.key), c.number);
}

// Names keep 98 characters and short settings 16, counted in characters and not bytes: "b" and 97
// emoji make up the full 98. Only one line break at the end is dropped. A lead byte alone at the
// end is a cut character and goes. E0 9F and F0 8F stay, because UTF-8 allows only A0 to BF after
// E0 and 90 to BF after F0. Tests are named by index, since the descriptions contain blanks, which
// test names may not.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredFiles,
    testing::Values(
        StoredCase{"line break of an editor", "SoundOn", "1\n", "1", 1},
        StoredCase{"Windows line break", "SkinID", "3\r\n", "3", 3},
        StoredCase{"only one line break is dropped", "Anim", "1\n\n", "1\n", 1},
        StoredCase{"empty file", "Anim", "", "", 0},
        StoredCase{"sign within the slack", "Tileset", "-1", "-1", -1},
        StoredCase{"blanks within the slack", "Fon", "   2", "   2", 2},
        StoredCase{"no digits", "NEXT", "yes", "yes", 0},
        StoredCase{"long number: first 16 characters", "SkinID", std::string(5000, '7'),
                   std::string(16, '7'), INT_MAX},
        StoredCase{"best score", "Best\\Rez", "2147483647", "2147483647", INT_MAX},
        StoredCase{"best score above 32 bits clamps", "Best\\Rez", "99999999999", "99999999999",
                   INT_MAX},
        StoredCase{"best score below 32 bits clamps", "Best\\Rez", "-99999999999", "-99999999999",
                   INT_MIN},
        StoredCase{"text ends at NUL", "Best\\Rez",
                   std::string("12\0"
                               "99",
                               5),
                   "12", 12},
        StoredCase{"binary", "NEXT", "\xFF\xFE\x01", "\xFF\xFE\x01", 0},
        StoredCase{"name with a line break", "Best\\Name", "Ann\n", "Ann", 0},
        StoredCase{"long name: first 98 characters", "Best\\Name", std::string(300, 'a'),
                   std::string(98, 'a'), 0},
        StoredCase{"long name of 4-byte characters", "Best\\Name", "b" + Repeat(kSmile, 150),
                   "b" + Repeat(kSmile, 97), 0},
        StoredCase{"98 4-byte characters and a line break", "Best\\Name",
                   Repeat(kSmile, 98) + "\r\n", Repeat(kSmile, 98), 0},
        StoredCase{"invalid UTF-8 counts per byte", "Best\\Name", "\xFF" + std::string(200, 'z'),
                   "\xFF" + std::string(97, 'z'), 0},
        StoredCase{"unfinished character at the end is dropped", "Best\\Name", "Zo\xC3", "Zo", 0},
        StoredCase{"name cut after a lone E0", "Best\\Name", "Bob\xE0", "Bob", 0},
        StoredCase{"name cut after an emoji's first byte", "Best\\Name", "Bob\xF0", "Bob", 0},
        // These can never become well-formed: stray bytes, kept as they are.
        StoredCase{"E0 9F stays", "Best\\Name", "Bob\xE0\x9F", "Bob\xE0\x9F", 0},
        StoredCase{"F0 8F stays", "Best\\Name", "Bob\xF0\x8F", "Bob\xF0\x8F", 0}),
    [](const testing::TestParamInfo<StoredCase>& param) { return std::to_string(param.index); });

TEST_F(Settings, HugeFilesAreReadOnlyUpToTheBound) {
    constexpr off_t kGigabyte = off_t{1} << 30;
    // The hole after the digits reads as NUL bytes. Text ends at the first NUL, so the score is
    // 4242 however large the file is.
    MakeSparseFile(Store() / "best/rez", "4242", kGigabyte);
    MakeSparseFile(Store() / "best/name", std::string(500, 'x'), kGigabyte);
    // Starts with a NUL, so the setting is present but empty.
    MakeSparseFile(Store() / "fon", "", kGigabyte);
    EXPECT_EQ(ReadBestScore(), 4242);
    EXPECT_EQ(ReadSetting("Best\\Name"), std::string(98, 'x'));
    EXPECT_EQ(ReadSetting("Fon"), "");
    // A symbolic link leads to the same bounded read.
    fs::create_symlink(Store() / "best/name", Store() / "tileset");
    // The limit belongs to the key and not to the file: the content that gave 98 characters as a
    // name gives 16 as a tileset.
    EXPECT_EQ(ReadSetting("Tileset"), std::string(16, 'x'));
}

TEST_F(Settings, WhatIsNoRegularFileReadsAsAbsentWithoutWaiting) {
    fs::create_directories(Store() / "fon");
    // Opening a pipe without a writer would normally block, so a reader that simply opens the file
    // would hang the test here.
    ASSERT_EQ(::mkfifo((Store() / "anim").c_str(), 0600), 0);
    fs::create_symlink(Store() / "anim", Store() / "next");
    // An endless device, reached through a link; the type that counts is that of the link's
    // target.
    fs::create_symlink("/dev/zero", Store() / "soundon");
    fs::create_symlink(Store() / "missing", Store() / "skinid");
    for (const char* key : {"Fon", "Anim", "NEXT", "SoundOn", "SkinID"}) {
        EXPECT_EQ(ReadSetting(key), std::nullopt) << key;
    }
}

TEST_F(Settings, WriteReplacesAPlantedSymlinkInsteadOfWritingThroughIt) {
    WriteBytes(Root() / "victim", "keep");
    fs::create_directories(Store());
    fs::create_symlink(Root() / "victim", Store() / "fon");
    ASSERT_TRUE(WriteSetting("Fon", "2"));
    EXPECT_EQ(ReadBytes(Root() / "victim"), "keep");
    // symlink_status looks at the entry itself and not at what it points to, so this proves the
    // link was replaced by a real file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Store() / "fon")));
    EXPECT_EQ(ReadSetting("Fon"), "2");
}

TEST_F(Settings, MissingFoldersAreCreated) {
    // None of the three folders exists yet, so the write has to create the configuration folder
    // itself as well as the program's folders below it.
    m_xdg.Set((Root() / "a/b/c").string());
    ASSERT_TRUE(WriteSetting("Best\\Name", "Ann"));
    EXPECT_EQ(ReadBytes(Root() / "a/b/c/Dovmel/Pebrix/best/name"), "Ann");
}

// A write that cannot be done reports false and leaves everything as it was.
TEST_F(Settings, FailedWritesChangeNothing) {
    struct Case {
        const char* what;
        const char* key;
        fs::path blocker;  // made a regular file, or a folder when it ends in a slash
    };
    const Case cases[] = {
        {"the config folder is a file", "SoundOn", "config"},
        {"the vendor folder is a file", "SoundOn", "config/Dovmel"},
        {"a key's parent is a file", "Best\\Rez", "config/Dovmel/Pebrix/best"},
        {"a folder stands at the file's place", "Fon", "config/Dovmel/Pebrix/fon/"},
        {"a folder stands at a deeper file's place", "Best\\Name",
         "config/Dovmel/Pebrix/best/name/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Config());
        // A path that ends in a slash has an empty file name, which marks the blocker as a folder.
        if (c.blocker.filename().empty()) {
            // Two other settings are stored first, so the comparison below also shows that a
            // failed write leaves its neighbours alone.
            ASSERT_TRUE(WriteSetting("NEXT", "1"));
            ASSERT_TRUE(WriteSetting("Best\\Rez", "10"));
            fs::create_directories(Root() / c.blocker);
        } else {
            WriteBytes(Root() / c.blocker, "not a folder");
        }
        // Taken after the blocker is in place, so it is part of the state that has to survive, and
        // any leftover temporary file would show as a difference.
        const auto before = Snapshot(Root());
        EXPECT_FALSE(WriteSetting(c.key, "5"));
        EXPECT_EQ(Snapshot(Root()), before);
    }
}

// Runs `body` in a child process whose files cannot grow beyond `limit` bytes, as on a
// full disk; the child's exit code is the body's result.
int RunWithFileSizeLimit(rlim_t limit, bool (*body)()) {
    // The limit is set in a child because it cannot be raised again by an ordinary process and
    // would hamper the later tests.
    const pid_t child = ::fork();
    // The child leaves through _exit, so it never runs on into the rest of the test or the
    // fixture's cleanup.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails with EFBIG instead
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which cannot be mistaken for the 0 or 1 of the body.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Settings, FullDiskKeepsTheOldValueAndLeavesNoTrace) {
    ASSERT_TRUE(WriteSetting("Best\\Name", "Old"));
    const auto before = Snapshot(Root());
    EXPECT_EQ(RunWithFileSizeLimit(8,
                                   [] {
                                       // Fifty bytes exceed the limit of 8 and one byte does not,
                                       // so the second write shows that the failed one did not
                                       // block the store.
                                       return !WriteSetting("Best\\Name", std::string(50, 'N')) &&
                                              WriteSetting("Fon", "1");
                                   }),
              0)
        << "the long write must fail, a short one must still succeed";
    auto expected = before;
    // The short write is the only change allowed; a partly written temporary file would add an
    // entry to the snapshot.
    expected["config/Dovmel/Pebrix/fon"] = "file:1";
    EXPECT_EQ(Snapshot(Root()), expected);
    EXPECT_EQ(ReadSetting("Best\\Name"), "Old");
    EXPECT_EQ(ReadSetting("Fon"), "1");

    // A first write that fails takes back the folders it made.
    m_xdg.Set((Root() / "fresh").string());
    // The value has 9 bytes, one more than the limit, so the write fails only after the folders
    // were needed.
    EXPECT_EQ(RunWithFileSizeLimit(8, [] { return !WriteSetting("Best\\Name", "long name"); }), 0);
    EXPECT_FALSE(fs::exists(Root() / "fresh"));
}

}  // namespace
