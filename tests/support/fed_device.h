// A fed device for the device-family tests of the simulation step, built on
// the diagram fixture: a device in cell (2, 1, 3) fed from column 1 along rungs
// 1 to 3, with a wire in column 2 of each rung that the test opens and
// closes as a switch would, supply points of any kind, and what tests read
// of a run: its log events and its sound calls.
#pragma once

#include "tests/support/contact_ladder.h"
#include "tests/support/diagram_fixture.h"
#include "tests/support/simulation_run.h"
#include "tests/support/sound_calls.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// The device's cell. Rung 1 feeds its left-top corner stub (terminal 2)
// down column line 3, rung 2 its left line (terminal 5), rung 3 its
// left-bottom corner stub (terminal 1) up column line 3.
constexpr CellAt kDevice{2, 1, 3};

// Corner-stub bits of a cell.
constexpr int32_t kLeftBottomStub = 0x01;
constexpr int32_t kLeftTopStub = 0x04;
constexpr int32_t kRightBottomStub = 0x10;
constexpr int32_t kRightTopStub = 0x40;
// Connecting-line codes: present and reaching the grid point, or shortened.
constexpr int32_t kFullLine = 1;
constexpr int32_t kShortLine = 9;

// A symbol of the class with one picture per frame.
int32_t addDeviceSymbol(DiagramFixture& fixture, int32_t classType, int32_t symbolClass, int32_t frames);

// Power-point entry `entry` of a set of the kind (1 single phase, 3 three
// phase) placed in the cell; the table grows to hold it.
void placeSupplyPoint(int32_t entry, int32_t kind, const CellAt& at, int32_t leftTop = kFullLine,
                      int32_t rightBottom = kFullLine);
void placeWire(DiagramFixture& fixture, const CellAt& at, int32_t leftTop = kFullLine,
               int32_t rightBottom = kFullLine);

// Where the three rungs get their power: each from its own supply point in
// column 1 (entries of one set of the kind), or, with a rail entry, every
// rung from a left rail that the point feeds.
struct Feeds {
    int32_t kind = 3;
    std::array<int32_t, 3> rungEntries{1, 2, 3};
    int32_t railEntry = 0;
};

// Places the device with both lines and the stubs, and the three feeds, all
// of them closed.
void placeFedDevice(DiagramFixture& fixture, int32_t symbol, int32_t stubs, const Feeds& feeds);

// Opens or closes a wire cell while the power is on, as a contact would,
// and lets the power flow anew; a feed is the wire in column 2 of its rung.
void setWireClosed(const CellAt& at, bool closed);
void setFeed(int32_t rung, bool closed);


// Gives the cell a description, which names it in the log.
void describeCell(const CellAt& at, const std::string& text);

// The events of the log lines "component, event, times" written since the
// reader last looked, oldest first.
class LogEvents {
public:
    explicit LogEvents(const SimulationRun& run) : m_run(run) {}
    std::vector<std::string> next();

private:
    const SimulationRun& m_run;
    size_t m_seen = 0;
};

// A cell as the engine holds it, its frame, and the whole cell replaced.
inline LadIndexCell cellRecord(const CellAt& at) { return cellRecord(at.rung, at.side, at.column); }
inline int32_t frameOf(const CellAt& at) { return frameOf(at.rung, at.side, at.column); }
void setCell(const CellAt& at, const LadIndexCell& cell);

} // namespace testing_support
