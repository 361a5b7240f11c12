// Exports: the simulation clock and log.

#include "tr10/simulation_log.h"

#include "engine/simulation/simulation_clock.h"
#include "engine/simulation/simulation_log.h"
#include "engine/state/simulation_state.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace simulation_log_exports {

using namespace tr10::sim;

namespace {

// Gives callers outside the engine the simulation clock and the log's settings. Both elapsed-time
// exports end in elapsedResult and differ in where the current time comes from: ELAPSED reads
// timeOfDay itself, ELAPSED2 takes it as an argument. The window handles and the line limit are
// plain fields of the shared simulation state reached through logState, while resetting the timer,
// switching the log on or off and adding lines go through the engine's log functions.
tr10::state::SimulationLog& logState() { return tr10::state::simulation().log; }

// -1 once nothing of the duration is left.
int32_t elapsedResult(float now, float start, float duration, float* remaining) {
    const float left = remainingTime(now, start, duration);
    // Written before the result is chosen, so the caller gets the remainder with either result;
    // null means it is not wanted.
    if (remaining) *remaining = left;
    // Exactly zero left already counts as elapsed: 0.0 gives -1, 0.5 gives 0.
    return left <= 0.0f ? -1 : 0;
}

} // namespace

TR10_API float TIMERDLL(float* time) {
    const float now = timeOfDay();
    // One reading serves both outputs, so the stored and the returned time agree.
    if (time) *time = now;
    return now;
}

TR10_API int32_t ELAPSED(float start, float duration, float* remaining) {
    return elapsedResult(timeOfDay(), start, duration, remaining);
}

TR10_API int32_t ELAPSED2(float now, float start, float duration, float* remaining) {
    // With the caller's own time, several durations can be tested against the same instant.
    return elapsedResult(now, start, duration, remaining);
}

TR10_API void GETFULLTIMEFROMSECONDS(float seconds, TimeParts* parts) {
    if (!parts) return;
    const SplitTime split = splitSeconds(seconds);
    parts->hours = split.hours;
    parts->minutes = split.minutes;
    parts->seconds = split.seconds;
    parts->hundredths = split.hundredths;
}

TR10_API void RESETLOGTIMER(void) { resetLogTimer(); }

TR10_API void SETLOGHWNDS(int32_t listWindow, int32_t labelWindow) {
    logState().listWindow = listWindow;
    logState().labelWindow = labelWindow;
}

TR10_API void SETLOGMAXLINES(int32_t maximum) { logState().maximumLines = maximum; }
TR10_API int32_t GETLOGMAXLINES(void) { return logState().maximumLines; }

TR10_API void SETLOGENABLED(int32_t flag) { setLogEnabled(flag); }
TR10_API int32_t GETLOGENABLED(void) { return logState().enabled; }
TR10_API void SETLOGSTATUSLABEL(void) { showLogStatus(); }

TR10_API void ADDLINETOLOG(int32_t description, int32_t event, int32_t value, int32_t withTimes, float time) {
    addLogLine(description, event, value, withTimes != 0, time);
}

} // namespace simulation_log_exports
