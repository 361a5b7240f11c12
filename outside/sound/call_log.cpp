// The test hook's record of calls.

#include "outside/sound/call_log.h"

namespace tr10se {
namespace {

// Keeps one log text and an on/off flag for the whole process; adding a line does not test the
// flag, so callers check it first.
struct CallLog {
    bool recording = false;
    std::string lines;
};

CallLog& callRecord() {
    static CallLog instance;
    return instance;
}

} // namespace

void recordCalls(bool on) {
    callRecord().recording = on;
    callRecord().lines.clear();
}

bool recordingCalls() { return callRecord().recording; }

void addCallLine(const std::string& line) { callRecord().lines += line + "\n"; }

const std::string& callLog() { return callRecord().lines; }

} // namespace tr10se
