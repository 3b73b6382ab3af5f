/*
 * Shows a CDialog, which holds the texts, rows and decisions, as a Qt window built from the
 * dialog's template. The constructor settles the font and the base units first, lets the dialog
 * initialize itself, and then makes, fills, fits and focuses the widgets. A button press writes
 * the fields and list selections back to the dialog, calls its handler, and either closes the
 * window with the dialog's result or shows what the handler changed. Widgets are found again by
 * control id through maps, while controls with IDC_STATIC stay out of the general one because they
 * share that id.
 */
#include "app/qt/DialogWindow.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "app/Dialog.h"
#include "app/ResourceTables.h"
#include "app/Translate.h"
#include "app/qt/AtspiEvents.h"
#include "app/qt/EditAccessible.h"
#include "app/qt/StatisticsChart.h"
#include "app/qt/Translation.h"
#include "res/Resources.h"

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The name is copied into a string for its closing zero. A resource that is missing or does not
// decode as an image gives way to the fallback icon.
QPixmap IconPixmap(std::string_view name, const QIcon& fallback, QSize size) {
    const std::string key(name);
    const ResourceBytes bytes = FindResource(key.c_str(), "ICON");
    QPixmap pixmap;
    if (!bytes.empty() && pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size()))) {
        return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return fallback.pixmap(size);
}

// A list cell that is a number lines up on the right.
bool IsNumber(const std::string& text) {
    // Digits alone count: "120" goes to the right, while "-5", "1.5" and an empty cell stay on the
    // left.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// The order matters: the base units are measured from the font, the sizes from the base units, and
// OnInitDialog must run before the controls are built, because they take their texts, rows and
// focus from the dialog.
CDialogWindow::CDialogWindow(CDialog& dialog, const QIcon& icon, QWidget* parent)
    : QDialog(parent), m_dialog(dialog) {
    const CDialogTemplate& tmpl = dialog.GetTemplate();
    // The dialog font where it exists; otherwise the desktop's font at its size.
    QFont dialogFont(ToQString(tmpl.font));
    if (tmpl.pointSize > 0) {
        dialogFont.setPointSize(tmpl.pointSize);
    }
    setFont(dialogFont);
    const QFontMetrics metrics(font());
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average letter width, rounded: an alphabet of 52 letters 364 pixels wide gives 364 / 26
    // = 14, then (14 + 1) / 2 = 7. The lower bound of 1 keeps sizes from collapsing to nothing
    // with an odd font.
    m_baseX = std::max(1, (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2);
    m_baseY = std::max(1, metrics.height());

    setWindowTitle(Tr(tr_context::kDialog, tmpl.caption));
    setModal(true);
    // CustomizeWindowHint switches off the default decorations, so the ones wanted are named one
    // by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A first size from the template; FitTexts enlarges it when translated texts need more room.
    setFixedSize(ToPixelsX(tmpl.cx), ToPixelsY(tmpl.cy));
    m_dialog.OnInitDialog();
    edit_accessible::Install();
    BuildControls(icon);
}

QString CDialogWindow::TextOf(const CControlTemplate& control) const {
    // Controls with an id show the dialog's current text; the others their template's.
    // A template's text is translated here; a text the dialog set is shown as it is
    // (the dialog translates what it formats, and a typed name stays as typed).
    const std::string current =
        control.id == IDC_STATIC ? std::string(control.text) : m_dialog.GetDlgItemText(control.id);
    // An edit field is exempt even when its text equals the template's, since a typed word must
    // not turn into its translation.
    return control.kind != CControlKind::Edit && current == control.text
               ? Tr(tr_context::kDialog, current)
               : QString::fromStdString(current);
}

QWidget* CDialogWindow::MakeIcon(const CControlTemplate& control, QSize size, const QIcon& icon) {
    auto* label = new QLabel(this);
    label->setPixmap(IconPixmap(control.text, icon, size));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* CDialogWindow::MakeStatic(const CControlTemplate& control, const QString& text) {
    auto* label = new QLabel(text, this);
    // Plain text keeps a "<" in a name or message from being taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment((control.style & SS_CENTER) != 0 ? Qt::AlignHCenter | Qt::AlignTop
                                                         : Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* CDialogWindow::MakeButton(const CControlTemplate& control, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setDefault(control.kind == CControlKind::DefPushButton);
    // The id is copied for the click handler, which runs long after this call has returned.
    const int id = control.id;
    connect(button, &QPushButton::clicked, this, [this, id] { OnButton(id); });
    return button;
}

QLineEdit* CDialogWindow::MakeEdit(const CControlTemplate& control, const QString& text,
                                   QLabel* name) {
    auto* edit = new QLineEdit(text, this);
    if ((control.style & ES_CENTER) != 0) {
        edit->setAlignment(Qt::AlignHCenter);
    }
    edit->setFrame((control.style & WS_BORDER) != 0);
    if (name != nullptr) {
        // The label becomes the field's name for assistive technology. A label has one buddy, so a
        // second field after the same label would take it over.
        name->setBuddy(edit);
    }
    m_edits[control.id] = edit;
    return edit;
}

QTreeWidget* CDialogWindow::MakeList(const CControlTemplate& control, const QString& text) {
    auto* list = new QTreeWidget(this);
    // The control's text holds the column titles separated by tabs, and their number fixes the
    // column count that ShowLists fills.
    list->setHeaderLabels(text.split(QLatin1Char('\t')));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFrameShape((control.style & WS_BORDER) != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    // Named as its dialog, for assistive technology.
    list->setAccessibleName(windowTitle());
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
    list->installEventFilter(this);
    m_lists[control.id] = list;
    return list;
}

// A dialog without statistics gets no chart; BuildControls skips the null.
QWidget* CDialogWindow::MakeChart(const QString& text) {
    const CStatistics* stats = m_dialog.GetStatistics();
    return stats != nullptr ? new CStatisticsChart(*stats, text, this) : nullptr;
}

// `lastLabel` lives in BuildControls and is carried from control to control, so the template must
// list a field's text before the field. Empty statics do not replace it.
QWidget* CDialogWindow::MakeControl(const CControlTemplate& control, QSize size, const QIcon& icon,
                                    QLabel*& lastLabel) {
    const QString text = TextOf(control);
    switch (control.kind) {
        case CControlKind::Icon:
            return MakeIcon(control, size, icon);
        case CControlKind::Static: {
            QLabel* label = MakeStatic(control, text);
            if (!text.isEmpty()) {
                lastLabel = label;  // the text before a field names it
            }
            return label;
        }
        case CControlKind::DefPushButton:
        case CControlKind::PushButton:
            return MakeButton(control, text);
        case CControlKind::Edit:
            return MakeEdit(control, text, lastLabel);
        case CControlKind::List:
            return MakeList(control, text);
        case CControlKind::Chart:
            return MakeChart(text);
    }
    return nullptr;
}

void CDialogWindow::BuildControls(const QIcon& icon) {
    QWidget* firstTabStop = nullptr;
    QLabel* lastLabel = nullptr;
    for (const CControlTemplate& control : m_dialog.GetTemplate().controls) {
        const QRect place(ToPixelsX(control.x), ToPixelsY(control.y), ToPixelsX(control.cx),
                          ToPixelsY(control.cy));
        QWidget* widget = MakeControl(control, place.size(), icon, lastLabel);
        if (widget == nullptr) {
            continue;
        }
        widget->setGeometry(place);
        const bool tabStop = (control.style & WS_TABSTOP) != 0;
        // Set for both cases, because Qt's own defaults would let a button without the tab stop
        // style take the focus.
        widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
        if (firstTabStop == nullptr && tabStop) {
            firstTabStop = widget;
        }
        if (control.id != IDC_STATIC) {
            m_controls[control.id] = widget;
        }
        // Labels and buttons are what FitTexts may enlarge; the other kinds keep the template's
        // size.
        if (control.kind != CControlKind::Icon && control.kind != CControlKind::Edit &&
            control.kind != CControlKind::List && control.kind != CControlKind::Chart) {
            m_texts.push_back(widget);
        }
    }
    // The rows come first, then the geometry, and the focus last, when the widgets it may go to
    // are filled and placed.
    ShowLists();
    FitTexts();
    FocusFirst(firstTabStop);
}

// The dialog's own choice wins; if that id has no widget, the first tab stop in template order is
// used.
void CDialogWindow::FocusFirst(QWidget* firstTabStop) {
    QWidget* start = Control(m_dialog.GetFocusControl());
    if (start == nullptr) {
        start = firstTabStop;
    }
    if (start != nullptr) {
        start->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(start)) {
            // Typing then replaces the present entry.
            edit->selectAll();
        }
    }
}

// Rebuilds the rows from scratch, so it also serves as the refresh after a command. Clearing drops
// the current row, which is set again from the marked row or from the selection the dialog keeps.
void CDialogWindow::ShowLists() {
    for (const auto& [id, list] : m_lists) {
        const CListRows& content = m_dialog.GetListRows(id);
        list->clear();
        for (std::size_t r = 0; r < content.rows.size(); ++r) {
            auto* item = new QTreeWidgetItem(list);
            const std::vector<std::string>& cells = content.rows[r];
            // The spoken texts are optional and may be shorter than the rows; a cell without one
            // keeps its visible text for screen readers.
            const std::vector<std::string>* spoken =
                r < content.spoken.size() ? &content.spoken[r] : nullptr;
            for (int c = 0; c < list->columnCount() && static_cast<std::size_t>(c) < cells.size();
                 ++c) {
                item->setText(c, QString::fromStdString(cells[c]));
                if (spoken != nullptr && static_cast<std::size_t>(c) < spoken->size()) {
                    item->setData(c, Qt::AccessibleTextRole, QString::fromStdString((*spoken)[c]));
                }
                item->setTextAlignment(c, IsNumber(cells[c]) ? Qt::AlignRight | Qt::AlignVCenter
                                                             : Qt::AlignLeft | Qt::AlignVCenter);
            }
            // A negative `marked` matches no row. The marked row is bold and becomes the current
            // one, ahead of the stored selection below.
            if (static_cast<int>(r) == content.marked) {
                QFont bold = list->font();
                bold.setBold(true);
                for (int c = 0; c < list->columnCount(); ++c) {
                    item->setFont(c, bold);
                }
                list->setCurrentItem(item);
            }
        }
        const int chosen = m_dialog.GetListSelection(id);
        // The stored index is checked against the new row count, since the rows may have become
        // fewer.
        if (content.marked < 0 && chosen >= 0 && chosen < list->topLevelItemCount()) {
            list->setCurrentItem(list->topLevelItem(chosen));
        }
        // Every column as wide as its content; the second (the name) takes what is left.
        for (int c = 0; c < list->columnCount(); ++c) {
            list->resizeColumnToContents(c);
        }
        if (list->columnCount() > 1) {
            list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
        }
    }
}

// The event is watched and passed on, not consumed, so the list handles its focus as usual.
bool CDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    // A list that gets the focus tells its current row as the focus, which a screen
    // reader reads (it says only the list's name otherwise).
    auto* list = qobject_cast<QTreeWidget*>(watched);
    if (event->type() == QEvent::FocusIn && list != nullptr) {
        // Deferred until the event loop runs again, so that the list has finished taking the
        // focus. The focus may have moved on by then, hence the second check. With the list as
        // context, the call is dropped if the list is destroyed first.
        QTimer::singleShot(0, list, [list] {
            const QModelIndex current = list->currentIndex();
            if (QAccessible::isActive() && list->hasFocus() && current.isValid()) {
                // With 3 columns, row 2 gives (2 + 1) * 3 = 9: the header has children 0 to 2, row
                // 0 has 3 to 5, row 1 has 6 to 8.
                QAccessibleEvent focus(list, QAccessible::Focus);
                // The list's accessible children: the header's cells, then row by row.
                focus.setChild((current.row() + 1) * list->columnCount());
                QAccessible::updateAccessibility(&focus);
            }
        });
    }
    return QDialog::eventFilter(watched, event);
}

void CDialogWindow::SpeakChangedTexts() {
    // What a dialog says about a refused entry ("Please enter a whole number...") is a
    // text beside the field, which a screen reader would not read: it is told as a new
    // description of the control that has the focus, which it speaks.
    QWidget* focused = focusWidget();
    if (!QAccessible::isActive() || focused == nullptr) {
        return;
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focused);
    if (iface == nullptr) {
        return;
    }
    QString said;
    for (const CControlTemplate& control : m_dialog.GetTemplate().controls) {
        auto* label = qobject_cast<QLabel*>(Control(control.id));
        // Only statics with an id of their own can carry a message; the fixed captions are left
        // out. Several messages are joined with a space.
        if (control.id != IDC_STATIC && control.kind == CControlKind::Static && label != nullptr &&
            !label->text().isEmpty()) {
            said += (said.isEmpty() ? QString() : QStringLiteral(" ")) + label->text();
        }
    }
    if (!said.isEmpty()) {
        // The empty description goes first, so that the same message after a second refused entry
        // still comes as a change.
        atspi_events::SendDescription(iface, QString());
        atspi_events::SendDescription(iface, said);
    }
}

// Refreshes labels and buttons. Edit fields are passed over, so what was typed stays in place with
// its cursor.
void CDialogWindow::ShowTexts() {
    for (const CControlTemplate& control : m_dialog.GetTemplate().controls) {
        QWidget* widget = Control(control.id);
        if (control.id == IDC_STATIC || widget == nullptr) {
            continue;
        }
        // An icon is a QLabel too, and setText would wipe its picture; the check of the kind
        // prevents that.
        if (auto* label = qobject_cast<QLabel*>(widget);
            label != nullptr && control.kind == CControlKind::Static) {
            label->setText(TextOf(control));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setText(TextOf(control));
        }
    }
}

// Starts from the present geometry and only enlarges, so it can run again after a text has
// changed. Controls do not shrink back when a text gets shorter.
void CDialogWindow::FitTexts() {
    // Top to bottom, so that a control that grows downwards pushes the ones below it.
    std::vector<QWidget*> order = m_texts;
    // The stable sort keeps controls of one row in template order.
    std::stable_sort(order.begin(), order.end(), [](const QWidget* a, const QWidget* b) {
        return a->geometry().top() < b->geometry().top();
    });
    for (QWidget* widget : order) {
        QRect place = widget->geometry();
        const QSize need = widget->sizeHint();
        if (need.width() > place.width()) {
            // Centred on its old place.
            const int grow = need.width() - place.width();
            // A label 50 wide that needs 61 grows by 11: 5 to the left and 6 to the right.
            place.adjust(-grow / 2, 0, grow - grow / 2, 0);
        }
        if (need.height() > place.height()) {
            const int grow = need.height() - place.height();
            // Taken before the height changes, because it decides what counts as below. Controls
            // beside this one start above that line and stay where they are.
            const int oldBottom = place.bottom();
            place.setHeight(need.height());
            for (QWidget* other : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != widget && other->geometry().top() > oldBottom) {
                    other->move(other->x(), other->y() + grow);
                }
            }
        }
        widget->setGeometry(place);
    }
    // Nothing may stand closer to an edge than the template's margin of 7 units.
    QRect used;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        used = used.united(child->geometry());
    }
    const int marginX = ToPixelsX(kMarginUnits);
    const int marginY = ToPixelsY(kMarginUnits);
    // Growing around the centre can push a text past the left edge: with a margin of 14 and a
    // leftmost edge at -3, everything moves right by 17. Moving the children together keeps their
    // distances.
    const int shiftX = std::max(0, marginX - used.left());
    const int shiftY = std::max(0, marginY - used.top());
    if (shiftX > 0 || shiftY > 0) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->move(child->pos() + QPoint(shiftX, shiftY));
        }
        used.translate(shiftX, shiftY);
    }
    // QRect's right() is left + width - 1, hence the + 1. The window keeps at least its present
    // size.
    setFixedSize(std::max(width(), used.right() + 1 + marginX),
                 std::max(height(), used.bottom() + 1 + marginY));
}

// Null for an id without a widget, which callers have to check.
QWidget* CDialogWindow::Control(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

// Must run before a handler that reads the entries, since the dialog otherwise knows just the
// texts from before. A list without a current row is reported as -1.
void CDialogWindow::WriteBack() {
    for (const auto& [id, edit] : m_edits) {
        m_dialog.SetDlgItemText(id, edit->text().toStdString());
    }
    for (const auto& [id, list] : m_lists) {
        QTreeWidgetItem* current = list->currentItem();
        m_dialog.SetListSelection(id, current != nullptr ? list->indexOfTopLevelItem(current) : -1);
    }
}

void CDialogWindow::OnButton(int id) {
    // A click that arrives after the dialog has ended must not run a handler again.
    if (m_dialog.IsEnded()) {
        return;
    }
    if (id == IDOK) {
        WriteBack();
        m_dialog.OnOK();
        // OnOK can refuse an entry by not ending the dialog. The texts are refitted before they
        // are spoken, as the message may need more room than the text before it.
        if (!m_dialog.IsEnded()) {
            ShowTexts();  // the dialog stays open and says why
            FitTexts();
            SpeakChangedTexts();
        }
    } else if (id == IDCANCEL) {
        m_dialog.OnCancel();
    } else {
        // Besides the fields this stores the list selection, which ShowLists needs below to
        // restore the row after clearing.
        WriteBack();
        m_dialog.OnCommand(id);
        ShowTexts();
        for (CStatisticsChart* chart : findChildren<CStatisticsChart*>()) {
            chart->Refresh();
        }
        ShowLists();
    }
    CloseIfEnded();
}

// Qt's accept() would close the window at once; this way the entries are written back and the
// dialog may refuse.
void CDialogWindow::accept() {
    OnButton(IDOK);
}

// Escape and the window's close button arrive here. Nothing is written back, so the dialog does
// not receive what was typed since the last button press.
void CDialogWindow::reject() {
    if (!m_dialog.IsEnded()) {
        m_dialog.OnCancel();
    }
    CloseIfEnded();
}

void CDialogWindow::CloseIfEnded() {
    if (m_dialog.IsEnded()) {
        // Closes the window and makes the dialog's own result the one that exec() returns.
        done(m_dialog.GetResult());
    }
}
