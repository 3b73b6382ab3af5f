// Places where a result or a kept game could be lost or a wrong one kept: files that are
// there but cannot be read, a history that is busy, full, read-only or damaged, writes
// that fail half-way, impossible kept games, cut rows and names that turn the text
// around. Failures that a test running as root cannot cause (permission denied, I/O
// errors, a full disk) come through the stores' own seams.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ResourceTables.h"
#include "app/SavedGame.h"
#include "app/WindowPlace.h"
#include "app_support.h"
#include "store/DurableFile.h"
#include "store/RecordStore.h"
#include "store/ResultsTable.h"
#include "store/SqliteHistory.h"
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

// Makes one move in the current game: a lone ball goes to the far corner.
void ClickCellsForAMove(AppTest& test) {
    SetBoard(*g_puzzle, {"0.......", "........", "........", "........", "........", "........",
                         "........", "........"});
    test.ClickCell(0, 0);
    test.ClickCell(7, 7);
}

std::string Row(int points, long long time, const std::string& name) {
    return std::to_string(points) + "\t" + FormatResultTime(time) + "\t" + name + "\n";
}

class LostRecords : public AppTest {
protected:
    LostRecords() {
        SetFileFault(InjectFault);
        UseHistory();
    }
    ~LostRecords() override {
        // Whatever waits is stored before the folders go.
        g_faults.clear();
        view.reset();
        RecordStore().Flush();
        SetFileFault(nullptr);
        SetGameHistory(&history);
    }

    // A history in the data folder, as the program has, opened now.
    CSqliteHistory& UseHistory() {
        SetGameHistory(nullptr);
        m_sqlite.reset();
        m_sqlite = std::make_unique<CSqliteHistory>(DataFolder().string());
        SetGameHistory(m_sqlite.get());
        return *m_sqlite;
    }
    CSqliteHistory& Sqlite() { return *m_sqlite; }
    // Closes the history, as at the program's end.
    void CloseHistory() {
        SetGameHistory(&history);
        m_sqlite.reset();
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

private:
    std::unique_ptr<CSqliteHistory> m_sqlite;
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
    using LostRecords::CloseHistory;
    using LostRecords::DataFolder;
    using LostRecords::host;
    using LostRecords::MakeView;
    using LostRecords::ShowTable;
    using LostRecords::Sqlite;
    using LostRecords::StateFolder;
    using LostRecords::Table;
    using LostRecords::TableBytes;
    using LostRecords::TwoRows;
    using LostRecords::UseHistory;
    using LostRecords::view;
};

TEST_P(Faults, NothingIsLost) {
    GetParam().run(*this);
}

// 1. An earlier version's table that is there but cannot be read is left as it is, and
// taken into the history at a later start, when it can be read.
void UnreadableOldTable(Faults& t, CFileStep step, int error) {
    t.TwoRows();
    const std::string before = t.TableBytes();
    g_faults = {{step, "/results", error}};
    t.MakeView();
    EndGameWith(t, 50);
    EXPECT_EQ(t.ShowTable().first, std::vector<std::string>{"Account Name"});
    g_faults.clear();
    t.MakeView();
    EXPECT_EQ(t.ShowTable(), (std::pair<std::vector<std::string>, std::string>{
                                 {"Ann", "Bo", "Account Name"}, ""}));
    EXPECT_EQ(t.TableBytes(), before) << "the old table is left untouched";
    t.MakeView();
    EXPECT_EQ(t.ShowTable().first.size(), 3u) << "taken in once";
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
    const std::string state = "8 " + cells + " 1 2 3 4 5 6 0 0 0";
    const auto game = [&](const std::string& undo) {
        return "Pebrix saved game 1\ngame " + state + "\nundo " + undo + "\nend 1\n";
    };
    ASSERT_TRUE(ParseSavedGame(game("4 " + cells + " 1 2 3 4 5 6 0 0 0")));
    const std::string full = std::string(64, '1');
    const struct {
        const char* what;
        std::string undo;
    } steps[] = {
        {"no empty cell, highest score", "2147483647 " + full + " 1 2 3 4 5 6 0 0 0"},
        {"two empty cells", "4 " + full.substr(2) + ".. 1 2 3 4 5 6 0 0 0"},
        {"more points than the game after it", "12 " + cells + " 1 2 3 4 5 6 0 0 0"},
        {"points no run gives", "5 " + cells + " 1 2 3 4 5 6 0 0 0"},
        {"a bad coming ball", "4 " + cells + " 1 9 3 4 5 6 0 0 0"},
        {"a bad colour", "4 " + std::string(63, '.') + "7 1 2 3 4 5 6 0 0 0"},
    };
    // Every run scores a multiple of 4: 41 points are no game's.
    EXPECT_EQ(
        ParseSavedGame("Pebrix saved game 1\ngame 41 " + cells + " 1 2 3 4 5 6 0 0 0\nend 0\n"),
        std::nullopt);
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

// 3. Another running copy that holds the history for longer than the wait loses nothing
// of its own and costs this one nothing: the result waits, shows once, and is stored at
// exit, when the other has finished.
void BusyHistory(Faults& t) {
    t.TwoRows();
    t.MakeView();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((t.DataFolder() / CSqliteHistory::kFileName).c_str(), &other),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "BEGIN IMMEDIATE; INSERT INTO games (token, started_at, ended_at, "
                           "game_number, score, moves, undos, hints_used, lines_4, lines_5, "
                           "lines_6, lines_7, lines_8, lines_9, ended, name) VALUES (1, 0, 0, 0, "
                           "250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'Other copy')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EndGameWith(t, 50);
    EXPECT_EQ(
        t.ShowTable(),
        (std::pair<std::vector<std::string>, std::string>{
            {"Ann", "Bo", "Account Name"},
            "Results waiting to be stored: 1 Another running Pebrix is writing the history."}));
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    t.host.Clear();
    t.view->OnClose();
    EXPECT_TRUE(t.host.messages.empty()) << "nothing is lost at exit";
    EXPECT_EQ(t.ShowTable().first,
              (std::vector<std::string>{"Ann", "Other copy", "Bo", "Account Name"}));
}

// 4. A history that cannot be written (a full disk, a read-only folder): the games wait
// and the dialog says why; at exit the player is told how many are lost.
void UnwritableHistory(Faults& t, bool full, const std::string& why) {
    t.MakeView();
    CGameSummary big;
    big.record.assign(1 << 16, 'r');
    if (full) {
        // The file cannot grow: the first game that needs new pages waits.
        t.Sqlite().LimitPages(1);
        ASSERT_EQ(GameHistory().Add(big), CHistoryStatus::Waiting);
    } else {
        t.Sqlite().RefuseWrites(true);
        ASSERT_EQ(GameHistory().Add(big), CHistoryStatus::Waiting);
    }
    EndGameWith(t, 50);
    ClickCellsForAMove(t);
    t.view->OnFileNew();  // a game with a move, left: it waits too
    EXPECT_EQ(t.ShowTable(), (std::pair<std::vector<std::string>, std::string>{
                                 {"Account Name"}, "Results waiting to be stored: 3 " + why}));
    t.host.Clear();
    t.view->OnClose();
    EXPECT_EQ(
        t.host.messages,
        std::vector<std::string>{"Games that could not be stored in the history and are lost: 3"});
}

// 6. A kept game that can be neither replaced nor removed does not come back.
void KeptGameStuck(Faults& t, bool ended) {
    ASSERT_TRUE(WriteSetting("Resume", "1"));
    t.MakeView();
    // An older game, with 7 points, is kept.
    CBackOne older = g_puzzle->GetSnapshot();
    older.m_score = 8;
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

// 5. A damaged history is moved aside at start, a new one takes the games, and the player
// is told once.
void DamagedHistory(Faults& t) {
    t.CloseHistory();
    storetest::WriteBytes(t.DataFolder() / CSqliteHistory::kFileName, std::string(4096, 'Z'));
    t.UseHistory();
    t.MakeView();
    t.view->OnTimer(CPebrixView::kTimerId);
    t.view->OnTimer(CPebrixView::kTimerId);
    EXPECT_EQ(t.host.messages,
              std::vector<std::string>{"The history of your games was damaged. It was set aside, "
                                       "and a new one was started."});
    EXPECT_TRUE(storetest::ReadBytes(t.Sqlite().MovedAsidePath()) == std::string(4096, 'Z'));
    EndGameWith(t, 50);
    EXPECT_EQ(t.ShowTable().first, std::vector<std::string>{"Account Name"});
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
    t.MakeView();
    EXPECT_EQ(ReadResults(), (std::vector<CResult>{{8, kNow, "Whole"}}));
    EXPECT_EQ(ParseResults(text), (std::vector<CResult>{{8, kNow, "Whole"}}));
    EXPECT_EQ(ParseResults(text.substr(0, kResultsMaxFileBytes)).size(), 2u)
        << "a text that ends at the bound keeps its last line";
}

// 8. Direction controls and marks are left out of the names shown and stored; Best\Name
// keeps what the player typed.
void DirectionControls(Faults& t) {
    const std::string typed =
        "A\u202Eb\u202A\u202B\u202C\u202Dc\u2066d\u2067\u2068\u2069e\u2069\u200Ef";
    t.MakeView();
    t.host.answer = [&](CDialog& d) {
        d.SetDlgItemText(IDC_NAME, typed);
        d.OnOK();
    };
    EndGameWith(t, 50);
    EXPECT_EQ(ReadSetting("Best\\Name"), typed);
    EXPECT_EQ(t.ShowTable().first, std::vector<std::string>{"Abcdef"});
    EXPECT_EQ(CSqliteHistory(t.DataFolder().string()).Best(1).at(0).name, "Abcdef");
}

// 9. A kept game that is there but cannot be read (no rights, a FIFO in its place) is not
// written over; a window place that cannot be written leaves the one kept before.
void UnreadableKeptThings(Faults& t) {
    const fs::path game = t.StateFolder() / "game";
    storetest::WriteBytes(game, "kept before");
    g_faults = {{CFileStep::Open, "/game", EACCES}};
    RecordStore().Keep(CStoreArea::State, kSavedGameRecord, "newer");
    RecordStore().Flush();
    g_faults.clear();
    EXPECT_EQ(storetest::ReadBytes(game), "kept before");
    fs::remove(game);
    ASSERT_EQ(::mkfifo(game.c_str(), 0600), 0);
    RecordStore().Keep(CStoreArea::State, kSavedGameRecord, std::nullopt);
    RecordStore().Keep(CStoreArea::State, kSavedGameRecord, "newer");
    RecordStore().Flush();
    EXPECT_TRUE(fs::is_fifo(game));

    KeepWindowPlace({10, 20});
    g_faults = {{CFileStep::Create, "XXXXXX", ENOSPC}};
    KeepWindowPlace({30, 40});
    g_faults.clear();
    EXPECT_EQ(ReadWindowPlace(), (CWindowPlace{10, 20}));
}

INSTANTIATE_TEST_SUITE_P(
    Records, Faults,
    testing::Values(
        FaultCase{"old_table_no_permission",
                  [](Faults& f) { UnreadableOldTable(f, CFileStep::Open, EACCES); }},
        FaultCase{"old_table_io_error",
                  [](Faults& f) { UnreadableOldTable(f, CFileStep::Read, EIO); }},
        FaultCase{"old_table_too_many_open_files",
                  [](Faults& f) { UnreadableOldTable(f, CFileStep::Open, EMFILE); }},
        FaultCase{"best_io_error", UnreadableBest},
        FaultCase{"impossible_undo_steps", ImpossibleUndoSteps},
        FaultCase{"busy_history", BusyHistory},
        FaultCase{"full_disk", [](Faults& f) { UnwritableHistory(f, true, "The disk is full."); }},
        FaultCase{
            "read_only_history",
            [](Faults& f) { UnwritableHistory(f, false, "The history cannot be written here."); }},
        FaultCase{"damaged_history", DamagedHistory},
        FaultCase{"unreadable_kept_things", UnreadableKeptThings},
        FaultCase{"kept_game_stuck_after_a_turn", [](Faults& f) { KeptGameStuck(f, false); }},
        FaultCase{"kept_game_stuck_at_the_end", [](Faults& f) { KeptGameStuck(f, true); }},
        FaultCase{"row_cut_by_the_bound", RowCutByTheBound},
        FaultCase{"direction_controls", DirectionControls}),
    [](const testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.what); });

}  // namespace
