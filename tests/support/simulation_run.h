// Runs a fixture's diagram as the program does: powers it on in the
// program's order, steps it on a manual clock that moves only when the test
// advances it, and powers it off. The log writes into a list window the
// test can read; each refresh lands in the fixture's pane window.
#pragma once

#include "platform/kernel/clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class DiagramFixture;

// Operates a two-frame switch or contact while the power is on, as the
// contact actions do: the other frame, its map value and the conductor at
// its centre in the flow map. The caller repaints.
void toggleContact(int32_t rung, int32_t side, int32_t column);

class SimulationRun {
public:
    // Switches to the manual clock at the given time of day and gives the
    // log its windows; the power stays off until powerOn().
    explicit SimulationRun(DiagramFixture& fixture, platform::kernel::LocalTimeOfDay start = {12, 0, 0, 0});
    // Powers off when still on and returns to the system clock.
    ~SimulationRun();
    SimulationRun(const SimulationRun&) = delete;
    SimulationRun& operator=(const SimulationRun&) = delete;

    // The program's power-on sequence, up to its first short-circuit check;
    // returns that check's result (0 when nothing is shorted).
    int32_t powerOn();
    // Power-on draws the fixture's cells before its first repaint, as the
    // program's screen shows them, unless the caller paints the pane itself.
    void setDrawsCells(bool draws) { m_drawsCells = draws; }
    // One pass of the run loop: TESTALL's result.
    int32_t step();
    // Moves the clock on, then runs one step.
    int32_t stepAfter(uint32_t milliseconds);
    static void advance(uint32_t milliseconds);
    // The program's power-off sequence.
    void powerOff();

    // The log's lines, newest first.
    const std::vector<std::string>& logLines() const;
    std::string topLogLine() const;

private:
    DiagramFixture& m_fixture;
    int32_t m_logList = 0;
    int32_t m_logLabel = 0;
    bool m_powered = false;
    bool m_drawsCells = true;
};

} // namespace testing_support
