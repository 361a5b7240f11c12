// Exports: drawing-layer upkeep.

#include "tr10/drawing_layer.h"

#include "engine/render/drawing_layer.h"

using namespace tr10::render;

// Each export hands its argument, where it has one, straight to the render function and gives back
// that function's result unchanged.
TR10_API void REMOVEINVALIDDRAWINGOBJECTS(void) { removeInvalidDrawingObjects(); }

TR10_API int32_t REMOVEINVALIDDRAWINGTEXTPROCEDURE(int32_t set) { return removeInvalidDrawingTexts(set); }

TR10_API void SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(int32_t pane) {
    setAllDrawingObjectValuesFromGridReference(pane);
}
