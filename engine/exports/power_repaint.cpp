// Exports: repainting the power flow, a cell's symbol and test spots, a
// switch group and a parent's children while the simulation runs.

#include "tr10/power_repaint.h"

#include "engine/simulation/power_repaint.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace power_repaint_exports {

using namespace tr10::sim;

TR10_API void REPAINTMAJORPOWERFLOWAREAS(void) { repaintMajorPowerFlow(); }
TR10_API void REPAINTCHANGEDPOWERFLOWAREAS(void) { repaintChangedPowerFlow(); }
TR10_API void UPDATESYMBOLBYLOCATION(int32_t rung, int32_t side, int32_t column) {
    updateSymbolByLocation(rung, side, column);
}
TR10_API void REPAINTTESTSPOTSINALLWINDOWS(int32_t rung, int32_t side, int32_t column, int32_t redraw, int32_t clip) {
    repaintTestSpotsInAllWindows(rung, side, column, redraw != 0, clip != 0);
}
TR10_API void REPAINTSWITCHGROUPPOWERFLOW(int32_t group) { repaintSwitchGroupPowerFlow(group); }
TR10_API void REPAINTAUXILIARYCONTACTPOWERFLOW(int32_t parent) { repaintAuxiliaryContactPowerFlow(parent); }

} // namespace power_repaint_exports
