#pragma once

#include <QKeySequence>
#include <Qt>
#include <optional>

#include "app/ResourceTables.h"

// The Qt key of each key the program knows, and back.
Qt::Key ToQtKey(CKey key);
// The key of a Qt key code; none for a key the program does not use. Both Enter keys
// are Enter.
std::optional<CKey> FromQtKey(int key);
// A key that only changes the others (Ctrl, Shift, Alt, ...): pressed alone it is not a
// key of its own; the key pressed with it is.
bool IsModifierKey(int key);
// The keys of an accelerator.
QKeySequence ToKeySequence(const CAccelerator& accel);
// The keys of the accelerator that gives command `id`; empty when none does.
QKeySequence AcceleratorKeys(int id);
