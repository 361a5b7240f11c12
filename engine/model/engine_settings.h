// Engine-wide values the program sets (diagram size, layer switches,
// modified flags, rung-number style, split and last pane) and the lookups of
// a colour among the standard colours and the screen scheme.
#pragma once

#include "engine/state/colour_tables.h"
#include "engine/state/diagram_settings.h"
#include "tr10/records.h"

#include <cstdint>

namespace tr10::model {

// Operation 2 returns the diagram-modified flag; any other operation stores
// itself as the flag and returns 0.
int32_t accessDiagramModifiedFlag(state::EngineSettings& settings, int32_t operation);

// The first standard colour 0..15 equal to the colour, -1 when none is.
int32_t standardColourIndex(const state::ColourTables& colours, int32_t colour);

// The first k 0..15 whose screen-scheme colour (entry 13 + k) equals the
// colour, -1 when none does.
int32_t schemeBasicColourIndex(const state::ColourTables& colours, int32_t colour);

} // namespace tr10::model
