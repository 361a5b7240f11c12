// Sizing the panel-button table and moving buttons in and out of it.

#include "engine/model/panel_buttons.h"

#include "engine/model/record_forms.h"
#include "engine/state/table_access.h"

#include <cstring>

namespace tr10::model {

bool sizePanelButtons(state::PanelButtonTable& table, int32_t upperBound) {
    if (!state::sizeTable(table.buttons, upperBound, false)) return false;
    for (PanelButtonStructureShort& button : table.buttons) std::memset(button.label, ' ', sizeof button.label);
    return true;
}

void getPanelButton(const state::PanelButtonTable& table, int32_t n, PanelButtonStructure* record) {
    const PanelButtonStructureShort* button = state::recordAt(table.buttons, n);
    if (button && record) shortToLong(*button, *record);
}

void setPanelButton(state::PanelButtonTable& table, int32_t n, const PanelButtonStructure* record) {
    PanelButtonStructureShort* button = state::recordAt(table.buttons, n);
    if (button && record) longToShort(*record, *button);
}

} // namespace tr10::model
