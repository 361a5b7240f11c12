// Event processing through the program's seam and waits on the engine's clock.

#include "app/base/events.h"

#include "app/base/program_state.h"
#include "tr10.h"

#include <QCoreApplication>

namespace shell {

void ProcessPendingEvents() {
    if (Program().seams.ProcessEvents) {
        Program().seams.ProcessEvents();
    } else {
        QCoreApplication::processEvents();
    }
}

void WaitProcessingEvents(float seconds) { WaitProcessingEventsSince(TIMERDLL(nullptr), seconds); }

void WaitProcessingEventsSince(float start, float seconds, const std::function<bool()>& done) {
    float remaining = 0;
    while (ELAPSED(start, seconds, &remaining) == 0 && !(done && done())) ProcessPendingEvents();
}

} // namespace shell
