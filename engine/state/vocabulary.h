// The engine's shared words: the sides of a cell, symbol classes and class
// types, sound channels and the like, each named once for every layer.
#pragma once

#include <cstdint>

namespace tr10 {

// ---- Sides ------------------------------------------------------------------
// Every grid position has a vertical cell (side 0) and a horizontal one (side 1).
constexpr int32_t kVerticalSide = 0;
constexpr int32_t kHorizontalSide = 1;

// ---- Symbol classes ---------------------------------------------------------
// Class-table indexes. The first, the last and the common-point class are
// public (tr10/constants.h).
constexpr int32_t kNcOnlySwitchClass = 2;
constexpr int32_t kNoOnlySwitchClass = 3;
constexpr int32_t kLockableRelayClass = 14;
constexpr int32_t kNcContactClass = 23;
constexpr int32_t kNoContactClass = 24;
constexpr int32_t kRungNumberClass = 25;
constexpr int32_t kContactLocationClass = 26;
constexpr int32_t kTwoContactSwitchClass = 27;
constexpr int32_t kSeveralPathsContactClass = 60;

// ---- Class types ------------------------------------------------------------
constexpr int32_t kInactiveClassType = 1;
constexpr int32_t kSwitchClassType = 2;
constexpr int32_t kClosedClassType = 5;
constexpr int32_t kRungNumberClassType = 12;
constexpr int32_t kContactLocationClassType = 13;
constexpr int32_t kPhaseMonitorClassType = 21;

// ---- Sound channels ---------------------------------------------------------
// A cell's sound-effect channel is one of these, or 0 for none.
constexpr int32_t kFirstSoundChannel = 1;
constexpr int32_t kLastSoundChannel = 20;

} // namespace tr10
