/*
 * Runs one set of tests against both the in-memory and the SQLite history, then tests the database
 * alone. Contract tests get their history from the factory in Kind. The SQLite fixtures work in a
 * folder below the root of TempConfig, and AskDatabase looks at the same file over a second
 * connection. The Blocked cases make writes fail, add games, lift the block and call Retry. The
 * last tests fork children that write through WriteGames, and the parent opens the history only
 * after the children have ended.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "store/GameHistory.h"
#include "store/SqliteHistory.h"
#include "tests/store/store_support.h"

using storetest::ReadBytes;
using storetest::TempConfig;
using storetest::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Derives the numbers from the score, so two calls with equal arguments give equal summaries.
// Game(30, "b") lasts 330 seconds, has 16 moves and game number 4711 because 30 divides by 3;
// Game(10, "a") has 6 moves and game number 0. The id is left alone: the history gives it.
CGameSummary Game(int score, std::string name, bool ended = true, std::string record = {}) {
    CGameSummary game;
    game.startedAt = 1765800000;
    game.endedAt = game.startedAt + 300 + score;
    game.score = score;
    game.moves = score / 2 + 1;
    game.undos = 1;
    game.hintsUsed = 2;
    game.linesByLength = {3, 1, 0, 0, 0, 1};
    game.gameNumber = static_cast<std::uint32_t>(score % 3 == 0 ? 4711 : 0);
    game.ended = ended;
    game.name = std::move(name);
    game.record = std::move(record);
    return game;
}

// Keeps order and duplicates, so comparing the result with a list checks both, and comparing its
// size with that of a set shows doubles.
std::vector<std::string> Names(const std::vector<CGameSummary>& games) {
    std::vector<std::string> names;
    for (const CGameSummary& game : games) {
        names.push_back(game.name);
    }
    return names;
}

// The result of one SQL statement's first column, for checks from outside the store.
std::string AskDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::string answer;
    // Without SQLITE_OPEN_CREATE a missing file fails to open, so a check can't create the
    // database it looks for. A failure, no row or a NULL value all give an empty answer.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied before sqlite3_finalize ends its
            // life.
            if (const auto* text = sqlite3_column_text(statement, 0)) {
                answer = reinterpret_cast<const char*>(text);
            }
        }
        // Finalizing null does nothing, so a failed prepare needs no branch of its own.
        sqlite3_finalize(statement);
    }
    // SQLite can hand back a handle even when the open fails, so the close stands outside the
    // condition.
    sqlite3_close_v2(db);
    return answer;
}

// ---- What every history does: the memory's and the database's.

struct Kind {
    // Also becomes the last part of the test's name, where GoogleTest accepts only letters, digits
    // and underscores.
    const char* name;
    std::function<std::unique_ptr<CGameHistory>(const fs::path& folder)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// Runs every test below once for each Kind. A test here may use only what CGameHistory itself
// offers, since it can't know which history it got.
class Contract : public TempConfig, public testing::WithParamInterface<Kind> {
protected:
    // Each call makes a new object on the same folder. The folder is only named here, not created.
    std::unique_ptr<CGameHistory> Make() { return GetParam().make(Root() / "data"); }
};

TEST_P(Contract, KeepsGamesInOrderAndTheirRecords) {
    auto history = Make();
    EXPECT_EQ(history->Add(Game(10, "a", true, "rec-a")), CHistoryStatus::Stored);
    EXPECT_EQ(history->Add(Game(30, "b", false, "rec-b")), CHistoryStatus::Stored);
    EXPECT_EQ(history->Add(Game(20, "c")), CHistoryStatus::Stored);

    const auto all = history->All();
    ASSERT_EQ(Names(all), (std::vector<std::string>{"a", "b", "c"}));
    // Recent counts back from the newest game, the reverse of the order of All.
    EXPECT_EQ(Names(history->Recent(2)), (std::vector<std::string>{"c", "b"}));
    // The summaries come back field for field, without their records.
    CGameSummary expected = Game(30, "b", false);
    // The id is known only after the game was added, so it is taken over before the comparison;
    // the next check covers the order of the ids.
    expected.id = all[1].id;
    EXPECT_EQ(all[1], expected);
    EXPECT_LT(all[0].id, all[1].id);
    EXPECT_EQ(history->Record(all[0].id), "rec-a");
    EXPECT_EQ(history->Record(all[2].id), std::nullopt);  // it had none
    EXPECT_EQ(history->WaitingCount(), 0u);
}

TEST_P(Contract, BestRanksEndedGamesAndStartsAfreshAfterClearBest) {
    auto history = Make();
    // The unfinished game has 50 points, so it would come second if Best counted it. The two games
    // with 10 points check the order of equals.
    for (const auto& game : {Game(10, "first ten"), Game(50, "left", false), Game(40, "forty"),
                             Game(10, "second ten"), Game(70, "seventy")}) {
        history->Add(game);
    }
    // More points first, equal points in the order played; a game left unfinished is none.
    EXPECT_EQ(Names(history->Best(10)),
              (std::vector<std::string>{"seventy", "forty", "first ten", "second ten"}));
    EXPECT_EQ(Names(history->Best(2)), (std::vector<std::string>{"seventy", "forty"}));

    EXPECT_EQ(history->ClearBest(), CHistoryStatus::Stored);
    EXPECT_TRUE(history->Best(10).empty());
    history->Add(Game(5, "after"));
    EXPECT_EQ(Names(history->Best(10)), (std::vector<std::string>{"after"}));
    // Five games before ClearBest and one after it: the ranking starts again but no game is
    // deleted. Clear below empties both.
    EXPECT_EQ(history->All().size(), 6u);  // the history keeps them all

    EXPECT_EQ(history->Clear(), CHistoryStatus::Stored);
    EXPECT_TRUE(history->All().empty());
    EXPECT_TRUE(history->Best(10).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Histories, Contract,
    testing::Values(Kind{"Memory",
                         [](const fs::path&) -> std::unique_ptr<CGameHistory> {
                             return std::make_unique<CMemoryHistory>();
                         }},
                    Kind{"Sqlite",
                         [](const fs::path& folder) -> std::unique_ptr<CGameHistory> {
                             return std::make_unique<CSqliteHistory>(folder.string());
                         }}),
    [](const testing::TestParamInfo<Kind>& kind) { return std::string(kind.param.name); });

// ---- The database.

class Sqlite : public TempConfig {
protected:
    // The tests make their histories themselves, so that they can prepare or damage this folder
    // first and open it more than once.
    fs::path Folder() const { return Root() / "data"; }
    fs::path File() const { return Folder() / CSqliteHistory::kFileName; }
};

TEST_F(Sqlite, GamesOutliveTheConnectionAndOldRecordsGoFirst) {
    {
        // The inner scope closes this history before the next one opens, so what is read below
        // comes from the file and not from memory.
        CSqliteHistory history(Folder().string());
        // Only the newest three games keep their record text: of g1 to g5, the games g1 and g2
        // lose theirs while their summaries stay.
        history.KeepRecords(3);
        for (int i = 1; i <= 5; ++i) {
            ASSERT_EQ(history.Add(Game(i, "g" + std::to_string(i), true, "r" + std::to_string(i))),
                      CHistoryStatus::Stored);
        }
    }
    CSqliteHistory again(Folder().string());
    const auto all = again.All();
    ASSERT_EQ(all.size(), 5u);  // every summary stays
    std::vector<std::optional<std::string>> records;
    for (const auto& game : all) {
        records.push_back(again.Record(game.id));
    }
    EXPECT_EQ(records, (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, "r3",
                                                                "r4", "r5"}));
    // The WAL mode is stored in the database file, so another connection sees it too. The same
    // holds for user_version, and a store that writes another number there needs this check
    // changed.
    EXPECT_EQ(AskDatabase(File(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(AskDatabase(File(), "PRAGMA user_version"), "1");
}

// Runs for both histories although it stands after the instantiation, because GoogleTest combines
// tests and parameters only when the program starts.
TEST_P(Contract, EarlierGamesAreTakenOnceForGood) {
    // Counts the calls of the source, because a second import must not even ask for the games, let
    // alone add them.
    int asked = 0;
    const auto earlier = [&asked] {
        ++asked;
        return std::optional(std::vector<CGameSummary>{Game(90, "old best"), Game(15, "old")});
    };
    auto history = Make();
    // Games that cannot be read now are asked for again later.
    EXPECT_EQ(history->ImportOnce([] { return std::optional<std::vector<CGameSummary>>(); }),
              CHistoryStatus::Waiting);
    // The failed attempt before this one must not use up the single import. An empty optional
    // means "not readable now", which differs from an empty list of games.
    EXPECT_EQ(history->ImportOnce(earlier), CHistoryStatus::Stored);
    EXPECT_EQ(Names(history->Best(10)), (std::vector<std::string>{"old best", "old"}));
    history->Add(Game(20, "new"));
    EXPECT_EQ(history->ImportOnce(earlier), CHistoryStatus::Stored);
    EXPECT_EQ(asked, 1);
    // An imported game ranks like any other: 20 points land between 90 and 15.
    EXPECT_EQ(Names(history->Best(10)), (std::vector<std::string>{"old best", "new", "old"}));
    // Not after a Clear either: the player emptied it.
    history->Clear();
    history->ImportOnce(earlier);
    EXPECT_EQ(asked, 1);
}

// A database that cannot be written keeps the games in memory, shows them, says why, and
// stores each of them once when it can again.
struct BlockCase {
    const char* what;
    // Called on a history that is already open and holds a game, so a case has to make later
    // writes fail, not the opening.
    std::function<void(CSqliteHistory&, const fs::path& folder)> block;
    std::function<void(CSqliteHistory&, const fs::path& folder)> unblock;
    // What Problem() must report while the block lasts; after the unblock and a Retry it must be
    // None again.
    CHistoryProblem problem;
};

void PrintTo(const BlockCase& block, std::ostream* out) {
    *out << block.what;
}

class Blocked : public Sqlite, public testing::WithParamInterface<BlockCase> {};

TEST_P(Blocked, GamesWaitAndAreStoredOnceWhenItCan) {
    CSqliteHistory history(Folder().string());
    // Stored before the block, so the database file exists and the lists below have to merge
    // stored and waiting games.
    history.Add(Game(12, "stored"));
    GetParam().block(history, Folder());
    // The first needs new pages; the others have records of a realistic size.
    const std::string big(1 << 16, 'b');
    const std::string record(600, 'x');
    EXPECT_EQ(history.Add(Game(40, "waits 1", true, big)), CHistoryStatus::Waiting);
    // Adds 29 unfinished games with 2 to 30 points, which makes 30 waiting with the one above.
    for (int i = 2; i <= 30; ++i) {
        history.Add(Game(i, "waits " + std::to_string(i), false, record));
    }
    EXPECT_EQ(history.WaitingCount(), 30u);
    EXPECT_EQ(history.Problem(), GetParam().problem);
    // Waiting games rank together with stored ones: 40 points before 12. The unfinished ones stay
    // out, although many of them have more than 12.
    EXPECT_EQ(Names(history.Best(2)), (std::vector<std::string>{"waits 1", "stored"}));
    EXPECT_EQ(history.Recent(1)[0].name, "waits 30");

    history.Retry();  // still blocked: nothing changes, nothing is lost
    EXPECT_EQ(history.WaitingCount(), 30u);

    GetParam().unblock(history, Folder());
    history.Retry();
    EXPECT_EQ(history.WaitingCount(), 0u);
    EXPECT_EQ(history.Problem(), CHistoryProblem::None);
    // A second connection sees only what was committed, so it can't be misled by games that the
    // first history still holds in memory.
    CSqliteHistory reader(Folder().string());
    const auto all = reader.All();
    ASSERT_EQ(all.size(), 31u);
    const auto names = Names(all);
    // 31 games and 31 different names: none is missing and none was stored twice by the two
    // retries.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 31u);
    // The order of adding survives the wait: all[0] is "stored", all[1] is "waits 1" with the big
    // record and all[2] is "waits 2".
    EXPECT_EQ(reader.Record(all[1].id), big);
    EXPECT_EQ(reader.Record(all[2].id), record);
}

INSTANTIATE_TEST_SUITE_P(
    Sqlite, Blocked,
    testing::Values(
        // A full disk stops the file's growth as a page limit does.
        BlockCase{"FullDisk",
                  [](CSqliteHistory& history, const fs::path& folder) {
                      // The limit is set to the size the file has now, so each write that needs
                      // one more page fails. An empty answer would make std::stoll throw and fail
                      // the test.
                      const auto pages =
                          AskDatabase(folder / CSqliteHistory::kFileName, "PRAGMA page_count");
                      history.LimitPages(std::stoll(pages));
                  },
                  [](CSqliteHistory& history, const fs::path&) { history.LimitPages(1 << 20); },
                  CHistoryProblem::Full},
        BlockCase{"ReadOnly",
                  [](CSqliteHistory& history, const fs::path&) { history.RefuseWrites(true); },
                  [](CSqliteHistory& history, const fs::path&) { history.RefuseWrites(false); },
                  CHistoryProblem::ReadOnly}),
    [](const testing::TestParamInfo<BlockCase>& block) { return std::string(block.param.what); });

// A change that went through but was reported failed (a flush that failed after the data
// reached the disk) is tried again without storing its game twice.
TEST_F(Sqlite, AChangeReportedFailedAfterItWentThroughIsNotStoredTwice) {
    CSqliteHistory history(Folder().string());
    history.FailAfterCommit();
    EXPECT_EQ(history.Add(Game(10, "once", true, "record")), CHistoryStatus::Waiting);
    // This Add settles the waiting game as well, with no Retry in between, and the older game
    // still comes first.
    EXPECT_EQ(history.Add(Game(20, "next")), CHistoryStatus::Stored);
    EXPECT_EQ(history.WaitingCount(), 0u);
    const auto all = CSqliteHistory(Folder().string()).All();
    EXPECT_EQ(Names(all), (std::vector<std::string>{"once", "next"}));
    EXPECT_EQ(history.Record(all[0].id), "record");
}

TEST_F(Sqlite, NoFolderForTheDatabaseKeepsGamesUntilThereIsOne) {
    // A plain file at the folder's path keeps the directory from being created, so the database
    // can't be opened at all.
    WriteBytes(Folder(), "a file where the folder belongs");
    CSqliteHistory history(Folder().string());
    EXPECT_EQ(history.Add(Game(7, "seven")), CHistoryStatus::Waiting);
    EXPECT_EQ(history.Problem(), CHistoryProblem::Unavailable);
    EXPECT_EQ(Names(history.All()), (std::vector<std::string>{"seven"}));
    // With the path free again, one Retry has to create the folder and the database and store the
    // game.
    fs::remove(Folder());
    history.Retry();
    EXPECT_EQ(history.WaitingCount(), 0u);
    EXPECT_EQ(Names(CSqliteHistory(Folder().string()).All()), (std::vector<std::string>{"seven"}));
}

TEST_F(Sqlite, ADamagedDatabaseIsMovedAsideAndANewOneStarted) {
    // SQLite recognizes a database by its first bytes, and these 8192 equal bytes don't match.
    const std::string garbage(8192, '\x5a');
    WriteBytes(File(), garbage);
    CSqliteHistory history(Folder().string());
    EXPECT_TRUE(history.TakeMovedAside());
    EXPECT_FALSE(history.TakeMovedAside());  // told once
    ASSERT_FALSE(history.MovedAsidePath().empty());
    EXPECT_EQ(ReadBytes(history.MovedAsidePath()), garbage);
    EXPECT_EQ(fs::path(history.MovedAsidePath()).parent_path(), Folder());
    // rfind with position 0 looks only at the start, so a result of 0 means the name has this
    // prefix.
    EXPECT_EQ(
        fs::path(history.MovedAsidePath()).filename().string().rfind("history.sqlite.corrupt-", 0),
        0u);
    EXPECT_EQ(history.Add(Game(3, "after")), CHistoryStatus::Stored);
    EXPECT_EQ(AskDatabase(File(), "PRAGMA integrity_check"), "ok");

    // A second damage, in the same second perhaps, takes another name: the first stays.
    const std::string first = history.MovedAsidePath();
    // The extra byte tells the two damaged files apart in the last checks.
    WriteBytes(File(), garbage + "2");
    // The first history is still open on the database that was just overwritten. Its log goes too,
    // because SQLite could read good pages from it and not notice the damage.
    fs::remove(Folder() / "history.sqlite-wal");
    fs::remove(Folder() / "history.sqlite-shm");
    CSqliteHistory second(Folder().string());
    EXPECT_TRUE(second.TakeMovedAside());
    EXPECT_NE(second.MovedAsidePath(), first);
    EXPECT_EQ(ReadBytes(first), garbage);
    EXPECT_EQ(ReadBytes(second.MovedAsidePath()), garbage + "2");
}

// ---- Processes: killed writers and two writers at once.

// Adds games named "<prefix>-<i>" until killed or `count` are added, reporting -1 once
// the database is open, then the index of each one Stored on `report`.
[[noreturn]] void WriteGames(const fs::path& folder, const std::string& prefix, int count,
                             int report) {
    CSqliteHistory history(folder.string());
    // Can't be mistaken for an index, since those start at 0.
    const int open = -1;
    // An int is far below the size up to which a pipe write is atomic, so a kill leaves no half
    // number. _exit ends the child without running the destructors and exit handlers it inherited
    // from the test program.
    if (::write(report, &open, sizeof open) != sizeof open) {
        ::_exit(2);
    }
    for (int i = 0; i < count; ++i) {
        if (history.Add(Game(i + 1, prefix + "-" + std::to_string(i), true,
                             std::string(600, 'r'))) == CHistoryStatus::Stored) {
            // Sent only after Add returned Stored, so the parent may insist on finding each game
            // whose index it reads.
            if (::write(report, &i, sizeof i) != sizeof i) {
                ::_exit(2);
            }
        }
    }
    // What waits (another writer held the database too long) is tried until it is stored.
    while (history.WaitingCount() > 0) {
        ::usleep(10000);
        history.Retry();
    }
    ::_exit(0);
}

TEST_F(Sqlite, GamesReportedStoredSurviveKilledWriters) {
    constexpr int kKills = 100;
    // A fixed seed repeats the same delays in each run, though not the same moments in the child's
    // work.
    std::mt19937 random(34);
    std::set<std::string> stored;
    for (int round = 0; round < kKills; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        // The parent has no history open here: a SQLite connection must not be carried across a
        // fork.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            // Does not return, so the child never goes on with the parent's loop. The round in the
            // prefix keeps names apart, as in "k3-17".
            WriteGames(Folder(), "k" + std::to_string(round), 1000, pipe[1]);
        }
        ::close(pipe[1]);
        int index = 0;
        // Waits for the -1, so the kill comes after the database is open. With the parent's write
        // end closed, a child that dies early gives a read of 0 here instead of a hang.
        ASSERT_EQ(::read(pipe[0], &index, sizeof index), static_cast<ssize_t>(sizeof index));
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The pipe still holds what the child sent before it died. At most 1000 indexes follow the
        // -1, about 4000 bytes, which fit a Linux pipe, so the child never had to wait for the
        // parent to read.
        while (::read(pipe[0], &index, sizeof index) == sizeof index) {
            stored.insert("k" + std::to_string(round) + "-" + std::to_string(index));
        }
        ::close(pipe[0]);
    }
    EXPECT_EQ(AskDatabase(File(), "PRAGMA integrity_check"), "ok");
    CSqliteHistory history(Folder().string());
    const auto names = Names(history.All());
    const std::set<std::string> kept(names.begin(), names.end());
    EXPECT_EQ(kept.size(), names.size()) << "a game stored twice";
    // Checked in this direction only: a child can die between storing a game and reporting it, so
    // the history may hold more games than were reported.
    for (const std::string& name : stored) {
        EXPECT_TRUE(kept.count(name)) << name << " was reported stored and is gone";
    }
    // Without a single report the loop above would pass without checking anything.
    EXPECT_FALSE(stored.empty());
    std::printf("killed writers: %d, games reported stored: %zu, games in the history: %zu\n",
                kKills, stored.size(), names.size());
}

TEST_F(Sqlite, TwoWritersAtOnceLoseNothing) {
    constexpr int kGames = 150;
    std::vector<pid_t> children;
    for (const char* prefix : {"a", "b"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Nobody reads these reports, and /dev/null takes each write in full, so the size
            // check in WriteGames passes.
            const int devnull = ::open("/dev/null", O_WRONLY);
            WriteGames(Folder(), prefix, kGames, devnull);
        }
        // Both children are started before either is waited for, so that they write at the same
        // time.
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // WriteGames exits with 0 only when nothing waits any more, so from here on all 300 games
        // must be in the file.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    CSqliteHistory history(Folder().string());
    const auto names = Names(history.All());
    const std::set<std::string> kept(names.begin(), names.end());
    // The number of names shows a lost game, the number of different names a doubled one.
    EXPECT_EQ(names.size(), 2u * kGames);
    EXPECT_EQ(kept.size(), 2u * kGames);
    EXPECT_EQ(AskDatabase(File(), "PRAGMA integrity_check"), "ok");
}

}  // namespace
