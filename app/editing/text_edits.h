// Cell texts typed over the diagram: opening the panes' in-place boxes over a
// cell's description (a wire's number) or terminal-id box, storing the typed
// text, committing before anything that must see it stored (menus, layout,
// scrolling, the power switch), and hiding the boxes.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>

namespace editing {

// Opens the pane's box over the cell's description box (a wire cell's
// wire-number box, in the wire-id style).
void BeginDescriptionEdit(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t horizontalScroll,
                          int32_t verticalScroll);
// Opens the pane's box over the cell's left/top (kind 3) or right/bottom (4) terminal-id box.
void BeginTerminalIdEdit(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t kind,
                         int32_t horizontalScroll, int32_t verticalScroll);
// Action 2 opens the pane's box over the box rectangle in the text style,
// filled with the cell's text of the kind (an open edit is first let go);
// action -1 ends the edit without storing. Other actions do nothing.
void OpenCellTextEditBox(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t kind,
                         const FontOptions& style, const PaneRect& box, int32_t action);
// Stores a cell's description (kind 2) or terminal id (3 left or top, 4
// right or bottom) as typed; other kinds and blank texts store nothing.
void EditCellText(int32_t rung, int32_t side, int32_t column, int32_t kind, const QString& text);
// Commits box 0, then box 1, as their focus loss does; a box with nothing
// open is left alone, so this may be called at any time.
void CommitTextEdits();
// Whether one of the in-place text boxes has the focus.
bool TextEditHasFocus();
// Hides both boxes and deletes the fonts made for them.
void HideTextEditBoxes();

} // namespace editing
