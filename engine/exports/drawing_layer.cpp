// Exports: drawing-layer upkeep.

#include "tr10/drawing_layer.h"

#include "engine/model/drawing_layer.h"
#include "engine/state/engine_state.h"

using namespace tr10::render;
using namespace tr10::model;

TR10_API void REMOVEINVALIDDRAWINGOBJECTS(void) { removeInvalidDrawingObjects(); }

TR10_API int32_t REMOVEINVALIDDRAWINGTEXTPROCEDURE(int32_t set) { return removeInvalidDrawingTexts(set); }

TR10_API void SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(int32_t pane) {
    setAllDrawingObjectValuesFromGridReference(pane);
}

TR10_API void SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(int32_t pane, int32_t n) {
    setDrawingObjectGridReferenceValuesByObjectNum(pane, n);
}

TR10_API void SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(int32_t pane) { setAllDrawingObjectGridReferenceValues(pane); }

TR10_API int32_t SETALLBITMAPOBJECTSWITHPTRVALUETOVALUE(int32_t slot, int32_t newSlot) {
    return changeBitmapObjectSlots(tr10::state::engineState().textObjects.drawingLayer.objects, slot, newSlot);
}

TR10_API int32_t SETALLLEGENDBITMAPOBJECTSWITHPTRVALUETOVALUE(int32_t slot, int32_t newSlot) {
    return changeBitmapObjectSlots(tr10::state::engineState().textObjects.legend.objects, slot, newSlot);
}
