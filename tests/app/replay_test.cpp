// Replays in the window: a game played through the view comes back turn by turn, shown
// and told as it was played, stepped, run at its pace and stopped by any key, while the
// game in progress waits aside and nothing stored changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Dialog.h"
#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app_support.h"
#include "model/GameRecord.h"
#include "model/Puzzle.h"
#include "store/GameHistory.h"
#include "tests/store/store_support.h"

namespace {

using namespace apptest;
namespace fs = std::filesystem;

// Every file below `folder` with its content.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file()) {
            files[it->path().string()] = storetest::ReadBytes(it->path());
        }
    }
    return files;
}

class ReplayTest : public AppTest {
protected:
    // Plays game 20261218 through the view: moves found by the model, one undone. The
    // board and what was said after each step, the opening first.
    void PlayGame() {
        MakeView();
        view->StartGame(20261218);
        boards.push_back(GetBoard(*g_puzzle));
        said.emplace_back();
        for (int turn = 0; turn < 8; ++turn) {
            const CCell from = MovableBall();
            ASSERT_TRUE(OnBoard(from.x, from.y));
            ClickCell(from.x, from.y);
            const std::vector<CCell> targets = Targets();
            ASSERT_FALSE(targets.empty());
            host.announcements.clear();
            const CCell to = targets[static_cast<std::size_t>(turn * 5) % targets.size()];
            ClickCell(to.x, to.y);
            boards.push_back(GetBoard(*g_puzzle));
            said.push_back(host.announcements);
            if (turn == 3) {
                host.announcements.clear();
                view->OnKeyDown(CKey::Z, true, false);
                boards.push_back(GetBoard(*g_puzzle));
                said.push_back(host.announcements);
            }
        }
    }

    CCell MovableBall() {
        for (int x = 0; x < kBoardCells; ++x) {
            for (int y = 0; y < kBoardCells; ++y) {
                if (g_puzzle->GetCell(x, y) == -1) {
                    continue;
                }
                g_puzzle->ClickCell(50 * x + 25, 50 * y + 25);
                const bool moves = !Targets().empty();
                g_puzzle->DropSelection();
                if (moves) {
                    return {x, y};
                }
            }
        }
        return {-1, -1};
    }

    std::vector<CCell> Targets() {
        std::vector<CCell> targets;
        for (int x = 0; x < kBoardCells; ++x) {
            for (int y = 0; y < kBoardCells; ++y) {
                if (!g_puzzle->FindPath(x, y).empty()) {
                    targets.push_back({x, y});
                }
            }
        }
        return targets;
    }

    std::vector<Rows> boards;
    std::vector<std::vector<std::string>> said;
};

TEST_F(ReplayTest, ShowsAndTellsEveryStepAndStoresNothing) {
    PlayGame();
    const CGameRecord record = g_puzzle->GetRecord();
    CPuzzle* playing = g_puzzle;
    const CBackOne before = playing->GetSnapshot();
    const auto storedBefore = Files(DataFolder());
    const auto keptBefore = Files(StateFolder());
    const std::size_t historyBefore = GameHistory().All().size();

    ASSERT_TRUE(view->StartReplay(record));
    ASSERT_TRUE(view->IsReplaying());
    ASSERT_EQ(view->GetReplaySteps(), boards.size());
    EXPECT_NE(g_puzzle, playing);
    EXPECT_EQ(GetBoard(*g_puzzle), boards.front());
    for (std::size_t step = 1; step < boards.size(); ++step) {
        host.announcements.clear();
        EXPECT_TRUE(view->OnKeyDown(CKey::Right, false, false));
        EXPECT_EQ(view->GetReplayStep(), step);
        EXPECT_EQ(GetBoard(*g_puzzle), boards[step]) << "step " << step;
        EXPECT_FALSE(said[step].empty());
        EXPECT_EQ(host.announcements, said[step]) << "step " << step;
    }
    view->OnKeyDown(CKey::Right, false, false);  // past the last: stays
    EXPECT_EQ(view->GetReplayStep(), boards.size() - 1);
    view->OnKeyDown(CKey::Left, false, false);
    EXPECT_EQ(GetBoard(*g_puzzle), boards[boards.size() - 2]);
    view->OnKeyDown(CKey::Home, false, false);
    EXPECT_EQ(GetBoard(*g_puzzle), boards.front());
    view->OnKeyDown(CKey::End, false, false);
    EXPECT_EQ(GetBoard(*g_puzzle), boards.back());

    // Play runs a turn a tick at the readable pace; any key stops it.
    view->OnKeyDown(CKey::Home, false, false);
    view->OnKeyDown(CKey::Space, false, false);
    EXPECT_EQ(host.timers.at(CPebrixView::kReplayTimerId), CPebrixView::kReplayStepMs);
    view->OnTimer(CPebrixView::kReplayTimerId);
    view->OnTimer(CPebrixView::kReplayTimerId);
    EXPECT_EQ(GetBoard(*g_puzzle), boards[2]);
    view->OnKeyDown(CKey::Up, false, false);
    EXPECT_FALSE(view->IsReplayRunning());
    EXPECT_EQ(host.timers.count(CPebrixView::kReplayTimerId), 0U);
    EXPECT_EQ(GetBoard(*g_puzzle), boards[2]);
    // Run to the end, it stops there.
    view->OnKeyDown(CKey::Enter, false, false);
    for (std::size_t i = 0; i < boards.size() + 2; ++i) {
        view->OnTimer(CPebrixView::kReplayTimerId);
    }
    EXPECT_FALSE(view->IsReplayRunning());
    EXPECT_EQ(GetBoard(*g_puzzle), boards.back());

    // A click ends the replay and moves nothing: the game in progress is back as it was.
    ClickCell(0, 0);
    EXPECT_FALSE(view->IsReplaying());
    EXPECT_EQ(g_puzzle, playing);
    EXPECT_EQ(GetBoard(*g_puzzle), boards.back());
    EXPECT_EQ(EncodeGameRecord(g_puzzle->GetRecord()), EncodeGameRecord(record));
    EXPECT_EQ(g_puzzle->GetScore(), before.m_score);
    EXPECT_EQ(Files(DataFolder()), storedBefore);
    EXPECT_EQ(Files(StateFolder()), keptBefore);
    EXPECT_EQ(GameHistory().All().size(), historyBefore);
}

// Esc and any command end a replay; the command then goes to the game in progress.
TEST_F(ReplayTest, EscAndCommandsEndIt) {
    PlayGame();
    const CGameRecord record = g_puzzle->GetRecord();
    CPuzzle* playing = g_puzzle;
    ASSERT_TRUE(view->StartReplay(record));
    view->OnKeyDown(CKey::Escape, false, false);
    EXPECT_FALSE(view->IsReplaying());
    EXPECT_EQ(g_puzzle, playing);

    ASSERT_TRUE(view->StartReplay(record));
    ASSERT_TRUE(view->OnCommand(ID_FILE_NEW));
    EXPECT_FALSE(view->IsReplaying());
    EXPECT_EQ(g_puzzle->GetRecord().turns.size(), 0U) << "the new game is the game in progress";

    CGameRecord broken = record;
    broken.turns.front().from = broken.turns.front().to;  // from a cell that was empty
    EXPECT_FALSE(view->StartReplay(broken));
    EXPECT_FALSE(view->IsReplaying());
}

// The results table replays the chosen row's game (the first row's when none is chosen),
// and tells the player when the history keeps no record for it; nothing is stored.
TEST_F(ReplayTest, TheResultsTableReplaysTheChosenRowsGame) {
    PlayGame();
    const CGameRecord full = g_puzzle->GetRecord();
    CGameRecord shorter = full;
    shorter.turns.resize(3);
    const auto summary = [](int score, const std::string& record) {
        CGameSummary game;
        game.endedAt = 1765000000;
        game.score = score;
        game.ended = true;
        game.name = "Ada";
        game.record = record;
        return game;
    };
    // Ranked as added: a result of an earlier version, which has no record, last.
    ASSERT_EQ(GameHistory().Add(summary(50, EncodeGameRecord(shorter))), CHistoryStatus::Stored);
    ASSERT_EQ(GameHistory().Add(summary(40, EncodeGameRecord(full))), CHistoryStatus::Stored);
    ASSERT_EQ(GameHistory().Add(summary(30, "")), CHistoryStatus::Stored);
    CPuzzle* playing = g_puzzle;
    const std::vector<CGameSummary> historyBefore = GameHistory().All();
    const auto storedBefore = Files(DataFolder());
    const auto keptBefore = Files(StateFolder());

    struct Case {
        const char* what;
        int chosen;             // the row chosen in the table; -1: none
        std::size_t steps;      // of the replay shown; 0: none
        std::size_t lastBoard;  // in `boards`
    };
    const Case cases[] = {
        {"none chosen: the first row", -1, 4, 3},
        {"the second row", 1, boards.size(), boards.size() - 1},
        {"a row without a record", 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Clear();
        bool endedByReplay = false;
        host.answer = [&](CDialog& dialog) {
            dialog.SetListSelection(IDC_RESULTS_LIST, c.chosen);
            dialog.OnCommand(IDC_RESULTS_REPLAY);
            endedByReplay = dialog.IsEnded();
            if (!endedByReplay) {
                dialog.OnOK();
            }
        };
        ASSERT_TRUE(view->OnCommand(ID_FILE_RESULTS));
        ASSERT_EQ(host.dialogs.size(), 1U);
        EXPECT_EQ(host.dialogs[0].id, IDD_RESULTS);
        EXPECT_EQ(host.dialogs[0].lists[IDC_RESULTS_LIST].rows.size(), 3U);
        if (c.steps == 0) {
            EXPECT_FALSE(endedByReplay) << "the table stays open";
            EXPECT_EQ(host.messages.size(), 1U);
            EXPECT_FALSE(view->IsReplaying());
            EXPECT_EQ(g_puzzle, playing);
            continue;
        }
        EXPECT_TRUE(host.messages.empty());
        ASSERT_TRUE(view->IsReplaying());
        EXPECT_EQ(view->GetReplaySteps(), c.steps);
        EXPECT_EQ(GetBoard(*g_puzzle), boards.front());
        view->OnKeyDown(CKey::End, false, false);
        EXPECT_EQ(GetBoard(*g_puzzle), boards[c.lastBoard]);
        view->OnKeyDown(CKey::Escape, false, false);
        EXPECT_FALSE(view->IsReplaying());
        EXPECT_EQ(g_puzzle, playing);
    }
    EXPECT_EQ(GameHistory().All(), historyBefore);
    EXPECT_EQ(Files(DataFolder()), storedBefore);
    EXPECT_EQ(Files(StateFolder()), keptBefore);
}

}  // namespace
