// File > Statistics... as the player meets it: the figures of the history beside the
// charts, every figure in the charts' description for a screen reader, the recent games,
// and Clear History behind its question.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>

#include "app/PebrixView.h"
#include "app/qt/DialogWindow.h"
#include "app/qt/StatisticsChart.h"
#include "model/Puzzle.h"
#include "store/GameHistory.h"
#include "tests/qt/QtTestSupport.h"

namespace {

// The unnamed namespace keeps this apart from the function of the same name in the results
// dialog's test. It returns null when no button has exactly this text.
QPushButton* Button(const QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// A few weeks of play: ordinary games and the days' games, one left unfinished; a game
// a day from 2025-12-06 to 2025-12-22.
constexpr long long kSeededFrom = 1765000000;
// The 17th and last game starts 16 days after the first and ends 600 seconds later, so this moment
// is 3000 seconds after the end of the newest game.
constexpr long long kSeededUntil = kSeededFrom + 16 * 86400 + 3600;

// Starts from an empty history, because the test counts exactly 17 games. The scores run from the
// oldest game to the newest, one day apart.
void SeedHistory() {
    GameHistory().Clear();
    const int scores[] = {12, 48, 96, 30, 150, 8, 64, 210, 40, 72, 18, 132, 56, 990, 88, 24, 112};
    long long time = kSeededFrom;
    int day = 1;
    for (const int score : scores) {
        CGameSummary game;
        game.startedAt = time;
        game.endedAt = time + 600;
        game.score = score;
        game.moves = score / 2 + 20;
        // The game with 8 points is the unfinished one. It counts as played but not as ended,
        // hence 17 and 16 in the figures.
        game.ended = score != 8;
        // Only scores divisible by 3 get a number, and day advances only for those, so the numbers
        // run without gaps: 12 gets 20251201, 48 gets 20251202, and 64 gets 0 and uses none up.
        game.gameNumber = score % 3 == 0 ? static_cast<std::uint32_t>(20251200 + day++) : 0;
        GameHistory().Add(game);
        time += 86400;
    }
}

// The newest game with its record: game 7 and two moves.
void AddRecordedGame() {
    CPuzzle played;
    played.SetGameNumber(7);
    played.NewGame();
    // Each turn plays the first move found, so the same opening always leads to the same search.
    // Balls are tried in order until one of them can go somewhere.
    for (int turn = 0; turn < 2; ++turn) {
        bool moved = false;
        for (int from = 0; from < 64 && !moved; ++from) {
            if (played.GetCell(from / 8, from % 8) < 0) {
                continue;
            }
            // One number stands for a cell: its column is from / 8 and its row from % 8. Clicks
            // are in pixels, and a cell is 50 wide, so cell 10 is column 1, row 2, clicked in its
            // middle at (75, 125).
            played.ClickCell(from / 8 * 50 + 25, from % 8 * 50 + 25);
            for (int to = 0; to < 64 && !moved; ++to) {
                // FindPath comes first, so a cell is clicked only when a path leads to it.
                // Clicking cells without that test could hit another ball and change the selection
                // in the middle of the search.
                moved = !played.FindPath(to / 8, to % 8).empty() &&
                        played.ClickCell(to / 8 * 50 + 25, to % 8 * 50 + 25) == 1;
            }
            // Clears the choice before the next ball is tried, so that its click starts from
            // nothing selected.
            played.DropSelection();
        }
        played.PlaceNextBalls();
    }
    // The number of moves has to match the turns played above. No times are set, so the game
    // counts as the newest because it is added last.
    CGameSummary game;
    game.gameNumber = 7;
    game.moves = 2;
    game.score = played.GetScore();
    game.record = played.EncodedGameRecord();
    GameHistory().Add(game);
}

class StatisticsDialogTest : public MainFrameTest {};

TEST_F(StatisticsDialogTest, ShowsTheHistoryAndClearsItAfterAsking) {
    SeedHistory();
    Start();
    // Today is the day of the newest game.
    SetTimeSource([] { return kSeededUntil; });
    WithModalDialog(
        [this] { m_frame->MenuAction(ID_FILE_STATISTICS)->trigger(); },
        [](QDialog& dialog) {
            auto& window = dynamic_cast<CDialogWindow&>(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Statistics");
            // Saves a picture only when the variable names a file; ordinary runs pass by. It is
            // taken here, before the history is cleared, so that the picture has figures in it.
            if (const char* shot = std::getenv("PEBRIX_STATISTICS_SHOT")) {
                dialog.grab().save(QString::fromLocal8Bit(shot));  // for the screenshots
            }
            auto* figures = qobject_cast<QLabel*>(window.Control(IDC_STATS_TEXT));
            ASSERT_NE(figures, nullptr);
            EXPECT_TRUE(figures->text().startsWith("Games played: 17\nGames ended: 16\n"))
                << figures->text().toStdString();
            EXPECT_TRUE(figures->text().contains("Best score: 990"));
            auto* chart = qobject_cast<CStatisticsChart*>(window.Control(IDC_STATS_CHART));
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(chart->accessibleName(), "Scores");
            const QString description = chart->accessibleDescription();
            EXPECT_TRUE(description.contains("Best score: 990"));
            EXPECT_TRUE(description.contains(QString::fromUtf8("500–999: 1")));
            // The unfinished game's 8 points are left out: in the seeded scores it stands between
            // 150 and 64.
            EXPECT_TRUE(description.contains("Last scores: 12, 48, 96, 30, 150, 64"));
            auto* list = qobject_cast<QTreeWidget*>(window.Control(IDC_STATS_RECENT));
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->topLevelItemCount(), 17);
            EXPECT_EQ(list->topLevelItem(0)->text(1), "112");  // newest first

            QPushButton* clear = Button(dialog, QString::fromUtf8("Clear History\u2026"));
            ASSERT_NE(clear, nullptr);
            WithModalDialog([clear] { clear->click(); },
                            [](QDialog& question) {
                                EXPECT_EQ(question.windowTitle(), "Clear History");
                                QTest::keyClick(&question, Qt::Key_Return);  // Cancel
                            });
            EXPECT_EQ(list->topLevelItemCount(), 17);
            WithModalDialog([clear] { clear->click(); },
                            [](QDialog& question) { Button(question, "Clear")->click(); });
            EXPECT_EQ(list->topLevelItemCount(), 0);
            // The dialog is still open, so the figures and the chart's description must both be
            // renewed on the spot; a screen reader would otherwise go on reading the old numbers.
            EXPECT_TRUE(figures->text().startsWith("Games played: 0\n"));
            EXPECT_TRUE(chart->accessibleDescription().contains("Games played: 0"));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    EXPECT_TRUE(GameHistory().All().empty());
}

}  // namespace

namespace {

// Replay shows the chosen recent game in the window; Esc gives the game back.
TEST_F(StatisticsDialogTest, ReplaysTheChosenGame) {
    SeedHistory();
    AddRecordedGame();
    Start();
    WithModalDialog([this] { m_frame->MenuAction(ID_FILE_STATISTICS)->trigger(); },
                    [](QDialog& dialog) {
                        auto& window = dynamic_cast<CDialogWindow&>(dialog);
                        auto* list = qobject_cast<QTreeWidget*>(window.Control(IDC_STATS_RECENT));
                        ASSERT_NE(list, nullptr);
                        // The newest game is already the current row when the dialog opens, so
                        // Replay can be pressed without choosing one. It is the recorded game
                        // added after the seeded ones.
                        EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 0);
                        Button(dialog, "Replay")->click();
                    });
    CPebrixView& view = m_frame->View();
    ASSERT_TRUE(view.IsReplaying());
    // The opening and two moves make three steps, numbered from 0, so the last is step 2.
    EXPECT_EQ(view.GetReplaySteps(), 3U);
    if (const char* shot = std::getenv("PEBRIX_REPLAY_SHOT")) {
        QTest::keyClick(&View(), Qt::Key_Right);
        QTest::keyClick(&View(), Qt::Key_Right);
        QApplication::processEvents();
        m_frame->grab().save(QString::fromLocal8Bit(shot));  // for the screenshots
        // Goes back to the first step, so that the End key below is tested from the start whether
        // or not a picture was taken.
        QTest::keyClick(&View(), Qt::Key_Home);
    }
    QTest::keyClick(&View(), Qt::Key_End);
    EXPECT_EQ(view.GetReplayStep(), 2U);
    QTest::keyClick(&View(), Qt::Key_Escape);
    EXPECT_FALSE(view.IsReplaying());
}

}  // namespace
