// A game being kept when the program is killed: the kept game is the old one or the new
// one, never a broken one that is trusted, and the next start tidies what was left.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/SavedGame.h"
#include "model/Puzzle.h"
#include "store/DurableFile.h"
#include "store/RecordStore.h"
#include "tests/store/store_support.h"

namespace fs = std::filesystem;

namespace {

// A memory-backed folder where there is one keeps the rounds quick (see the settings'
// crash test).
class SaveCrash : public storetest::TempConfig {
protected:
    fs::path BaseFolder() const override {
        const fs::path memory = "/dev/shm";
        if (fs::is_directory(memory) && ::access(memory.c_str(), W_OK) == 0) {
            return memory;
        }
        return TempConfig::BaseFolder();
    }
};

// Keeps game after game, the score counting up from `first` in steps a line can make,
// with undo histories of changing length; sends a byte after every game that is stored.
[[noreturn]] void KeepForever(int first, int progress) {
    CPuzzle game;
    game.NewGame();
    CBackOne now = game.GetSnapshot();
    for (int score = first;; score += 4) {
        now.m_score = score;
        std::vector<CBackOne> history(static_cast<std::size_t>(score % 200), now);
        game.RestoreGame(now, history);
        RecordStore().Keep(CStoreArea::State, kSavedGameRecord, FormatSavedGame(game));
        RecordStore().Flush();
        const char done = 'k';
        if (::write(progress, &done, 1) != 1) {
            ::_exit(4);
        }
    }
}

int TemporaryFilesIn(const fs::path& folder) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        count += IsTemporaryName(entry.path().filename().string()) ? 1 : 0;
    }
    return count;
}

TEST_F(SaveCrash, KilledWhileKeepingLeavesTheOldOrTheNewGame) {
    const fs::path file = StateStore() / kSavedGameRecord;
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> gamesDone(0, 3);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    int previous = -1;  // the score of the kept game; -1: none yet
    int roundsWithProgress = 0;
    constexpr int kRounds = 150;
    for (int round = 1; round <= kRounds; ++round) {
        const int first = round * 100000;
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            KeepForever(first, progress[1]);
        }
        ::close(progress[1]);
        const int wait = gamesDone(random);
        for (int i = 0; i < wait; ++i) {
            char done;
            ASSERT_EQ(::read(progress[0], &done, 1), 1) << "the writer stopped by itself";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        ::close(progress[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        if (!fs::exists(file)) {
            ASSERT_EQ(previous, -1) << "the kept game vanished in round " << round;
            continue;
        }
        const auto saved = ParseSavedGame(storetest::ReadBytes(file));
        ASSERT_TRUE(saved) << "a broken game in round " << round;
        const int score = saved->now.m_score;
        ASSERT_TRUE(score == previous || score >= first) << "neither the old nor a new game";
        ASSERT_EQ(saved->history.size(), static_cast<std::size_t>(score % 200));
        roundsWithProgress += score != previous ? 1 : 0;
        previous = score;
    }
    EXPECT_GT(roundsWithProgress, kRounds / 4);

    // What the killed writers left behind goes at the next start once it is a minute old;
    // the kept game stays.
    const std::string kept = storetest::ReadBytes(file);
    const int left = TemporaryFilesIn(StateStore());
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(StateStore(), error)) {
        if (IsTemporaryName(entry.path().filename().string())) {
            const time_t old = std::time(nullptr) - 120;
            const timespec times[2] = {{old, 0}, {old, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, entry.path().c_str(), times, 0), 0);
        }
    }
    RecordStore().Tidy();
    EXPECT_EQ(TemporaryFilesIn(StateStore()), 0) << left << " were left";
    EXPECT_EQ(storetest::ReadBytes(file), kept);
}

}  // namespace
