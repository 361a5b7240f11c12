// The clock service: the real monotonic and local clocks, or a manual clock
// that tests move forward themselves.

#include "platform/kernel/clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace platform::kernel {
namespace {

constexpr int64_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;

struct ManualClock {
    bool active = false;
    uint32_t tick = 0;
    int64_t millisecondOfDay = 0;  // always within [0, kMillisecondsPerDay)
    std::function<void()> readHook;
    bool inHook = false;
};

ManualClock& manualClock() {
    static ManualClock clock;
    return clock;
}

int64_t wrapToDay(int64_t milliseconds) {
    return ((milliseconds % kMillisecondsPerDay) + kMillisecondsPerDay) % kMillisecondsPerDay;
}

LocalTimeOfDay timeOfDayFrom(int64_t millisecondOfDay) {
    LocalTimeOfDay time;
    time.hour = static_cast<int>(millisecondOfDay / 3'600'000);
    time.minute = static_cast<int>(millisecondOfDay / 60'000 % 60);
    time.second = static_cast<int>(millisecondOfDay / 1000 % 60);
    time.millisecond = static_cast<int>(millisecondOfDay % 1000);
    return time;
}

// The hook may read the clock itself; that read does not run it again.
void runReadHook(ManualClock& manual) {
    if (!manual.readHook || manual.inHook) return;
    manual.inHook = true;
    manual.readHook();
    manual.inHook = false;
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

} // namespace

uint32_t tickCount() {
    ManualClock& manual = manualClock();
    if (manual.active) {
        runReadHook(manual);
        return manual.tick;
    }
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    // Truncating to 32 bits gives the wrap at 2^32 milliseconds.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

LocalTimeOfDay localTimeOfDay() {
    ManualClock& manual = manualClock();
    if (!manual.active) return systemTimeOfDay();
    runReadHook(manual);
    return timeOfDayFrom(manual.millisecondOfDay);
}

void useManualClock(uint32_t startTick, LocalTimeOfDay startTime) {
    const int64_t start = int64_t{startTime.hour} * 3'600'000 + int64_t{startTime.minute} * 60'000 +
                          int64_t{startTime.second} * 1000 + startTime.millisecond;
    manualClock() = ManualClock{true, startTick, wrapToDay(start), {}, false};
}

void advanceManualClock(uint32_t milliseconds) {
    ManualClock& manual = manualClock();
    manual.tick += milliseconds;
    manual.millisecondOfDay = wrapToDay(manual.millisecondOfDay + milliseconds);
}

void onManualClockRead(std::function<void()> hook) { manualClock().readHook = std::move(hook); }

void useSystemClock() { manualClock() = ManualClock{}; }

} // namespace platform::kernel
