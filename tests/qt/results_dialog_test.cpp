// File > Best Results... as the player meets it: the rows, the finished game marked,
// Clear… behind its question, and the chosen row's game replayed.
#include <QAccessible>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

#include "app/PebrixView.h"
#include "app/qt/DialogWindow.h"
#include "model/Puzzle.h"
#include "store/ResultsTable.h"
#include "store/SettingsStore.h"
#include "tests/qt/QtTestSupport.h"

namespace {

// Compares the whole text, so "Clear" does not match the button whose text ends in an ellipsis.
// The result is null when no button has the text, and callers check for that before they click.
QPushButton* Button(const QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Reads the rows top to bottom as displayed, so comparing the result checks the order as well as
// the texts.
QList<QStringList> RowsOf(const QTreeWidget& list) {
    QList<QStringList> rows;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        QStringList row;
        for (int c = 0; c < list.columnCount(); ++c) {
            row << list.topLevelItem(r)->text(c);
        }
        rows << row;
    }
    return rows;
}

// Formats the day in the system's locale and local time zone. The expected dates thus follow the
// machine the test runs on, and no date is written out as fixed text.
QString ShortDate(long long time) {
    return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(time).date(),
                                      QLocale::ShortFormat);
}

class ResultsDialogTest : public MainFrameTest {};

TEST_F(ResultsDialogTest, ShowsTheRowsMarksTheFinishedGameAndClearsAfterAsking) {
    // Times are whole days after 1970-01-01: 86400 * 400 is day 400. Bo's result carries a game
    // number and Cy's does not, so the last column is tested both filled and empty.
    ASSERT_EQ(AddResult({900, 86400 * 400, "Bo", 20261215}), CHistoryStatus::Stored);
    ASSERT_EQ(AddResult({5, 86400 * 300, "Cy"}), CHistoryStatus::Stored);
    // The stored best of 900 is above the 32 points of the game played below, so that game ends
    // with the plain game-over box. The stored name is the one its row shows.
    ASSERT_TRUE(WriteSetting("Best\\Rez", "900"));
    ASSERT_TRUE(WriteSetting("Best\\Name", "Ann"));
    Start();
    // A game of 32 points ends: the game-over box as always, then the table has it.
    g_puzzle->AddLineScore(6);
    g_puzzle->AddLineScore(6);
    FillBoard(2);
    WithModalDialog([this] { ClickAt(450, 150); },
                    [](QDialog& dialog) {
                        EXPECT_EQ(dialog.windowTitle(), "Game Over.");
                        QTest::keyClick(&dialog, Qt::Key_Return);
                    });

    WithModalDialog(
        [this] { m_frame->MenuAction(ID_FILE_RESULTS)->trigger(); },
        [](QDialog& dialog) {
            // The cast to a reference throws if the dialog is of another class. The pointer cast
            // for the list gives null instead and so needs its own check.
            auto& window = dynamic_cast<CDialogWindow&>(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Best Results");
            EXPECT_TRUE(dialog.isModal());
            // The size is stated in the dialog's own units and converted by the window itself, so
            // the check does not depend on how many pixels a unit takes.
            EXPECT_EQ(dialog.size(), QSize(window.ToPixelsX(268), window.ToPixelsY(196)));
            auto* list = qobject_cast<QTreeWidget*>(window.Control(IDC_RESULTS_LIST));
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->headerItem()->text(0), "Rank");
            EXPECT_EQ(list->headerItem()->text(1), "Name");
            EXPECT_EQ(list->headerItem()->text(2), "Points");
            EXPECT_EQ(list->headerItem()->text(3), "Date");
            EXPECT_EQ(list->headerItem()->text(4), "Game");
            // The finished game's 32 points place it between 900 and 5, whatever the order in
            // which the results were added. Its date comes from the tests' fixed clock, and a game
            // without a number leaves the last column empty.
            EXPECT_EQ(RowsOf(*list),
                      (QList<QStringList>{{"1", "Bo", "900", ShortDate(86400 * 400), "20261215"},
                                          {"2", "Ann", "32", ShortDate(FixedTime()), ""},
                                          {"3", "Cy", "5", ShortDate(86400 * 300), ""}}));
            // The finished game's row is the current one and stands out.
            EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 1);
            EXPECT_TRUE(list->topLevelItem(1)->font(1).bold());
            EXPECT_FALSE(list->topLevelItem(0)->font(1).bold());
            EXPECT_TRUE(list->topLevelItem(0)->textAlignment(2) & Qt::AlignRight);
            // A screen reader reads a row's points with their word, the rest as shown.
            EXPECT_EQ(list->topLevelItem(0)->data(2, Qt::AccessibleTextRole).toString(),
                      "900 points");
            EXPECT_EQ(list->topLevelItem(0)->data(1, Qt::AccessibleTextRole).toString(), "Bo");
            // Every row and column fits the list.
            EXPECT_LE(list->header()->length(), list->viewport()->width());
            EXPECT_EQ(dialog.focusWidget(), window.Control(IDOK)) << "Close has the focus";

            // Clear…, then Cancel in the question: nothing goes.
            QPushButton* clear = Button(dialog, QString::fromUtf8("Clear\u2026"));
            ASSERT_NE(clear, nullptr);
            // The question opens on top of the results dialog, which stays open beneath it. The
            // same list can therefore be counted again once the question is answered.
            WithModalDialog([clear] { clear->click(); },
                            [](QDialog& question) {
                                EXPECT_EQ(question.windowTitle(), "Clear Best Results");
                                QTest::keyClick(&question,
                                                Qt::Key_Return);  // Cancel is the default
                            });
            EXPECT_EQ(list->topLevelItemCount(), 3);
            // Clear…, then Clear: the table empties at once.
            WithModalDialog([clear] { clear->click(); },
                            [](QDialog& question) {
                                // Searched in the question only, not in the results dialog, whose
                                // own button has a similar text.
                                QPushButton* yes = Button(question, "Clear");
                                ASSERT_NE(yes, nullptr);
                                yes->click();
                            });
            EXPECT_EQ(list->topLevelItemCount(), 0);
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
    // The list and the store are checked apart: rows could vanish from the widget while the
    // results were still kept and came back at the next opening.
    EXPECT_EQ(ReadResults(), std::vector<CResult>{});
    EXPECT_EQ(ReadSetting("Best\\Rez"), "0") << "the panel's Best goes with the table";
}

// Replay, named for a screen reader, replays the chosen row's game.
TEST_F(ResultsDialogTest, ReplaysTheChosenRowsGame) {
    ASSERT_EQ(AddResult({900, 86400 * 400, "Bo"}), CHistoryStatus::Stored);  // no record
    // A game that is dealt but never played: its record holds the opening and no moves. The fixed
    // number 7 is what the replay is recognised by at the end.
    CPuzzle played;
    played.SetGameNumber(7);
    played.NewGame();
    CGameSummary game;
    game.endedAt = 86400 * 500;
    game.gameNumber = 7;
    game.score = 40;
    game.ended = true;
    game.name = "Cy";
    game.record = played.EncodedGameRecord();
    // The game enters through the history, not through AddResult, and the table has to show it all
    // the same. Its 40 points put it below Bo's 900, in the second row.
    ASSERT_EQ(GameHistory().Add(game), CHistoryStatus::Stored);
    Start();
    WithModalDialog([this] { m_frame->MenuAction(ID_FILE_RESULTS)->trigger(); },
                    [](QDialog& dialog) {
                        auto& window = dynamic_cast<CDialogWindow&>(dialog);
                        auto* list = qobject_cast<QTreeWidget*>(window.Control(IDC_RESULTS_LIST));
                        ASSERT_NE(list, nullptr);
                        QPushButton* replay = Button(dialog, "Replay");
                        ASSERT_NE(replay, nullptr);
                        EXPECT_EQ(window.Control(IDC_RESULTS_REPLAY), replay);
                        EXPECT_EQ(
                            QAccessible::queryAccessibleInterface(replay)->text(QAccessible::Name),
                            "Replay");
                        // Replay works on the current row, so the row is chosen before the click.
                        // Row 0 is Bo's, which has no record to replay; row 1 is the game with
                        // one.
                        list->setCurrentItem(list->topLevelItem(1));
                        replay->click();
                    });
    CPebrixView& view = m_frame->View();
    ASSERT_TRUE(view.IsReplaying());
    // The opening counts as a step, so a record without moves has one.
    EXPECT_EQ(view.GetReplaySteps(), 1U);
    EXPECT_EQ(view.GetReplayRecord().opening.m_gameNumber, 7U);
    QTest::keyClick(&View(), Qt::Key_Escape);
    EXPECT_FALSE(view.IsReplaying());
}

}  // namespace
