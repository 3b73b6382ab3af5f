// The player's records beside the single best result: the table of results filled at the
// end of a game and shown by File > Best Results..., and the game continued at the next
// start.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ResourceTables.h"
#include "app/SavedGame.h"
#include "app_support.h"
#include "store/RecordStore.h"
#include "store/ResultsTable.h"

using apptest::AppTest;
using apptest::FullBoard;
using apptest::GetBoard;
using apptest::Rows;
using apptest::SetBoard;
namespace fs = std::filesystem;

namespace {

// The rows and the marked row as the table shows them; what a screen reader hears of
// them is tested with the dialog.
CListRows Shown(CListRows rows) {
    rows.spoken.clear();
    return rows;
}

constexpr long long kNow = 1700000000;  // the pinned clock: 2023-11-14T22:13:20Z

// Ends the current game with `points`: the board fills up and a click selects a ball.
void EndGameWith(AppTest& test, int points) {
    CBackOne state = g_puzzle->GetSnapshot();
    state.m_score = points;
    g_puzzle->RestoreGame(state, {});
    SetBoard(*g_puzzle, FullBoard());
    test.ClickCell(0, 0);
}

std::vector<CResult> TableOf(std::vector<CResult> results) {
    std::vector<CResult> table;
    for (const CResult& r : results) {
        table = MergeResult(table, r);
    }
    return table;
}

struct EndCase {
    const char* what;
    std::optional<int> best;  // Best\Rez before
    std::optional<std::string> bestName;
    std::optional<std::vector<CResult>> tableBefore;  // nothing: no table yet
    int points;
    std::optional<std::string> typed;  // OK with this name in the best-result dialog; else Esc
    int dialog;
    std::vector<CResult> tableAfter;
};

class EndOfGame : public AppTest, public testing::WithParamInterface<EndCase> {};

// The dialogs come exactly as before; the table is filled beside them.
TEST_P(EndOfGame, AddsTheResultBesideTheDialogs) {
    const EndCase& c = GetParam();
    if (c.best) {
        ASSERT_TRUE(WriteSetting("Best\\Rez", std::to_string(*c.best)));
    }
    if (c.bestName) {
        ASSERT_TRUE(WriteSetting("Best\\Name", *c.bestName));
    }
    if (c.tableBefore) {
        // A table of results already in the history: nothing more is taken in.
        history.ImportOnce([] { return std::optional(std::vector<CGameSummary>{}); });
        for (const CResult& r : *c.tableBefore) {
            ASSERT_EQ(AddResult(r), CHistoryStatus::Stored);
        }
    }
    MakeView();
    host.answer = [&](CDialog& dialog) {
        if (c.typed) {
            dialog.SetDlgItemText(IDC_NAME, *c.typed);
            dialog.OnOK();
        } else {
            dialog.OnCancel();
        }
    };
    EndGameWith(*this, c.points);
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].id, c.dialog);
    EXPECT_EQ(ReadResults(), c.tableAfter);
    EXPECT_EQ(g_puzzle->GetScore(), 0) << "the next game has begun";
}

const std::vector<CResult> kTen = {
    {1000, kNow - 10, "A"}, {1001, kNow - 9, "B"}, {1002, kNow - 8, "C"}, {1003, kNow - 7, "D"},
    {1004, kNow - 6, "E"},  {1005, kNow - 5, "F"}, {1006, kNow - 4, "G"}, {1007, kNow - 3, "H"},
    {1008, kNow - 2, "I"},  {1009, kNow - 1, "J"},
};

INSTANTIATE_TEST_SUITE_P(
    Flows, EndOfGame,
    testing::Values(
        EndCase{"new best with a name entered", 10, "Old", std::vector<CResult>{}, 20, "Ann",
                IDD_BESTRESULT, std::vector<CResult>{{20, kNow, "Ann"}}},
        EndCase{"new best, dialog closed: the stored name", 10, "Old", std::vector<CResult>{}, 20,
                std::nullopt, IDD_BESTRESULT, std::vector<CResult>{{20, kNow, "Old"}}},
        EndCase{"new best, never a name: the account's", std::nullopt, std::nullopt, std::nullopt,
                5, std::nullopt, IDD_BESTRESULT, std::vector<CResult>{{5, kNow, "Account Name"}}},
        EndCase{"new best, empty name entered: the account's", std::nullopt, std::nullopt,
                std::nullopt, 5, "", IDD_BESTRESULT,
                std::vector<CResult>{{5, kNow, "Account Name"}}},
        EndCase{"new best over an earlier version's best: both kept", 10, "Old", std::nullopt, 20,
                "Ann", IDD_BESTRESULT,
                std::vector<CResult>{{20, kNow, "Ann"}, {10, CResult::kNoTime, "Old"}}},
        EndCase{"in the ten without a new best", 100, "Bo",
                std::vector<CResult>{{100, kNow - 1000, "Bo"}}, 50, std::nullopt, IDD_GAMEOVER,
                std::vector<CResult>{{100, kNow - 1000, "Bo"}, {50, kNow, "Bo"}}},
        EndCase{"equal to the best", 50, "Bo", std::vector<CResult>{{50, kNow - 1000, "Bo"}}, 50,
                std::nullopt, IDD_GAMEOVER,
                std::vector<CResult>{{50, kNow - 1000, "Bo"}, {50, kNow, "Bo"}}},
        EndCase{"not in the ten", 1009, "J", kTen, 50, std::nullopt, IDD_GAMEOVER, TableOf(kTen)},
        EndCase{"no points: no result", std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt,
                IDD_GAMEOVER, std::vector<CResult>{}}),
    [](const testing::TestParamInfo<EndCase>& param) { return std::to_string(param.index); });

// Opens File > Best Results... and answers it with `answer`; returns what it showed.
apptest::ShownDialog OpenTable(AppTest& test, apptest::RecordingHost& host, CPebrixView& view,
                               std::function<void(CDialog&)> answer) {
    (void)test;
    host.Clear();
    host.answer = std::move(answer);
    EXPECT_TRUE(view.OnCommand(ID_FILE_RESULTS));
    EXPECT_FALSE(host.dialogs.empty());
    return host.dialogs.empty() ? apptest::ShownDialog{} : host.dialogs.back();
}

using Lines = std::vector<std::vector<std::string>>;

TEST_F(AppTest, BestResultsShowsTheTableWithTheFinishedGameMarked) {
    ASSERT_EQ(AddResult({30, kNow - 86400, "Bo", 20261215}), CHistoryStatus::Stored);
    ASSERT_EQ(AddResult({10, kNow - 86400, "Cy"}), CHistoryStatus::Stored);
    ASSERT_TRUE(WriteSetting("Best\\Rez", "30"));
    MakeView();
    const auto close = [](CDialog& d) { d.OnOK(); };
    apptest::ShownDialog shown = OpenTable(*this, host, *view, close);
    EXPECT_EQ(shown.id, IDD_RESULTS);
    EXPECT_EQ(shown.result, IDOK);
    EXPECT_EQ(Shown(shown.lists[IDC_RESULTS_LIST]),
              (CListRows{Lines{{"1", "Bo", "30", "2023-11-13", "20261215"},
                               {"2", "Cy", "10", "2023-11-13", ""}},
                         -1,
                         {}}));

    host.answer = close;
    EndGameWith(*this, 20);
    shown = OpenTable(*this, host, *view, close);
    EXPECT_EQ(Shown(shown.lists[IDC_RESULTS_LIST]),
              (CListRows{Lines{{"1", "Bo", "30", "2023-11-13", "20261215"},
                               {"2", "Account Name", "20", "2023-11-14", ""},
                               {"3", "Cy", "10", "2023-11-13", ""}},
                         1,
                         {}}));
    // Another game with the same points, a second later: the newer row is the one marked.
    apptest::g_now = kNow + 1;
    EndGameWith(*this, 20);
    shown = OpenTable(*this, host, *view, close);
    EXPECT_EQ(shown.lists[IDC_RESULTS_LIST].rows.size(), 4u);
    EXPECT_EQ(shown.lists[IDC_RESULTS_LIST].marked, 2);
}

TEST_F(AppTest, ClearAsksFirstAndSetsTheBestScoreBack) {
    ASSERT_EQ(AddResult({30, kNow, "Bo"}), CHistoryStatus::Stored);
    ASSERT_TRUE(WriteSetting("Best\\Rez", "30"));
    ASSERT_TRUE(WriteSetting("Best\\Name", "Bo"));
    MakeView();
    // Clear…, then Cancel in the question: nothing changes.
    std::vector<CListRows> seen;
    const auto clearThen = [&](int answer) {
        return [&seen, answer](CDialog& d) {
            if (d.GetTemplate().id == IDD_CLEAR_RESULTS) {
                d.EndDialog(answer);
                return;
            }
            d.OnCommand(IDC_CLEAR_RESULTS);
            seen.push_back(d.GetListRows(IDC_RESULTS_LIST));
            d.OnOK();
        };
    };
    apptest::ShownDialog shown = OpenTable(*this, host, *view, clearThen(IDCANCEL));
    ASSERT_EQ(host.dialogs.size(), 2u);
    EXPECT_EQ(host.dialogs[0].id, IDD_CLEAR_RESULTS);
    EXPECT_EQ(seen.back().rows.size(), 1u);
    EXPECT_EQ(ReadResults(), (std::vector<CResult>{{30, kNow, "Bo"}}));
    EXPECT_EQ(ReadBestScore(), 30);

    shown = OpenTable(*this, host, *view, clearThen(IDOK));
    EXPECT_EQ(seen.back(), CListRows{}) << "the dialog shows the emptied table at once";
    EXPECT_EQ(ReadResults(), std::vector<CResult>{});
    // The panel's Best agrees with the emptied table (and is redrawn); the name stays
    // to be offered for the next best.
    EXPECT_EQ(ReadBestScore(), 0);
    EXPECT_EQ(ReadSetting("Best\\Name"), "Bo");
    EXPECT_GT(host.invalidations, 0);
    // A cleared table stays empty.
    shown = OpenTable(*this, host, *view, [](CDialog& d) { d.OnOK(); });
    EXPECT_EQ(shown.lists[IDC_RESULTS_LIST], CListRows{});
}

// A player of an earlier version has a best result but no table: it is the first row.
TEST_F(AppTest, WithoutATableTheStoredBestIsTheFirstRow) {
    MakeView();
    apptest::ShownDialog shown = OpenTable(*this, host, *view, [](CDialog& d) { d.OnOK(); });
    EXPECT_EQ(shown.lists[IDC_RESULTS_LIST], CListRows{}) << "nothing stored, nothing shown";
    ASSERT_TRUE(WriteSetting("Best\\Rez", "500"));
    ASSERT_TRUE(WriteSetting("Best\\Name", "Old\x01Timer"));
    shown = OpenTable(*this, host, *view, [](CDialog& d) { d.OnOK(); });
    EXPECT_EQ(Shown(shown.lists[IDC_RESULTS_LIST]),
              (CListRows{Lines{{"1", "OldTimer", "500", "", ""}}, -1, {}}));
    EXPECT_FALSE(fs::exists(DataFolder() / "results")) << "showing writes nothing";
}

}  // namespace
