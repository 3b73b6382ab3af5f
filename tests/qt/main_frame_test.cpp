// The main window: its menu bar, accelerators, fixed size, place and caption.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/HomePage.h"
#include "app/ResourceTables.h"
#include "app/qt/MainFrame.h"
#include "app/qt/QtHost.h"
#include "res/Resources.h"
#include "store/RecordStore.h"
#include "tests/qt/QtTestSupport.h"

namespace {

// One line of the menu tree, flattened in walking order so that the whole menu compares as one
// vector. The defaulted comparison takes depth, text and id together, so a moved, renamed or
// rewired item fails the test.
struct MenuRow {
    int depth;  // 0: on the bar, 1: in its menu, 2: in a submenu
    std::string text;
    int id;  // 0 for a popup
    bool operator==(const MenuRow&) const = default;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of MenuRow. Without it a failed comparison would print the rows as raw bytes.
std::ostream& operator<<(std::ostream& out, const MenuRow& row) {
    return out << row.depth << " \"" << row.text << "\" " << row.id;
}

// Menu 128 as the player sees it, in order.
const std::vector<MenuRow> kExpectedMenu = {
    {0, "&File", 0},
    {1, "&New\tCtrl+N", ID_FILE_NEW},
    {1, "Play Game Number...", ID_FILE_GAMENUMBER},
    {1, "Today's Game", ID_FILE_TODAY},
    {1, "Best Results...", ID_FILE_RESULTS},
    {1, "Statistics...", ID_FILE_STATISTICS},
    {1, "E&xit", ID_APP_EXIT},
    {0, "Options", 0},
    {1, "Animation", ID_OPTIONS_ANIMATION},
    {1, "Show Next", ID_OPTIONS_SHOWNEXT},
    {1, "Select Tiles", 0},
    {2, "Colors", ID_TILES_COLORS},
    {2, "Primeval art", ID_TILES_PRIMEVAL},
    {2, "Stones", ID_TILES_STONES},
    {2, "Flowers", ID_TILES_FLOWERS},
    {2, "Snow", ID_TILES_SNOW},
    {2, "Fresh flowers", ID_TILES_FRESHFLOWERS},
    {2, "Colorful", ID_TILES_COLORFUL},
    {1, "Back Picture", 0},
    {2, "Standart", ID_BACK_STANDART},
    {2, "Snow", ID_BACK_SNOW},
    {2, "Grass", ID_BACK_GRASS},
    {2, "Blue", ID_BACK_BLUE},
    {1, "Sound", ID_OPTIONS_SOUND},
    {1, "Select Color", 0},
    {2, "Orange", ID_SKIN_ORANGE},
    {2, "Light Blue", ID_SKIN_LIGHTBLUE},
    {2, "Dark Blue", ID_SKIN_DARKBLUE},
    {2, "Green", ID_SKIN_GREEN},
    {2, "Pink", ID_SKIN_PINK},
    {1, "Continue Last Game", ID_OPTIONS_RESUME},
    {1, "Animate Moves", ID_OPTIONS_MOVEANIM},
    {1, "Show Reachable Cells", ID_OPTIONS_SHOWREACH},
    {1, "Size", 0},
    {2, "Automatic", ID_OPTIONS_SIZE_AUTO},
    {2, "100%", ID_OPTIONS_SIZE_100},
    {2, "200%", ID_OPTIONS_SIZE_200},
    {2, "300%", ID_OPTIONS_SIZE_300},
    {0, "&Help", 0},
    {1, "&About Pebrix...", ID_APP_ABOUT},
    {1, "Home page", ID_HELP_HOMEPAGE},
    {1, "Help\tF1", ID_HELP},
    {1, "Hint\tH", ID_HELP_HINT},
    {1, "&Watch the Computer Play", ID_HELP_WATCH},
};

class MainWindowTest : public MainFrameTest {
protected:
    // Finds the id by comparing the action's pointer with what MenuAction gives for each listed
    // id. A popup gives 0; anything else, such as a separator or a command left out of the list,
    // gives -1, which no expected row has. A new menu command therefore has to be added both here
    // and in kExpectedMenu.
    int IdOf(const QAction* action) const {
        for (const int id : {ID_FILE_NEW,           ID_APP_EXIT,          ID_OPTIONS_ANIMATION,
                             ID_OPTIONS_SHOWNEXT,   ID_TILES_COLORS,      ID_TILES_PRIMEVAL,
                             ID_TILES_STONES,       ID_TILES_FLOWERS,     ID_TILES_SNOW,
                             ID_TILES_FRESHFLOWERS, ID_TILES_COLORFUL,    ID_BACK_STANDART,
                             ID_BACK_SNOW,          ID_BACK_GRASS,        ID_BACK_BLUE,
                             ID_OPTIONS_SOUND,      ID_SKIN_ORANGE,       ID_SKIN_LIGHTBLUE,
                             ID_SKIN_DARKBLUE,      ID_SKIN_GREEN,        ID_SKIN_PINK,
                             ID_APP_ABOUT,          ID_HELP_HOMEPAGE,     ID_HELP,
                             ID_FILE_RESULTS,       ID_OPTIONS_RESUME,    ID_OPTIONS_MOVEANIM,
                             ID_OPTIONS_SHOWREACH,  ID_OPTIONS_SIZE_AUTO, ID_OPTIONS_SIZE_100,
                             ID_OPTIONS_SIZE_200,   ID_OPTIONS_SIZE_300,  ID_FILE_GAMENUMBER,
                             ID_FILE_TODAY,         ID_HELP_HINT,         ID_HELP_WATCH,
                             ID_FILE_STATISTICS}) {
            if (m_frame->MenuAction(id) == action) {
                return id;
            }
        }
        return action->menu() != nullptr ? 0 : -1;
    }

    // Adds the rows depth first: an item, then the content of its popup one level deeper, then the
    // next item. "Select Tiles" thus gives a row of depth 1, followed by its seven tile sets at
    // depth 2, before "Back Picture".
    void Walk(const QList<QAction*>& actions, int depth, std::vector<MenuRow>& rows) const {
        for (const QAction* action : actions) {
            // As shown: the name, then after a tab the keys of its shortcut. The name
            // itself, which assistive technology reads, holds no keys.
            EXPECT_EQ(action->text().indexOf(QLatin1Char('\t')), -1)
                << action->text().toStdString();
            QString shown = action->text();
            if (!action->shortcut().isEmpty()) {
                // The portable spelling does not change with the desktop's language, so "&New"
                // becomes "&New\tCtrl+N" wherever the test runs.
                shown +=
                    QLatin1Char('\t') + action->shortcut().toString(QKeySequence::PortableText);
            }
            rows.push_back({depth, shown.toStdString(), IdOf(action)});
            if (action->menu() != nullptr) {
                Walk(action->menu()->actions(), depth + 1, rows);
            }
        }
    }
};

TEST_F(MainWindowTest, MenuBarHoldsTheMenusAndItemsInOrder) {
    Start();
    std::vector<MenuRow> rows;
    Walk(m_frame->menuBar()->actions(), 0, rows);
    EXPECT_EQ(rows, kExpectedMenu);
    for (const QAction* action : m_frame->menuBar()->actions()) {
        EXPECT_FALSE(action->isSeparator());
    }
}

TEST_F(MainWindowTest, WindowCannotBeResizedOrMaximised) {
    Start();
    // Equal minimum and maximum sizes are what pins the window: Qt clamps a later resize to them.
    EXPECT_EQ(m_frame->minimumSize(), m_frame->maximumSize());
    EXPECT_FALSE(m_frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(m_frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(m_frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const QSize before = m_frame->size();
    m_frame->resize(before.width() + 200, before.height() + 100);
    QApplication::processEvents();
    EXPECT_EQ(m_frame->size(), before);
    m_frame->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(m_frame->size(), before);
}

TEST_F(MainWindowTest, ClientAreaIsTheFrameAndOneSpareRowUnderTheMenuBar) {
    Start();
    // The view inside a sunken edge of 2 pixels, under the menu bar.
    EXPECT_EQ(View().size(), QSize(600, 401));
    // QRect::bottom() is the last row inside the rectangle, top + height - 1. The + 1 steps to the
    // first row below the bar and the + 2 crosses the edge: a bar 24 pixels high at the top of the
    // frame has bottom 23, and the view starts at 26.
    EXPECT_EQ(View().mapTo(m_frame.get(), QPoint(0, 0)).y(),
              m_frame->menuBar()->geometry().bottom() + 1 + 2);
    // The edge takes 2 pixels on each side, so 4 in each direction: 604 wide, and 405 high plus
    // the menu bar.
    EXPECT_EQ(m_frame->size(), QSize(600 + 4, 401 + 4 + m_frame->menuBar()->height()));
    EXPECT_EQ(m_frame->findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(m_frame->findChild<QToolBar*>(), nullptr);
}

// Where the window opens, by what the state folder keeps: centred on its screen at
// first start and when the kept place lies on no screen, else at the kept place.
TEST_F(MainWindowTest, OpensWhereItWasLeftElseCentredOnItsScreen) {
    struct Case {
        const char* name;
        std::optional<std::string> kept;
        std::optional<QPoint> expected;  // nothing: centred
    };
    // The damaged text ends in a letter O, not a zero, so its second half is not a number and the
    // place must be ignored as a whole, the readable 40 included.
    const Case cases[] = {
        {"first start", std::nullopt, std::nullopt},
        {"kept", "40 50\n", QPoint(40, 50)},
        {"off every screen", "5000 5000\n", std::nullopt},
        {"damaged", "40 5O\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kept) {
            ASSERT_TRUE(RecordStore().Write(CStoreArea::State, "window", *c.kept));
        } else {
            // An empty optional leaves no place stored. Flush comes before the frame is built, so
            // that the change is done by the time the frame looks for its place.
            RecordStore().Keep(CStoreArea::State, "window", std::nullopt);
            RecordStore().Flush();
        }
        m_frame = std::make_unique<CMainFrame>(std::make_unique<CRecordingSoundOut>(m_sounds));
        // A place that no case names. The checks below pass only if the window puts itself
        // elsewhere when it is shown.
        m_frame->move(150, 120);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitFor([] { return g_puzzle != nullptr; }, 2000));
        QApplication::processEvents();
        if (c.expected) {
            EXPECT_EQ(m_frame->pos(), *c.expected);
        } else {
            // The window is measured with its frame, against the part of the screen left free for
            // windows. Halving whole pixels rounds, so the two centres may differ by one.
            const QRect area = m_frame->screen()->availableGeometry();
            const QRect window = m_frame->frameGeometry();
            EXPECT_LE(std::abs(window.center().x() - area.center().x()), 1) << window.x();
            EXPECT_LE(std::abs(window.center().y() - area.center().y()), 1) << window.y();
        }
        // The old frame has to go before the next round. Assigning a new one to m_frame would
        // build it first and destroy the old one afterwards, with two windows alive and the old
        // one closing late.
        m_frame.reset();
    }
}

TEST_F(MainWindowTest, ClosingKeepsThePlaceForTheNextStart) {
    Start();
    m_frame->move(70, 60);
    QApplication::processEvents();
    m_frame->close();
    // The place is read back only after Flush, so that a write still pending from the closing is
    // not missed. The text is x, a space, y and a line end, the same form the cases above store.
    RecordStore().Flush();
    EXPECT_EQ(RecordStore().Read(CStoreArea::State, "window", 100), "70 60\n");
    // With the first frame gone, the second Start can learn the place only from the store, as a
    // new run of the program would.
    m_frame.reset();
    Start();
    EXPECT_EQ(m_frame->pos(), QPoint(70, 60));
}

// The offscreen screen holds the window at 100%, not at 200% or 300%.
TEST_F(MainWindowTest, SizesWhoseWindowDoesNotFitTheScreenAreGreyed) {
    Start();
    const int screenWidth = m_frame->screen()->availableGeometry().width();
    // The expected table below rests on these two conditions. At 200% the view alone is 1200
    // pixels wide, so a screen narrower than that cannot hold it, nor the 300% one; a wider test
    // screen stops here instead of failing item by item.
    ASSERT_GE(screenWidth, m_frame->frameGeometry().width());
    ASSERT_LT(screenWidth, 600 * 2);
    // The menus as they open.
    for (QMenu* menu : m_frame->menuBar()->findChildren<QMenu*>()) {
        // Sending the signal runs what is connected to it without putting a popup on the screen.
        // The search goes through all levels, so submenus such as Size are reached too.
        emit menu->aboutToShow();
    }
    const struct {
        int id;
        bool enabled;
    } items[] = {{ID_OPTIONS_SIZE_AUTO, true},
                 {ID_OPTIONS_SIZE_100, true},
                 {ID_OPTIONS_SIZE_200, false},
                 {ID_OPTIONS_SIZE_300, false}};
    for (const auto& item : items) {
        EXPECT_EQ(m_frame->MenuAction(item.id)->isEnabled(), item.enabled) << item.id;
    }
    // A greyed size cannot be chosen: the window keeps its size.
    const QSize before = m_frame->size();
    // Qt sends no triggered signal from a disabled action, so the command does not run and Zoom
    // below still reads 0.
    m_frame->MenuAction(ID_OPTIONS_SIZE_300)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(m_frame->size(), before);
    EXPECT_EQ(m_frame->ViewWidget().Zoom(), 0);
}

TEST_F(MainWindowTest, FirstPaintStartsGameTimerAndCaption) {
    // Built by hand and not by Start, to look at the frame before it is first shown: there is no
    // game yet and the caption is the bare name. The game appears only once the window has been
    // shown and events have run.
    m_frame = std::make_unique<CMainFrame>(std::make_unique<CRecordingSoundOut>(m_sounds));
    EXPECT_EQ(g_puzzle, nullptr);
    EXPECT_EQ(m_frame->windowTitle(), "Pebrix");
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return g_puzzle != nullptr; }, 2000));
    EXPECT_TRUE(m_frame->Host().IsTimerActive(CPebrixView::kTimerId));
    EXPECT_EQ(m_frame->windowTitle().toStdString(), MainCaption());
}

TEST_F(MainWindowTest, TimerTicksEvery200MsAndDrawsPulseFrames) {
    Start();
    EXPECT_EQ(m_frame->Host().TimerPeriod(CPebrixView::kTimerId), 200);
    CWindowDC& dc = View().WindowDC();
    // Drops the frames counted while the window opened, so that the two awaited below are new
    // ones. At 200 ms a tick they need about 400 ms; the 5 seconds leave room for a slow machine.
    dc.ResetFrameCount();
    EXPECT_TRUE(QTest::qWaitFor([&dc] { return dc.FrameCount() >= 2; }, 5000));
}

TEST_F(MainWindowTest, CtrlNStartsANewGameObject) {
    Start();
    // A new object takes the ball set from the store (none stored: the default);
    // the old one keeps what it was given.
    g_puzzle->SetTileset(131);
    g_puzzle->AddLineScore(5);
    // A marker that the command has to overwrite, which shows that a new game sets the caption
    // again.
    m_frame->setWindowTitle("-");
    // Qt delivers a shortcut only within the active window, so the window is activated before the
    // key is sent.
    m_frame->activateWindow();
    QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_NE(g_puzzle, nullptr);
    // The state tells the new object from the old one. Its address would not, since a new object
    // may be given memory that has just been freed.
    EXPECT_EQ(g_puzzle->GetTileset(), 142);
    EXPECT_EQ(g_puzzle->GetScore(), 0);
    EXPECT_NE(m_frame->windowTitle(), "-");
}

TEST_F(MainWindowTest, CtrlCDoesNothing) {
    Start();
    const CPuzzle* before = g_puzzle;
    // The pointer alone would miss a change made inside the same game; the count of empty cells
    // shows balls added or removed.
    const int empty = g_puzzle->CountEmpty();
    QTest::keyClick(m_frame.get(), Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(g_puzzle, before);
    EXPECT_EQ(g_puzzle->CountEmpty(), empty);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(m_sounds.empty());
}

TEST_F(MainWindowTest, FileNewFromTheMenuStartsANewGameObject) {
    Start();
    g_puzzle->SetTileset(131);
    m_frame->MenuAction(ID_FILE_NEW)->trigger();
    EXPECT_EQ(g_puzzle->GetTileset(), 142);
}

TEST_F(MainWindowTest, ExitAndCtrlQCloseTheWindow) {
    // Each way of closing gets its own window, because the first round leaves it closed. The frame
    // is dropped at the end of the round, before the next Start.
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "Ctrl+Q" : "File > Exit");
        Start();
        if (key) {
            m_frame->activateWindow();
            QTest::keyClick(m_frame.get(), Qt::Key_Q, Qt::ControlModifier);
        } else {
            m_frame->MenuAction(ID_APP_EXIT)->trigger();
        }
        QApplication::processEvents();
        EXPECT_FALSE(m_frame->isVisible());
        m_frame.reset();
    }
}

TEST_F(MainWindowTest, WindowHasTheProgramIcon) {
    if (FindResource("pebrix-32", "ICON").empty()) {
        GTEST_SKIP() << "no icon embedded";
    }
    Start();
    EXPECT_FALSE(m_frame->windowIcon().isNull());
}

// The icon's pictures are decoded when asked for: every size gives a picture of the
// nearest embedded size, never larger than asked, and the embedded sizes are listed.
TEST(ProgramIcon, GivesAPictureOfEverySizeAskedFor) {
    // Both the smallest and the largest size used below must be embedded, or the expected sizes
    // would not hold; a build without them skips the test.
    if (FindResource("pebrix-256", "ICON").empty() || FindResource("pebrix-16", "ICON").empty()) {
        GTEST_SKIP() << "no icon embedded";
    }
    const QIcon icon = LoadAppIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));
    struct Case {
        int asked;
        int given;
    };
    // Up to 256 the picture has exactly the size asked for, even at odd sizes such as 20 or 8.
    // Above that nothing is enlarged: 512 still gives 256.
    for (const Case c : {Case{16, 16}, Case{20, 20}, Case{256, 256}, Case{512, 256}, Case{8, 8}}) {
        SCOPED_TRACE(c.asked);
        const QPixmap picture = icon.pixmap(QSize(c.asked, c.asked));
        EXPECT_EQ(picture.size(), QSize(c.given, c.given));
        // The size announced without making a picture has to agree with the picture really given,
        // since widgets lay themselves out by it.
        EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.given, c.given));
    }
}

}  // namespace
