#pragma once

// The dialogs' text fields for assistive technology (AT-SPI on Linux): as Qt presents a
// line edit, named by the text before it, but with no text attributes over the whole
// text. Qt 6.4 gives a run of no length at each offset, and Orca then reads a field's
// text without its last character ("Ann Marie Lindqvis").
namespace edit_accessible {

// Makes Qt ask this module for the accessible interface of line edits. Once, at start.
void Install();

}  // namespace edit_accessible
