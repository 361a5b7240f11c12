// The phase-monitor family of the simulation step: the reset link, the
// supply seen as on, phase loss or off, and each of the four states a
// monitor can be in (idle, on-delay, on, off-delay) under that supply.

#include "engine/simulation/phase_monitor_tests.h"

#include "engine/render/status_overlays.h"
#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/device_cell.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/simulation_clock.h"
#include "engine/simulation/simulation_log.h"
#include "engine/simulation/simulation_step.h"

namespace tr10::sim {
namespace {

// Symbol class whose recorded phase loss holds the monitor off even after all three phases are
// back, see supplyOf.
constexpr int32_t kLatchingMonitor = 65;

// kFrameTiming serves both delays, so which one is running has to be read from the run-time
// status, not from the frame.
enum MonitorFrame : uint8_t { kFrameOff = 0, kFrameTiming = 1, kFrameOn = 2, kFramePhaseLoss = 3 };

constexpr int32_t kOnSound = 1;
constexpr int32_t kOffSound = 2;

// The supply as the monitor sees it.
enum class Supply { Off, PhaseLoss, On };

// One monitor's turn. The cell and entry are reached through pointers, so writes go straight to
// the shared state, while sound, changed and timing gather the outcome for the caller to read
// afterwards.
struct Monitor {
    explicit Monitor(const DeviceCell& monitorCell) : device(monitorCell) {}

    DeviceCell device;
    int32_t seen = 0;  // the run-time status at the start of the turn
    int32_t sound = 0; // the sound asked for, 0 none
    bool changed = false;
    // Set by delayOver while time is left. A turn that starts a delay reports changed instead.
    bool timing = false;

    LadIndexCellShort& cell() { return *device.cell; }
    state::CircuitRunEntry& entry() { return *device.entry; }
};

// The reset link joins terminal words 4 and 6: both powered from a common
// phase, or both unpowered and wired to each other.
bool resetLinkMade(const Monitor& monitor, const std::array<uint32_t, 6>& words) {
    // Indexes 3 and 5 are terminal words 4 and 6. A result of -1 settles nothing from the power,
    // so the wiring between the two units decides.
    const int32_t compared = comparePowerFlowWords(words[3], words[5]);
    if (compared != -1) return compared == 1;
    return unitsJoined(unitOf(monitor.device, {5, 3}), {unitOf(monitor.device, {5, 5})});
}

// A count of 3 gives On, 2 gives PhaseLoss and 0 gives Off. A cell failed open or shorted is Off
// whatever phases reach it.
Supply supplyOf(Monitor& monitor, const std::array<uint32_t, 6>& words) {
    const DeviceCell& d = monitor.device;
    const int32_t phases = threePointResult(terminalWord(d, words, 1), terminalWord(d, words, 2),
                                            terminalWord(d, words, 5), true);
    if (isOpenOrShorted(monitor.cell())) return Supply::Off;
    if (phases == 3) {
        // The flag comes from an earlier turn's phase loss. Answering PhaseLoss makes
        // testPhaseMonitor set it again, so the latch holds itself until the reset link breaks or
        // the supply goes off.
        const bool latched = d.symbol->symbolClass == kLatchingMonitor && monitor.entry().familyFlag != 0;
        return latched ? Supply::PhaseLoss : Supply::On;
    }
    return phases == 2 ? Supply::PhaseLoss : Supply::Off;
}

void setFrame(Monitor& monitor, uint8_t frame) {
    monitor.cell().frame = frame;
    repaintDevice(monitor.device);
}

void eraseDelayBox(const Monitor& monitor) {
    const DeviceCell& d = monitor.device;
    render::eraseRunningStatusBox(d.rung, d.side, d.column);
}

// True once the delay begun at the entry's start time has run out;
// otherwise shows what is left and notes that the monitor is timing.
bool delayOver(Monitor& monitor, float delay, int32_t colour) {
    // When nothing is left this returns before drawing, so the caller has to remove the delay box
    // itself.
    const float left = remainingTime(timeOfDay(), monitor.entry().startTime, delay);
    if (left <= 0.0f) return true;
    const DeviceCell& d = monitor.device;
    render::showAndKeepRemainingDelay(d.rung, d.side, d.column, left, monitor.entry().lastShown, colour);
    monitor.timing = true;
    return false;
}

// The status written here tells the next turn which delay is running, and the start time is what
// delayOver measures from. Callers set changed themselves.
void startDelay(Monitor& monitor, float delay, int32_t status) {
    logDeviceEvent(monitor.device, kLogDelayStarted, roundedToWhole(delay));
    monitor.cell().runTimeStatus = status;
    monitor.entry().startTime = timeOfDay();
    setFrame(monitor, kFrameTiming);
}

// A sound of 0 leaves an earlier request in place.
void changeState(Monitor& monitor, int32_t status, uint8_t frame, int32_t sound) {
    monitor.cell().runTimeStatus = status;
    setFrame(monitor, frame);
    if (sound != 0) monitor.sound = sound;
    monitor.changed = true;
}

// The two flags give four states: neither is idle, both is the on-delay, timing alone is the
// off-delay, and energised alone is fully on, where nothing is done.
void energise(Monitor& monitor, bool energised, bool timing) {
    const float onDelay = monitor.cell().property1;
    if (!energised && !timing) {
        logDeviceEvent(monitor.device, kLogEnergised);
        // With a delay the sound waits until the delay is over; without one the monitor goes on in
        // this same turn.
        if (onDelay != 0.0f) {
            startDelay(monitor, onDelay, coil::kTimingEnergiseInstant);
            monitor.changed = true;
        } else {
            changeState(monitor, coil::kEnergiseAll, kFrameOn, kOnSound);
        }
    } else if (!energised) {  // the off-delay was running
        logDeviceEvent(monitor.device, kLogEnergised);
        eraseDelayBox(monitor);
        // Supply that returns during the off-delay puts the monitor straight back on, without a
        // new on-delay.
        changeState(monitor, coil::kEnergiseInstant, kFrameOn, kOnSound);
    } else if (timing && delayOver(monitor, onDelay, render::kDelayToActivationColour)) {
        // Reached only once the delay has run out. Until then the delayOver call in the condition
        // has shown the time left and marked the monitor as timing.
        logDeviceEvent(monitor.device, kLogDelayCompleted);
        eraseDelayBox(monitor);
        changeState(monitor, coil::kEnergiseDelayed, kFrameOn, kOnSound);
    }
}

// A phase loss (event 34, frame 3) or no supply (event 2, frame 0).
void deEnergise(Monitor& monitor, bool energised, bool timing, int32_t event, uint8_t restFrame) {
    // The event and the rest frame come as a pair from testPhaseMonitor, so phase loss and power
    // loss share these steps and differ in what is logged and which frame is left showing.
    const float offDelay = monitor.cell().property2;
    const bool faulty = monitor.cell().faultCode != 0;
    if (energised && !timing) {
        logDeviceEvent(monitor.device, event);
        if (offDelay == 0.0f) {
            monitor.cell().runTimeStatus = coil::kReleaseAll;
            setFrame(monitor, restFrame);
            monitor.sound = kOffSound;
        } else if (monitor.cell().frame != kFrameTiming) {
            startDelay(monitor, offDelay, coil::kTimingReleaseInstant);
        } else {
            repaintDevice(monitor.device);
        }
        monitor.changed = true;
    } else if (energised) {  // the on-delay was running
        // An on-delay cut short is logged for a loss of supply but not for a phase loss. The
        // monitor drops at once, without an off-delay.
        if (event == kLogDeEnergised) logDeviceEvent(monitor.device, event);
        if (!faulty) eraseDelayBox(monitor);
        changeState(monitor, coil::kReleaseInstant, restFrame, kOffSound);
    } else if (timing) {
        // While time is left nothing changes, and the monitor is only reported as timing.
        if (!delayOver(monitor, offDelay, render::kDelayToReleaseColour)) return;
        logDeviceEvent(monitor.device, kLogDelayCompleted);
        if (faulty) render::updateAllSymbolStatus();
        else eraseDelayBox(monitor);
        changeState(monitor, coil::kReleaseDelayed, restFrame, kOffSound);
    } else if (monitor.cell().frame != restFrame && (event == kLogDeEnergised || !isOpenOrShorted(monitor.cell()))) {
        // An idle monitor just moves between its rest frames, for example from 0 to 3 when one
        // phase is missing, without delay or sound. The frame test in the condition keeps the
        // event from being logged again on each turn.
        logDeviceEvent(monitor.device, event);
        setFrame(monitor, restFrame);
        monitor.changed = true;
    }
}

void testPhaseMonitor(Monitor& monitor) {
    const std::array<uint32_t, 6> words = cellWords(monitor.device);
    // This must come before supplyOf, which reads the flag: a broken link then releases the latch
    // in the same turn.
    if (!resetLinkMade(monitor, words)) monitor.entry().familyFlag = 0;
    const Supply supply = supplyOf(monitor, words);
    const bool energised = (monitor.seen & coil::kEnergised) != 0;
    const bool timing = (monitor.seen & coil::kTiming) != 0;
    switch (supply) {
    case Supply::On:
        energise(monitor, energised, timing);
        break;
    case Supply::PhaseLoss:
        deEnergise(monitor, energised, timing, kLogPhaseLoss, kFramePhaseLoss);
        // Set for every class, though supplyOf heeds it only for the latching one. With the link
        // made, phases going 3, 2, 3 stay a phase loss, while 3, 2, 0, 3 end as On because the Off
        // turn clears the flag.
        monitor.entry().familyFlag = 1;
        break;
    case Supply::Off:
        deEnergise(monitor, energised, timing, kLogDeEnergised, kFrameOff);
        monitor.entry().familyFlag = 0;
        break;
    }
    if (monitor.sound != 0) playDeviceSound(monitor.device, monitor.sound);
}

} // namespace

int32_t testPhaseMonitors() {
    bool changed = false;
    bool timing = false;
    forEachDevice(kPhaseMonitors, [&](const DeviceCell& device, int32_t) {
        Monitor monitor(device);
        // Taken before the test, which overwrites the cell's status as it changes state.
        monitor.seen = monitor.cell().runTimeStatus;
        testPhaseMonitor(monitor);
        changed |= monitor.changed;
        timing |= monitor.timing;
    });
    return familyResult(changed, timing);
}

} // namespace tr10::sim
