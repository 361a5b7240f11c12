// Writing the simulation log into the program's list box and label.

#include "engine/simulation/simulation_log.h"

#include "engine/model/text_tables.h"
#include "engine/simulation/power_switch.h"
#include "engine/simulation/simulation_clock.h"
#include "engine/state/simulation_state.h"
#include "platform/user/windows.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <charconv>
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

// Room for the longest number.
using NumberDigits = std::array<char, 12>;

void appendNumber(std::string& text, int32_t value) {
    NumberDigits digits;
    const std::to_chars_result end = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), end.ptr);
}

// A number as the log prints values: a leading blank unless it is negative.
void appendSignedNumber(std::string& text, int32_t value) {
    if (value >= 0) text += ' ';
    appendNumber(text, value);
}

// Every occurrence of `from` in the text from `start` on, found left to right
// without overlapping, becomes `to`.
void replaceAll(std::string& text, size_t start, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from, start); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The parts of a log line, each appended to the line being built so that a
// line takes one buffer however many parts it has.
void appendLogTime(std::string& text, float seconds) {
    const SplitTime parts = splitSeconds(seconds);
    // Written in place and appended at once: a line holds two times, and the
    // log takes a hundred lines a second from a busy circuit.
    constexpr size_t kParts = 4;
    constexpr size_t kLongestBefore = 2;
    std::array<char, kParts * (kLongestBefore + sizeof(NumberDigits))> time;
    size_t length = 0;
    const auto write = [&](std::string_view before, int32_t value) {
        if (length + before.size() + sizeof(NumberDigits) > time.size()) return;
        char* const at = std::copy(before.begin(), before.end(), time.data() + length);
        length = static_cast<size_t>(std::to_chars(at, at + sizeof(NumberDigits), value).ptr - time.data());
    };
    write("h", parts.hours);
    write(":m", parts.minutes);
    write(":s", parts.seconds);
    write(".", parts.hundredths);
    text.append(time.data(), length);
}

void appendEventText(std::string& text, int32_t event, int32_t value) {
    if (event < 0 || static_cast<size_t>(event) >= kEventTexts.size()) return;
    text += kEventTexts[static_cast<size_t>(event)];
    if (event == kLogChangedToPosition) appendSignedNumber(text, value);
    if (event == kLogDelayStarted) {
        appendSignedNumber(text, value);
        text += " Seconds ]";
    }
}

void appendComponentText(std::string& text, int32_t description) {
    if (description < 0) return;
    if (description == 0) {
        text += "<No Component Description>";
        return;
    }
    const size_t start = text.size();
    text += model::textEntry(model::textTable(model::TextTable::Description), description);
    replaceAll(text, start, "\r\n", " ");
    replaceAll(text, start, "  ", "");
}

} // namespace

std::string logTimeText(float seconds) {
    std::string text;
    appendLogTime(text, seconds);
    return text;
}

std::string logEventText(int32_t event, int32_t value) {
    std::string text;
    appendEventText(text, event, value);
    return text;
}

std::string logComponentText(int32_t description) {
    std::string text;
    appendComponentText(text, description);
    return text;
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
    constexpr size_t kUsualLineLength = 96;
    std::string line;
    line.reserve(kUsualLineLength);
    appendComponentText(line, description);
    if (event != 0) {
        if (!line.empty()) line += ", ";
        appendEventText(line, event, value);
    }
    if (time == -1.0f) time = timeOfDay();
    if (withTimes) {
        line += ", ";
        appendLogTime(line, secondsBetween(log.startTime, time));
        line += " / ";
        appendLogTime(line, secondsBetween(log.lastLineTime, time));
    }
    log.lastLineTime = time;
    // Counted before the insertion, so the list holds up to the maximum + 1 lines.
    const int32_t lines = platform::user::listBoxLineCount(log.listWindow);
    platform::user::listBoxInsertLine(log.listWindow, 0, line);
    if (lines > log.maximumLines) platform::user::listBoxDeleteLine(log.listWindow, lines);
}

} // namespace tr10::sim
