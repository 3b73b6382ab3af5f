#pragma once

#include <string>

#include "model/FrameGeometry.h"

class CDialog;
class CPebrixView;

// What the program tells the page as JSON: its tables, the open dialog, the game as
// assistive technology and the tests read it. Every text comes in the page's language.

// The menu table: [{text, id, radio?, items?}, ...], the shortcut texts in the words of
// the page's language.
std::string MenuJson();
// The names of the keys the program knows (web/KeyNames.h), as an array.
std::string KeyNamesJson();
// The accelerator table: [{ctrl, key, id}, ...] with the key's name as the page's keyboard
// events give it.
std::string AcceleratorsJson();
// The page's own texts: {"English text": "text in the page's language", ...}.
std::string PageTextsJson();

// The dialog as the page builds it: the template with the dialog's current texts and
// list rows.
std::string DialogJson(const CDialog& dialog);
// A message box: a caption, the text and an OK button.
std::string MessageBoxJson(const std::string& caption, const std::string& text);

// The game as assistive technology reads it: {name: the board's name, frame: [width,
// height] of the client area, board: the board's rectangle, cells: the 64 cells' names
// row by row, selected: [x, y] of the selected ball (-1, -1: none), cursor: [x, y] (-1,
// -1 while hidden), panel: [{name, value?, rect}] in CPanelItem order, home: the home
// page's address}, for a frame of `layout`. Rectangles are [left, top, width, height]
// in frame pixels at scale 1.
std::string AccessibleJson(const CPebrixView& view, FrameLayout layout);

// The game for tests and the benchmark: {cells: 64 colours (-1 empty) column by column,
// selected: [x, y], score, history, empty, best, cursor: [x, y] (off the board while
// hidden), game: its number (0: seeded by the clock), next: the coming balls as [colour,
// x, y], pulse: the shadows' offset, watching: the computer plays, travelling: a ball is
// on its way}; null without a game.
std::string StateJson(const CPebrixView& view);
