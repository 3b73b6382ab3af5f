// File > Statistics... as the player meets it: the figures of the history beside the
// charts, every figure in the charts' description for a screen reader, the recent games,
// and Clear History behind its question.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>

#include "app/qt/DialogWindow.h"
#include "app/qt/StatisticsChart.h"
#include "store/GameHistory.h"
#include "tests/qt/QtTestSupport.h"

namespace {

QPushButton* Button(const QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// A few weeks of play: ordinary games and the days' games, one left unfinished.
void SeedHistory() {
    GameHistory().Clear();
    const int scores[] = {12, 48, 96, 30, 150, 8, 64, 210, 40, 72, 18, 132, 56, 990, 88, 24, 112};
    long long time = 1765000000;
    int day = 1;
    for (const int score : scores) {
        CGameSummary game;
        game.startedAt = time;
        game.endedAt = time + 600;
        game.score = score;
        game.moves = score / 2 + 20;
        game.ended = score != 8;
        game.gameNumber = score % 3 == 0 ? static_cast<std::uint32_t>(20251200 + day++) : 0;
        GameHistory().Add(game);
        time += 86400;
    }
}

class StatisticsDialogTest : public MainFrameTest {};

TEST_F(StatisticsDialogTest, ShowsTheHistoryAndClearsItAfterAsking) {
    SeedHistory();
    Start();
    WithModalDialog(
        [this] { m_frame->MenuAction(ID_FILE_STATISTICS)->trigger(); },
        [](QDialog& dialog) {
            auto& window = dynamic_cast<CDialogWindow&>(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Statistics");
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
            EXPECT_TRUE(figures->text().startsWith("Games played: 0\n"));
            EXPECT_TRUE(chart->accessibleDescription().contains("Games played: 0"));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    EXPECT_TRUE(GameHistory().All().empty());
}

}  // namespace
