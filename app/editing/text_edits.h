// Committing the texts typed into the panes' in-place boxes, before anything
// that must see them stored (menus, layout, scrolling, the power switch).
#pragma once

namespace editing {

// Commits box 0, then box 1, as their focus loss does; a box with nothing
// open is left alone, so this may be called at any time.
void CommitTextEdits();
// Whether one of the in-place text boxes has the focus.
bool TextEditHasFocus();

} // namespace editing
