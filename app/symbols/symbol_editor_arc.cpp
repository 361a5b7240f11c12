// Picking an arc's points on the outline of its box's ellipse, and building
// the arc from them.

#include "app/symbols/symbol_editor_arc.h"

#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/scratch_picture.h"
#include "app/base/standard_colors.h"
#include "app/symbols/draw_object_record.h"
#include "app/symbols/symbol_editor_objects.h"
#include "app/symbols/symbol_grid.h"
#include "platform/gdi/device_context.h"

namespace symbols {
namespace symbol_editor_arc {

// Pixels from the marker's centre to each side: 4 + 1 + 4 makes the 9 of its width and height.
constexpr int32_t kMarkerReach = 4;

// Pixel (0, 0) of the surface set black, then the ellipse drawn so that the
// unit lands there: white there means the outline covers the unit.
bool outlineCoversOrigin(PictureBox& surface, const std::array<PanePoint, 2>& box, PanePoint unit) {
    const platform::Handle deviceContext = surface.hDC();
    // Copy mode makes the colours land as given, whatever mode the surface was in, since the test
    // below compares exact colours. The earlier mode is put back before returning.
    const int32_t drawMode = platform::gdi::setROP2(deviceContext, platform::gdi::R2_COPYPEN);
    RECTANGLEFILLABS(static_cast<int32_t>(deviceContext), 0, 0, 0, 0, shell::kBlackRgb, shell::kBlackRgb, 0, 1);
    // Moving by the negative unit brings that unit to the origin: for unit (12, 7) the shift is
    // (-12, -7), so the one pixel answers for whichever unit is asked about.
    DrawArcBoxEllipse(deviceContext, box, PanePoint{-unit.x, -unit.y});
    const bool covered = surface.Point(0, 0) == shell::kWhiteRgb;
    platform::gdi::setROP2(deviceContext, drawMode);
    return covered;
}

} // namespace symbol_editor_arc

// Both corners move by the same shift, so the ellipse keeps its size and shape. Its white is the
// colour outlineCoversOrigin looks for, so the two have to change together.
void DrawArcBoxEllipse(platform::Handle deviceContext, const std::array<PanePoint, 2>& box, PanePoint shift) {
    ELLIPSEABS(static_cast<int32_t>(deviceContext), box[0].x + shift.x, box[0].y + shift.y, box[1].x + shift.x,
               box[1].y + shift.y, shell::kWhiteRgb, 0, 1);
}

bool UnitOnArcOutline(const SymbolEditorState& state, PanePoint unit) {
    PictureBox* surface = shell::Program().windows.ScratchPicture;
    if (surface == nullptr) return false;
    const bool covered = symbol_editor_arc::outlineCoversOrigin(*surface, state.arcBox, unit);
    shell::ResetScratchPicture();
    return covered;
}

void DrawArcPointMarker(platform::Handle grid, PanePoint unit) {
    using symbol_editor_arc::kMarkerReach;
    const auto dc = static_cast<int32_t>(grid);
    const PanePoint marking = UnitToGridPixel(unit);
    const int32_t x = marking.x;
    const int32_t y = marking.y;
    const int32_t drawMode = platform::gdi::setROP2(grid, platform::gdi::R2_COPYPEN);
    RECTANGLEFILLABS(dc, x - kMarkerReach, y - kMarkerReach, x + kMarkerReach, y + kMarkerReach, shell::kWhiteRgb,
                     shell::kWhiteRgb, 0, 1);
    LINEABS(dc, x - kMarkerReach, y - kMarkerReach, x + kMarkerReach, y + kMarkerReach, shell::kBlackRgb, 0, 1);
    LINEABS(dc, x - kMarkerReach, y + kMarkerReach, x + kMarkerReach, y - kMarkerReach, shell::kBlackRgb, 0, 1);
    platform::gdi::setROP2(grid, drawMode);
}

bool StoreArcPoint(SymbolEditorState& state, PanePoint unit) {
    // The step is tested first: this also keeps the index below to 0 for the start point and 1 for
    // the end point.
    if ((state.arcStep != 1 && state.arcStep != 2) || !UnitOnArcOutline(state, unit)) return false;
    state.arcPoints[static_cast<size_t>(state.arcStep - 1)] = unit;
    return true;
}

ArcPick PickArcPointAt(SymbolEditorState& state, PanePoint unit) {
    if (!StoreArcPoint(state, unit)) return ArcPick::Off;
    // StoreArcPoint lets only steps 1 and 2 through, so past this branch the step is 2 and the end
    // point has just been stored.
    if (state.arcStep == 1) {
        SetArcStep(state, 2);
        return ArcPick::StartPicked;
    }
    BuildPickedArc(state);
    return ArcPick::ArcBuilt;
}

int32_t ReshapedArc(const SymbolEditorState& state) {
    const auto count = static_cast<int32_t>(state.working.size()) - 1;
    return count < 1 ? 0 : FINDOBJECTWITHSTATUS(state.workingTableId, count, 0, kObjectBeingDragged, 0);
}

void RestoreReshapedArc(SymbolEditorState& state) {
    const int32_t reshaped = ReshapedArc(state);
    if (reshaped > 0) state.working[static_cast<size_t>(reshaped)].status = 0;
}

void CancelArcStep(SymbolEditorState& state) {
    RestoreReshapedArc(state);
    SetArcStep(state, 0);
}

// A re-shaped arc keeps its own colour, as a resized object does, rather
// than taking the current pen.
int32_t BuildPickedArc(SymbolEditorState& state) {
    const int32_t reshaped = ReshapedArc(state);
    // Read before the object is rebuilt, which would put the current pen in its place. For a new
    // arc this reads the unused element 0, and the value goes nowhere.
    const int32_t colour = state.working[static_cast<size_t>(reshaped)].color1;
    const int32_t built = AddObjectProcedure(state, reshaped, kArcObject, state.arcBox[0], state.arcBox[1]);
    if (reshaped > 0) {
        // Taken after the call above, because a reference from before it would dangle if the list
        // had grown. Status 0 ends the re-shaping, so ReshapedArc no longer finds this arc.
        DrawingObjectShort& arc = state.working[static_cast<size_t>(reshaped)];
        arc.color1 = colour;
        arc.status = 0;
    }
    SetArcStep(state, 0);
    return built;
}

} // namespace symbols
