// Exports: moving a parent's assigned contacts by key or by position, and
// the contact sweeps of the simulation step.

#include "tr10/contact_actions.h"

#include "engine/simulation/contact_actions.h"

using namespace tr10::sim;

TR10_API int32_t ACTIVATENCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key) {
    return activateNcAuxContacts(rung, side, column, key);
}
TR10_API int32_t ACTIVATENOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key) {
    return activateNoAuxContacts(rung, side, column, key);
}
TR10_API int32_t DEACTIVATENCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key) {
    return deactivateNcAuxContacts(rung, side, column, key);
}
TR10_API int32_t DEACTIVATENOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key) {
    return deactivateNoAuxContacts(rung, side, column, key);
}

TR10_API int32_t ACTIVATEMPNCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit) {
    return activateMpNcAuxContacts(rung, side, column, positionBit);
}
TR10_API int32_t ACTIVATEMPNOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit) {
    return activateMpNoAuxContacts(rung, side, column, positionBit);
}
TR10_API int32_t DEACTIVATEMPNCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit) {
    return deactivateMpNcAuxContacts(rung, side, column, positionBit);
}
TR10_API int32_t DEACTIVATEMPNOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit) {
    return deactivateMpNoAuxContacts(rung, side, column, positionBit);
}

TR10_API int32_t OPENCONTACTS(int32_t array) { return openContacts(array); }
TR10_API int32_t CLOSECONTACTS(int32_t array, int32_t* shorted) {
    int32_t found = 0;
    const int32_t result = closeContacts(array, found);
    if (shorted) *shorted = found;
    return result;
}
