#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>

// What the game's own accessible objects share with Qt's accessibility.

// An accessible object without children whose texts assistive technology cannot set:
// a board cell, a panel item, a menu item.
class CLeafAccessible : public QAccessibleInterface {
public:
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

// Makes Qt ask `factory` for accessible interfaces; the second call with the same
// factory does nothing.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

// A factory that presents each widget of class `Widget` (not of a class derived from it)
// with a new `Interface(widget)`.
template <class Widget, class Interface>
QAccessibleInterface* PresentWidget(const QString& className, QObject* object) {
    if (object != nullptr && object->isWidgetType() &&
        className == QLatin1String(Widget::staticMetaObject.className())) {
        return new Interface(static_cast<Widget*>(object));
    }
    return nullptr;
}
