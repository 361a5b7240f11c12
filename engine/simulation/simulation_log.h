// The simulation log: one line per event at the top of the program's log
// list, with the time since the log was started and since the previous
// line, and the log's state shown in the label beside the list.
#pragma once

#include <cstdint>
#include <string>

namespace tr10::sim {

// The event codes of the log, each named by the text it writes.
enum LogEvent : int32_t {
    kLogEnergised = 1,
    kLogDeEnergised = 2,
    kLogClosed = 3,
    kLogOpened = 4,
    kLogChangedToPosition = 5,
    kLogPressed = 6,
    kLogReleased = 7,
    kLogCircuitEnergised = 8,
    kLogCircuitDeEnergised = 9,
    kLogMainBreakerTripped = 10,
    kLogToggled = 11,
    kLogCountingUp = 12,
    kLogCountingDown = 13,
    kLogResetEnergised = 14,
    kLogResetDeEnergised = 15,
    kLogCountUpEnergised = 16,
    kLogCountUpDeEnergised = 17,
    kLogCountDownEnergised = 18,
    kLogCountDownDeEnergised = 19,
    kLogCounterReset = 20,
    kLogCounterTripped = 21,
    kLogSetEnergised = 22,
    kLogSetDeEnergised = 23,
    kLogReset = 24,
    kLogSet = 25,
    kLogLatched = 26,
    kLogGroupActivated = 27,
    kLogGroupDeActivated = 28,
    kLogTriggerEnergised = 29,
    kLogTriggerDeEnergised = 30,
    kLogActivated = 31,
    kLogDeActivated = 32,
    kLogDelayInitiated = 33,
    kLogPhaseLoss = 34,
    kLogDelayStarted = 35,
    kLogDelayCompleted = 36,
};

// A time as the log writes it: h1:m2:s5.50, without leading zeros.
std::string logTimeText(float seconds);

// The event text of a log event code, with the value where the code takes
// one; empty for 0 and for a code without a text.
std::string logEventText(int32_t event, int32_t value);

// The component of a line: a description index above 0 gives its text on
// one line (a line break becomes a blank, then every double blank goes),
// 0 gives "<No Component Description>", a negative index nothing.
std::string logComponentText(int32_t description);

// Both log times count from now.
void resetLogTimer();

void setLogEnabled(int32_t flag);
// Writes the log's state into the label window.
void showLogStatus();

// The time of a log line that is written now.
constexpr float kNow = -1.0f;

// Writes a line while the log is enabled (see ADDLINETOLOG) at that time of
// day, or kNow.
void addLogLine(int32_t description, int32_t event, int32_t value, bool withTimes, float time);

} // namespace tr10::sim
