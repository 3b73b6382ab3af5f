#include "app/qt/MenuBuilder.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "app/Translate.h"
#include "app/qt/Translation.h"

namespace {

// A command's text as the menu shows it: the shortcut after the tab, written in the
// table as "Ctrl+N", is named the way the desktop names keys in its language ("Strg+N"
// in German, from Qt's own translations). A shortcut text that is no key sequence stays
// as it is.
QString ShownText(const QString& text) {
    const qsizetype tab = text.indexOf('\t');
    if (tab < 0) {
        return text;
    }
    const QKeySequence keys =
        QKeySequence::fromString(text.mid(tab + 1), QKeySequence::PortableText);
    if (keys.isEmpty() || keys.toString(QKeySequence::PortableText) != text.mid(tab + 1)) {
        return text;
    }
    return text.left(tab + 1) + keys.toString(QKeySequence::NativeText);
}

}  // namespace

CMenuBuilder::CMenuBuilder(Handler onCommand, Updater onUpdate)
    : m_onCommand(std::move(onCommand)), m_onUpdate(std::move(onUpdate)) {}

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
        QMenu* popup = bar.addMenu(Tr(tr_context::kMenu, top.text));
        Fill(*popup, top.children);
    }
}

void CMenuBuilder::Fill(QMenu& menu, std::span<const CMenuItem> items) {
    QList<std::pair<int, QAction*>> commands;
    QActionGroup* group = nullptr;  // of the radio items next to each other
    for (const CMenuItem& item : items) {
        if (!item.radio) {
            group = nullptr;
        }
        if (item.id == 0) {
            QMenu* popup = menu.addMenu(Tr(tr_context::kMenu, item.text));
            Fill(*popup, item.children);
            continue;
        }
        // The text after the tab is shown as the item's shortcut text; the keys
        // themselves come from the accelerator table.
        QAction* action = menu.addAction(ShownText(Tr(tr_context::kMenu, item.text)));
        const int id = item.id;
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
