// Writing the simulation log into the program's list box and label.

#include "engine/simulation/simulation_log.h"

#include "engine/model/text_tables.h"
#include "engine/simulation/power_switch.h"
#include "engine/simulation/simulation_clock.h"
#include "engine/state/simulation_state.h"
#include "platform/user/windows.h"
#include "tr10/constants.h"

#include <array>
#include <string_view>

namespace tr10::sim {
namespace {

state::SimulationLog& logState() { return state::simulation().log; }

// Indexed by event code; code 0 has no text.
constexpr std::array<std::string_view, 37> kEventTexts = {
    "",
    "Energized",
    "DeEnergized",
    "Closed",
    "Opened",
    "Changed To Position",
    "Pressed",
    "Released",
    "Circuit Energized",
    "Circuit DeEnergized",
    "Main Breaker Tripped",
    "Toggled",
    "Counting Up",
    "Counting Down",
    "Reset Energized",
    "Reset DeEnergized",
    "Count Up Energized",
    "Count Up DeEnergized",
    "Count Down Energized",
    "Count Down DeEnergized",
    "Counter Reset",
    "Counter Tripped",
    "Set Energized",
    "Set DeEnergized",
    "Reset",
    "Set",
    "Latched",
    "Group Activated",
    "Group DeActivated",
    "Trigger Energized",
    "Trigger DeEnergized",
    "Activated",
    "DeActivated",
    "Delay Initiated",
    "Phase Loss",
    "Delay Cycle Started [",
    "Delay Cycle Completed",
};

// A number as the log prints values: a leading blank unless it is negative.
std::string signedNumberText(int32_t value) {
    std::string text(value < 0 ? "" : " ");
    return text.append(std::to_string(value));
}

// Every occurrence of `from`, found left to right without overlapping, becomes `to`.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

std::string logTimeText(float seconds) {
    const SplitTime parts = splitSeconds(seconds);
    std::string text("h");
    text.append(std::to_string(parts.hours)).append(":m").append(std::to_string(parts.minutes));
    text.append(":s").append(std::to_string(parts.seconds));
    return text.append(".").append(std::to_string(parts.hundredths));
}

std::string logEventText(int32_t event, int32_t value) {
    if (event < 0 || static_cast<size_t>(event) >= kEventTexts.size()) return "";
    std::string text(kEventTexts[static_cast<size_t>(event)]);
    if (event == kLogChangedToPosition) text += signedNumberText(value);
    if (event == kLogDelayStarted) text += signedNumberText(value) + " Seconds ]";
    return text;
}

std::string logComponentText(int32_t description) {
    if (description < 0) return "";
    if (description == 0) return "<No Component Description>";
    const std::string& text = model::textEntry(model::textTable(model::TextTable::Description), description);
    return replaceAll(replaceAll(text, "\r\n", " "), "  ", "");
}

void resetLogTimer() {
    state::SimulationLog& log = logState();
    log.startTime = log.lastLineTime = timeOfDay();
}

void setLogEnabled(int32_t flag) {
    logState().enabled = flag;
    showLogStatus();
}

void showLogStatus() {
    const state::SimulationLog& log = logState();
    const char* status = "Power Is Off - Log is Paused";
    if (powerSwitchState() == kPowerOn) status = log.enabled ? "Log Is Running" : "Log Is Paused";
    platform::user::setWindowText(log.labelWindow, status);
}

void addLogLine(int32_t description, int32_t event, int32_t value, bool withTimes, float time) {
    state::SimulationLog& log = logState();
    if (log.enabled == 0) return;
    std::string line = logComponentText(description);
    if (event != 0) line = line.empty() ? logEventText(event, value) : line + ", " + logEventText(event, value);
    if (time == -1.0f) time = timeOfDay();
    if (withTimes) {
        line += ", " + logTimeText(secondsBetween(log.startTime, time)) + " / " +
                logTimeText(secondsBetween(log.lastLineTime, time));
    }
    log.lastLineTime = time;
    // Counted before the insertion, so the list holds up to the maximum + 1 lines.
    const int32_t lines = platform::user::listBoxLineCount(log.listWindow);
    platform::user::listBoxInsertLine(log.listWindow, 0, line);
    if (lines > log.maximumLines) platform::user::listBoxDeleteLine(log.listWindow, lines);
}

} // namespace tr10::sim
