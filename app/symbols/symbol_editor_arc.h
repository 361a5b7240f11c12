// An arc's start and end points picked on its box's ellipse: the outline
// test on the shell's hit-test surface, the marker of a picked point, and
// the arc built (or a re-shaped one rebuilt) once both are picked.
#pragma once

#include "app/symbols/symbol_editor_state.h"
#include "platform/handles/handle_registry.h"
#include "tr10.h"

#include <array>
#include <cstdint>

namespace symbols {

// The ellipse of the box in white, solid and 1 pixel wide, at true size
// moved by the shift.
void DrawArcBoxEllipse(platform::Handle deviceContext, const std::array<PanePoint, 2>& box, PanePoint shift);

// Whether the arc box's ellipse, drawn as it is shown, covers the unit.
bool UnitOnArcOutline(const SymbolEditorState& state, PanePoint unit);

// A white 9 x 9 square with a black diagonal cross round the unit's
// marking point on the grid.
void DrawArcPointMarker(platform::Handle grid, PanePoint unit);

enum class ArcPick {
    // Off the outline: nothing changes.
    Off,
    // The start point taken: the end point is next.
    StartPicked,
    // The end point taken: the arc was built and the arc step is over.
    ArcBuilt,
};

// In arc step 1 or 2, a unit on the outline is kept as the step's point
// (start or end); false, and nothing kept, off it.
bool StoreArcPoint(SymbolEditorState& state, PanePoint unit);

// A press on the unit in arc step 1 or 2.
ArcPick PickArcPointAt(SymbolEditorState& state, PanePoint unit);

// The arc being re-shaped (status 8), 0 for none.
int32_t ReshapedArc(const SymbolEditorState& state);

// The arc being re-shaped keeps its old shape and is no longer hidden.
void RestoreReshapedArc(SymbolEditorState& state);

// Ends any arc step, as choosing a tool, opening a menu, changing the frame
// or the properties button do: an arc being re-shaped keeps its old shape.
void CancelArcStep(SymbolEditorState& state);

// The arc of the picked box and points: the object being re-shaped (status
// 8), which gets status 0, or else a new one; then no arc step. The arc's
// index, 0 when none could be added.
int32_t BuildPickedArc(SymbolEditorState& state);

} // namespace symbols
