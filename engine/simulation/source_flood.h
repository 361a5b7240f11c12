// Flooding from the sources over the test array: joining the networks of
// each common-point group.
#pragma once

namespace tr10::sim {

// Gives every member of each common-point group the power-point bits any
// member of its group carries (at its cell's symbol centre), flooding each
// missing bit from the member, until no group gains a bit. A member whose
// unit cannot take a bit (it does not conduct, or lies outside the map) is
// passed over.
void joinCommonPoints();

} // namespace tr10::sim
