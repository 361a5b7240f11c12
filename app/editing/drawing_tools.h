// The drawing tools: the eight tool buttons and menu commands, the tool's
// settings that new drawing objects take, and starting and ending a tool.
#pragma once

#include "app/base/design_input.h"

#include <cstdint>

namespace editing {

// The drawing-tool settings and the tool a session starts with: no tool,
// black lines and texts, white fill, the default diagram font at 10 points,
// anchored to the grid and sized automatically.
void SetInitialDrawingToolSettings();

// The drawing-object kind a tool button 1..8 draws; 0 for any other number.
int32_t ToolFromToolButton(int32_t button);
// The tool button 1..8 of a tool's kind; 0 for any other kind, filled twins included.
int32_t ToolButtonFromKind(int32_t kind);

// Starts the tool of the kind: its filled twin when the fill option is 1,
// the selection dropped, the snap grid shown when snapping is on, the tool's
// options shown.
void SelectDrawingTool(int32_t kind);
// Main-menu drawing tool 0..7: presses its button and starts the tool.
void SelectDrawingToolButton(int32_t menuIndex);
// Ends the tool; redraw non-zero redraws the diagram.
void CancelDrawingTool(int32_t redraw);
// Releases every tool button but the given one (0 releases all).
void SetDrawingToolButtons(int32_t buttonIndex);
// The crosshair pointer on both panes.
void SetCrosshairCursor();
// A line of any length; any other kind with a width and a height.
bool IsNewObjectSizeValid(int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The zoom window's members as the drawing code sets them.
enum ZoomWindowMember : int32_t {
    kZoomReserved = 3,
    kZoomMode = 20,
    kZoomFirstTarget = 21,
    kZoomSecondTarget = 22,
    kZoomOwner = 23,
    kZoomShapeKind = 24,
    kZoomDrawing = 25,
    kZoomConstraint = 26,
    kZoomFirstPointSet = 27,
    kZoomFirstX = 28,
    kZoomFirstY = 29,
    kZoomSecondPointSet = 30,
    kZoomSecondX = 31,
    kZoomSecondY = 32,
    kZoomEnabled = 33,
    kZoomDelay = 44,
};
// Switches the zoom window on (as the environment option allows) or off.
void EnableZoomWindow(bool on);

} // namespace editing
