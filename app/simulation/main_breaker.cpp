// Tripping the main breaker on a short circuit.

#include "app/simulation/main_breaker.h"

#include "app/base/app_message_box.h"
#include "app/base/pane_buffers.h"
#include "app/base/status_texts.h"
#include "app/simulation/log_lines.h"
#include "app/simulation/power_switch.h"
#include "app/simulation/screen_cursor.h"
#include "platform/user/message_box.h"
#include "tr10.h"

namespace simulation {
namespace {

// Turns a short circuit into the tripped power state. TestCircuit and CheckShortCircuit look for a
// short in different ways, and both hand over to TripMainBreaker, which switches power state, log
// and display before it asks about the shorted area.
constexpr int32_t kTrippedStatus = 3;
constexpr int32_t kAnalysingStatus = 11;
constexpr int32_t kShorted = -1;

constexpr char kIsolateQuestion[] =
    "The main breaker has tripped due to a short in the circuit. If you like, the shorted area can be isolated for "
    "viewing. Would you like to isolate and view the shorted area?";

void isolateShortedArea() {
    ShowBusyScreenCursor();
    // The analysing text stands only while the area is being marked; the tripped text set by
    // TripMainBreaker is then put back.
    shell::SetStatusText(kAnalysingStatus);
    HIGHLIGHTSHORTEDAREA();
    ShowDefaultScreenCursor();
    shell::SetStatusText(kTrippedStatus);
}

} // namespace

void TripMainBreaker() {
    SETGLBPOWERSWITCH(tr10::kPowerTripped);
    // The trip's line is added before the log is disabled by the next call.
    ADDLINETOLOG(kNoComponent, kMainBreakerTrippedEvent, 0, kWithTimes, kNow);
    SETLOGENABLED(0);
    ShowPowerCommandAndSwitch(tr10::kPowerTripped);
    shell::SetStatusText(kTrippedStatus);
    ShowDefaultScreenCursor();
    const int32_t answer = shell::AppMsgBox(kIsolateQuestion, platform::user::MB_YESNO | platform::user::MB_ICONASTERISK,
                                            shell::kDefaultMessageTitle);
    // Every answer but Yes takes the else branch. Either way the redraw comes last, so it shows
    // the outcome.
    if (answer == platform::user::IDYES) isolateShortedArea();
    else RESETFLOWMAPTESTARRAY();
    shell::RedrawDiagram();
}

void TestCircuit() {
    if (TESTALL() == kShorted) TripMainBreaker();
}

int32_t CheckShortCircuit() {
    if (ISCIRCUITSHORTED() == 0) return 0;
    TripMainBreaker();
    return 1;
}

} // namespace simulation
