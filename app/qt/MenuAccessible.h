#pragma once

#include <QString>

class QAction;

// The menu's command items for assistive technology: each tells its keys as screen
// readers read them over AT-SPI, "mnemonic;path;accelerator" ("X;Alt+F:X;Ctrl+Q" for
// File > Exit), the accelerator being the item's shortcut or else the key of the
// accelerator table that gives its command; a toggle is a check box (a choice of a
// group a radio button) that tells whether it is checked.
namespace menu_accessible {

// Makes Qt ask this module for the accessible interface of the menu builder's command
// items. Once, at start.
void Install();

// Marks `action` as a command item of the menu: `path` is the mnemonics that reach it
// ("Alt+F:X"; empty when a menu on the way has none), `mnemonic` its own mnemonic
// ("X"; empty when none) and `accelerator` the keys that give its command anywhere
// (empty when none), in Qt's portable words ("Ctrl+Q").
void MarkCommand(QAction& action, const QString& mnemonic, const QString& path,
                 const QString& accelerator);

// The key binding an item reports; empty for an unmarked action.
QString KeyBinding(const QAction& action);

}  // namespace menu_accessible
