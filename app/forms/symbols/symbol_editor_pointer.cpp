// The symbol editor's pointer tool on the grid: what a press selects, drags,
// resizes or bands, and the grid's cursor over the current object's handles.

#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/base/editing_mode.h"
#include "app/base/events.h"
#include "app/base/key_state.h"
#include "app/base/picture_box.h"
#include "app/symbols/symbol_editor_hot_spot.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "app/symbols/symbol_editor_pointer_modes.h"
#include "app/symbols/symbol_editor_selection.h"
#include "app/symbols/symbol_grid.h"

#include <QLabel>

namespace symbol_editor_pointer {


PanePoint unitOf(PanePoint pixel) {
    symbols::PixelToUnit(pixel);
    return pixel;
}

// True while any object is one of several selected or the group container.
bool groupSelected(const symbols::SymbolEditorState& state) {
    for (const DrawingObjectShort& object : state.working) {
        if (object.status == tr10::kObjectOneOfSeveralSelected || object.status == tr10::kObjectGroupContainer) return true;
    }
    return false;
}

} // namespace symbol_editor_pointer

void frmSymbolEditor::wirePointer() {}

PanePoint frmSymbolEditor::gridPixelUnderCursor() const {
    const QPoint pixel = PicDrawingGrid->mapFromGlobal(shell::CursorAndWindowUnderIt().screen);
    return symbols::ClampGridPixel({pixel.x(), pixel.y()}, m_state->gridSize);
}

symbols::PointerSurfaces frmSymbolEditor::pointerSurfaces() {
    return {picModified->hDC(), PicDrawingGrid->hDC(), [this] { return gridPixelUnderCursor(); },
            [this] {
                DrawFramePicture(picModified, State().currentFrame, 0, State().working);
                StretchPictureToGrid();
            }};
}

// Only a press on the grid itself counts; any other waits for its release.
void frmSymbolEditor::PointerButtonSelect(int32_t button, bool shift) {
    if (shell::CursorAndWindowUnderIt().window != PicDrawingGrid) {
        shell::WaitForRelease();
        return;
    }
    const PanePoint pixel = gridPixelUnderCursor();
    if (button == frmSymbolEditor::kLeftButton) leftPointerPress(pixel, shift);
    else if (button == frmSymbolEditor::kRightButton) rightPointerPress(symbol_editor_pointer::unitOf(pixel));
    shell::ProcessPendingEvents();
}

// A handle resizes and the move area drags the current object; elsewhere the
// object hit is selected (and, alone and without Shift, dragged at once);
// empty space starts the band.
void frmSymbolEditor::leftPointerPress(PanePoint pixel, bool shift) {
    const int32_t current = symbols::CurrentEditorObject(State());
    const int32_t hotSpot = shift ? 0 : symbols::GridHotSpot(State(), current, pixel);
    UpdateGridCursor(pixel, shift ? 0 : current);
    const PanePoint unit = symbol_editor_pointer::unitOf(pixel);
    if (hotSpot == symbols::kMoveArea) return dragObject(current, unit);
    if (hotSpot > 0) return resizeObject(current, hotSpot);
    const int32_t hit = symbols::HitTestObject(State(), State().currentFrame, unit);
    if (hit == 0) return rubberBandSelect(unit);
    symbols::SelectObjectAt(State(), hit, shift);
    ReDrawScreens();
    if (shift || symbol_editor_pointer::groupSelected(State())) return;
    setGridCursor(Qt::SizeAllCursor);
    dragObject(hit, unit);
}

// An unselected object hit becomes the only selection; empty space drops a
// group unless the pointer is over its move area.
void frmSymbolEditor::rightPointerPress(PanePoint unit) {
    const int32_t hit = symbols::HitTestObject(State(), State().currentFrame, unit);
    if (hit > 0) {
        if (State().working[static_cast<size_t>(hit)].status != 0) return;
        symbols::ClearAllSelections(State());
        symbols::SelectObjectAt(State(), hit, false);
        ReDrawScreens();
        return;
    }
    const int32_t current = symbols::CurrentEditorObject(State());
    const bool container = current > 0 && State().working[static_cast<size_t>(current)].status == tr10::kObjectGroupContainer;
    if (!container || PicDrawingGrid->cursor().shape() == Qt::SizeAllCursor) return;
    symbols::ClearAllSelections(State());
    symbols::RemoveGroupContainer(State());
    ReDrawScreens();
}

void frmSymbolEditor::rubberBandSelect(PanePoint unit) {
    symbols::RemoveGroupContainer(State());
    symbols::ClearAllSelections(State());
    ReDrawScreens();
    lblStatus->setText(QStringLiteral("Pointer"));
    symbols::RubberBandSelect(State(), pointerSurfaces(), unit);
    SSPanel8[0]->setEnabled(false);
    ReDrawScreens();
}

void frmSymbolEditor::dragObject(int32_t index, PanePoint unit) {
    ShowStatusText();
    symbols::DragObject(State(), pointerSurfaces(), unit, index);
    ReDrawScreens();
}

void frmSymbolEditor::resizeObject(int32_t index, int32_t handle) {
    ShowStatusText();
    if (symbols::ResizeObject(State(), pointerSurfaces(), index, handle)) {
        ShowArcBox();
        return;
    }
    ReDrawScreens();
}

Qt::CursorShape frmSymbolEditor::UpdateGridCursor(PanePoint pixel, int32_t current) {
    const Qt::CursorShape shape = State().currentTool != 0
                                      ? Qt::CrossCursor
                                      : symbols::HotSpotCursor(symbols::GridHotSpot(State(), current, pixel));
    setGridCursor(shape);
    return shape;
}

void frmSymbolEditor::setGridCursor(Qt::CursorShape shape) {
    if (PicDrawingGrid->cursor().shape() != shape) PicDrawingGrid->setCursor(shape);
}

// With Shift down the cursor answers no object, so a Shift-click is never
// taken for a drag or a resize.
void frmSymbolEditor::PicDrawingGrid_MouseMove() {
    const bool shift = shell::ShiftKeyDown();
    const int32_t current = symbols::CurrentEditorObject(State());
    if (current > 0 || shift) UpdateGridCursor(gridPixelUnderCursor(), shift ? 0 : current);
    if (GETMOUSEBUTTON() == 0) ShowStatusText();
}
