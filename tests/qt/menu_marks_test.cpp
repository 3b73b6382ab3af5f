// Check marks in the menus: refreshed from the update handlers each time a menu
// opens, after every command.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/Commands.h"
#include "tests/qt/QtTestSupport.h"

namespace {

// The option commands, in menu order.
constexpr int kOptionIds[] = {
    ID_OPTIONS_ANIMATION, ID_OPTIONS_SHOWNEXT,  ID_TILES_COLORS,     ID_TILES_PRIMEVAL,
    ID_TILES_STONES,      ID_TILES_FLOWERS,     ID_TILES_SNOW,       ID_TILES_FRESHFLOWERS,
    ID_TILES_COLORFUL,    ID_BACK_STANDART,     ID_BACK_SNOW,        ID_BACK_GRASS,
    ID_BACK_BLUE,         ID_OPTIONS_SOUND,     ID_SKIN_ORANGE,      ID_SKIN_LIGHTBLUE,
    ID_SKIN_DARKBLUE,     ID_SKIN_GREEN,        ID_SKIN_PINK,        ID_OPTIONS_MOVEANIM,
    ID_OPTIONS_SHOWREACH, ID_OPTIONS_SIZE_AUTO, ID_OPTIONS_SIZE_100, ID_OPTIONS_SIZE_200,
    ID_OPTIONS_SIZE_300,
};

class MenuMarksTest : public MainFrameTest, public ::testing::WithParamInterface<int> {
protected:
    // Opens every menu and submenu, as the player would before choosing.
    void OpenAllMenus() {
        for (QMenu* menu : m_frame->menuBar()->findChildren<QMenu*>()) {
            menu->popup(QPoint(0, 0));
            QApplication::processEvents();
            menu->hide();
        }
    }

    // Every option item shows the mark its update handler gives it.
    void ExpectMarksMatchHandlers(const std::string& after) {
        for (const int id : kOptionIds) {
            CCmdUI ui;
            ASSERT_TRUE(RouteUpdateCommand(m_frame->View(), id, ui)) << id;
            const QAction* action = m_frame->MenuAction(id);
            ASSERT_NE(action, nullptr);
            EXPECT_TRUE(action->isCheckable()) << id;
            if (ui.checkSet) {
                EXPECT_EQ(action->isChecked(), ui.checked)
                    << action->text().toStdString() << " after " << after;
            }
        }
    }
};

TEST_P(MenuMarksTest, MarksMatchTheUpdateHandlersAfterTheCommand) {
    Start();
    QAction* action = m_frame->MenuAction(GetParam());
    ASSERT_NE(action, nullptr);
    action->trigger();
    OpenAllMenus();
    ExpectMarksMatchHandlers(action->text().toStdString());
    // A second choice of the same item (a toggle for the switches).
    action->trigger();
    OpenAllMenus();
    ExpectMarksMatchHandlers(action->text().toStdString() + " twice");
}

INSTANTIATE_TEST_SUITE_P(EveryOption, MenuMarksTest, ::testing::ValuesIn(kOptionIds));

class MenuChoicesTest : public MenuMarksTest {};

TEST_F(MenuChoicesTest, ChosenItemsAreMarkedAndTheirNeighboursNot) {
    Start();
    for (const int id : {ID_TILES_STONES, ID_BACK_GRASS, ID_SKIN_GREEN}) {
        m_frame->MenuAction(id)->trigger();
    }
    OpenAllMenus();
    EXPECT_TRUE(m_frame->MenuAction(ID_TILES_STONES)->isChecked());
    EXPECT_FALSE(m_frame->MenuAction(ID_TILES_SNOW)->isChecked());
    EXPECT_TRUE(m_frame->MenuAction(ID_BACK_GRASS)->isChecked());
    EXPECT_FALSE(m_frame->MenuAction(ID_BACK_BLUE)->isChecked());
    EXPECT_TRUE(m_frame->MenuAction(ID_SKIN_GREEN)->isChecked());
    EXPECT_FALSE(m_frame->MenuAction(ID_SKIN_LIGHTBLUE)->isChecked());
}

TEST_F(MenuChoicesTest, SwitchesShowTheirStateAtStartAndAfterAToggle) {
    Start();
    OpenAllMenus();
    // Defaults: animation on, previews shown, sound on, light blue panel.
    EXPECT_TRUE(m_frame->MenuAction(ID_OPTIONS_ANIMATION)->isChecked());
    EXPECT_TRUE(m_frame->MenuAction(ID_OPTIONS_SHOWNEXT)->isChecked());
    EXPECT_TRUE(m_frame->MenuAction(ID_OPTIONS_SOUND)->isChecked());
    EXPECT_TRUE(m_frame->MenuAction(ID_SKIN_LIGHTBLUE)->isChecked());
    m_frame->MenuAction(ID_OPTIONS_SOUND)->trigger();
    m_frame->MenuAction(ID_OPTIONS_ANIMATION)->trigger();
    OpenAllMenus();
    EXPECT_FALSE(m_frame->MenuAction(ID_OPTIONS_SOUND)->isChecked());
    EXPECT_FALSE(m_frame->MenuAction(ID_OPTIONS_ANIMATION)->isChecked());
}

TEST_F(MenuChoicesTest, CommandsWithoutAnUpdateHandlerShowNoMark) {
    Start();
    OpenAllMenus();
    for (const int id : {ID_FILE_NEW, ID_APP_EXIT, ID_APP_ABOUT, ID_HELP_HOMEPAGE, ID_HELP}) {
        EXPECT_FALSE(m_frame->MenuAction(id)->isCheckable()) << id;
    }
}

TEST_F(MenuChoicesTest, MarksAreRefreshedWhenTheMenuOpensNotBefore) {
    Start();
    OpenAllMenus();
    // A change made behind the menu's back shows the next time the menu opens.
    m_frame->View().OnCommand(ID_SKIN_PINK);
    EXPECT_FALSE(m_frame->MenuAction(ID_SKIN_PINK)->isChecked());
    OpenAllMenus();
    EXPECT_TRUE(m_frame->MenuAction(ID_SKIN_PINK)->isChecked());
    EXPECT_FALSE(m_frame->MenuAction(ID_SKIN_LIGHTBLUE)->isChecked());
}

}  // namespace
