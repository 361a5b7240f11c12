// Exports: the panel-button table and its actions' targets.

#include "tr10/panel_buttons.h"

#include "engine/model/panel_buttons.h"
#include "engine/state/ladder_index.h"
#include "engine/state/panel_button_table.h"
#include "engine/state/symbols.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace panel_buttons_exports {

using namespace tr10::model;
using namespace tr10::state;

// Keeps the shared panel-button table reachable for callers: it is sized, read and written by
// index, and its targets are moved, removed, counted and checked by cell. A cell is named by rung,
// side and column throughout.
TR10_API int32_t SIZEPANELBUTTONASSIGNMENTARRAY(int32_t upperBound) {
    return sizePanelButtons(panelButtons(), upperBound) ? 1 : 0;
}

TR10_API void GETPANELBUTTONSTRUCTURE(int32_t n, PanelButtonStructure* record) {
    getPanelButton(panelButtons(), n, record);
}

TR10_API void SETPANELBUTTONSTRUCTURE(int32_t n, const PanelButtonStructure* record) {
    setPanelButton(panelButtons(), n, record);
}

TR10_API void UPDATEPANELBUTTONASSIGNMENTS(int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung,
                                           int32_t newSide, int32_t newColumn) {
    // The old cell must come before the new one; both have the same form, so swapped they would
    // compile and move targets the wrong way.
    movePanelButtonTargets(panelButtons(), {oldRung, oldSide, oldColumn}, {newRung, newSide, newColumn});
}

TR10_API void DELETEPANELBUTTONASSIGNMENTS(int32_t rung, int32_t side, int32_t column) {
    removePanelButtonTargets(panelButtons(), {rung, side, column});
}

// The result is a count, not a yes or no: a cell targeted twice gives 2, so test for nonzero.
TR10_API int32_t ISASSIGNEDTOPANELBUTTON(int32_t rung, int32_t side, int32_t column) {
    return countPanelButtonTargets(panelButtons(), {rung, side, column});
}

// Validity is judged against the ladder index and symbols as they stand at the call, so update
// those first.
TR10_API void RESETINVALIDPANELBUTTONS(void) {
    resetInvalidPanelButtons(panelButtons(), ladderIndex(), symbols());
}

} // namespace panel_buttons_exports
