// Exports: the power switch and the shorted-area highlight.

#include "tr10/power_switch.h"

#include "engine/simulation/power_switch.h"
#include "engine/simulation/shorted_area.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace power_switch_exports {

using namespace tr10::sim;

TR10_API void SETGLBPOWERSWITCH(int32_t state) { setPowerSwitch(state); }
TR10_API int32_t GETGLBPOWERSWITCH(void) { return powerSwitchState(); }
TR10_API void HIGHLIGHTSHORTEDAREA(void) { highlightShortedArea(); }

} // namespace power_switch_exports
