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
// The keys of an accelerator.
QKeySequence ToKeySequence(const CAccelerator& accel);
// The keys of the accelerator that gives command `id`; empty when none does.
QKeySequence AcceleratorKeys(int id);
