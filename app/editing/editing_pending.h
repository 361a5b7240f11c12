// Pending: the services of the diagram-editing subsystem that the shell calls.
// Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include "app/base/cell_records.h"
#include "app/editing/text_edits.h"
#include "tr10.h"

#include <QString>
#include <cstdint>

namespace editing {

// Renews both panes' snap-grid bitmaps after the pane buffers change.
void RebuildSnapGridBitmaps();
// The drawing tool's settings a new session starts with.
void SetInitialDrawingToolSettings();
// Presses the drawing-tool button of the tool (0..7: line, circle, ellipse,
// box, rectangle, rounded box, rounded rectangle, text box) and starts it.
void SelectDrawingToolButton(int tool);
// Shows the drawing-tool options window for the selection; (0, -1, -1) hides it.
void ShowDrawingToolOptions(int show, int objectKind, int objectIndex);


// The cell commands of the context menus, each on one cell (rung, side,
// column); each redraws what it changed.
// Removes the cell highlight and the drawing objects' handles, and redraws.
void UnselectAndRedraw();

// The drawing tools and the selections as the toolbars reach them.
// The drawing-object kind a drawing-tool button 1..8 places; 0 for any other.
// Pending: 0.
int32_t ToolFromToolButton(int32_t button);
// Starts the drawing tool that places objects of the kind.
void SelectDrawingTool(int32_t objectKind);
// Ends the current drawing tool; with redraw 1 it redraws.
void CancelDrawingTool(int32_t redraw);

} // namespace editing
