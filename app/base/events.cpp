// Event processing through the program's seam and waits on the engine's clock.

#include "app/base/events.h"

#include "app/base/program_state.h"
#include "tr10.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace shell {

void ProcessPendingEvents() {
    if (Program().seams.ProcessEvents) {
        Program().seams.ProcessEvents();
    } else {
        QCoreApplication::processEvents();
    }
}

namespace {

// The longest a wait sleeps before it looks at its clock and its condition
// again: an event wakes it at once, and a condition that does work as it is
// asked (a transfer's step) runs at least this often.
constexpr float kWaitSliceSeconds = 0.005f;

// Processes the pending events, or sleeps until one comes or the slice (or
// what is left of the wait, if less) is over, rather than asking again and
// again on a busy processor. The seam's pass stands in for both.
void processOrSleep(float remainingSeconds) {
    if (Program().seams.ProcessEvents) {
        Program().seams.ProcessEvents();
        return;
    }
    const auto sleep = std::chrono::duration<float>(std::clamp(remainingSeconds, 0.001f, kWaitSliceSeconds));
    if (QCoreApplication::instance() == nullptr) {
        std::this_thread::sleep_for(sleep);
        return;
    }
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(std::chrono::ceil<std::chrono::milliseconds>(sleep));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace

void WaitProcessingEvents(float seconds) { WaitProcessingEventsSince(TIMERDLL(nullptr), seconds); }

void WaitProcessingEventsSince(float start, float seconds, const std::function<bool()>& done) {
    float remaining = 0;
    while (ELAPSED(start, seconds, &remaining) == 0 && !(done && done())) processOrSleep(remaining);
}

} // namespace shell
