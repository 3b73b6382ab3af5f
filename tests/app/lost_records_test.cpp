// Places where a result or a kept game could be lost or a wrong one kept: files that are
// there but cannot be read, busy or broken locks, writes that fail half-way, impossible
// kept games, cut rows and names that turn the text around. Failures that a test running
// as root cannot cause (permission denied, I/O errors) come through the store's own seam.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ResourceTables.h"
#include "app/SavedGame.h"
#include "app_support.h"
#include "store/DurableFile.h"
#include "store/FileRecordStore.h"
#include "store/RecordStore.h"
#include "store/ResultsTable.h"
#include "tests/store/store_support.h"

using apptest::AppTest;
using apptest::FullBoard;
using apptest::SetBoard;
namespace fs = std::filesystem;

namespace {

constexpr long long kNow = 1700000000;  // the pinned clock
const std::string kHeader =
    "# Pebrix best results: points, date and time (UTC), name; separated by tabs\n";

// The fault the store's seam injects: calls of `step` on a path ending in `suffix` fail
// with `error`.
struct Fault {
    CFileStep step;
    std::string suffix;
    int error;
};
std::vector<Fault> g_faults;

int InjectFault(CFileStep step, const char* path) {
    const std::string_view p(path);
    for (const Fault& f : g_faults) {
        if (f.step == step && p.size() >= f.suffix.size() &&
            p.substr(p.size() - f.suffix.size()) == f.suffix) {
            return f.error;
        }
    }
    return 0;
}

// Ends the current game with `points`: the board fills up and a click selects a ball.
void EndGameWith(AppTest& test, int points) {
    CBackOne state = g_puzzle->GetSnapshot();
    state.m_score = points;
    g_puzzle->RestoreGame(state, {});
    SetBoard(*g_puzzle, FullBoard());
    test.ClickCell(0, 0);
}

std::string Row(int points, long long time, const std::string& name) {
    return std::to_string(points) + "\t" + FormatResultTime(time) + "\t" + name + "\n";
}

class LostRecords : public AppTest {
protected:
    LostRecords() { SetFileFault(InjectFault); }
    ~LostRecords() override {
        // Whatever waits is stored before the folders go.
        g_faults.clear();
        view.reset();
        RecordStore().Flush();
        SetFileFault(nullptr);
    }

    fs::path Table() const { return DataFolder() / "results"; }
    std::string TableBytes() const { return storetest::ReadBytes(Table()); }

    // Opens File > Best Results... and returns its rows' names and its status line.
    std::pair<std::vector<std::string>, std::string> ShowTable() {
        host.Clear();
        host.answer = [](CDialog& d) { d.OnOK(); };
        EXPECT_TRUE(view->OnCommand(ID_FILE_RESULTS));
        std::vector<std::string> names;
        if (host.dialogs.empty()) {
            return {names, ""};
        }
        for (const auto& row : host.dialogs.back().lists[IDC_RESULTS_LIST].rows) {
            names.push_back(row[1]);
        }
        return {names, host.dialogs.back().texts[IDC_RESULTS_STATUS]};
    }

    // A table of two results, Ann's and Bo's.
    void TwoRows() {
        storetest::WriteBytes(Table(),
                              kHeader + Row(300, kNow - 9, "Ann") + Row(200, kNow - 8, "Bo"));
    }
};

class Faults;

struct FaultCase {
    const char* what;
    std::function<void(Faults&)> run;
};

// Each case is a place where something got lost before.
class Faults : public LostRecords, public testing::WithParamInterface<FaultCase> {
public:
    // The fixture's helpers for the cases below.
    using LostRecords::DataFolder;
    using LostRecords::host;
    using LostRecords::MakeView;
    using LostRecords::ShowTable;
    using LostRecords::StateFolder;
    using LostRecords::Table;
    using LostRecords::TableBytes;
    using LostRecords::TwoRows;
    using LostRecords::view;
};

TEST_P(Faults, NothingIsLost) {
    GetParam().run(*this);
}

const std::string kUnreadableText = "The table could not be read; it is left as it is.";

// 1. A table that is there but cannot be read is left as it is; the result waits and
// joins it once it can be read again.
void UnreadableTable(Faults& t, CFileStep step, int error) {
    t.TwoRows();
    const std::string before = t.TableBytes();
    t.MakeView();
    g_faults = {{step, "/results", error}};
    EndGameWith(t, 50);
    RecordStore().Flush();
    EXPECT_EQ(t.TableBytes(), before) << "the rows are kept";
    EXPECT_EQ(t.ShowTable().second, kUnreadableText);
    g_faults.clear();
    RecordStore().Flush();
    EXPECT_EQ(t.ShowTable(), (std::pair<std::vector<std::string>, std::string>{
                                 {"Ann", "Bo", "Account Name"}, ""}));
    EXPECT_EQ(t.TableBytes(), before + Row(50, kNow, "Account Name"));
}

// 1, settings: a stored best that cannot be read is not replaced by a lower one.
void UnreadableBest(Faults& t) {
    ASSERT_TRUE(WriteSetting("Best\\Rez", "900"));
    ASSERT_TRUE(WriteSetting("Best\\Name", "Ann"));
    t.MakeView();
    g_faults = {{CFileStep::Open, "/best/rez", EIO}};
    t.host.answer = [](CDialog& d) {
        d.SetDlgItemText(IDC_NAME, "Bo");
        d.OnOK();
    };
    EndGameWith(t, 50);
    g_faults.clear();
    EXPECT_EQ(ReadSetting("Best\\Rez"), "900");
    EXPECT_EQ(ReadSetting("Best\\Name"), "Ann");
}

// 2. Every undo step is checked like the current position.
void ImpossibleUndoSteps(Faults& t) {
    const std::string cells(64, '.');
    const std::string state = "7 " + cells + " 1 2 3 4 5 6 0 0 0";
    const auto game = [&](const std::string& undo) {
        return "Pebrix saved game 1\ngame " + state + "\nundo " + undo + "\nend 1\n";
    };
    ASSERT_TRUE(ParseSavedGame(game("5 " + cells + " 1 2 3 4 5 6 0 0 0")));
    const std::string full = std::string(64, '1');
    const struct {
        const char* what;
        std::string undo;
    } steps[] = {
        {"no empty cell, highest score", "2147483647 " + full + " 1 2 3 4 5 6 0 0 0"},
        {"two empty cells", "5 " + full.substr(2) + ".. 1 2 3 4 5 6 0 0 0"},
        {"more points than the game after it", "8 " + cells + " 1 2 3 4 5 6 0 0 0"},
        {"a bad coming ball", "5 " + cells + " 1 9 3 4 5 6 0 0 0"},
        {"a bad colour", "5 " + std::string(63, '.') + "7 1 2 3 4 5 6 0 0 0"},
    };
    ASSERT_TRUE(WriteSetting("Resume", "1"));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(ParseSavedGame(game(step.undo)), std::nullopt);
        storetest::WriteBytes(t.StateFolder() / "game", game(step.undo));
        t.MakeView();
        EXPECT_EQ(g_puzzle->GetScore(), 0) << "a new game instead";
        EXPECT_EQ(g_puzzle->GetHistorySize(), 0);
        t.view.reset();
    }
}

// 3. A lock held elsewhere neither holds up the end of a game nor loses its result: it
// waits, shows, and is stored at the next chance.
void BusyLock(Faults& t) {
    t.TwoRows();
    t.MakeView();
    const int holder = ::open((t.DataFolder() / ".results.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    EndGameWith(t, 50);
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(CFileRecordStore::kLockWaitMs / 2))
        << "the end of a game does not wait for the lock";
    RecordStore().Flush();  // one more try, which the lock outlasts
    EXPECT_EQ(t.ShowTable(),
              (std::pair<std::vector<std::string>, std::string>{
                  {"Ann", "Bo", "Account Name"}, "Results waiting to be stored: 1"}));
    EXPECT_EQ(t.TableBytes().find("Account Name"), std::string::npos);
    ::close(holder);
    t.view.reset();  // at exit it is stored
    EXPECT_NE(t.TableBytes().find(Row(50, kNow, "Account Name")), std::string::npos);
}

// 4. A FIFO or a folder in place of the lock file: the table is not written without the
// lock, and the dialog says why.
void BrokenLock(Faults& t, bool fifo) {
    t.TwoRows();
    const fs::path lock = t.DataFolder() / ".results.lock";
    if (fifo) {
        ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    } else {
        fs::create_directories(lock);
    }
    const std::string before = t.TableBytes();
    t.MakeView();
    EndGameWith(t, 50);
    RecordStore().Flush();
    EXPECT_EQ(t.TableBytes(), before);
    EXPECT_EQ(t.ShowTable().second, "The lock file .results.lock is not a file; results wait: 1");
    fs::remove(lock);
    t.view.reset();
    EXPECT_NE(t.TableBytes().find(Row(50, kNow, "Account Name")), std::string::npos);
}

// 5. A failed add leaves no folders behind.
void FailedAddLeavesNoFolders(Faults&, CFileStep step, int error) {
    const fs::path data =
        fs::path(*CFileRecordStore::FolderOf(CStoreArea::Data)).parent_path().parent_path();
    // The temporary file's name ends in the six X that mkostemp fills in.
    g_faults = {{step, step == CFileStep::Rename ? "/results" : "XXXXXX", error}};
    EXPECT_EQ(AddResult({5, kNow, "x"}, std::nullopt), std::nullopt);
    EXPECT_FALSE(fs::exists(data)) << "the folders the add made are gone";
    g_faults.clear();
}

// 6. A kept game that can be neither replaced nor removed does not come back.
void KeptGameStuck(Faults& t, bool ended) {
    ASSERT_TRUE(WriteSetting("Resume", "1"));
    t.MakeView();
    // An older game, with 7 points, is kept.
    CBackOne older = g_puzzle->GetSnapshot();
    older.m_score = 7;
    g_puzzle->RestoreGame(older, {});
    RecordStore().Keep(CStoreArea::State, kSavedGameRecord, FormatSavedGame(*g_puzzle));
    RecordStore().Flush();
    ASSERT_TRUE(ParseSavedGame(storetest::ReadBytes(t.StateFolder() / "game")));
    // As in a read-only folder: no new file and no removal.
    g_faults = {{CFileStep::Create, "XXXXXX", EROFS}, {CFileStep::Remove, "/game", EROFS}};
    if (ended) {
        EndGameWith(t, 0);
    } else {
        CBackOne newer = g_puzzle->GetSnapshot();
        newer.m_score = 40;
        g_puzzle->RestoreGame(newer, {});
    }
    t.view.reset();
    g_faults.clear();
    t.MakeView();
    EXPECT_EQ(g_puzzle->GetScore(), 0) << "a new game, not the older one";
    EXPECT_EQ(ParseSavedGame(storetest::ReadBytes(t.StateFolder() / "game")), std::nullopt);
}

// 7. A row that the read bound cuts is dropped, not taken shortened.
void RowCutByTheBound(Faults& t) {
    const std::string row = "9\t-\tAnnabelle Longername\n";
    std::string text = kHeader + Row(8, kNow, "Whole");
    text += "#" + std::string(kResultsMaxFileBytes - text.size() - 12, 'x') + "\n";
    text += row;  // the bound falls inside the name
    ASSERT_GT(text.size(), kResultsMaxFileBytes);
    ASSERT_LT(text.size() - row.size(), kResultsMaxFileBytes);
    storetest::WriteBytes(t.Table(), text);
    EXPECT_EQ(ReadResults(), (std::vector<CResult>{{8, kNow, "Whole"}}));
    EXPECT_EQ(ParseResults(text), (std::vector<CResult>{{8, kNow, "Whole"}}));
    EXPECT_EQ(ParseResults(text.substr(0, kResultsMaxFileBytes)).size(), 2u)
        << "a text that ends at the bound keeps its last line";
}

// 8. Direction controls are left out of the names shown and written; Best\Name keeps
// what the player typed.
void DirectionControls(Faults& t) {
    const std::string typed =
        "A\u202Eb\u202A\u202B\u202C\u202Dc\u2066d\u2067\u2068\u2069e\u2069\u200Ef";
    t.MakeView();
    t.host.answer = [&](CDialog& d) {
        d.SetDlgItemText(IDC_NAME, typed);
        d.OnOK();
    };
    EndGameWith(t, 50);
    RecordStore().Flush();
    EXPECT_EQ(ReadSetting("Best\\Name"), typed);
    EXPECT_EQ(t.ShowTable().first, std::vector<std::string>{"Abcde\u200Ef"});
    EXPECT_NE(t.TableBytes().find("\tAbcde\u200Ef\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Records, Faults,
    testing::Values(
        FaultCase{"table_no_permission",
                  [](Faults& f) { UnreadableTable(f, CFileStep::Open, EACCES); }},
        FaultCase{"table_io_error", [](Faults& f) { UnreadableTable(f, CFileStep::Read, EIO); }},
        FaultCase{"table_too_many_open_files",
                  [](Faults& f) { UnreadableTable(f, CFileStep::Open, EMFILE); }},
        FaultCase{"best_io_error", UnreadableBest},
        FaultCase{"impossible_undo_steps", ImpossibleUndoSteps}, FaultCase{"busy_lock", BusyLock},
        FaultCase{"fifo_lock", [](Faults& f) { BrokenLock(f, true); }},
        FaultCase{"folder_lock", [](Faults& f) { BrokenLock(f, false); }},
        FaultCase{"no_room_for_the_file",
                  [](Faults& f) { FailedAddLeavesNoFolders(f, CFileStep::Create, ENOSPC); }},
        FaultCase{"rename_fails",
                  [](Faults& f) { FailedAddLeavesNoFolders(f, CFileStep::Rename, EIO); }},
        FaultCase{"kept_game_stuck_after_a_turn", [](Faults& f) { KeptGameStuck(f, false); }},
        FaultCase{"kept_game_stuck_at_the_end", [](Faults& f) { KeptGameStuck(f, true); }},
        FaultCase{"row_cut_by_the_bound", RowCutByTheBound},
        FaultCase{"direction_controls", DirectionControls}),
    [](const testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.what); });

}  // namespace
