// The contacts of a multi-position control head with the positions in which
// each is activated: read for the contact logic window, stored on its Ok.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace simulation {

// The most positions a multi-position control head has.
inline constexpr int32_t kMostSelectorPositions = 8;

// One contact of the head, in the order of the head's assignment records.
struct SelectorContact {
    // The contact's description on one line, "<No Description>" when blank.
    QString description;
    // Rung, column and "Vertical" or "Horizontal", joined by commas.
    QString place;
    // Bit k set: activated in position k + 1; only the head's positions.
    uint8_t positions = 0;
};

struct SelectorHead {
    // The head's assignment pointer, its parent number; 0 when it has no contacts.
    int32_t parent = 0;
    QString description;
    int32_t positions = 0;
    // The number of contacts assigned to the head.
    int32_t contactCount = 0;
    std::vector<SelectorContact> contacts;
};

// The control head at the cell with its contacts.
SelectorHead ReadSelectorHead(int32_t rung, int32_t side, int32_t column);

// Gives the contacts of parent number `parent`, in order, the positions of
// the list (bits 0 to 7 of each first position value; the record's other
// bits and values kept); a contact past the list's end is left as it is.
// Marks the diagram modified, undo cleared, when a contact was stored.
void StoreContactPositions(int32_t parent, const std::vector<uint8_t>& positions);

} // namespace simulation
