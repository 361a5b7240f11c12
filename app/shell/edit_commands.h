// The Edit menu's commands, selecting and unselecting, diagram templates and
// the insertion of power sources and modules.
#pragma once

#include <cstdint>

namespace shell {

// An Edit command: 0 undo, 1 redo, 2 cut, 3 copy, 4 paste, 5 delete, 6 move
// to top, 9 move to bottom, 12 rungs and columns, 13 select or unselect, 14
// insert and 15 save a diagram template, 17 group or ungroup; other codes do
// nothing. fromMenu is set when the diagram's menu ran it: a focused document
// then gives the focus back to the diagram first. Cut, copy and paste go to
// the focused document or in-place box, else to the diagram.
void EditMenuCommand(int32_t code, bool fromMenu);
// Pastes the copy-data file into the diagram; nothing while an in-place box has the focus.
void PasteCommand();
// Saves the highlighted area as a template file chosen in the file browser.
void SaveTemplateCommand();
// "Select/Unselect": removes any selection; when there was none, selects
// the drawing objects and the used cells of the layers that can be used.
void SelectAllCommand();
// 0 nothing selected, 1 cells and drawing objects, 2 cells only, 3 drawing objects only.
int32_t GetSelectionKind();
// Inserts a power point set (0..2) or a transformer (3..9) near the first
// visible cell of pane 0.
void InsertPowerSourceCommand(int32_t code);
// Inserts a module chosen in the file browser: 0 PLC I/O, 1 terminal strip,
// 2 variable-speed drive, 3 soft starter.
void InsertModuleCommand(int32_t code);

} // namespace shell
