// What the drawing reads of the circuit simulation: the power-switch state
// and the power-flow test words at a cell's stubs and line ends. A view
// installed in the engine state replaces the engine's own, which the
// simulation connects when the engine starts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tr10::render {

// The test words of a cell: corner stubs 1 to 4 (0..3), then the left/top
// (4) and the right/bottom (5) line end. Bit n is set where power point n
// reaches.
using CellFlowWords = std::array<uint32_t, 6>;
constexpr size_t kLeftTopFlow = 4;
constexpr size_t kRightBottomFlow = 5;

// Named map units of a cell the drawing reads flow at (LadderToMapPart codes).
enum FlowPart : int32_t {
    kLeftTopEndUnit = 7,
    kRightBottomEndUnit = 8,
    kGridPointUnit = 9,  // the grid point right of the horizontal cell, whatever the side
};

// A move from a map unit to one of its neighbours, in whole units.
struct UnitStep {
    int32_t rows = 0;
    int32_t columns = 0;
};
constexpr UnitStep kSameUnit{0, 0};
constexpr UnitStep kUnitAbove{-1, 0};
constexpr UnitStep kUnitBelow{1, 0};
constexpr UnitStep kUnitLeft{0, -1};
constexpr UnitStep kUnitRight{0, 1};

class PowerView {
public:
    virtual ~PowerView() = default;
    virtual int32_t powerSwitchState() const = 0;
    virtual CellFlowWords cellFlowWords(int32_t rung, int32_t side, int32_t column) const = 0;
    // The test word of the unit a step away from the cell's named unit; 0
    // outside the flow map.
    virtual uint32_t unitFlowWord(FlowPart part, int32_t rung, int32_t side, int32_t column, UnitStep step) const = 0;
    // Floods the flow map anew from every power point, as drawing with the
    // power on does before it reads the flow.
    virtual void recomputeFlowMap() const = 0;
};

// The simulation's own view; until one is connected, power reads as switched
// off with no flow anywhere.
void connectEnginePowerView(const PowerView* view);

// The installed view, or the engine's own.
const PowerView& powerView();

// Power on or tripped: the diagram is drawn running.
bool isRunLook(int32_t powerSwitchState);

// Power off or disabled: the diagram is drawn for editing, with outlines.
bool isEditLook(int32_t powerSwitchState);

// The highest set bit 31 down to 1 (a power point number); 0 when none is.
int32_t lastFlowBit(uint32_t word);

// The colour of a flow test word on a scheme row: entry 13 + the colour index
// of the power point of its highest bit (power point 0, of colour index 0,
// when no bit is set).
int32_t flowColour(uint32_t word, int32_t row);

// The same, but the wire colour (entry 45) when no power point's bit is set.
int32_t flowColourOrWire(uint32_t word, int32_t row);

} // namespace tr10::render
