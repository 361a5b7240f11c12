// Flooding from the sources over the test array: where each terminal floods
// from, joining the networks of each common-point group, and the whole test
// array recomputed from every supply and fed transformer.
#pragma once

namespace tr10::sim {

// Gives every member of each common-point group the power-point bits any
// member of its group carries (at its cell's symbol centre), flooding each
// missing bit from the member, until no group gains a bit. A member whose
// unit cannot take a bit (it does not conduct, or lies outside the map) is
// passed over.
void joinCommonPoints();

// Stores in every power-point entry the map unit it floods from: a placed
// supply terminal its cell's symbol centre, every transformer secondary entry
// the secondary-side line end of its cell (the right/bottom end, or the
// left/top end of a rotated transformer).
void setAllPowerPointMapPositions();

// Clears the test array, floods every placed supply terminal, joins the
// common points, then energises each enabled transformer whose primary ends
// are fed (one set's two different phases, or all three phases of one
// three-phase set for type 6) and floods its placed secondaries, pass after
// pass until no transformer is newly fed. A fed transformer stays fed for
// the call.
void floodAllSources();

} // namespace tr10::sim
