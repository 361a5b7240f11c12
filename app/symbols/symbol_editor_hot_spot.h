// What lies under a grid pixel of the symbol editor for the current object (a
// handle, the move area or nothing) and the cursor shape that shows it.
#pragma once

#include "app/symbols/symbol_editor_state.h"
#include "tr10.h"

#include <Qt>
#include <cstdint>

namespace symbols {

inline constexpr int32_t kMoveArea = 9;

// 1..8 a handle's box, 9 the move area, 0 elsewhere or for object 0.
int32_t GridHotSpot(const SymbolEditorState& state, int32_t object, PanePoint pixel);

// The grid's cursor for a hot spot of the pointer tool.
Qt::CursorShape HotSpotCursor(int32_t hotSpot);

} // namespace symbols
