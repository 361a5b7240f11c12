// Exports: engine-wide settings, colours, legend-bitmap slots, flags and the
// input and bounding-box queries.

#include "tr10/engine_settings.h"

#include "engine/model/bitmap_objects.h"
#include "engine/model/engine_settings.h"
#include "engine/model/pane_settings.h"
#include "engine/model/queries.h"
#include "engine/model/record_forms.h"
#include "engine/state/colour_tables.h"
#include "engine/state/crossover_settings.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/pane_tables.h"
#include "engine/state/picture_tables.h"
#include "engine/state/rung_usage.h"
#include "engine/state/table_access.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace engine_settings_exports {

using namespace tr10::model;
using namespace tr10::state;

// Gives the caller access to state that outlives each call: the settings record, the colour
// tables, the crossover record, the legend-bitmap table and the pane tables. Simple settings are
// read and written directly as fields of settings(), while table entries go through storeRecord
// and copyRecord with the caller's index. The stored diagram size also feeds the sizing of the
// rung-usage array, so it has to be set first. The mouse, Escape key and bounding-box queries at
// the end answer from their own calls and arguments instead.
TR10_API void SETDLLDIAGRAMSIZESTRUCTURE(const DiagramSize* size) {
    if (size) settings().diagramSize = *size;
}
TR10_API void GETDLLDIAGRAMSIZESTRUCTURE(DiagramSize* size) {
    if (size) *size = settings().diagramSize;
}

// Takes the rung count from the stored diagram size at the moment of the call.
// SETDLLDIAGRAMSIZESTRUCTURE must therefore run first, and a later change of size does not reach
// the array until this is called again.
TR10_API void SIZERUNGUSAGEARRAY(void) { sizeRungUsage(rungUsage(), settings().diagramSize.rungs); }

TR10_API void SETDLLSCHEMEINFO(int32_t row, const SchemeInfo* scheme) {
    storeRecord(colours().schemes, row, scheme);
}
TR10_API void SETDLLQBCOLORS(int32_t index, int32_t colour) {
    // storeRecord takes a pointer to the record, so the address of the by-value parameter is
    // passed; it is valid only until this call returns.
    storeRecord(colours().standardColours, index, &colour);
}
TR10_API int32_t GETQBCOLORINDEXFROMCOLOR(int32_t colour) {
    return standardColourIndex(colours(), colour);
}
TR10_API int32_t GETSCHEMEBASICCOLORINDEXFROMCOLOR(int32_t colour) {
    return schemeBasicColourIndex(colours(), colour);
}

TR10_API void GETDLLXOVERSTRUCTURE(XoverStructure* crossover) {
    // The engine's record and the caller's XoverStructure are different types, so the fields are
    // converted by shortToLong instead of being assigned as a whole.
    if (crossover) shortToLong(tr10::state::crossover(), *crossover);
}

TR10_API void SIZEDLLBITMAPOBJECTARRAY(int32_t n) { sizeTable(legendBitmaps(), n, false); }
TR10_API void SETDLLBITMAPOBJECTARRAY(int32_t slot, const BitmapObject* object) {
    storeRecord(legendBitmaps(), slot, object);
}
TR10_API void GETDLLBITMAPOBJECTARRAY(int32_t slot, BitmapObject* object) {
    copyRecord(legendBitmaps(), slot, object);
}
TR10_API int32_t GETUBBITMAPOBJECTARRAY(void) { return upperBoundOf(legendBitmaps()); }
TR10_API void DELETEBITMAPOBJECTBITMAP(int32_t slot) { releaseLegendBitmap(legendBitmaps(), slot); }
TR10_API void DELETEALLBITMAPOBJECTBITMAPS(void) { releaseAllLegendBitmaps(legendBitmaps()); }

TR10_API void SETDLLFORMATTEXTHWNDS(int32_t first, int32_t second) {
    setFormatTextWindows(panes(), first, second);
}
TR10_API void SETDLLSPLITSCREENTYPE(int32_t type) { settings().splitType = type; }
TR10_API void SETLASTWINDOWUSEDINDEX(int32_t pane) { settings().lastPaneUsed = pane; }
TR10_API int32_t GETLASTWINDOWUSEDINDEX(void) { return settings().lastPaneUsed; }

TR10_API void SETGLBDISPLAYGRIDLAYER(int32_t flag) { settings().gridLayerShown = flag; }
TR10_API void SETGLBDISPLAYDRAWINGLAYER(int32_t flag) { settings().drawingLayerShown = flag; }
TR10_API void SETGLBDISPLAYGRIDLAYERLOCK(int32_t flag) { settings().gridLayerLocked = flag; }
TR10_API void SETGLBDISPLAYDRAWINGLAYERLOCK(int32_t flag) { settings().drawingLayerLocked = flag; }

TR10_API int32_t ACCESSDIAGRAMMODIFIEDFLAG(int32_t operation) {
    return accessDiagramModifiedFlag(settings(), operation);
}
// This and the next two functions touch modifiedSinceAutosave alone, so clearing it after an
// autosave leaves the other settings as they are.
TR10_API void SETAUTOSAVEDIAGRAMMODIFIEDFLAG(void) { settings().modifiedSinceAutosave = 1; }
TR10_API void RESETAUTOSAVEDIAGRAMMODIFIEDFLAG(void) { settings().modifiedSinceAutosave = 0; }
TR10_API int32_t GETAUTOSAVEDIAGRAMMODIFIEDFLAG(void) { return settings().modifiedSinceAutosave; }

TR10_API void SETRUNGNUMBERFONTSIZE(int32_t size) { settings().rungNumberFontSize = size; }
TR10_API int32_t GETRUNGNUMBERFONTSIZE(void) { return settings().rungNumberFontSize; }
TR10_API void SETRUNGNUMBERJUSTIFICATION(int32_t code) { settings().rungNumberJustification = code; }
TR10_API int32_t GETRUNGNUMBERJUSTIFICATION(void) { return settings().rungNumberJustification; }

TR10_API int32_t GETMOUSEBUTTON(void) { return pressedMouseButton(); }
TR10_API int32_t GETESCKEY(void) { return escapeKeyDown() ? 1 : 0; }

TR10_API void GETOBJECTBOUNDRIES(const DrawingObjectShort* object, int32_t* minX, int32_t* minY, int32_t* maxX,
                                 int32_t* maxY) {
    // All four outputs are needed because each is also an input; if one is null, none is changed.
    if (!object || !minX || !minY || !maxX || !maxY) return;
    // The box starts from the values the caller passes in, not from an empty box. Set the four
    // variables before the first call, then pass the same ones for each object to gather one box
    // around several objects.
    Bounds box{*minX, *minY, *maxX, *maxY};
    widenByObject(*object, box);
    *minX = box.minX;
    *minY = box.minY;
    *maxX = box.maxX;
    *maxY = box.maxY;
}

} // namespace engine_settings_exports
