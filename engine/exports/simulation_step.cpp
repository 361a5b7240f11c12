// Exports: the simulation step, its latch, and wiping the remaining-delay box.

#include "tr10/simulation_step.h"

#include "engine/render/status_overlays.h"
#include "engine/simulation/simulation_step.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace simulation_step_exports {

TR10_API int32_t TESTALL(void) { return tr10::sim::testAll(); }
TR10_API void SETTESTALLFLAG(void) { tr10::sim::setTestAllLatch(); }
TR10_API void ERASERUNNINGSTATUSBOX(int32_t rung, int32_t side, int32_t column) {
    tr10::render::eraseRunningStatusBox(rung, side, column);
}

} // namespace simulation_step_exports
