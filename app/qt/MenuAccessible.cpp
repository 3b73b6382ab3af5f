/*
 * Lets a screen reader see a marked menu action as an item with a role, a state and a press
 * action. MarkCommand stores the key text in a property of the action; Factory takes that property
 * as the sign that the action is a command item and wraps it. The wrapper keeps no copy of the
 * action's state, so a query reads the action and its menu as they are at that moment.
 */
#include "app/qt/MenuAccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWindow>

#include "app/qt/AccessibleLeaf.h"

namespace {

// The action property that holds an item's key binding.
constexpr const char* kKeyBindingProperty = "pebrixKeyBinding";

// The name a menu item shows, without its mnemonic mark: "E&xit" is "Exit", "&&" one "&".
QString WithoutMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after the mark is copied without being looked at, so "A&&B" gives "A&B"; a
        // lone "&" at the very end marks nothing and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

// A command item of a menu, as Qt's own menu items are presented, but with the keys a
// screen reader reads and a toggle's checkable state.
class CMenuItemAccessible : public CLeafAccessible, public QAccessibleActionInterface {
public:
    explicit CMenuItemAccessible(QAction* action) : m_action(action) {}

    // An action that has left its menu counts as invalid too, because parent, window and place all
    // come from the menu.
    bool isValid() const override { return !m_action.isNull() && Menu() != nullptr; }
    QObject* object() const override { return m_action.data(); }
    QWindow* window() const override {
        QMenu* menu = Menu();
        return menu != nullptr ? menu->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Menu());
    }
    QString text(QAccessible::Text t) const override {
        if (m_action.isNull()) {
            return {};
        }
        switch (t) {
            case QAccessible::Name:
                return WithoutMnemonic(m_action->text());
            case QAccessible::Accelerator:
                return m_action->shortcut().toString(QKeySequence::NativeText);
            default:
                return {};
        }
    }
    QRect rect() const override {
        QMenu* menu = Menu();
        if (menu == nullptr) {
            return {};
        }
        const QRect place = menu->actionGeometry(m_action.data());
        return {menu->mapToGlobal(place.topLeft()), place.size()};
    }
    // A toggle is a check box and a choice of a group a radio button: Qt 6.4 tells no
    // menu item's checkable state over AT-SPI, and Orca then says nothing of an unchecked
    // one.
    QAccessible::Role role() const override {
        if (m_action.isNull() || !m_action->isCheckable()) {
            return QAccessible::MenuItem;
        }
        return m_action->actionGroup() != nullptr ? QAccessible::RadioButton
                                                  : QAccessible::CheckBox;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* menu = Menu();
        if (menu == nullptr || m_action.isNull()) {
            return s;
        }
        s.focusable = true;
        s.invisible = !menu->isVisible() || !m_action->isVisible();
        s.focused = menu->activeAction() == m_action.data();
        s.disabled = !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The action interface is the second base, so its address can differ from this object's;
        // the cast has to happen before void* loses the type.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // A disabled item ignores the press. Otherwise trigger emits the same signal as a choice
        // in the menu, so the builder's command handler runs.
        if (name == pressAction() && !m_action.isNull() && m_action->isEnabled()) {
            m_action->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction() || m_action.isNull()) {
            return {};
        }
        return {menu_accessible::KeyBinding(*m_action)};
    }

private:
    QMenu* Menu() const {
        if (m_action.isNull()) {
            return nullptr;
        }
        for (QObject* owner : m_action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(owner)) {
                return menu;
            }
        }
        return nullptr;
    }

    // Becomes null when the action is destroyed, since an interface may outlive it; hence the null
    // tests before the action is read.
    QPointer<QAction> m_action;
};

// Qt asks by class name, going up through the base classes, so a match on "QAction" makes the cast
// hold for derived actions too. Null, as for an unmarked action, leaves the object to other
// factories.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QAction") && object != nullptr &&
        object->property(kKeyBindingProperty).isValid()) {
        return new CMenuItemAccessible(static_cast<QAction*>(object));
    }
    return nullptr;
}

}  // namespace

namespace menu_accessible {

void Install() {
    InstallAccessibleFactory(Factory);
}

void MarkCommand(QAction& action, const QString& mnemonic, const QString& path,
                 const QString& accelerator) {
    // Empty parts keep their semicolons, so the places stay fixed: mnemonic "N", no path and
    // "Ctrl+N" give "N;;Ctrl+N". Even three empty parts make the property valid, which is what
    // Factory tests.
    action.setProperty(kKeyBindingProperty,
                       mnemonic + QLatin1Char(';') + path + QLatin1Char(';') + accelerator);
}

QString KeyBinding(const QAction& action) {
    return action.property(kKeyBindingProperty).toString();
}

}  // namespace menu_accessible
