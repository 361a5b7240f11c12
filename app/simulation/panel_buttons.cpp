// Panel-button actions on the running circuit.

#include "app/simulation/panel_buttons.h"

#include "app/base/pending_calls.h"
#include "outside/convert/tr10convert.h"

namespace simulation {
namespace {

constexpr int32_t kMultiPositionHeads = 4;
constexpr int32_t kPushButtonHeads = 6;
constexpr int32_t kSwitches = 8;
constexpr int32_t kContacts = 11;

bool inGroup(int32_t group, int32_t classType) { return ISSYMBOLACLASSOF(group, classType) != 0; }

} // namespace

QString PanelActionName(int32_t classType, int32_t actionCode) {
    if (inGroup(kSwitches, classType) || inGroup(kContacts, classType)) {
        switch (actionCode) {
        case 0: return "Toggle";
        case 1: return "Deactivate";
        case 2: return "Activate";
        default: return {};
        }
    }
    if (inGroup(kMultiPositionHeads, classType)) {
        if (actionCode == 1) return "Previous Position";
        if (actionCode == 2) return "Next Position";
        return {};
    }
    if (inGroup(kPushButtonHeads, classType) && actionCode == 2) return "Press Button";
    return {};
}

void StartPanelButtonRun(int32_t button) { shell::NotePendingCall("StartPanelButtonRun", button); }

} // namespace simulation
