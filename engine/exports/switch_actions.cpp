// Exports: moving the switches of a switch group and the reaction switches
// of loads and motors, and the load switch sweeps.

#include "tr10/switch_actions.h"

#include "engine/simulation/switch_actions.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace switch_actions_exports {

using namespace tr10::sim;

namespace {

int32_t moveGroupWithValue(int32_t group, int32_t* moved, ContactMove move) {
    int32_t value = moved ? *moved : 0;
    const int32_t result = moveSwitchGroup(group, value, move);
    if (moved) *moved = value;
    return result;
}

} // namespace

TR10_API int32_t ACTIVATEALLNCSWITCHESINSWITCHGROUP(int32_t group, int32_t* moved) {
    return moveGroupWithValue(group, moved, ContactMove::ActivateNc);
}
TR10_API int32_t ACTIVATEALLNOSWITCHESINSWITCHGROUP(int32_t group, int32_t* moved) {
    return moveGroupWithValue(group, moved, ContactMove::ActivateNo);
}
TR10_API int32_t DEACTIVATEALLNCSWITCHESINSWITCHGROUP(int32_t group, int32_t* moved) {
    return moveGroupWithValue(group, moved, ContactMove::DeactivateNc);
}
TR10_API int32_t DEACTIVATEALLNOSWITCHESINSWITCHGROUP(int32_t group, int32_t* moved) {
    return moveGroupWithValue(group, moved, ContactMove::DeactivateNo);
}

TR10_API int32_t ACTIVATENCSWITCH(int32_t rung, int32_t side, int32_t column, int32_t key, float now) {
    return moveReactionSwitches(rung, side, column, key, now, ContactMove::ActivateNc);
}
TR10_API int32_t ACTIVATENOSWITCH(int32_t rung, int32_t side, int32_t column, int32_t key, float now) {
    return moveReactionSwitches(rung, side, column, key, now, ContactMove::ActivateNo);
}
TR10_API int32_t DEACTIVATENCSWITCH(int32_t rung, int32_t side, int32_t column, int32_t key, float now) {
    return moveReactionSwitches(rung, side, column, key, now, ContactMove::DeactivateNc);
}
TR10_API int32_t DEACTIVATENOSWITCH(int32_t rung, int32_t side, int32_t column, int32_t key, float now) {
    return moveReactionSwitches(rung, side, column, key, now, ContactMove::DeactivateNo);
}

TR10_API int32_t OPENSWITCHES(float now) { return openSwitches(now); }
TR10_API int32_t CLOSESWITCHES(float now, int32_t* shorted) {
    int32_t found = 0;
    const int32_t result = closeSwitches(now, found);
    if (shorted) *shorted = found;
    return result;
}

} // namespace switch_actions_exports
