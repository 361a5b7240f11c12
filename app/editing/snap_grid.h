// The snap grid: switching snapping on and off, and the dot and mask bitmaps
// of both panes that the engine draws the grid from.
#pragma once

namespace editing {

// Switches snapping on or off (the Options command); the grid shows at once
// when a tool is active or objects are selected, and the command's check
// mark follows the engine's flag.
void SetSnapToGrid(bool on);
// Renews both panes' dot and mask bitmaps at the sizes of the panes' frames.
void RebuildSnapGridBitmaps();

} // namespace editing
