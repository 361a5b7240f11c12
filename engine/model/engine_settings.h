// Engine-wide values the program sets (diagram size, layer switches,
// modified flags, rung-number style, split and last pane) and the lookups of
// a colour among the standard colours and the screen scheme.
#pragma once

#include "tr10/records.h"

#include <cstdint>

namespace tr10::model {

struct ColourTables;

// Every value is 0 at start and kept as the program gives it.
struct EngineSettings {
    DiagramSize diagramSize{};
    int32_t gridLayerShown = 0;
    int32_t drawingLayerShown = 0;
    int32_t gridLayerLocked = 0;
    int32_t drawingLayerLocked = 0;
    int32_t diagramModified = 0;
    int32_t modifiedSinceAutosave = 0;
    int32_t rungNumberFontSize = 0;  // points
    int32_t rungNumberJustification = 0;
    int32_t lastPaneUsed = 0;
    int32_t splitType = 0;  // 0 one pane; any other value shows and draws the second pane too
};

// Operation 2 returns the diagram-modified flag; any other operation stores
// itself as the flag and returns 0.
int32_t accessDiagramModifiedFlag(EngineSettings& settings, int32_t operation);

// The first standard colour 0..15 equal to the colour, -1 when none is.
int32_t standardColourIndex(const ColourTables& colours, int32_t colour);

// The first k 0..15 whose screen-scheme colour (entry 13 + k) equals the
// colour, -1 when none does.
int32_t schemeBasicColourIndex(const ColourTables& colours, int32_t colour);

} // namespace tr10::model
