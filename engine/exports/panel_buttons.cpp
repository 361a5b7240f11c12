// Exports: the panel-button table.

#include "tr10/panel_buttons.h"

#include "engine/model/panel_buttons.h"
#include "engine/state/engine_state.h"

using namespace tr10::model;
using namespace tr10::state;

TR10_API int32_t SIZEPANELBUTTONASSIGNMENTARRAY(int32_t upperBound) {
    return sizePanelButtons(engineState().panelButtons, upperBound) ? 1 : 0;
}

TR10_API void GETPANELBUTTONSTRUCTURE(int32_t n, PanelButtonStructure* record) {
    getPanelButton(engineState().panelButtons, n, record);
}

TR10_API void SETPANELBUTTONSTRUCTURE(int32_t n, const PanelButtonStructure* record) {
    setPanelButton(engineState().panelButtons, n, record);
}
