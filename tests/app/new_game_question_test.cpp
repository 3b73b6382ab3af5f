// A new game on a touch screen: NEW and File > New ask before they end a game with
// moves, and a "no" keeps it; with a mouse, or with nothing to lose, nothing is asked.

#include <gtest/gtest.h>

#include <string>

#include "app/PebrixView.h"
#include "app/ResourceTables.h"
#include "app_support.h"
#include "model/FrameGeometry.h"

using apptest::AppTest;
using apptest::GetBoard;
using apptest::Rows;
using apptest::SetBoard;

namespace {

const Rows kRun = {"........", "........", "........", "000.....",
                   "........", "...0....", "........", "........"};

enum class Way { PanelButton, PanelClick, Command };

}  // namespace

TEST_F(AppTest, NewGameAsksOnATouchScreenBeforeEndingAGameWithMoves) {
    struct Case {
        bool coarse;
        bool moved;   // the game has a move to lose
        bool answer;  // what the player answers
        bool asked;
        bool ended;
    };
    const Case cases[] = {
        {false, true, false, false, true},  // a mouse: as on the desktop
        {true, false, false, false, true},  // nothing to lose
        {true, true, true, true, true},
        {true, true, false, true, false},
    };
    for (const Way way : {Way::PanelButton, Way::PanelClick, Way::Command}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(way)) + " coarse " +
                         std::to_string(c.coarse) + " moved " + std::to_string(c.moved) +
                         " answer " + std::to_string(c.answer));
            host.coarse = c.coarse;
            host.agrees = c.answer;
            MakeView();
            SetBoard(*g_puzzle, kRun);
            if (c.moved) {
                ClickCell(3, 5);
                ClickCell(3, 3);  // completes the run: 4 points
                ASSERT_EQ(g_puzzle->GetHistorySize(), 1);
                ASSERT_EQ(g_puzzle->GetScore(), 4);
            }
            const Rows before = GetBoard(*g_puzzle);
            host.Clear();
            switch (way) {
                case Way::PanelButton:
                    view->PressPanelButton(CPanelItem::NewGame);
                    break;
                case Way::PanelClick: {
                    const FrameRect zone =
                        CFrameGeometry(1, host.layout).ItemZone(CPanelItem::NewGame);
                    view->OnLButtonDown(0, zone.left + 1, zone.top + 1);
                    break;
                }
                case Way::Command:
                    view->OnCommand(ID_FILE_NEW);
                    break;
            }
            if (c.asked) {
                ASSERT_EQ(host.questions.size(), 1U);
                EXPECT_EQ(host.questions[0], EndGameQuestion(4));
                EXPECT_NE(host.questions[0].find("(4 points)"), std::string::npos)
                    << host.questions[0];
            } else {
                EXPECT_TRUE(host.questions.empty());
            }
            EXPECT_EQ(g_puzzle->GetHistorySize(), c.ended ? 0 : 1);
            if (!c.ended) {
                EXPECT_EQ(GetBoard(*g_puzzle), before);
                EXPECT_EQ(g_puzzle->GetScore(), 4);
            }
        }
    }
    host.coarse = false;
}
