// One simulation step: every device family tested once in a fixed order,
// each followed by its contact or switch sweeps, stopping at a short, and
// the panes refreshed when a result asks for it; with the run-time values
// the device tests keep in the cells.
#pragma once

#include "engine/state/simulation_state.h"

#include <array>
#include <cstdint>

namespace tr10::sim {

// CoilStateBits: the run-time status of a relay, timer, push-button head,
// counter or other parent with assigned contacts.
namespace coil {
constexpr int32_t kEnergised = 1 << 0;
constexpr int32_t kActivateNc = 1 << 1;       // instantaneous contacts
constexpr int32_t kDeactivateNc = 1 << 2;
constexpr int32_t kActivateNo = 1 << 3;
constexpr int32_t kDeactivateNo = 1 << 4;
constexpr int32_t kActivateNcDelayed = 1 << 5;  // delayed contacts
constexpr int32_t kDeactivateNcDelayed = 1 << 6;
constexpr int32_t kActivateNoDelayed = 1 << 7;
constexpr int32_t kDeactivateNoDelayed = 1 << 8;
constexpr int32_t kTiming = 1 << 9;
constexpr int32_t kIntervalOverOrReset = 1 << 10;
constexpr int32_t kToPosition2 = 1 << 15;  // 3-wire alternating relay
constexpr int32_t kToPosition1 = 1 << 16;

// The whole values a device test writes.
constexpr int32_t kCleared = 0;
constexpr int32_t kEnergisedOnly = 1;
constexpr int32_t kEnergiseInstant = 11;
constexpr int32_t kReleaseInstant = 20;
constexpr int32_t kEnergiseDelayed = 161;
constexpr int32_t kEnergiseAll = 171;
constexpr int32_t kReleaseDelayed = 320;
constexpr int32_t kReleaseAll = 340;
constexpr int32_t kEnergisedReleaseAll = 341;
constexpr int32_t kTimingOnly = 512;
constexpr int32_t kTimingEnergiseInstant = 523;
constexpr int32_t kTimingReleaseInstant = 532;
constexpr int32_t kTimingActivateDelayed = 672;
constexpr int32_t kTimingEnergiseDelayed = 673;
constexpr int32_t kTimingActivateAll = 682;
constexpr int32_t kTimingReleaseDelayed = 832;
constexpr int32_t kReleaseAllIntervalOver = 1364;
} // namespace coil

// LoadState: the run-time status of a load; below kOn counts as off.
namespace load {
constexpr int32_t kOff = 0;
constexpr int32_t kSwitchingOff = 1;
constexpr int32_t kSwitchingOffNoDone = 5;
constexpr int32_t kOn = 6;
constexpr int32_t kSwitchingOn = 7;
constexpr int32_t kSwitchingOnNcDone = 11;
} // namespace load

// Results of a family test: nothing happened, a device changed state, or
// devices still timing (or a change the family reports so).
constexpr int32_t kNoChange = 0;
constexpr int32_t kChanged = 1;
constexpr int32_t kStillTiming = 2;

// What the step calls: each family's test on its circuit-run array, the
// sweeps, the clock and the screen refresh; tests may put their own in.
struct StepServices {
    using FamilyTest = int32_t (*)(int32_t family);
    using OpenSweep = int32_t (*)(int32_t family);
    using CloseSweep = int32_t (*)(int32_t family, int32_t& shorted);
    using OpenSwitches = int32_t (*)(float now);
    using CloseSwitches = int32_t (*)(float now, int32_t& shorted);
    using OpenMotorSwitches = int32_t (*)();
    using CloseMotorSwitches = int32_t (*)(int32_t& shorted);

    std::array<FamilyTest, state::kCircuitRunFamilies + 1> tests{};  // by family number, 0 unused
    OpenSweep openContacts = nullptr;
    CloseSweep closeContacts = nullptr;
    OpenSwitches openSwitches = nullptr;
    CloseSwitches closeSwitches = nullptr;
    OpenMotorSwitches openMotorSwitches = nullptr;
    CloseMotorSwitches closeMotorSwitches = nullptr;
    float (*timeOfDay)() = nullptr;
    void (*refreshScreens)() = nullptr;
};

// The services the step uses; the engine's own until replaced.
StepServices& stepServices();
// Puts the engine's own services back.
void restoreStepServices();

// Sets the latch that lets the step run; nothing clears it.
void setTestAllLatch();

// One step: -1 when a sweep found a short (later families untested, nothing
// refreshed), else 0. Nothing while the latch is clear.
int32_t testAll();

} // namespace tr10::sim
