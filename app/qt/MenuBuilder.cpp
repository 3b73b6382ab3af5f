#include "app/qt/MenuBuilder.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <string_view>
#include <utility>

#include "app/Translate.h"
#include "app/qt/KeyMap.h"
#include "app/qt/MenuAccessible.h"
#include "app/qt/Translation.h"

namespace {

// The keys named after the tab of a menu text ("&New\tCtrl+N"); empty when none.
QKeySequence KeysAfterTab(const QString& text) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QKeySequence()
                   : QKeySequence::fromString(text.mid(tab + 1), QKeySequence::PortableText);
}

// While the menu bar has the keyboard (after Esc closed one of its menus, say), an item's
// keys match both its shortcut and the window's accelerator. Qt then gives the press to
// one of the two as ambiguous, and an action does nothing with an ambiguous press; the
// item takes it as its own, as the accelerator does (CMainFrame::BuildAccelerators).
class CAmbiguousKeys : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut &&
            static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            if (auto* action = qobject_cast<QAction*>(watched)) {
                action->trigger();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// A command item. The text after the tab names the keys of the item's accelerator: the
// item carries them as its shortcut, which the menu shows beside the name and assistive
// technology reads as the shortcut, not as part of the name. The keys themselves act
// through the accelerator table; the shortcut acts only while its menu has the focus.
QAction* AddCommand(QMenu& menu, std::string_view source) {
    const QString text = Tr(tr_context::kMenu, source);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    QAction* action = menu.addAction(tab < 0 ? text : text.left(tab));
    QKeySequence keys = KeysAfterTab(text);
    if (keys.isEmpty()) {
        // A translation that names other keys: the English ones.
        keys =
            KeysAfterTab(QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size())));
    }
    if (!keys.isEmpty()) {
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcut(keys);
        action->installEventFilter(new CAmbiguousKeys(action));
    }
    return action;
}

// The letter a menu text marks with '&' ("E&xit": "X"); empty when none.
QString MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toUpper();
            }
            ++i;
        }
    }
    return {};
}

// The mnemonics that reach an item below `path` whose own mnemonic is `mnemonic`
// ("Alt+F" and "X": "Alt+F:X"); empty when either is missing.
QString PathTo(const QString& path, const QString& mnemonic) {
    return path.isEmpty() || mnemonic.isEmpty() ? QString() : path + QLatin1Char(':') + mnemonic;
}

}  // namespace

CMenuBuilder::CMenuBuilder(Handler onCommand, Updater onUpdate)
    : m_onCommand(std::move(onCommand)), m_onUpdate(std::move(onUpdate)) {
    menu_accessible::Install();
}

void CMenuBuilder::Build(QMenuBar& bar, std::span<const CMenuItem> menu) {
    for (const CMenuItem& top : menu) {
        if (top.id != 0) {
            // A command straight on the bar.
            QAction* action = bar.addAction(Tr(tr_context::kMenu, top.text));
            const int id = top.id;
            QObject::connect(action, &QAction::triggered, action, [this, id] { m_onCommand(id); });
            m_actions[id] = action;
            continue;
        }
        const QString title = Tr(tr_context::kMenu, top.text);
        QMenu* popup = bar.addMenu(title);
        const QString mnemonic = MnemonicOf(title);
        Fill(*popup, top.children,
             mnemonic.isEmpty() ? QString() : QStringLiteral("Alt+") + mnemonic);
    }
}

void CMenuBuilder::Fill(QMenu& menu, std::span<const CMenuItem> items, const QString& path) {
    QList<std::pair<int, QAction*>> commands;
    QActionGroup* group = nullptr;  // of the radio items next to each other
    for (const CMenuItem& item : items) {
        if (!item.radio) {
            group = nullptr;
        }
        if (item.id == 0) {
            const QString title = Tr(tr_context::kMenu, item.text);
            QMenu* popup = menu.addMenu(title);
            Fill(*popup, item.children, PathTo(path, MnemonicOf(title)));
            continue;
        }
        QAction* action = AddCommand(menu, item.text);
        const int id = item.id;
        // Its keys for assistive technology; the accelerator is the item's shortcut,
        // else the accelerator table's key for its command (File > Exit: Ctrl+Q).
        const QString mnemonic = MnemonicOf(action->text());
        const QKeySequence keys =
            action->shortcut().isEmpty() ? AcceleratorKeys(id) : action->shortcut();
        menu_accessible::MarkCommand(*action, mnemonic, PathTo(path, mnemonic),
                                     keys.toString(QKeySequence::PortableText));
        // The updater makes the items with an update handler checkable. Such an action
        // flips its own mark when chosen; the update handler sets the true mark the
        // next time the menu shows.
        m_onUpdate(id, *action);
        if (item.radio) {
            if (group == nullptr) {
                group = new QActionGroup(&menu);
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
            }
            group->addAction(action);
        }
        QObject::connect(action, &QAction::triggered, action, [this, id] { m_onCommand(id); });
        m_actions[id] = action;
        commands.append({id, action});
    }
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this, commands] {
        for (const auto& [id, action] : commands) {
            m_onUpdate(id, *action);
        }
    });
}

QAction* CMenuBuilder::Action(int id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}
