// The flood's compact copy of the flow map: its conducting regions, brought up
// to date after changes of single units and found again after larger
// changes, and a flood that sets a whole region.
#pragma once

#include "engine/state/flow_map_state.h"

#include <cstddef>
#include <cstdint>

namespace tr10::sim {

// Sets the mask in every unit of the start's region when that gives what
// the walk gives: the start is a plain conductor of a closed region and no
// unit of the region carries any bit of the mask yet. Otherwise changes
// nothing and returns false, and the caller walks. The flow map and the test
// array must have the same shape, and the start must lie inside them.
bool floodWholeRegion(state::FlowMapState& maps, uint32_t mask, state::MapUnit start);

// Told how many units a flood set: once floods have set enough units since
// the regions last matched the map, the next flood brings them up to date.
void noteFloodedUnits(state::FlowMapState& maps, size_t marked);

// Finds the regions of the flow map as it is now.
void findFloodRegions(state::FlowMapState& maps);

} // namespace tr10::sim
