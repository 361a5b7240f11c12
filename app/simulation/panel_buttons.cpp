// The names of the panel-button actions by the kind of symbol they target.

#include "app/simulation/panel_buttons.h"

#include "app/simulation/operation_codes.h"
#include "outside/convert/tr10convert.h"

namespace simulation {
namespace {

// Turns a target's class type and an action code into the name shown for the action. The symbol
// groups are tried in turn: switches and contacts, then selector heads, then push-button heads.
// Once one of the first two matches, an unknown code gives an empty name and the later groups are
// not asked.
bool inGroup(int32_t group, int32_t classType) { return ISSYMBOLACLASSOF(group, classType) != 0; }

} // namespace

QString PanelActionName(int32_t classType, int32_t actionCode) {
    if (inGroup(kSwitchTypes, classType) || inGroup(kContactTypes, classType)) {
        switch (actionCode) {
        case kToggle: return "Toggle";
        case kDeactivate: return "Deactivate";
        case kActivate: return "Activate";
        default: return {};
        }
    }
    if (inGroup(kSelectorHeadTypes, classType)) {
        if (actionCode == kPreviousPosition) return "Previous Position";
        if (actionCode == kNextPosition) return "Next Position";
        return {};
    }
    if (inGroup(kPushButtonHeadTypes, classType) && actionCode == kPressButton) return "Press Button";
    return {};
}

} // namespace simulation
