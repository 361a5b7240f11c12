// The one clock of the system: millisecond tick count and local time of day.
// Tests switch it to a manual clock that only moves when they advance it, so
// every delay, timer and log time is deterministic.
#pragma once

#include <cstdint>

namespace platform::kernel {

struct LocalTimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    double secondsSinceMidnight() const {
        return hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0;
    }
};

// Milliseconds since an arbitrary start; wraps at 2^32 like the classic tick count.
uint32_t tickCount();

// The local time of day now.
LocalTimeOfDay localTimeOfDay();

// Switches to a manual clock starting at the given tick and time of day.
void useManualClock(uint32_t startTick, LocalTimeOfDay startTime);
// Moves the manual clock forward; the time of day wraps past midnight.
void advanceManualClock(uint32_t milliseconds);
// Moves the manual clock forward by the step after each read of it (0: never),
// so that a wait that reads the clock in a loop comes to its end.
void stepManualClockOnRead(uint32_t milliseconds);
// Returns to the real clock.
void useSystemClock();

} // namespace platform::kernel
