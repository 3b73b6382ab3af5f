// The view as Qt's accessibility interfaces present it: the board as a table of named
// cells, the panel's values and buttons, the status line, and actions that do what
// clicks do.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleValueInterface>

#include "app/BoardDescription.h"
#include "app/PebrixView.h"
#include "tests/qt/QtTestSupport.h"

namespace {

// The lookups start afresh from the view on every call and give null for anything they do not
// find, so a test can assert on the result. They read the window and the board, so Start() has to
// come first.
class AccessibleViewTest : public MainFrameTest {
protected:
    // Qt's accessibility cache owns the interface, so nothing here deletes it.
    QAccessibleInterface* ViewInterface() { return QAccessible::queryAccessibleInterface(&View()); }
    // The view's child of `role` named `name` (any name when empty).
    QAccessibleInterface* Child(QAccessible::Role role, const QString& name = {}) {
        QAccessibleInterface* view = ViewInterface();
        for (int i = 0; view != nullptr && i < view->childCount(); ++i) {
            QAccessibleInterface* child = view->child(i);
            if (child->role() == role &&
                (name.isEmpty() || child->text(QAccessible::Name) == name)) {
                // The first match in child order wins, so a search without a name suits a role the
                // view has once, as with the status line.
                return child;
            }
        }
        return nullptr;
    }
    QAccessibleTableInterface* Board() {
        QAccessibleInterface* table = Child(QAccessible::Grouping, "Board");
        return table != nullptr ? table->tableInterface() : nullptr;
    }
    static void Press(QAccessibleInterface* iface) {
        QAccessibleActionInterface* action = iface != nullptr ? iface->actionInterface() : nullptr;
        // ASSERT_NE returns from this helper only; the test that called it runs on to its own
        // expectations.
        ASSERT_NE(action, nullptr);
        if (action != nullptr) {
            action->doAction(QAccessibleActionInterface::pressAction());
        }
    }
    // The cell at (x, y) and its name; null and empty when there is none.
    QAccessibleInterface* Cell(int x, int y) {
        QAccessibleTableInterface* board = Board();
        // The table takes the row first, so the coordinates swap: Cell(3, 2) is cellAt(2, 3),
        // which is named "Row 3, column 4".
        return board != nullptr ? board->cellAt(y, x) : nullptr;
    }
    QString CellName(int x, int y) {
        QAccessibleInterface* cell = Cell(x, y);
        return cell != nullptr ? cell->text(QAccessible::Name) : QString();
    }
    // The status line's text.
    QString Told() {
        QAccessibleInterface* status = Child(QAccessible::StatusBar);
        return status != nullptr ? status->text(QAccessible::Name) : QString();
    }
    void PressCell(int x, int y) { Press(Cell(x, y)); }
    // One ball of colour 0 in the top left corner, nothing else.
    static void OneBall() {
        // Written straight into the model, so there is no turn to take back and no sound. With
        // every other cell empty, the ball can reach any target.
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                g_puzzle->SetCell(x, y, x == 0 && y == 0 ? 0 : -1);
            }
        }
    }
};

TEST_F(AccessibleViewTest, BoardIsAGroupOfCellsInATableNamedRowByRowAsTheViewTellsThem) {
    Start();
    QAccessibleInterface* view = ViewInterface();
    ASSERT_NE(view, nullptr);
    QAccessibleTableInterface* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->rowCount(), 8);
    EXPECT_EQ(board->columnCount(), 8);
    ASSERT_EQ(Child(QAccessible::Grouping, "Board")->childCount(), 64);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            QAccessibleInterface* cell = board->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            // The view takes the column first, the table the row first.
            const std::string& told = m_frame->View().AccessibleCellName(column, row);
            EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), told);
            // Indices count from 0 and the spoken names from 1: cellAt(2, 5) begins "Row 3, column
            // 6: ".
            const std::string prefix =
                "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": ";
            EXPECT_TRUE(told.starts_with(prefix)) << told;
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
            // Row by row among the table's children, and back.
            EXPECT_EQ(Child(QAccessible::Grouping, "Board")->indexOfChild(cell), row * 8 + column);
        }
    }
    // A cell lies where the board shows it.
    const QRect cell = board->cellAt(2, 5)->rect();
    // Cells are 50 pixels wide and high: column 5 starts at x = 250, row 2 at y = 100. Accessible
    // rectangles are in screen coordinates, hence mapToGlobal.
    EXPECT_EQ(cell.topLeft(), View().mapToGlobal(QPoint(250, 100)));
    EXPECT_EQ(cell.size(), QSize(50, 50));
}

TEST_F(AccessibleViewTest, PanelHasNamedValuesButtonsALinkAndTheStatusLine) {
    Start();
    // The score changes in the model without a click, so the name and value below must come from
    // the current score.
    g_puzzle->AddLineScore(6);  // 16 points
    struct Case {
        QAccessible::Role role;
        const char* name;
        bool action;
        bool value;
    };
    // A named variable, because the case below keeps only a pointer into these bytes.
    const QByteArray best = QStringLiteral("Best %1").arg(m_frame->View().GetBest()).toUtf8();
    const Case cases[] = {
        {QAccessible::StaticText, "Points 16", false, true},
        {QAccessible::StaticText, best.constData(), false, true},
        {QAccessible::PushButton, "New game", true, false},
        {QAccessible::PushButton, "Undo", true, false},
        {QAccessible::Link, "Home page", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* item = Child(c.role, c.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->actionInterface() != nullptr, c.action);
        EXPECT_EQ(item->valueInterface() != nullptr, c.value);
        // The centre goes from screen to view coordinates before it is compared with the view's
        // own area.
        EXPECT_TRUE(View().rect().contains(View().mapFromGlobal(item->rect().center())));
    }
    EXPECT_EQ(Child(QAccessible::StaticText, "Points 16")->valueInterface()->currentValue(), 16);
    EXPECT_NE(Child(QAccessible::StatusBar), nullptr);
}

// The steps build on each other: the move gives Undo a turn to take back, and Undo leaves one ball
// for New game to replace.
TEST_F(AccessibleViewTest, PressingCellsAndButtonsDoesWhatClicksDo) {
    Start();
    OneBall();
    PressCell(0, 0);  // picks the ball up
    EXPECT_EQ(g_puzzle->GetSelX(), 0);
    // The whole list is compared, so starting the game must have played nothing.
    EXPECT_EQ(m_sounds, std::vector<std::string>{"DOWN"});
    PressCell(3, 2);  // moves it
    EXPECT_EQ(g_puzzle->GetCell(3, 2), 0);
    EXPECT_EQ(g_puzzle->GetCell(0, 0), -1);
    // The expected word follows the tileset in use instead of being fixed here.
    const QString ball = QString::fromStdString(BallName(g_puzzle->GetTileset(), 0));
    EXPECT_TRUE(
        Board()->cellAt(2, 3)->text(QAccessible::Name).startsWith("Row 3, column 4: " + ball));
    // The expected text has 22 characters; taking 23 makes the check fail if anything follows
    // "empty".
    EXPECT_EQ(Board()->cellAt(0, 0)->text(QAccessible::Name).left(23), "Row 1, column 1: empty");
    // The turn is told on the status line.
    const QString told = Child(QAccessible::StatusBar)->text(QAccessible::Name);
    // Only the beginning is compared, as the list of new balls follows it.
    EXPECT_TRUE(told.startsWith("Moved " + ball + " to row 3, column 4. New balls: "))
        << told.toStdString();

    Press(Child(QAccessible::PushButton, "Undo"));
    EXPECT_EQ(g_puzzle->GetCell(0, 0), 0);
    EXPECT_EQ(g_puzzle->GetCell(3, 2), -1);
    EXPECT_EQ(Told(), "Undone.");

    // Gives the score something to lose, so that the 0 below shows a real reset.
    g_puzzle->AddLineScore(4);
    Press(Child(QAccessible::PushButton, "New game"));
    EXPECT_EQ(g_puzzle->GetScore(), 0);
    // Occupied cells are 64 less the empty ones: a new game opens with three balls, where one
    // stood before.
    EXPECT_EQ(64 - g_puzzle->CountEmpty(), 3);
    EXPECT_EQ(Told(), "New game.");
}

}  // namespace
