// Power-on, stepping and power-off in the program's order.

#include "tests/support/simulation_run.h"

#include "platform/user/windows.h"
#include "tests/support/diagram_fixture.h"
#include "tests/support/power_on_passes.h"
#include "tr10.h"

#include <memory>

namespace testing_support {
namespace {

using platform::user::Window;
using platform::user::WindowKind;

// The two log events are told apart by these codes: power-on adds a line with 8 and power-off one
// with 9, both for component -1.
constexpr int32_t kNoComponent = -1;
constexpr int32_t kPowerOnEvent = 8;
constexpr int32_t kPowerOffEvent = 9;
constexpr float kNow = -1.0f;
constexpr int32_t kCentrePart = 1;

} // namespace

// Flips frame and map value separately, each by a test against zero: 0 becomes 1 and any other
// value becomes 0. The cell is read whole, changed and written back, so its other fields keep
// their values.
void toggleContact(int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    cell.frame = cell.frame == 0 ? 1 : 0;
    cell.mapValue = cell.mapValue == 0 ? 1 : 0;
    SETLADINDEX(rung, side, column, &cell);
    int32_t row = 0;
    int32_t mapColumn = 0;
    LADDERTOMAPPOS(kCentrePart, rung, side, column, &row, &mapColumn);
    // The flow map gets the new map value, so the conductor agrees with the cell just stored.
    SETFLOWMAPFLAG(row, mapColumn, cell.mapValue);
}

SimulationRun::SimulationRun(DiagramFixture& fixture, platform::kernel::LocalTimeOfDay start) : m_fixture(fixture) {
    platform::kernel::useManualClock(0, start);
    m_logList = platform::user::registerWindow(std::make_unique<Window>(WindowKind::ListBox));
    m_logLabel = platform::user::registerWindow(std::make_unique<Window>(WindowKind::Label));
    SETLOGHWNDS(m_logList, m_logLabel);
    SETLOGMAXLINES(500);
}

// The order matters: powerOff() still adds a log line, so it runs while the log windows exist. The
// engine's handles are then zeroed before the windows are unregistered, so it keeps none that are
// gone.
SimulationRun::~SimulationRun() {
    if (m_powered) powerOff();
    SETLOGHWNDS(0, 0);
    platform::user::unregisterWindow(m_logList);
    platform::user::unregisterWindow(m_logLabel);
    platform::kernel::useSystemClock();
}

// The log is enabled before the power-on line is added. The power counts as on even when the
// returned check reports a short, so the destructor still powers off.
int32_t SimulationRun::powerOn() {
    const int32_t rungs = m_fixture.options().rungs;
    const int32_t columns = m_fixture.options().columns;
    SETRUNGUSAGEARRAY(0, 0);
    RunPowerOnPasses(rungs, columns);
    if (m_drawsCells) m_fixture.drawCells();
    REPAINTMAJORPOWERFLOWAREAS();
    SETLOGENABLED(-1);
    ADDLINETOLOG(kNoComponent, kPowerOnEvent, 0, 0, kNow);
    RESETLOGTIMER();
    m_powered = true;
    return ISCIRCUITSHORTED();
}

int32_t SimulationRun::step() { return TESTALL(); }

int32_t SimulationRun::stepAfter(uint32_t milliseconds) {
    advance(milliseconds);
    return step();
}

void SimulationRun::advance(uint32_t milliseconds) { platform::kernel::advanceManualClock(milliseconds); }

void SimulationRun::powerOff() {
    const int32_t rungs = m_fixture.options().rungs;
    const int32_t columns = m_fixture.options().columns;
    // Added first, while the log is still enabled; it is switched off further down.
    ADDLINETOLOG(kNoComponent, kPowerOffEvent, 0, 1, kNow);
    ERASEFLOWMAPARRAY();
    ERASEFLOWMAPTESTARRAY();
    RESETALLCIRCUITRUNARRAYS();
    SETGLBPOWERSWITCH(0);
    SETLOGENABLED(0);
    RESTORECELLSAFTERPOWEROFF(rungs, columns);
    m_powered = false;
}

// Returns the window's own list, not a copy, so the reference must not be used after this object
// is destroyed.
const std::vector<std::string>& SimulationRun::logLines() const {
    return platform::user::findWindow(m_logList)->lines();
}

std::string SimulationRun::topLogLine() const {
    const auto& lines = logLines();
    return lines.empty() ? std::string() : lines.front();
}

} // namespace testing_support
