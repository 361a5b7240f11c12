// The symbol editor's new and rebuilt drawing objects: adding one to the
// current frame within its limit, rebuilding one in place, and the small
// record helpers around them (packed text, box corners, a cleared shape).
#pragma once

#include "app/symbols/symbol_editor_state.h"
#include "tr10.h"

#include <QString>
#include <array>
#include <cstdint>

namespace symbols {

// The tool that makes text boxes; its objects are kind 10.
inline constexpr int32_t kTextBoxTool = 10;

// Adds a new object (index 0) to the current frame, or rebuilds object
// `index` in place, from a tool and two unit points. The object's index; 0
// when the frame is full (after its message) and nothing was added.
int32_t AddObjectProcedure(SymbolEditorState& state, int32_t index, int32_t tool, PanePoint p1, PanePoint p2);

// The object to build: `index` itself when above 0; else a new element
// appended to the working list, or 0 when the current frame is full or the
// list cannot grow.
int32_t GetNewObjectIndex(SymbolEditorState& state, int32_t index);

// Grows the working list by one all-zero object and lends it again; the new
// object's index, 0 when the list cannot grow.
int32_t AppendDrawObject(SymbolEditorState& state);

// Up to four characters as single-byte codes, the first in the low byte;
// the bytes after the last character 0.
int32_t PackTextToLong(const QString& text);

// The object's four box values; for kinds above a line put in order with
// the second corner one unit past the larger coordinates.
std::array<int16_t, 4> OrderBoxCorners(const DrawingObjectShort& object);

// The kind, flags and every point, size and colour value set to 0; the
// object's list, frame and status stay.
void ClearObjectShape(DrawingObjectShort& object);

} // namespace symbols
