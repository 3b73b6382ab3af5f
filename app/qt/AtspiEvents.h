#pragma once

#include <QString>

class QAccessibleInterface;

// Accessibility events that Qt 6.4 sends over AT-SPI without what changed (a description
// change carries the object instead of the new text) or not at all (the selected state
// of a part that is no widget), so that Orca, which speaks what changes on the focused
// object, hears them. Where AT-SPI is not there, they go through Qt as usual.
namespace atspi_events {

// The description of `iface` is now `text`: spoken when `iface` has the focus.
void SendDescription(QAccessibleInterface* iface, const QString& text);
// The selected state of `iface` is now `selected`.
void SendSelected(QAccessibleInterface* iface, bool selected);

}  // namespace atspi_events
