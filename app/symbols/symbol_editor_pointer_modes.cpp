// The band, drag and resize on the symbol editor's grid as editing modes:
// their previews are drawn inverted onto the grid, so that drawing one again
// erases it exactly.

#include "app/symbols/symbol_editor_pointer_modes.h"

#include "app/base/editing_mode.h"
#include "app/base/record_packers.h"
#include "app/base/standard_colors.h"
#include "app/symbols/draw_object_record.h"
#include "app/symbols/symbol_editor_new_object.h"
#include "app/symbols/symbol_editor_objects.h"
#include "app/symbols/symbol_editor_selection.h"
#include "app/symbols/symbol_grid.h"
#include "platform/gdi/device_context.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace symbols {
namespace pointer_modes {

// Runs three mouse gestures on the grid: a band that selects objects, a drag that moves one, and a
// resize by a handle. Each is an editing mode handed to shell::RunEditingMode; its passes follow
// the cursor in whole units and redraw the preview only when the result changes. Drag and resize
// mark the object as being dragged, so the working picture is redrawn without it while an inverted
// outline stands in. The drag writes its new position when it finishes, while the band and the
// resize are read by their callers after the run.
constexpr int32_t kRectangle = 3;
constexpr int32_t kSolidPen = 0;
constexpr int32_t kDottedPen = 2;
constexpr int32_t kPreviewCorner = 70;
constexpr int32_t kPreviewColour = 8;
// What ISOBJECTINRUBBERBANDLONG answers for an object wholly inside the band;
// a line that only meets it (2) or a box partly inside is not taken.
constexpr int32_t kDotInside = -1;
constexpr int32_t kLineInside = 10;
constexpr int32_t kBoxInside = 17;

bool same(PanePoint a, PanePoint b) { return a.x == b.x && a.y == b.y; }

PanePoint cursorUnit(const PointerSurfaces& surfaces) {
    PanePoint point = surfaces.cursorPixel();
    PixelToUnit(point);
    return point;
}

DrawingObjectShort& objectAt(SymbolEditorState& state, int32_t index) {
    return state.working[static_cast<size_t>(index)];
}

PanePoint firstCorner(const DrawingObjectShort& object) { return {object.values[0], object.values[1]}; }
PanePoint secondCorner(const DrawingObjectShort& object) { return {object.values[2], object.values[3]}; }

// Both pictures draw inverted while the mode runs; their modes come back after.
class InvertedDrawing {
public:
    // R2_NOT flips the pixels under the pen whatever its colour, so the same outline drawn a
    // second time restores what was there.
    explicit InvertedDrawing(const PointerSurfaces& surfaces)
        : m_picture(surfaces.picture), m_grid(surfaces.grid),
          m_pictureMode(platform::gdi::setROP2(m_picture, platform::gdi::R2_NOT)),
          m_gridMode(platform::gdi::setROP2(m_grid, platform::gdi::R2_NOT)) {}
    ~InvertedDrawing() {
        platform::gdi::setROP2(m_picture, m_pictureMode);
        platform::gdi::setROP2(m_grid, m_gridMode);
    }
    // A copy would put the saved modes back a second time, possibly in the middle of another
    // drawing.
    InvertedDrawing(const InvertedDrawing&) = delete;
    InvertedDrawing& operator=(const InvertedDrawing&) = delete;

private:
    // The handles must stay declared before the saved modes: members are initialised in this
    // order, and the setROP2 calls that fill the modes use the handles.
    platform::Handle m_picture;
    platform::Handle m_grid;
    int32_t m_pictureMode;
    int32_t m_gridMode;
};

// One inverted outline between two units' marking points on the grid; moving
// it draws the last one again to erase it.
class GridPreview {
public:
    GridPreview(platform::Handle grid, int32_t kind, int32_t penStyle)
        : m_grid(grid), m_kind(kind), m_penStyle(penStyle) {}
    void moveTo(PanePoint from, PanePoint to) {
        // Must come before the new corners are stored, since the old outline can only be erased at
        // the corners it was drawn with.
        erase();
        m_from = from;
        m_to = to;
        toggle();
    }
    void erase() {
        // Does nothing when no outline is showing, so it may be called before the first move or
        // twice in a row.
        if (m_shown) toggle();
    }

private:
    // Draws and erases with the same call; m_shown records which of the two the last one was.
    // Kind, pen and corners must be the same for both, or stray pixels stay behind.
    void toggle() {
        const PanePoint a = UnitToGridPixel(m_from);
        const PanePoint b = UnitToGridPixel(m_to);
        DRAWCURRENTOBJECT(static_cast<int32_t>(m_grid), m_kind, m_penStyle, 1, kPreviewCorner,
                          shell::QBColor(kPreviewColour), a.x, a.y, b.x, b.y, 1.0f);
        m_shown = !m_shown;
    }

    platform::Handle m_grid;
    int32_t m_kind;
    int32_t m_penStyle;
    bool m_shown = false;
    PanePoint m_from{};
    PanePoint m_to{};
};

class Band final : public shell::EditingMode {
public:
    // Start and last begin as the same unit, so nothing is drawn until the cursor leaves it, and a
    // plain click yields a band of that one unit.
    Band(const PointerSurfaces& surfaces, PanePoint start)
        : m_surfaces(surfaces), m_preview(surfaces.grid, kRectangle, kDottedPen), m_start(start), m_last(start) {}
    void Pass() override {
        const PanePoint unit = cursorUnit(m_surfaces);
        // Redrawing within the same unit would only make the outline flicker.
        if (same(unit, m_last)) return;
        m_last = unit;
        m_preview.moveTo(m_start, m_last);
    }
    void Finish() override { m_preview.erase(); }
    PanePoint start() const { return m_start; }
    PanePoint last() const { return m_last; }

private:
    const PointerSurfaces& m_surfaces;
    // Built from m_surfaces and so declared after it. It starts with the band itself, which has no
    // picture to redraw first, unlike the drag and the resize.
    InvertedDrawing m_inverted{m_surfaces};
    GridPreview m_preview;
    PanePoint m_start;
    PanePoint m_last;
};

bool whollyInBand(const DrawingObjectShort& object, PanePoint first, PanePoint second) {
    const DrawingObject drawn = shell::UnpackDrawingObject(object);
    // The corners go in as they were dragged, without being sorted. They are this function's own
    // copies, so the next object is tested against the same band.
    const int32_t code = ISOBJECTINRUBBERBANDLONG(&drawn, &first, &second);
    return code == kDotInside || code == kLineInside || code == kBoxInside;
}

// Status 2 for every object of the frame wholly inside the band; how many.
int32_t selectInBand(SymbolEditorState& state, PanePoint first, PanePoint second) {
    int32_t taken = 0;
    for (size_t index = 1; index < state.working.size(); ++index) {
        DrawingObjectShort& object = state.working[index];
        // The group container is passed over because it stands for a selection and is not an
        // object to be selected itself.
        const bool inFrame = object.group == state.currentFrame && object.optionBits == 0 &&
                             object.status != tr10::kObjectGroupContainer;
        if (!inFrame || !whollyInBand(object, first, second)) continue;
        // Objects outside the band keep the status they had and are not counted, so this adds to a
        // selection and does not clear an earlier one.
        object.status = tr10::kObjectOneOfSeveralSelected;
        ++taken;
    }
    return taken;
}

// Moves one object without changing its record until the end: m_object keeps the record as found,
// while m_first and m_second hold the corners reached so far.
class Drag final : public shell::EditingMode {
public:
    Drag(SymbolEditorState& state, const PointerSurfaces& surfaces, PanePoint pointer, int32_t index)
        : m_state(state), m_surfaces(surfaces), m_index(index), m_pointer(pointer),
          m_object(objectAt(state, index)), m_first(firstCorner(m_object)), m_second(secondCorner(m_object)),
          m_preview(surfaces.grid, m_object.kind, kSolidPen) {}
    void Start() override {
        const DrawingObject drawn = shell::UnpackDrawingObject(m_object);
        // Measured once, from where the pointer took hold, and reused on every pass so that the
        // object keeps its place under the cursor.
        GETOBJECTOFSANDSIZEFROMPOINTER(&drawn, &m_pointer, &m_xOffset, &m_width, &m_yOffset, &m_height, 0);
        // Set before the picture is shown again, because this status is what keeps the object out
        // of it.
        objectAt(m_state, m_index).status = kObjectBeingDragged;
        m_surfaces.showWorkingPicture();
        // Inverting starts only after the redraw, so that the picture itself is drawn in the
        // normal mode.
        m_inverted.emplace(m_surfaces);
    }
    void Pass() override {
        const PanePoint unit = cursorUnit(m_surfaces);
        // The new position is worked out on copies, so it can be compared with the last one before
        // anything is redrawn.
        PanePoint first = m_first;
        PanePoint second = m_second;
        // The last unit of the grid: with a grid size of 32 the limits passed are 0 and 31.
        const int32_t most = m_state.gridSize - 1;
        GETOBJECTSNEWPOSITION(&unit, m_object.kind, &first, &second, m_xOffset, m_width, m_yOffset, m_height, 0, 0,
                              most, most);
        if (same(first, m_first) && same(second, m_second)) return;
        m_first = first;
        m_second = second;
        m_preview.moveTo(m_first, m_second);
    }
    void Finish() override {
        // Erased while the grid still draws inverted; after the reset the same outline would be
        // painted instead of removed.
        m_preview.erase();
        m_inverted.reset();
        const auto count = static_cast<int32_t>(m_state.working.size()) - 1;
        // Passes the status saved at the start, since the record in the list still says it is
        // being dragged. Without any move the corners are the original ones.
        ASSIGNNEWPOSITIONTOOBJECT(m_state.workingTableId, count, m_index, m_object.status, &m_first, &m_second);
    }
    bool LeftButtonOnly() const override { return true; }

private:
    SymbolEditorState& m_state;
    const PointerSurfaces& m_surfaces;
    int32_t m_index;
    PanePoint m_pointer;
    // The object as the drag found it, with its status.
    DrawingObjectShort m_object;
    PanePoint m_first;
    PanePoint m_second;
    int32_t m_xOffset = 0, m_width = 0, m_yOffset = 0, m_height = 0;
    std::optional<InvertedDrawing> m_inverted;
    GridPreview m_preview;
};

// The corner a handle leaves where it is.
PanePoint fixedCorner(const DrawingObjectShort& object, int32_t handle) {
    const int16_t* v = object.values;
    switch (handle) {
    // For a box from (2, 3) to (9, 7), handle 2 is the corner (9, 3), so (2, 7) stays where it is.
    case 2: return {v[0], v[3]};
    case 3:
    case 6:
    case 7: return {v[0], v[1]};
    case 4: return {v[2], v[1]};
    // Handles 1, 5 and 8 move the left or top side or both, so the second corner stays.
    default: return {v[2], v[3]};
    }
}

// A middle handle moves one side only: the other axis keeps the object's.
PanePoint handlePoint(const DrawingObjectShort& object, int32_t handle, PanePoint unit) {
    const int16_t* v = object.values;
    switch (handle) {
    // With a box from (2, 3) to (9, 7) and the cursor on row 1, handle 5 gives (2, 1); together
    // with the fixed (9, 7) only the top side has moved.
    case 5: return {v[0], unit.y};
    case 7: return {v[2], unit.y};
    case 6: return {unit.x, v[3]};
    case 8: return {unit.x, v[1]};
    default: return unit;
    }
}

// Follows one handle while the opposite corner stays fixed. The record keeps its old size
// throughout; the caller takes fixed() and point() after the run and applies them.
class Resize final : public shell::EditingMode {
public:
    Resize(SymbolEditorState& state, const PointerSurfaces& surfaces, int32_t index, int32_t handle)
        : m_state(state), m_surfaces(surfaces), m_index(index), m_handle(handle), m_object(objectAt(state, index)),
          m_fixed(fixedCorner(m_object, handle)), m_point(m_fixed), m_preview(surfaces.grid, m_object.kind, kSolidPen) {}
    void Start() override {
        objectAt(m_state, m_index).status = kObjectBeingDragged;
        m_surfaces.showWorkingPicture();
        m_inverted.emplace(m_surfaces);
        // Begins at the handle's own place, so a press without a move gives back the old size;
        // m_point starts out equal to m_fixed, which would be a box without any extent.
        m_point = handleStart();
    }
    void Pass() override {
        // A middle handle ignores one axis, so moving the cursor along that axis gives the same
        // point and no redraw.
        const PanePoint point = handlePoint(m_object, m_handle, cursorUnit(m_surfaces));
        if (same(point, m_point)) return;
        m_point = point;
        m_preview.moveTo(m_fixed, m_point);
    }
    void Finish() override {
        m_preview.erase();
        // The object's status is still that of a dragged one here; ResizeObject settles it
        // afterwards.
        m_inverted.reset();
    }
    bool LeftButtonOnly() const override { return true; }
    PanePoint fixed() const { return m_fixed; }
    PanePoint point() const { return m_point; }

private:
    // Where the handle lies: the corner across from the fixed one, or the
    // middle handle's side.
    PanePoint handleStart() const {
        const int16_t* v = m_object.values;
        // Takes on each axis the value the fixed corner does not use: with (2, 7) fixed in a box
        // from (2, 3) to (9, 7) this is (9, 3).
        const PanePoint across{m_fixed.x == v[0] ? v[2] : v[0], m_fixed.y == v[1] ? v[3] : v[1]};
        return handlePoint(m_object, m_handle, across);
    }

    SymbolEditorState& m_state;
    const PointerSurfaces& m_surfaces;
    int32_t m_index;
    int32_t m_handle;
    DrawingObjectShort m_object;
    PanePoint m_fixed;
    PanePoint m_point;
    std::optional<InvertedDrawing> m_inverted;
    GridPreview m_preview;
};

// The arc's new box when it is more than one unit wide and high: it becomes
// the arc box and the arc waits, hidden, for its points. True then.
bool reshapeArc(SymbolEditorState& state, int32_t index, PanePoint fixed, PanePoint point) {
    const auto [topLeft, bottomRight] = OrderedBox(fixed, point);
    // From (4, 4) to (6, 6) is enough, being 2 each way; (4, 4) to (5, 9) is not. A box too small
    // leaves the arc as it was, visible again and selected.
    if (bottomRight.x - topLeft.x <= 1 || bottomRight.y - topLeft.y <= 1) {
        SetArcStep(state, 0);
        objectAt(state, index).status = tr10::kObjectSelectedWithHandles;
        return false;
    }
    state.arcBox = {topLeft, bottomRight};
    // The arc's status is left as being dragged, which keeps it out of the picture while its
    // points are picked.
    SetArcStep(state, 1);
    return true;
}

// Rebuilt in place at the new size; the object keeps its own colours (a
// text box its text) rather than taking the current ones.
void rebuildResized(SymbolEditorState& state, int32_t index, PanePoint fixed, PanePoint point) {
    // A copy and not a reference, because the rebuild overwrites this same record.
    const DrawingObjectShort before = objectAt(state, index);
    // The record's kind serves as the tool, which works for text boxes too as both are 10. The
    // index is above 0, so no record is added and the frame limit does not apply.
    AddObjectProcedure(state, index, before.kind, fixed, point);
    DrawingObjectShort& after = objectAt(state, index);
    // The build gave a shape the current pen and fill colours, so the saved ones are put back.
    // This also replaces the dragged status, which makes the object visible again.
    after.color1 = before.color1;
    after.color2 = before.color2;
    after.status = tr10::kObjectSelectedWithHandles;
}

} // namespace pointer_modes

int32_t RubberBandSelect(SymbolEditorState& state, const PointerSurfaces& surfaces, PanePoint startUnit) {
    pointer_modes::Band band(surfaces, startUnit);
    shell::RunEditingMode(band);
    // Read after the run, when last() holds the unit where the band ended.
    const int32_t taken = pointer_modes::selectInBand(state, band.start(), band.last());
    // One object alone becomes an ordinary single selection. This comes before the container is
    // built, so that step already sees the final statuses.
    if (taken == 1) PromoteSingleSelection(state);
    BuildGroupContainer(state);
    return taken;
}

void DragObject(SymbolEditorState& state, const PointerSurfaces& surfaces, PanePoint pointerUnit, int32_t index) {
    // Index 0 is the placeholder and also means that no object was found, so it ends the call
    // without starting a drag.
    if (index < 1 || index >= static_cast<int32_t>(state.working.size())) return;
    pointer_modes::Drag drag(state, surfaces, pointerUnit, index);
    shell::RunEditingMode(drag);
}

bool ResizeObject(SymbolEditorState& state, const PointerSurfaces& surfaces, int32_t index, int32_t handle) {
    if (index < 1 || index >= static_cast<int32_t>(state.working.size())) return false;
    pointer_modes::Resize resize(state, surfaces, index, handle);
    shell::RunEditingMode(resize);
    // An arc cannot simply be rebuilt, as its two points have to be picked again in the new box;
    // true tells the caller that this picking has begun.
    if (state.working[static_cast<size_t>(index)].kind == kArcObject) {
        return pointer_modes::reshapeArc(state, index, resize.fixed(), resize.point());
    }
    pointer_modes::rebuildResized(state, index, resize.fixed(), resize.point());
    return false;
}

} // namespace symbols
