// The counter families of the simulation step. The cases read the run-time
// status as it was when the counter's turn began and write to the cell.

#include "engine/simulation/counter_tests.h"

#include "engine/render/status_overlays.h"
#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/device_cell.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/simulation_log.h"
#include "engine/simulation/simulation_step.h"

#include <cmath>

namespace tr10::sim {
namespace {

constexpr int32_t kCountSound = 1;
constexpr int32_t kCountColour = 0;
constexpr int32_t kTripWork = counter::kTripped | coil::kActivateNc | coil::kActivateNo | coil::kActivateNcDelayed |
                              coil::kActivateNoDelayed;
constexpr int32_t kUntripWork = coil::kDeactivateNc | coil::kDeactivateNo | coil::kDeactivateNcDelayed |
                                coil::kDeactivateNoDelayed;

// Terminals of the inputs; each input is measured against terminal 6.
constexpr int32_t kCommonTerminal = 6;
constexpr int32_t kResetTerminal = 1;
constexpr int32_t kCountTerminal = 5;      // standard count, up/down count down
constexpr int32_t kCountUpTerminal = 2;

// An input: powered when its two terminals carry two phases of one set.
struct Input {
    bool powered = false;
    bool faulty = false;  // an open or shorted counter sees every input as lost
    bool rises() const { return powered && !faulty; }
    bool lost() const { return !powered || faulty; }
};

struct Counter {
    explicit Counter(const DeviceCell& counterCell) : device(counterCell) {}

    DeviceCell device;
    int32_t seen = 0;  // the run-time status at the start of the turn
    int32_t resetType = 0;
    float preset = 0.0f;
    Input reset;
    bool changed = false;

    // The cell's run-time status, a field of a packed record: read and written
    // by value, never through a reference that would claim its alignment.
    int32_t status() const { return device.cell->runTimeStatus; }
    void setStatus(int32_t status) { device.cell->runTimeStatus = status; }
    void addStatus(int32_t bits) { setStatus(status() | bits); }
    void clearStatus(int32_t bits) { setStatus(status() & ~bits); }
    float& count() { return device.entry->startTime; }
    // Reset type 0 counts while the reset input is powered, type 1 while it is not.
    bool enabled() const { return (reset.powered ? 1 : 0) + resetType == 1; }
    // A preset that is not whole is met at the next whole count.
    bool atPreset() { return device.entry->startTime == std::ceil(preset); }
    bool leftPreset() { return device.entry->startTime == std::ceil(preset) - 1.0f; }
};

Input inputOf(const Counter& counter, const std::array<uint32_t, 6>& words, int32_t terminal) {
    const DeviceCell& device = counter.device;
    return {reachesTwoPhases(terminalWord(device, words, terminal), terminalWord(device, words, kCommonTerminal)),
            isOpenOrShorted(*device.cell)};
}

void showCount(Counter& counter, float value) {
    const DeviceCell& d = counter.device;
    render::showCounterValue(d.rung, d.side, d.column, roundedToWhole(value), kCountColour);
}

void setFrame(Counter& counter, uint8_t frame) {
    counter.device.cell->frame = frame;
    repaintDevice(counter.device);
}

void resetCounter(Counter& counter, float shown) {
    playDeviceSound(counter.device, kCountSound);
    logDeviceEvent(counter.device, kLogCounterReset);
    counter.count() = 0.0f;
    showCount(counter, shown);
    setFrame(counter, 0);
    counter.changed = true;
}

// A down counter shows what is left to count.
bool countsDown(const Counter& counter) { return counter.device.symbol->propertyWords[2] != 0; }

void resetStandardCounter(Counter& counter) { resetCounter(counter, countsDown(counter) ? counter.preset : 0.0f); }
void resetUpDownCounter(Counter& counter) { resetCounter(counter, 0.0f); }

void tripCounter(Counter& counter) {
    logDeviceEvent(counter.device, kLogCounterTripped);
    counter.addStatus(kTripWork);
    setFrame(counter, 1);
    counter.changed = true;
}

// The reset input's cases, which come before the count inputs'; false when
// none applies. `poweredInputs` are the seen bits of the count inputs that
// are powered when the reset input rises, so that they count only after
// they have been lost once.
bool followResetInput(Counter& counter, int32_t poweredInputs, void (*reset)(Counter&)) {
    const bool seen = (counter.seen & counter::kResetSeen) != 0;
    if (seen && counter.reset.lost()) {
        logDeviceEvent(counter.device, kLogResetDeEnergised);
        if (counter.resetType == 0) {
            counter.setStatus(coil::kReleaseAll);
            reset(counter);
        } else {
            counter.clearStatus(counter::kResetSeen);
        }
        return true;
    }
    if (seen || !counter.reset.rises()) return false;
    logDeviceEvent(counter.device, kLogResetEnergised);
    if (counter.resetType != 0) counter.setStatus(coil::kReleaseAll);
    counter.addStatus(counter::kResetSeen | poweredInputs);
    if (counter.resetType != 0) reset(counter);
    return true;
}

void countStandardCounter(Counter& counter) {
    if (counter.enabled() && (counter.status() & counter::kTripped) == 0) {
        playDeviceSound(counter.device, kCountSound);
        counter.count() += 1.0f;
        if (countsDown(counter)) {
            logDeviceEvent(counter.device, kLogCountingDown);
            showCount(counter, counter.preset - counter.count());
        } else {
            logDeviceEvent(counter.device, kLogCountingUp);
            showCount(counter, counter.count());
        }
        if (counter.atPreset()) tripCounter(counter);
    }
    counter.addStatus(counter::kCountSeen);
}

void clearCounterStateBit(Counter& counter, int32_t event, int32_t bit) {
    logDeviceEvent(counter.device, event);
    counter.clearStatus(bit);
}

void testStandardCounter(Counter& counter, const std::array<uint32_t, 6>& words) {
    const Input count = inputOf(counter, words, kCountTerminal);
    if (followResetInput(counter, count.powered ? counter::kCountSeen : 0, resetStandardCounter)) return;
    const bool countSeen = (counter.seen & counter::kCountSeen) != 0;
    if (!countSeen && count.rises()) {
        logDeviceEvent(counter.device, countsDown(counter) ? kLogCountDownEnergised : kLogCountUpEnergised);
        countStandardCounter(counter);
    } else if (countSeen && count.lost()) {
        clearCounterStateBit(counter, kLogDeEnergised, counter::kCountSeen);
    }
}

void countUp(Counter& counter) {
    logDeviceEvent(counter.device, kLogCountUpEnergised);
    if (counter.enabled() && (counter.seen & counter::kCountDownSeen) == 0 &&
        (counter.status() & counter::kTripped) == 0) {
        playDeviceSound(counter.device, kCountSound);
        logDeviceEvent(counter.device, kLogCountingUp);
        counter.count() += 1.0f;
        showCount(counter, counter.count());
        if (counter.atPreset()) tripCounter(counter);
    }
    counter.addStatus(counter::kCountSeen);
}

void countDown(Counter& counter) {
    logDeviceEvent(counter.device, kLogCountDownEnergised);
    if (counter.enabled() && (counter.seen & counter::kCountSeen) == 0 && counter.count() > 0.0f) {
        playDeviceSound(counter.device, kCountSound);
        logDeviceEvent(counter.device, kLogCountingDown);
        counter.count() -= 1.0f;
        showCount(counter, counter.count());
        if (counter.leftPreset()) {
            counter.setStatus((counter.status() & ~counter::kTripped) | kUntripWork);
            setFrame(counter, 0);
            counter.changed = true;
        }
    }
    counter.addStatus(counter::kCountDownSeen);
}

void testUpDownCounter(Counter& counter, const std::array<uint32_t, 6>& words) {
    const Input up = inputOf(counter, words, kCountUpTerminal);
    const Input down = inputOf(counter, words, kCountTerminal);
    const int32_t powered = (up.powered ? counter::kCountSeen : 0) | (down.powered ? counter::kCountDownSeen : 0);
    if (followResetInput(counter, powered, resetUpDownCounter)) return;
    const bool upSeen = (counter.seen & counter::kCountSeen) != 0;
    const bool downSeen = (counter.seen & counter::kCountDownSeen) != 0;
    if (!upSeen && up.rises()) {
        countUp(counter);
    } else if (!downSeen && down.rises()) {
        countDown(counter);
    } else if (upSeen && up.lost()) {
        clearCounterStateBit(counter, kLogCountUpDeEnergised, counter::kCountSeen);
    } else if (downSeen && down.lost()) {
        clearCounterStateBit(counter, kLogCountDownDeEnergised, counter::kCountDownSeen);
    }
}

// Tests every counter of the family whose preset is not 0.
int32_t testCounters(int32_t family, void (*test)(Counter&, const std::array<uint32_t, 6>&)) {
    bool changed = false;
    forEachDevice(family, [&](const DeviceCell& device, int32_t) {
        if (device.cell->property1 == 0.0f) return;
        Counter counter(device);
        counter.seen = counter.status();
        counter.preset = device.cell->property1;
        counter.resetType = device.symbol->propertyWords[1];
        const std::array<uint32_t, 6> words = cellWords(device);
        counter.reset = inputOf(counter, words, kResetTerminal);
        test(counter, words);
        changed |= counter.changed;
    });
    return familyResult(changed, false);
}

} // namespace

int32_t testStandardCounters() { return testCounters(kStandardCounters, testStandardCounter); }
int32_t testUpDownCounters() { return testCounters(kUpDownCounters, testUpDownCounter); }

} // namespace tr10::sim
