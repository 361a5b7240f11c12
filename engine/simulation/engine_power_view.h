// The simulation as the drawing sees it: the engine's own power view.
#pragma once

#include "engine/render/power_view.h"

namespace tr10::sim {

// Reads the power switch and the flow map's test words.
const render::PowerView& enginePowerView();

} // namespace tr10::sim
