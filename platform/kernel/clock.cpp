// The clock service: the real monotonic and local clocks, or a manual clock
// that tests move forward themselves.

#include "platform/kernel/clock.h"

#include <chrono>
#include <ctime>

namespace platform::kernel {
namespace {

constexpr int64_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;

// The tick and the time of day move together, but each wraps at its own limit. While active is
// false the other fields have no effect on reads.
struct ManualClock {
    bool active = false;
    uint32_t tick = 0;
    int64_t millisecondOfDay = 0;  // always within [0, kMillisecondsPerDay)
    uint32_t stepPerRead = 0;
};

ManualClock& manualClock() {
    static ManualClock clock;
    return clock;
}

// The remainder of a negative number is negative in C++, so a day is added before the second
// remainder: -1 becomes 86399999, and 86400000 becomes 0.
int64_t wrapToDay(int64_t milliseconds) {
    return ((milliseconds % kMillisecondsPerDay) + kMillisecondsPerDay) % kMillisecondsPerDay;
}

// For example, 3723004 gives 1:02:03.004: 3723004 / 60000 is 62 whole minutes, and 62 % 60 leaves
// 2.
LocalTimeOfDay timeOfDayFrom(int64_t millisecondOfDay) {
    LocalTimeOfDay time;
    time.hour = static_cast<int>(millisecondOfDay / 3'600'000);
    time.minute = static_cast<int>(millisecondOfDay / 60'000 % 60);
    time.second = static_cast<int>(millisecondOfDay / 1000 % 60);
    time.millisecond = static_cast<int>(millisecondOfDay % 1000);
    return time;
}

LocalTimeOfDay systemTimeOfDay() {
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local {};
    localtime_r(&now.tv_sec, &local);
    LocalTimeOfDay time;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    // A leap second shows as second 60; hold it at 59 like the classic clock.
    time.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    time.millisecond = static_cast<int>(now.tv_nsec / 1'000'000);
    return time;
}

// Changes the same object that the callers hold by reference, so they must take their value before
// calling this.
void afterRead(const ManualClock& manual) {
    if (manual.stepPerRead != 0) advanceManualClock(manual.stepPerRead);
}

} // namespace

uint32_t tickCount() {
    const ManualClock& manual = manualClock();
    if (manual.active) {
        // Copied before the step, so a read returns the time before its own advance: from tick 100
        // with a step of 10, reads give 100, then 110.
        const uint32_t tick = manual.tick;
        afterRead(manual);
        return tick;
    }
    // The steady clock does not jump when the system time is set, so differences between ticks
    // stay usable.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    // Truncating to 32 bits gives the wrap at 2^32 milliseconds.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

LocalTimeOfDay localTimeOfDay() {
    const ManualClock& manual = manualClock();
    if (!manual.active) return systemTimeOfDay();
    const LocalTimeOfDay time = timeOfDayFrom(manual.millisecondOfDay);
    afterRead(manual);
    return time;
}

void useManualClock(uint32_t startTick, LocalTimeOfDay startTime) {
    // Widening to 64 bits before multiplying keeps large hour or minute values from overflowing
    // int.
    const int64_t start = int64_t{startTime.hour} * 3'600'000 + int64_t{startTime.minute} * 60'000 +
                          int64_t{startTime.second} * 1000 + startTime.millisecond;
    // Replaces the whole state, which also resets stepPerRead to 0; a step has to be set after
    // this call.
    manualClock() = ManualClock{true, startTick, wrapToDay(start)};
}

void advanceManualClock(uint32_t milliseconds) {
    ManualClock& manual = manualClock();
    // Unsigned addition wraps at 2^32, as the real tick count does.
    manual.tick += milliseconds;
    manual.millisecondOfDay = wrapToDay(manual.millisecondOfDay + milliseconds);
}

void stepManualClockOnRead(uint32_t milliseconds) { manualClock().stepPerRead = milliseconds; }

void useSystemClock() { manualClock().active = false; }

} // namespace platform::kernel
