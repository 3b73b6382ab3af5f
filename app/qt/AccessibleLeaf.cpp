/*
 * Registers accessibility factories with Qt, remembering each in a static set to skip repeats.
 */
#include "app/qt/AccessibleLeaf.h"

#include <set>

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static std::set<QAccessible::InterfaceFactory> installed;
    if (installed.insert(factory).second) {
        QAccessible::installFactory(factory);
    }
}
