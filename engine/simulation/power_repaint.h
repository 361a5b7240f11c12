// Repainting the power flow while the simulation runs: what changed since
// the last repaint in every shown pane, and one cell's symbol, test spots,
// switch group or a parent's children.
#pragma once

#include <cstdint>

namespace tr10::sim {

// Redraws, in the back buffer of every shown pane, the connecting lines and
// test spots of the visible cells whose power changed since the last call,
// every corner stub, the junction and crossing marks where a changed line
// ends, the transformer lines and the multi-cell objects; then takes the
// test words as the new reference.
void repaintChangedPowerFlow();
// Recomputes the power flow from every source first.
void repaintMajorPowerFlow();

// Redraws the cell's symbol in every shown pane in the look of the power switch.
void updateSymbolByLocation(int32_t rung, int32_t side, int32_t column);
// Repaints the cell's test spots (and its symbol when asked) in every shown
// pane; the spots only in panes at exactly 100 %.
void repaintTestSpotsInAllWindows(int32_t rung, int32_t side, int32_t column, bool redrawSymbol, bool clip);
// The test spots of every member of the switch group (none below 1).
void repaintSwitchGroupPowerFlow(int32_t group);
// The test spots of every child of the parent, and of the switch groups of
// children that are switches.
void repaintAuxiliaryContactPowerFlow(int32_t parent);

} // namespace tr10::sim
