// Storing the assignment window's choice: the child joins the chosen row's
// common-point group or switch group, or becomes a contact (or reacting
// switch) of the row's parent, with a reacting switch's delays and a new
// contact's copy of its parent's description.
#pragma once

#include "app/simulation/assignment_relations.h"

#include <cstdint>

namespace simulation {

// The row the user chose: its cell, its class and its option (the mode the
// child's contacts get: 0 instantaneous or normal run, 1 delayed or overloaded).
struct ChosenParent {
    CellPosition cell{};
    int32_t parentClass = 0;
    int32_t option = 0;
};

// Stores the relation as one edit of the diagram; a refusal (the parent's
// contact limit, a full table) is shown as a message. The delays are stored
// only for a reacting switch.
void AssignmentProcedure(const AssignmentChild& child, const ChosenParent& parent, const ReactionDelays& delays);

} // namespace simulation
