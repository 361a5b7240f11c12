// Exports: moving a parent's assigned contacts by key or by position, and
// the contact sweeps of the simulation step.

#include "tr10/contact_actions.h"

#include "engine/simulation/contact_actions.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace contact_actions_exports {

using namespace tr10::sim;

TR10_API int32_t ACTIVATENCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key) {
    return moveAuxContacts(rung, side, column, key, ContactMove::ActivateNc);
}
TR10_API int32_t ACTIVATENOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key) {
    return moveAuxContacts(rung, side, column, key, ContactMove::ActivateNo);
}
TR10_API int32_t DEACTIVATENCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key) {
    return moveAuxContacts(rung, side, column, key, ContactMove::DeactivateNc);
}
TR10_API int32_t DEACTIVATENOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key) {
    return moveAuxContacts(rung, side, column, key, ContactMove::DeactivateNo);
}

TR10_API int32_t ACTIVATEMPNCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit) {
    return moveMpContacts(rung, side, column, positionBit, ContactMove::ActivateNc);
}
TR10_API int32_t ACTIVATEMPNOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit) {
    return moveMpContacts(rung, side, column, positionBit, ContactMove::ActivateNo);
}
TR10_API int32_t DEACTIVATEMPNCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit) {
    return moveMpContacts(rung, side, column, positionBit, ContactMove::DeactivateNc);
}
TR10_API int32_t DEACTIVATEMPNOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit) {
    return moveMpContacts(rung, side, column, positionBit, ContactMove::DeactivateNo);
}

TR10_API int32_t OPENCONTACTS(int32_t array) { return openContacts(array); }
TR10_API int32_t CLOSECONTACTS(int32_t array, int32_t* shorted) {
    int32_t found = 0;
    const int32_t result = closeContacts(array, found);
    if (shorted) *shorted = found;
    return result;
}

} // namespace contact_actions_exports
