// The diagram's engine-wide settings in the engine state: its size, the
// layers shown and locked, the modified flags and the rung numbers' style.
#pragma once

#include "tr10/records.h"

#include <cstdint>

namespace tr10::state {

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

EngineSettings& settings();

} // namespace tr10::state
