// Numbering the wires: a map of the wire cells alone is flooded wire by wire
// and each wire's end cells get the wire's label.
#pragma once

#include "engine/model/wire_labels.h"

#include <string>

namespace tr10::sim {

struct WireNumbering {
    model::WireLabelStyle style;
    std::string base;          // the first running value
    bool separate = false;     // cut wires at T junctions and joined crossings
    bool labelJunctions = false;  // label the cells at those points too
};

// Erases the unlocked labels, computes the rung numbers and labels every
// wire that has an end. A label never repeats a locked label or one given
// earlier in the run; a wire holding a locked label gives it to its ends.
// Leaves the flow map and test arrays holding the wires' map.
void generateWireNumbers(const WireNumbering& numbering);

} // namespace tr10::sim
