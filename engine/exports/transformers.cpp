// Exports: transformer lines, links, labels and orientation letters.

#include "tr10/transformers.h"

#include "engine/model/power_sources.h"
#include "engine/render/transformers.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace transformers_exports {

using namespace tr10::render;

namespace {

// Draws transformer lines, jumpers, labels and orientation letters for callers outside the engine,
// and tells which transformer sits at a cell and whether one is visible in a range of cells. The
// exports check their pointers, pack loose integers into a TransformerLook, a cell or a cell
// range, and hand these to the renderer. The primary and secondary line exports both run through
// windingLines and differ only in the Winding they pass. The lookup by cell goes to the model
// instead.
void windingLines(int32_t deviceContext, int32_t pane, const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                  int32_t column, const PaneRect* box, int32_t powerState, int32_t enabled, int32_t extension,
                  int32_t pageFlag, Winding winding) {
    if (!sizes || !box) return;
    // The look takes the page flag second, although it comes near the end of the parameters; pane,
    // powerState and extension are all int32_t, so swapping them would go unnoticed by the
    // compiler.
    const TransformerLook look{pane, pageFlag != 0, powerState, extension};
    drawTransformerLines(deviceContext, look, *sizes, {rung, side, column}, *box, enabled != 0, winding);
}

} // namespace

TR10_API void DISPLAYDRAWXFMRCONNECTINGLINES(int32_t deviceContext, int32_t pane, const PaneRect* clip, int32_t,
                                             int32_t, int32_t, int32_t, int32_t horizontalScroll,
                                             int32_t verticalScroll) {
    // The four unnamed integers have no effect, but they must stay in the signature so that the
    // scroll offsets behind them arrive in the right parameters.
    if (clip) drawPaneTransformers(deviceContext, pane, *clip, horizontalScroll, verticalScroll);
}

TR10_API void DISPLAYPDRAWXFMRCONNECTINGLINES(int32_t deviceContext, const int16_t* verticalRange,
                                              const int16_t* horizontalRange, int32_t horizontalScroll,
                                              int32_t verticalScroll, int32_t powerState, int32_t extension) {
    // Both ranges are needed: if either is null, nothing is printed, rather than falling back to
    // all cells.
    if (!verticalRange || !horizontalRange) return;
    printTransformers(deviceContext, cellRangeOf(verticalRange), cellRangeOf(horizontalRange), horizontalScroll,
                      verticalScroll, powerState, extension);
}

TR10_API void DISPLAYDRAWXFMRORIENTATIONLABELS(int32_t deviceContext, int32_t pane, int32_t firstRung,
                                               int32_t lastRung, int32_t firstColumn, int32_t lastColumn,
                                               int32_t horizontalScroll, int32_t verticalScroll) {
    drawTransformerOrientation(deviceContext, pane, {firstRung, lastRung, firstColumn, lastColumn}, horizontalScroll,
                               verticalScroll);
}

TR10_API void DRAWXFMRJUMPERLINES(int32_t deviceContext, int32_t pane, int32_t side, const PaneRect* box,
                                  int32_t enabled, int32_t jumperSetting, int32_t rotated, int32_t, int32_t pageFlag) {
    if (!box) return;
    // This export receives no power state or extension, so both are 0 in the look. The unnamed
    // parameter before pageFlag is ignored.
    const TransformerLook look{pane, pageFlag != 0, 0, 0};
    drawTransformerJumpers(deviceContext, look, side, *box, enabled != 0, jumperSetting, rotated != 0);
}

TR10_API void DRAWXFMRCONNECTIONLABELS(int32_t deviceContext, int32_t pane, const PaneRect* box,
                                       const Xfmr* transformer, int32_t pageFlag) {
    // The braces build a TransformerLook in place, again with 0 for the power state and the
    // extension.
    if (box && transformer) drawTransformerLabels(deviceContext, {pane, pageFlag != 0, 0, 0}, *box, *transformer);
}

TR10_API void DRAWXFMRPRIMARYCONNECTINGLINES(int32_t deviceContext, int32_t pane, const SymbolSizeStructure* sizes,
                                             int32_t rung, int32_t side, int32_t column, const PaneRect* box,
                                             int32_t powerState, int32_t enabled, int32_t extension,
                                             int32_t pageFlag) {
    windingLines(deviceContext, pane, sizes, rung, side, column, box, powerState, enabled, extension, pageFlag,
                 Winding::Primary);
}

TR10_API void DRAWXFMRSECONDARYCONNECTINGLINES(int32_t deviceContext, int32_t pane,
                                               const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                               int32_t column, const PaneRect* box, int32_t powerState,
                                               int32_t enabled, int32_t extension, int32_t pageFlag) {
    windingLines(deviceContext, pane, sizes, rung, side, column, box, powerState, enabled, extension, pageFlag,
                 Winding::Secondary);
}

TR10_API int32_t ISXFMRVISIBLE(const Xfmr* transformer, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                               int32_t lastColumn) {
    // A null transformer gives 0. Otherwise the renderer's number is returned unchanged, not
    // reduced to 1 or 0.
    return transformer ? transformerVisibility(*transformer, {firstRung, lastRung, firstColumn, lastColumn}) : 0;
}

TR10_API int32_t GETXFMRINDEXFROMLOCATION(int32_t rung, int32_t side, int32_t column) {
    // The index is passed on unaltered, so for a cell without a transformer the caller sees
    // whatever value the model uses for that.
    return tr10::model::transformerAtCell(rung, side, column);
}

} // namespace transformers_exports
