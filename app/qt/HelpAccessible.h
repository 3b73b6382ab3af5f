#pragma once

// The help page's pane for assistive technology (AT-SPI on Linux): a read-only text of
// many lines whose lines are what the pane shows (a table's row is one line, its cells
// in order), without the marks of the document's structure among its characters. A
// screen reader reads a line as the text between the line's offsets, so a line is
// always exactly that text.
namespace help_accessible {

// Makes Qt ask this module for the help pane's accessible interface. Once, at start.
void Install();

}  // namespace help_accessible
