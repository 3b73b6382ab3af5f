#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <span>

#include "app/ResourceTables.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Builds a menu bar from the menu table: '&' mnemonics are kept, the shortcut text after
// "\t" is shown in the desktop's words for its keys, every command becomes an action
// that reports its id.
class CMenuBuilder {
public:
    using Handler = std::function<void(int id)>;
    // Called with every command's action once when it is made, then each time before
    // its menu shows.
    using Updater = std::function<void(int id, QAction& action)>;

    CMenuBuilder(Handler onCommand, Updater onUpdate);

    void Build(QMenuBar& bar, std::span<const CMenuItem> menu);
    // The action of a command id; null when the menu has none.
    QAction* Action(int id) const;
    const std::map<int, QAction*>& Actions() const { return m_actions; }

private:
    // `path`: the mnemonics that open `menu` ("Alt+F"), empty when one is missing.
    void Fill(QMenu& menu, std::span<const CMenuItem> items, const QString& path);

    Handler m_onCommand;
    Updater m_onUpdate;
    std::map<int, QAction*> m_actions;
};
