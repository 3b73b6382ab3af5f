#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "store/SettingsStore.h"
#include "tests/store/store_support.h"

using storetest::TempConfig;
namespace fs = std::filesystem;

namespace {

// The order in which the writer goes through the keys, round after round.
const char* const kKeys[] = {"SoundOn", "SkinID", "Tileset",   "Fon",
                             "Anim",    "NEXT",   "Best\\Rez", "Best\\Name"};
constexpr std::size_t kKeyCount = std::size(kKeys);

// The value of a key in generation g: a number, or for the name a longer UTF-8 text.
std::string ValueFor(std::size_t key, long long g) {
    if (std::string(kKeys[key]) != "Best\\Name") {
        return std::to_string(g);
    }
    std::string name = "N\xC3\xA4me " + std::to_string(g) + " ";
    while (name.size() < 120) {
        name += "\xE2\x82\xAC";  // €
    }
    return name;
}

// The generation a stored value belongs to; nothing when it is not a value the writer
// writes, e.g. a torn one.
std::optional<long long> GenerationOf(std::size_t key, const std::string& text) {
    const std::size_t start = std::string(kKeys[key]) == "Best\\Name" ? 6 : 0;
    if (text.size() <= start) {
        return std::nullopt;
    }
    long long g = 0;
    for (std::size_t i = start; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        g = g * 10 + (text[i] - '0');
    }
    if (ValueFor(key, g) != text) {
        return std::nullopt;
    }
    return g;
}

// Killing a writer tests the write-then-rename step, which behaves the same on every
// file system; the flushes to disk matter only for a power cut, which no test here can
// make. A memory-backed folder, where there is one, keeps hundreds of rounds quick even
// while the disk is busy.
class Crash : public TempConfig {
protected:
    fs::path BaseFolder() const override {
        const fs::path memory = "/dev/shm";
        if (fs::is_directory(memory) && ::access(memory.c_str(), W_OK) == 0) {
            return memory;
        }
        return TempConfig::BaseFolder();
    }
};

// Writes generation after generation, key after key, and sends a byte down the pipe
// after every write that is done.
[[noreturn]] void WriteForever(long long first, int progress) {
    for (long long g = first;; ++g) {
        for (std::size_t key = 0; key < kKeyCount; ++key) {
            if (!WriteSetting(kKeys[key], ValueFor(key, g))) {
                ::_exit(3);
            }
            const char done = 'w';
            if (::write(progress, &done, 1) != 1) {
                ::_exit(4);
            }
        }
    }
}

// A writer killed at any moment leaves every setting with its old or its new value.
TEST_F(Crash, KilledWriterLeavesOldOrNewValues) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        ASSERT_TRUE(WriteSetting(kKeys[key], ValueFor(key, 0)));
    }
    const auto writeTime = std::chrono::duration_cast<std::chrono::microseconds>(
        (std::chrono::steady_clock::now() - start) / kKeyCount);

    // Each round lets the writer finish a few writes, then kills it at a random moment
    // within about the next one.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> writesDone(0, 3);
    std::uniform_int_distribution<long long> delay(0, 3 * writeTime.count() / 2);
    std::vector<long long> previous(kKeyCount, 0);
    int roundsWithWrites = 0;
    int roundsWithProgress = 0;
    constexpr int kRounds = 200;
    for (int round = 1; round <= kRounds; ++round) {
        const long long first = round * 1000000LL;
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            WriteForever(first, progress[1]);
        }
        ::close(progress[1]);
        const int wait = writesDone(random);
        roundsWithWrites += wait > 0 ? 1 : 0;
        for (int i = 0; i < wait; ++i) {
            char done;
            ASSERT_EQ(::read(progress[0], &done, 1), 1) << "the writer stopped by itself";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        ::close(progress[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself: a write failed";

        std::vector<long long> now(kKeyCount);
        for (std::size_t key = 0; key < kKeyCount; ++key) {
            const auto text = ReadSetting(kKeys[key]);
            ASSERT_TRUE(text.has_value()) << kKeys[key] << " lost in round " << round;
            const auto g = GenerationOf(key, *text);
            ASSERT_TRUE(g.has_value()) << kKeys[key] << " torn: \"" << *text << "\"";
            ASSERT_TRUE(*g == previous[key] || *g >= first)
                << kKeys[key] << " holds neither its old nor a new value";
            now[key] = *g;
        }
        // The writer goes through the keys in order: the keys it reached hold the newer
        // generation, the rest the one before.
        for (std::size_t key = 1; key < kKeyCount; ++key) {
            ASSERT_TRUE(now[key] == now[0] || now[key] + 1 == now[0] ||
                        (now[key] == previous[key] && now[key] < first))
                << "settings out of step after round " << round;
        }
        roundsWithProgress += now != previous ? 1 : 0;
        previous = now;
    }
    EXPECT_GE(roundsWithProgress, roundsWithWrites);
}

// Two processes writing their own keys and two shared ones at the same time.
TEST_F(Crash, ConcurrentWritersLoseNothing) {
    constexpr int kWrites = 60;
    const char* const shared[] = {"Fon", "NEXT"};
    const char* const own[2][3] = {{"SoundOn", "Tileset", "Best\\Rez"},
                                   {"SkinID", "Anim", "Best\\Name"}};
    for (const char* key : shared) {
        ASSERT_TRUE(WriteSetting(key, "init"));
    }
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    pid_t children[2];
    for (int w = 0; w < 2; ++w) {
        children[w] = ::fork();
        ASSERT_GE(children[w], 0);
        if (children[w] == 0) {
            ::close(gate[1]);
            char byte;
            // Returns when the parent opens the gate (the result is of no use).
            [[maybe_unused]] const ssize_t opened = ::read(gate[0], &byte, 1);
            const char prefix = static_cast<char>('a' + w);
            for (int i = 0; i < kWrites; ++i) {
                const std::string value = prefix + std::to_string(i);
                for (const char* key : own[w]) {
                    if (!WriteSetting(key, value)) {
                        ::_exit(1);
                    }
                }
                for (const char* key : shared) {
                    if (!WriteSetting(key, value)) {
                        ::_exit(1);
                    }
                }
            }
            ::_exit(0);
        }
    }
    ::close(gate[0]);
    ::close(gate[1]);

    // While they write, every read of a shared key finds a whole value.
    const auto wellFormed = [](const std::string& text) {
        if (text == "init") {
            return true;
        }
        if (text.size() < 2 || (text[0] != 'a' && text[0] != 'b')) {
            return false;
        }
        const std::string number = text.substr(1);
        return number.find_first_not_of("0123456789") == std::string::npos &&
               std::stoi(number) < kWrites && std::to_string(std::stoi(number)) == number;
    };
    int running = 2;
    int exitCodes[2] = {-1, -1};
    while (running > 0) {
        for (const char* key : shared) {
            const auto text = ReadSetting(key);
            ASSERT_TRUE(text.has_value()) << key << " vanished during a write";
            ASSERT_TRUE(wellFormed(*text)) << key << " torn: \"" << *text << "\"";
        }
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            if (exitCodes[w] == -1 && ::waitpid(children[w], &status, WNOHANG) == children[w]) {
                exitCodes[w] = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
                --running;
            }
        }
    }
    ASSERT_EQ(exitCodes[0], 0) << "a write of the first writer failed";
    ASSERT_EQ(exitCodes[1], 0) << "a write of the second writer failed";

    const std::string last[2] = {"a" + std::to_string(kWrites - 1),
                                 "b" + std::to_string(kWrites - 1)};
    for (int w = 0; w < 2; ++w) {
        for (const char* key : own[w]) {
            EXPECT_EQ(ReadSetting(key), last[w]) << key;
        }
    }
    for (const char* key : shared) {
        const auto text = ReadSetting(key);
        EXPECT_TRUE(text == last[0] || text == last[1]) << key << ": the last writer wins";
    }
}

}  // namespace
