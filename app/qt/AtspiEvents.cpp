/*
 * Reports description and selection changes of accessible objects. Each public function first
 * tries SendAtspiEvent, which builds the D-Bus signal by hand with the new value in it; if that
 * returns false, the function raises the matching Qt event instead, so a change goes out by one
 * route, not both.
 */
#include "app/qt/AtspiEvents.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariant>

namespace {

// An AT-SPI event of `iface`, sent on the connection of Qt's own bridge (named "a11y")
// so that it comes from the object the screen reader knows; false when there is no
// such connection.
bool SendAtspiEvent(QAccessibleInterface* iface, const QString& member, const QString& kind,
                    int detail, const QVariant& data) {
    // Looks up an existing connection by name and opens none.
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) {
        return false;
    }
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
    // The structure makes bus name and root path a single argument of the signal.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService()
                << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    application.endStructure();
    // Without the QDBusVariant wrapper the value would travel as its bare type, not as a D-Bus
    // variant.
    signal << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(application);
    return bus.send(signal);
}

}  // namespace

namespace atspi_events {

void SendDescription(QAccessibleInterface* iface, const QString& text) {
    if (!SendAtspiEvent(iface, QStringLiteral("PropertyChange"),
                        QStringLiteral("accessible-description"), 0, text)) {
        QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void SendSelected(QAccessibleInterface* iface, bool selected) {
    if (!SendAtspiEvent(iface, QStringLiteral("StateChanged"), QStringLiteral("selected"),
                        selected ? 1 : 0, 0)) {
        QAccessible::State states;
        // Marks which state changed, not its new value, so it is true for deselection too.
        states.selected = true;
        QAccessibleStateChangeEvent event(iface, states);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace atspi_events
