// Exports: drawing one drawing object, and the outline of a text box.

#include "tr10/object_drawing.h"

#include "engine/render/object_drawing.h"

using namespace tr10::render;

TR10_API void DRAWOBJECT(int32_t deviceContext, DrawingObject* object, int32_t xOffset, int32_t yOffset, float zoom,
                         int32_t rawFore, int32_t rawFill, int32_t schemeRow, int32_t widthFactor) {
    if (object) {
        drawObject(deviceContext, *object,
                   {xOffset, yOffset, zoom, rawFore != 0, rawFill != 0, schemeRow, widthFactor});
    }
}

TR10_API void DRAWTEXTBOXOUTLINE(int32_t deviceContext, const PaneRect* box, int32_t penColour, int32_t solid,
                                 int32_t fillColour) {
    if (box) drawTextBoxOutline(deviceContext, *box, penColour, solid != 0, fillColour);
}
