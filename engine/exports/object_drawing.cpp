// Exports: drawing one drawing object, the drawing layer, the legend
// objects, the preview of a new object, a text box outline and the handles.

#include "tr10/object_drawing.h"

#include "engine/render/layer_drawing.h"
#include "engine/render/object_drawing.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace object_drawing_exports {

using namespace tr10::render;

// Hands drawing requests to the render code, packing the loose arguments into the option groups it
// expects and turning numeric flags into bools. Each call gets its device context from the caller,
// and no drawing state is held here between calls. Required pointers are tested first, and a
// missing one means that nothing is drawn. The object drawn by this first function is passed as
// non-const, so drawing may change the caller's record.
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

TR10_API int32_t DISPLAYDRAWDRAWINGOBJECTS(int32_t deviceContext, int32_t pane, const PaneRect* clip, int32_t scrollX,
                                           int32_t scrollY, int32_t outputMode, int32_t outlines, float zoom,
                                           int32_t kindFilter) {
    // Without a clip rectangle the result is 0 and the render code isn't called.
    if (!clip) return 0;
    // The group is filled by position, and most of its members are plain int32_t values, so the
    // order here has to follow the declaration exactly.
    return drawDrawingLayer(deviceContext,
                            {pane, *clip, scrollX, scrollY, outputMode, outlines != 0, zoom, kindFilter});
}

TR10_API void DISPLAYDRAWLEGENDOBJECTS(int32_t deviceContext, const PaneRect* clip, int32_t xOffset, int32_t yOffset,
                                       int32_t outputMode, int32_t /*unused*/, const char* callerText, float zoom) {
    if (clip) {
        // A null caller text becomes an empty string, so the text is optional while the clip
        // rectangle is not.
        drawLegendObjects(deviceContext, {*clip, xOffset, yOffset, outputMode, callerText ? callerText : "", zoom});
    }
}

// All arguments are plain values, so there is no pointer to test and every call reaches the render
// code. The object is described by these values alone and needs no record in a table.
TR10_API void DRAWCURRENTOBJECT(int32_t deviceContext, int32_t kind, int32_t penStyle, int32_t penWidth,
                                int32_t cornerSize, int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                float zoom) {
    drawCurrentObject(deviceContext, {kind, penStyle, penWidth, cornerSize, colour, x1, y1, x2, y2, zoom});
}

TR10_API void DRAWRESIZEHANDLES(int32_t deviceContext, const DrawingObjectShort* object, const ResizeHandles* handles,
                                int32_t scrollX, int32_t scrollY, int32_t locked) {
    // The object comes in its short record form, and both it and the handles must be present. The
    // scroll values are passed on unchanged.
    if (object && handles) drawResizeHandles(deviceContext, *object, *handles, scrollX, scrollY, locked != 0);
}

} // namespace object_drawing_exports
