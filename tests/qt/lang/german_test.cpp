// The game on a German desktop: its test main() starts the application under
// LANG=de_DE.UTF-8 (see tests/qt/CMakeLists.txt), as a German session would.
#include <QLabel>
#include <QMenuBar>
#include <QTextBrowser>
#include <string>

#include "app/qt/HelpWindow.h"
#include "store/SettingsStore.h"
#include "tests/qt/QtTestSupport.h"

namespace {

QStringList MenuTitles(const QMenuBar& bar) {
    QStringList titles;
    for (const QAction* action : bar.actions()) {
        titles << action->text();
    }
    return titles;
}

}  // namespace

TEST_F(MainFrameTest, GermanDesktopShowsGermanMenusAndGameOver) {
    Start();
    EXPECT_EQ(MenuTitles(*m_frame->menuBar()), QStringList({"&Datei", "&Optionen", "&Hilfe"}));
    // The keys after the tab are the item's shortcut, named as German desktops name them;
    // the key itself stays Ctrl+N.
    EXPECT_EQ(m_frame->MenuAction(ID_FILE_NEW)->text(), "&Neu");
    EXPECT_EQ(m_frame->MenuAction(ID_FILE_NEW)->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(m_frame->MenuAction(ID_FILE_NEW)->shortcut().toString(QKeySequence::NativeText),
              "Strg+N");
    EXPECT_EQ(m_frame->MenuAction(ID_HELP)->text(), "&Hilfe");
    // What a screen reader reads of the board is German too.
    EXPECT_TRUE(m_frame->View().AccessibleCellName(0, 0).starts_with("Zeile 1, Spalte 1: "))
        << m_frame->View().AccessibleCellName(0, 0);
    EXPECT_EQ(m_frame->MenuAction(ID_TILES_SNOW)->text(), "&Schnee");

    g_puzzle->AddLineScore(5);  // 8 points
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            g_puzzle->SetCell(x, y, y * 8 + x < 2 ? -1 : (x + 2 * y) % 6);
        }
    }
    // A stored best above the score: the game-over box, not the best-result one.
    ASSERT_TRUE(WriteSetting("Best\\Rez", "1000"));
    WithModalDialog([this] { ClickAt(450, 150); },
                    [](QDialog& dialog) {
                        EXPECT_EQ(dialog.windowTitle(), "Spiel beendet");
                        QStringList texts;
                        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                            texts << label->text();
                        }
                        EXPECT_TRUE(texts.contains("Sie haben 8 Punkte"))
                            << texts.join('|').toStdString();
                        dialog.close();
                    });
}

TEST_F(MainFrameTest, GermanDesktopShowsTheGermanHelpPage) {
    Start();
    m_frame->MenuAction(ID_HELP)->trigger();
    auto* help = m_frame->findChild<CHelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Pebrix-Hilfe");
    EXPECT_TRUE(help->Browser()->toPlainText().contains("Spielregeln"));
}
