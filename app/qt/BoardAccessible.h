#pragma once

#include <string>

class CViewWidget;

// The game view for assistive technology (AT-SPI on Linux): the view widget holds the
// board as a table of 64 cells, the panel's Points and Best as named values, New game
// and Undo as buttons, the home page as a link, and a polite status line that carries
// each turn's announcement. The focus is on a cell, which also carries the turn's
// announcement as its description: what screen readers speak at once. Every text comes from the
// view (CPebrixView); nothing here composes one.
namespace board_accessible {

// Makes Qt ask this module for the view widget's accessible interface. Once, at start.
void Install();

// What the host hears from the view, passed on as accessibility events. Nothing
// happens while no assistive technology listens.
void CellChanged(CViewWidget& widget, int x, int y);
void CursorMoved(CViewWidget& widget, int x, int y);
void PanelChanged(CViewWidget& widget);
void Announce(CViewWidget& widget, const std::string& text);
// The view got or lost the keyboard focus (to a menu, a dialog, another window).
void FocusIn(CViewWidget& widget);
void FocusOut(CViewWidget& widget);
// Tab (`forward`) or Shift+Tab on the view: the screen reader's focus goes from the cell
// to Points, to Best and back to the cell; the keyboard stays with the view. False while
// no assistive technology listens (the key then does what it always did).
bool Tab(CViewWidget& widget, bool forward);
// A key of the board was handled: the screen reader's focus is back on the cell, with
// what the key announced.
void BackToBoard(CViewWidget& widget);

// The text of the status line: the last announcement.
std::string LastAnnouncement(CViewWidget& widget);

}  // namespace board_accessible
