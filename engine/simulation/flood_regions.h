// The flood's compact copy of the flow map: its conducting regions, brought up
// to date after changes of single units and found again after larger
// changes, and a flood that sets a whole region.
#pragma once

#include "engine/state/flow_map_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tr10::sim {

// The start's region when a flood from it may set the region whole: the
// regions match the map (brought up to date when that is due) and the start
// is a plain conductor of a closed region. Otherwise nullopt, and the caller
// walks. The flow map and the test array must have the same shape, and the
// start must lie inside them.
std::optional<uint32_t> closedRegionAt(state::FlowMapState& maps, state::MapUnit start);

// Sets the mask (one bit or several) in every unit of the closed region when
// no unit of it carries any bit of the mask yet, which gives what a walk of
// each bit gives. Otherwise changes nothing and returns false.
bool floodWholeRegion(state::FlowMapState& maps, uint32_t mask, uint32_t region);

// Told how many units a flood set: once floods have set enough units since
// the regions last matched the map, the next flood brings them up to date.
void noteFloodedUnits(state::FlowMapState& maps, size_t marked);

// Finds the regions of the flow map as it is now.
void findFloodRegions(state::FlowMapState& maps);

} // namespace tr10::sim
