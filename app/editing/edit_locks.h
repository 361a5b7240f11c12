// The one lock test of every edit that a press or a key starts in design
// mode: the diagram's permission flags and the layer locks.
#pragma once

#include <cstdint>

namespace editing {

// The layers an edit changes, as bits.
enum EditedLayer : int32_t { kNoLayer = 0, kGridLayer = 1, kDrawingLayer = 2 };

// True when the diagram is locked by its permission flags (slot 1) or one
// of the layers the edit changes is locked: the edit must not run.
bool EditLocked(int32_t layers);

} // namespace editing
