// Exports: drawing the multi-cell symbols.

#include "tr10/multi_cell_drawing.h"

#include "engine/render/multi_cell_drawing.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace multi_cell_drawing_exports {

using namespace tr10::render;

// Multi-cell symbols are drawn either as a whole set, with the renderer's result returned, or as
// one object of one symbol. Both calls gather pane, clip, offsets and the two flags into the same
// settings, and both draw nothing when the clip is null; this one then returns 0.
TR10_API int32_t DISPLAYDRAWMULTICELLSYMBOLOBJECTS(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                                   int32_t horizontalOffset, int32_t verticalOffset, int32_t printFlag,
                                                   int32_t outlineFlag) {
    if (!clip) return 0;
    return drawMultiCellSymbols(deviceContext,
                                {pane, *clip, horizontalOffset, verticalOffset, printFlag != 0, outlineFlag != 0});
}

TR10_API void DRAWMULTICELLSYMBOLOBJECTPICTUREITEM(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                                   int32_t horizontalOffset, int32_t verticalOffset, int32_t symbol,
                                                   int32_t object, int32_t itemFlag, int32_t printFlag,
                                                   int32_t outlineFlag, int32_t flowColour, int32_t flowFlag,
                                                   float zoom) {
    // The clip is copied from its pointer just below, so the test has to come first.
    if (!clip) return;
    // The settings list the print flag before the outline flag. Both are booleans, so swapping
    // them would compile. Flow colour and flow flag form a group of their own, and zoom applies to
    // this single-object call alone.
    drawMultiCellSymbolObject(deviceContext,
                              {pane, *clip, horizontalOffset, verticalOffset, printFlag != 0, outlineFlag != 0},
                              symbol, object, itemFlag != 0, {flowColour, flowFlag != 0}, zoom);
}

} // namespace multi_cell_drawing_exports
