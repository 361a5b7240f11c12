// The new-object drag on the symbol editor's grid as an editing mode, and the
// rules by which its two points make an object.

#include "app/symbols/symbol_editor_new_object.h"

#include "app/base/editing_mode.h"
#include "app/base/key_state.h"
#include "app/base/picture_box.h"
#include "app/base/standard_colors.h"
#include "app/symbols/draw_object_record.h"
#include "app/symbols/symbol_editor_objects.h"
#include "app/symbols/symbol_grid.h"
#include "platform/gdi/device_context.h"

#include <algorithm>
#include <array>

namespace symbols {
namespace symbol_editor_new_object {

constexpr int32_t kPreviewColour = 8;
constexpr int32_t kPreviewCorner = 70;
constexpr int32_t kLineTool = 2;
constexpr int32_t kSmallestArcBox = 2;

// The grid pixel a unit's previews start and end at.
int32_t markingPixel(int32_t unit) { return kGridPixelsPerUnit * unit + 4; }

bool sameUnit(PanePoint a, PanePoint b) { return a.x == b.x && a.y == b.y; }

// The preview of the tool's object from the anchor to the unit, drawn in the
// grid's invert mode so that drawing it again erases it.
class NewObjectDrag final : public shell::EditingMode {
public:
    NewObjectDrag(PictureBox& grid, int32_t gridSize, int32_t tool, PanePoint anchor)
        : m_grid(grid), m_gridSize(gridSize), m_tool(tool), m_anchor(anchor), m_last(anchor) {}

    void Start() override { m_drawMode = platform::gdi::setROP2(m_grid.hDC(), platform::gdi::R2_NOT); }

    // A dot's preview stays where the dot was pressed until the release.
    void Pass() override {
        if (m_tool == kDotObject && m_shown) return;
        const PanePoint unit = GridUnitUnderCursor(m_grid, m_gridSize);
        if (sameUnit(unit, m_last)) return;
        if (m_shown) drawPreview(m_last);
        drawPreview(unit);
        m_last = unit;
        m_shown = true;
    }

    void Finish() override {
        if (m_shown) drawPreview(m_last);
        platform::gdi::setROP2(m_grid.hDC(), m_drawMode);
    }

    PanePoint end() const { return m_last; }

private:
    void drawPreview(PanePoint unit) const {
        DRAWCURRENTOBJECT(static_cast<int32_t>(m_grid.hDC()), m_tool, 0, 1, kPreviewCorner,
                          shell::QBColor(kPreviewColour), markingPixel(m_anchor.x), markingPixel(m_anchor.y),
                          markingPixel(unit.x), markingPixel(unit.y), 1.0f);
    }

    PictureBox& m_grid;
    int32_t m_gridSize;
    int32_t m_tool;
    PanePoint m_anchor;
    PanePoint m_last;
    bool m_shown = false;
    int32_t m_drawMode = platform::gdi::R2_COPYPEN;
};

// The two corners with the smaller x and y first.
std::array<PanePoint, 2> ordered(PanePoint a, PanePoint b) {
    return {PanePoint{std::min(a.x, b.x), std::min(a.y, b.y)}, PanePoint{std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool atLeast(const std::array<PanePoint, 2>& box, int32_t units) {
    return box[1].x - box[0].x >= units && box[1].y - box[0].y >= units;
}

NewObjectOutcome keepArcBox(SymbolEditorState& state, const std::array<PanePoint, 2>& box) {
    if (!atLeast(box, kSmallestArcBox)) return NewObjectOutcome::Nothing;
    state.arcBox = box;
    SetArcStep(state, 1);
    return NewObjectOutcome::ArcBox;
}

} // namespace symbol_editor_new_object

PanePoint GridUnitUnderCursor(const PictureBox& grid, int32_t gridSize) {
    const QPoint pixel = grid.mapFromGlobal(shell::CursorAndWindowUnderIt().screen);
    const int32_t last = gridSize * kGridPixelsPerUnit - 2;
    PanePoint unit{std::clamp(pixel.x(), 0, last), std::clamp(pixel.y(), 0, last)};
    PixelToUnit(unit);
    return unit;
}

NewObjectOutcome DrawNewObject(SymbolEditorState& state, PictureBox& grid, PanePoint start) {
    symbol_editor_new_object::NewObjectDrag drag(grid, state.gridSize, state.currentTool, start);
    shell::RunEditingMode(drag);
    return AddDraggedObject(state, state.currentTool, start, drag.end());
}

NewObjectOutcome AddDraggedObject(SymbolEditorState& state, int32_t tool, PanePoint start, PanePoint end) {
    namespace here = symbol_editor_new_object;
    if (tool == kDotObject || tool == here::kLineTool) {
        AddObjectProcedure(state, 0, tool, start, end);
        return NewObjectOutcome::Redraw;
    }
    const std::array<PanePoint, 2> box = here::ordered(start, end);
    if (tool == kArcObject) return here::keepArcBox(state, box);
    if (here::atLeast(box, 1)) AddObjectProcedure(state, 0, tool, box[0], box[1]);
    return NewObjectOutcome::Redraw;
}

} // namespace symbols
