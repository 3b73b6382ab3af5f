#include "app/qt/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>

#include "app/BoardDescription.h"
#include "app/PebrixView.h"
#include "app/qt/AccessibleLeaf.h"
#include "app/qt/AtspiEvents.h"
#include "app/qt/ViewWidget.h"
#include "model/Board.h"
#include "model/FrameGeometry.h"

namespace {

using namespace frame_geometry;

// The widget property that keeps the last announcement for the status line.
constexpr const char* kAnnouncementProperty = "pebrixAnnouncement";

constexpr int kCells = kBoardCells * kBoardCells;

QString FromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A rectangle of the frame at scale 1 on the screen.
QRect FrameRect(const CViewWidget* widget, int left, int top, int width, int height) {
    if (widget == nullptr) {
        return {};
    }
    const int z = widget->EffectiveZoom();
    return {widget->mapToGlobal(QPoint(left * z, top * z)), QSize(width * z, height * z)};
}

class CViewAccessible;

// A part of the view that is no widget of its own: the board, a cell, a panel item or
// the status line. The view's interface owns its parts.
class CPartAccessible : public CLeafAccessible {
public:
    CPartAccessible(CViewWidget* widget, QAccessibleInterface* parent)
        : m_widget(widget), m_parent(parent) {}

    bool isValid() const override { return !m_widget.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_parent->window(); }
    QAccessibleInterface* parent() const override { return m_parent; }

protected:
    CPebrixView* View() const {
        if (const CViewWidget* widget = m_widget.data(); widget != nullptr) {
            return widget->View();
        }
        return nullptr;
    }

    QPointer<CViewWidget> m_widget;
    QAccessibleInterface* m_parent;
};

class CBoardAccessible;

// One board cell: its name from the view; the keyboard cursor's cell has the focus.
// Pressing it is a click on it.
class CCellAccessible : public CPartAccessible,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
public:
    CCellAccessible(CViewWidget* widget, CBoardAccessible* board, int x, int y);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        const CPebrixView* view = View();
        s.focused = view != nullptr && view->GetFocusCell() == CCell{m_x, m_y} &&
                    m_widget->hasFocus() && !HasFocusBeside();
        s.selected = isSelected();
        return s;
    }
    QRect rect() const override {
        return FrameRect(m_widget.data(), kCellSize * m_x, kCellSize * m_y, kCellSize, kCellSize);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // Row and column as the board shows them; the selected ball's cell is selected.
    bool isSelected() const override {
        const CPebrixView* view = View();
        return view != nullptr && view->GetSelectedCell() == CCell{m_x, m_y};
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_x; }
    int rowIndex() const override { return m_y; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        CViewWidget* widget = m_widget.data();
        CPebrixView* view = widget != nullptr ? widget->View() : nullptr;
        if (name != pressAction() || view == nullptr) {
            return;
        }
        // The middle of the cell, in the window context's pixels, as the mouse clicks.
        const CFrameGeometry g(widget->WindowDC().GetScale());
        view->OnLButtonDown(0, g.CellOrigin(m_x) + g.CellSize() / 2,
                            g.CellOrigin(m_y) + g.CellSize() / 2);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        (void)name;
        return {};
    }

private:
    bool HasFocusBeside() const;

    CBoardAccessible* m_board;
    int m_x;
    int m_y;
};

// The board: 8 rows of 8 cells, row by row from the top, with the table interface that
// tells each cell's row and column. Its role is a group, not a table: a screen reader
// reads a whole row of a table each time the focus goes up or down a row (Orca does by
// default), and on this board the player wants the one cell the cursor reached.
class CBoardAccessible : public CPartAccessible, public QAccessibleTableInterface {
public:
    CBoardAccessible(CViewWidget* widget, QAccessibleInterface* parent)
        : CPartAccessible(widget, parent) {
        for (int i = 0; i < kCells; ++i) {
            m_cells[static_cast<std::size_t>(i)] =
                std::make_unique<CCellAccessible>(widget, this, i % kBoardCells, i / kBoardCells);
            QAccessible::uniqueId(m_cells[static_cast<std::size_t>(i)].get());
        }
    }
    ~CBoardAccessible() override {
        for (auto& cell : m_cells) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell.release()));
        }
    }
    CBoardAccessible(const CBoardAccessible&) = delete;
    CBoardAccessible& operator=(const CBoardAccessible&) = delete;

    CCellAccessible* Cell(int x, int y) const {
        return OnBoard(x, y) ? m_cells[static_cast<std::size_t>(y * kBoardCells + x)].get()
                             : nullptr;
    }
    CCellAccessible* Cell(CCell cell) const { return Cell(cell.x, cell.y); }

    // A screen reader speaks what happens to the object that has the focus, and little
    // else: the focus is on the cursor's cell (or where the cursor will show), and each
    // turn's announcement is that cell's description until the focus moves on or the
    // next announcement comes. While the view has not the keyboard (a menu or a dialog
    // has it), announcements wait for its return.

    // The keyboard came back to the view, or left it.
    void FocusIn() {
        m_focusHeld = true;
        if (m_focused == nullptr) {
            MoveFocus(false);
        }
    }
    void FocusOut() {
        m_focusHeld = false;
        m_focused = nullptr;  // the screen reader's focus goes elsewhere
        m_beside = nullptr;
    }

    // Tab and Shift+Tab take the screen reader's focus from the cell to a part beside
    // the board (Points, Best) and back, while the keyboard stays with the view; a key
    // of the board brings it back to the cell. Null `part`: back to the cell.
    void FocusBeside(QAccessibleInterface* part) {
        if (!m_focusHeld) {
            return;
        }
        Unsay();
        m_beside = part;
        m_focused = nullptr;
        if (part != nullptr) {
            Send(part, QAccessible::Focus);
        } else {
            MoveFocus(false);
        }
    }
    QAccessibleInterface* Beside() const { return m_beside; }

    // The focus goes to the focus cell. When it is there already (the cursor showed on
    // it), `sayAgain` has its name spoken. Announcements that waited for the focus go
    // with it as the cell's description, which a screen reader speaks with the cell
    // (told after the focus, they could reach it before the focus and be dropped).
    void MoveFocus(bool sayAgain) {
        const CPebrixView* view = View();
        CCellAccessible* target = view != nullptr ? Cell(view->GetFocusCell()) : nullptr;
        if (!m_focusHeld || target == nullptr) {
            return;
        }
        Unsay();
        m_beside = nullptr;
        if (target != m_focused) {
            if (!m_pending.isEmpty()) {
                m_spoken = target;
                m_speech = m_pending;
                m_pending.clear();
            }
            m_focused = target;
            Send(target, QAccessible::Focus);
        } else if (sayAgain) {
            Say(target->text(QAccessible::Name));
        }
    }

    void Announce(const QString& text) {
        if (!m_focusHeld || m_focused == nullptr) {
            m_pending = m_pending.isEmpty() ? text : m_pending + QLatin1Char(' ') + text;
            return;
        }
        Say(text);
    }

    // The description of `cell`: the announcement it carries, if any.
    QString SpokenBy(const CCellAccessible* cell) const {
        return cell == m_spoken ? m_speech : QString();
    }

    // Sends the selected state of the cells whose selection changed.
    void TellSelection() {
        const CPebrixView* view = View();
        const CCell selected = view != nullptr ? view->GetSelectedCell() : CCell{-1, -1};
        if (selected == m_selected) {
            return;
        }
        const CCell before = m_selected;
        m_selected = selected;
        for (const CCell cell : {before, selected}) {
            if (CCellAccessible* changed = Cell(cell)) {
                atspi_events::SendSelected(changed, cell == selected);
            }
        }
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? FromStd(BoardName()) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        return s;
    }
    QRect rect() const override { return FrameRect(m_widget.data(), 0, 0, kBoardSize, kBoardSize); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < kCells ? m_cells[static_cast<std::size_t>(index)].get()
                                            : nullptr;
    }
    int childCount() const override { return kCells; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kCells; ++i) {
            if (m_cells[static_cast<std::size_t>(i)].get() == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (const auto& cell : m_cells) {
            if (cell->rect().contains(x, y)) {
                return cell.get();
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const CPebrixView* view = View();
        return view == nullptr ? nullptr : Cell(view->GetFocusCell());
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return Cell(column, row); }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        const CPebrixView* view = View();
        CCellAccessible* cell = view != nullptr ? Cell(view->GetSelectedCell()) : nullptr;
        return cell != nullptr ? QList<QAccessibleInterface*>{cell}
                               : QList<QAccessibleInterface*>{};
    }
    QString columnDescription(int column) const override {
        (void)column;
        return {};
    }
    int columnCount() const override { return kBoardCells; }
    QString rowDescription(int row) const override {
        (void)row;
        return {};
    }
    int rowCount() const override { return kBoardCells; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int column) const override {
        (void)column;
        return false;
    }
    bool isRowSelected(int row) const override {
        (void)row;
        return false;
    }
    bool selectColumn(int column) override {
        (void)column;
        return false;
    }
    bool selectRow(int row) override {
        (void)row;
        return false;
    }
    bool unselectColumn(int column) override {
        (void)column;
        return false;
    }
    bool unselectRow(int row) override {
        (void)row;
        return false;
    }
    void modelChange(QAccessibleTableModelChangeEvent* event) override { (void)event; }

private:
    static void Send(QAccessibleInterface* iface, QAccessible::Event type) {
        QAccessibleEvent event(iface, type);
        QAccessible::updateAccessibility(&event);
    }
    void Say(const QString& text) {
        Unsay();
        if (m_focused == nullptr || text.isEmpty()) {
            return;
        }
        m_spoken = m_focused;
        m_speech = text;
        atspi_events::SendDescription(m_spoken, text);
    }
    // The last announcement leaves its cell, so that it is not spoken again with it.
    void Unsay() {
        if (CCellAccessible* spoken = m_spoken) {
            m_spoken = nullptr;
            m_speech.clear();
            atspi_events::SendDescription(spoken, QString());
        }
    }

    std::array<std::unique_ptr<CCellAccessible>, kCells> m_cells;
    bool m_focusHeld = !m_widget.isNull() && m_widget->hasFocus();
    CCellAccessible* m_focused = nullptr;      // the cell last given the focus
    CCellAccessible* m_spoken = nullptr;       // the cell carrying an announcement
    QAccessibleInterface* m_beside = nullptr;  // the part beside the board with the focus
    QString m_speech;
    QString m_pending;  // announcements waiting for the view's focus
    CCell m_selected{-1, -1};
};

CCellAccessible::CCellAccessible(CViewWidget* widget, CBoardAccessible* board, int x, int y)
    : CPartAccessible(widget, board), m_board(board), m_x(x), m_y(y) {}

QAccessibleInterface* CCellAccessible::table() const {
    return m_board;
}

bool CCellAccessible::HasFocusBeside() const {
    return m_board->Beside() != nullptr;
}

QString CCellAccessible::text(QAccessible::Text t) const {
    const CPebrixView* view = View();
    if (view == nullptr) {
        return {};
    }
    if (t == QAccessible::Name) {
        return FromStd(view->AccessibleCellName(m_x, m_y));
    }
    return t == QAccessible::Description ? m_board->SpokenBy(this) : QString();
}

// An item of the side panel: Points and Best are named values, New game and Undo
// buttons, the home page a link; pressing one is a click on it.
class CPanelAccessible : public CPartAccessible,
                         public QAccessibleActionInterface,
                         public QAccessibleValueInterface {
public:
    CPanelAccessible(CViewWidget* widget, QAccessibleInterface* parent,
                     const CBoardAccessible* board, CPanelItem item)
        : CPartAccessible(widget, parent), m_board(board), m_item(item) {}

    bool IsValue() const { return m_item == CPanelItem::Points || m_item == CPanelItem::Best; }

    QString text(QAccessible::Text t) const override {
        // Points and Best are named with their numbers, as the panel shows them: the
        // name is what a screen reader reads of a label ("Points 14").
        if (t == QAccessible::Name) {
            return FromStd(IsValue() ? PanelValueName(m_item, currentValue().toInt())
                                     : PanelItemName(m_item));
        }
        if (t == QAccessible::Value && IsValue()) {
            return currentValue().toString();
        }
        return {};
    }
    QAccessible::Role role() const override {
        switch (m_item) {
            case CPanelItem::Points:
            case CPanelItem::Best:
                return QAccessible::StaticText;
            case CPanelItem::NewGame:
            case CPanelItem::Undo:
                return QAccessible::PushButton;
            case CPanelItem::HomePage:
                return QAccessible::Link;
        }
        return QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = IsValue();
        s.linked = m_item == CPanelItem::HomePage;
        s.focusable = IsValue();
        s.focused = m_board->Beside() == this && !m_widget.isNull() && m_widget->hasFocus();
        return s;
    }
    QRect rect() const override {
        const CRect r = PanelItemRect(m_item);
        return FrameRect(m_widget.data(), r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && !IsValue()) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        if (type == QAccessible::ValueInterface && IsValue()) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (CPebrixView* view = View(); view != nullptr && name == pressAction()) {
            view->PressPanelButton(m_item);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        (void)name;
        return {};
    }

    QVariant currentValue() const override {
        const CPebrixView* view = View();
        if (view == nullptr) {
            return {};
        }
        return m_item == CPanelItem::Points ? view->GetPoints() : view->GetBest();
    }
    void setCurrentValue(const QVariant& value) override { (void)value; }
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return {}; }

private:
    const CBoardAccessible* m_board;  // which knows where the screen reader's focus is
    CPanelItem m_item;
};

// The polite status line: its name is the last turn's announcement.
class CStatusAccessible : public CPartAccessible {
public:
    using CPartAccessible::CPartAccessible;

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || m_widget.isNull()) {
            return {};
        }
        return m_widget->property(kAnnouncementProperty).toString();
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    QRect rect() const override {
        return FrameRect(m_widget.data(), 0, kFrameHeight, kFrameWidth,
                         kClientHeight - kFrameHeight);
    }
};

constexpr CPanelItem kPanelItems[] = {CPanelItem::Points, CPanelItem::Best, CPanelItem::NewGame,
                                      CPanelItem::Undo, CPanelItem::HomePage};
constexpr int kPanelCount = static_cast<int>(std::size(kPanelItems));

// The view widget: the board, the panel's items, then the status line.
class CViewAccessible : public QAccessibleWidget {
public:
    explicit CViewAccessible(CViewWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Pane),
          m_board(std::make_unique<CBoardAccessible>(widget, this)),
          m_status(std::make_unique<CStatusAccessible>(widget, this)) {
        QAccessible::uniqueId(m_board.get());
        for (CPanelItem item : kPanelItems) {
            m_panel.push_back(
                std::make_unique<CPanelAccessible>(widget, this, m_board.get(), item));
            QAccessible::uniqueId(m_panel.back().get());
        }
        QAccessible::uniqueId(m_status.get());
    }
    ~CViewAccessible() override {
        // The cells go with the board.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_board.release()));
        for (auto& item : m_panel) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item.release()));
        }
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_status.release()));
    }
    CViewAccessible(const CViewAccessible&) = delete;
    CViewAccessible& operator=(const CViewAccessible&) = delete;

    CBoardAccessible* Board() const { return m_board.get(); }
    CStatusAccessible* Status() const { return m_status.get(); }
    CPanelAccessible* Panel(CPanelItem item) const {
        return m_panel[static_cast<std::size_t>(item)].get();
    }

    // The next stop of Tab (`forward`) or Shift+Tab: the focus cell, Points, Best.
    void Tab(bool forward) {
        const std::array<QAccessibleInterface*, 3> stops = {nullptr, Panel(CPanelItem::Points),
                                                            Panel(CPanelItem::Best)};
        const auto at = std::find(stops.begin(), stops.end(), m_board->Beside());
        const std::size_t here =
            at == stops.end() ? 0 : static_cast<std::size_t>(at - stops.begin());
        const std::size_t next = (here + (forward ? 1 : stops.size() - 1)) % stops.size();
        m_board->FocusBeside(stops[next]);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->window() != nullptr) {
            return widget()->window()->windowTitle();
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1 + kPanelCount + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return m_board.get();
        }
        if (index >= 1 && index <= kPanelCount) {
            return m_panel[static_cast<std::size_t>(index - 1)].get();
        }
        return index == kPanelCount + 1 ? m_status.get() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y)) {
                return child(i);
            }
        }
        return nullptr;
    }
    // The keyboard focus of the view is on its focus cell, not on the view itself.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (m_board->focusChild() != nullptr || m_board->Beside() != nullptr) {
            s.focused = false;
        }
        return s;
    }
    QAccessibleInterface* focusChild() const override {
        if (!widget()->hasFocus()) {
            return nullptr;
        }
        if (QAccessibleInterface* beside = m_board->Beside()) {
            return beside;
        }
        QAccessibleInterface* cell = m_board->focusChild();
        return cell != nullptr ? cell : m_board.get();
    }

private:
    std::unique_ptr<CBoardAccessible> m_board;
    std::vector<std::unique_ptr<CPanelAccessible>> m_panel;
    std::unique_ptr<CStatusAccessible> m_status;
};

// The view's interface while assistive technology listens; null otherwise.
CViewAccessible* Listening(CViewWidget& widget) {
    if (!QAccessible::isActive()) {
        return nullptr;
    }
    return dynamic_cast<CViewAccessible*>(QAccessible::queryAccessibleInterface(&widget));
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
    if (iface != nullptr) {
        QAccessibleEvent event(iface, type);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace

namespace board_accessible {

void Install() {
    InstallAccessibleFactory(PresentWidget<CViewWidget, CViewAccessible>);
}

void CellChanged(CViewWidget& widget, int x, int y) {
    if (CViewAccessible* view = Listening(widget)) {
        Send(view->Board()->Cell(x, y), QAccessible::NameChanged);
        view->Board()->TellSelection();
    }
}

void CursorMoved(CViewWidget& widget, int x, int y) {
    (void)x;
    (void)y;
    if (CViewAccessible* view = Listening(widget)) {
        view->Board()->MoveFocus(true);
    }
}

void FocusIn(CViewWidget& widget) {
    if (CViewAccessible* view = Listening(widget)) {
        view->Board()->FocusIn();
    }
}

bool Tab(CViewWidget& widget, bool forward) {
    CViewAccessible* view = Listening(widget);
    if (view == nullptr) {
        return false;
    }
    view->Tab(forward);
    return true;
}

void BackToBoard(CViewWidget& widget) {
    if (CViewAccessible* view = Listening(widget); view != nullptr && view->Board()->Beside()) {
        view->Board()->FocusBeside(nullptr);
    }
}

void FocusOut(CViewWidget& widget) {
    if (CViewAccessible* view = Listening(widget)) {
        view->Board()->FocusOut();
    }
}

void PanelChanged(CViewWidget& widget) {
    if (CViewAccessible* view = Listening(widget)) {
        for (CPanelItem item : {CPanelItem::Points, CPanelItem::Best}) {
            CPanelAccessible* panel = view->Panel(item);
            QAccessibleValueChangeEvent event(panel, panel->currentValue());
            QAccessible::updateAccessibility(&event);
            Send(panel, QAccessible::NameChanged);
        }
    }
}

void Announce(CViewWidget& widget, const std::string& text) {
    widget.setProperty(kAnnouncementProperty, FromStd(text));
    if (CViewAccessible* view = Listening(widget)) {
        Send(view->Status(), QAccessible::NameChanged);
        view->Board()->Announce(FromStd(text));
    }
}

std::string LastAnnouncement(CViewWidget& widget) {
    return widget.property(kAnnouncementProperty).toString().toStdString();
}

}  // namespace board_accessible
