// Storing an edited panel button in the diagram.

#include "app/simulation/panel_button_store.h"

#include "app/editing/edit_step.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace simulation {
namespace {

// Replaces one panel button's label and actions in the engine's diagram. The whole record is read
// first, so fields not touched here go back as they were, and it is written in one call inside an
// edit step, which is then marked changed.
constexpr int32_t kLastPanelButtonIndex = 19;
constexpr size_t kActionSlots = 10;

void writeButtonLabel(PanelButtonStructure& record, const QString& label) {
    const std::string bytes = platform::text::toCp1252(label);
    // The field has a fixed size and gets no terminator: a short label is padded with spaces, a
    // long one is cut.
    std::memset(record.label, ' ', sizeof record.label);
    std::memcpy(record.label, bytes.data(), std::min(bytes.size(), sizeof record.label));
}

void fillSlot(PanelButtonStructure& record, size_t slot, const PanelAction& action) {
    record.classTypes[slot] = action.classType;
    record.rungs[slot] = action.rung;
    record.sides[slot] = action.side;
    record.columns[slot] = action.column;
    record.actionCodes[slot] = action.action;
}

} // namespace

void StorePanelButton(int32_t button, const QString& label, const std::vector<PanelAction>& actions) {
    if (button < 0 || button > kLastPanelButtonIndex) return;
    editing::EditStep step;
    PanelButtonStructure record{};
    GETPANELBUTTONSTRUCTURE(button, &record);
    writeButtonLabel(record, label.trimmed());
    const size_t used = std::min(actions.size(), kActionSlots);
    // Slots count from 1 but the vector from 0, so slot 1 takes actions[0]; with three actions,
    // slots 4 to 10 are emptied.
    for (size_t slot = 1; slot <= kActionSlots; ++slot) {
        if (slot <= used && actions[slot - 1].classType > 0) {
            fillSlot(record, slot, actions[slot - 1]);
        } else {
            // A run skips a slot by its class type alone, so the other fields may keep old values.
            record.classTypes[slot] = 0;
        }
    }
    record.actionCount = static_cast<int32_t>(used);
    SETPANELBUTTONSTRUCTURE(button, &record);
    step.Changed();
}

} // namespace simulation
