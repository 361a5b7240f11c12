// The steps the operator events are made of: a cell's own unit opened or
// closed, the power flow recomputed and repainted, the short test, the
// operated cell's log line and a whole simulation step run inside an event.
#pragma once

#include "engine/model/grid_services.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <functional>

namespace tr10::sim::events {

using model::GridCell;

// The cell and its symbol; null outside the ladder index or without a symbol.
LadIndexCellShort* cellAt(const GridCell& at);
const LadSymbolShort* symbolAt(const GridCell& at);

// Writes the unit of the cell's symbol centre, open or closed, while the power is on.
void openOwnUnit(const GridCell& at);
void closeOwnUnit(const GridCell& at);

// The opening (pass 0) or closing (pass 1) half of moving the paths of a
// multi-wire symbol to a state (0 rest, else operated).
enum PathPass : int32_t { kOpeningPass = 0, kClosingPass = 1 };
void switchPaths(const GridCell& at, int32_t state, PathPass pass);

// Floods every source anew and repaints what changed.
void recomputePowerFlow();
bool isCircuitShorted();
// Recomputes, then tests for a short.
bool recomputeFindsShort();

// A line for the cell's description with the event and the times.
void logCellEvent(const GridCell& at, int32_t event, int32_t value = 0);

void repaintOwnTestSpots(const GridCell& at);
// The test spots of the cell's children when it is a parent.
void repaintChildren(const GridCell& at);

// Work that closes paths is followed by a short test.
enum class ShortTest { Skip, Ask };

// After work that moved something: the power flow recomputed, the short
// test when asked, the moved cells' test spots repainted and a step run.
// False when the circuit is shorted.
bool followMove(ShortTest test, const std::function<void()>& repaint);

// What an event reports, as its short flag or its result, when it found the
// circuit shorted.
constexpr int32_t kShortFound = -1;

// Sets an event's short flag to kShortFound and gives back the event's result.
int32_t reportShort(int32_t& shorted, int32_t result);

// Sets the latch and runs one step; an event does not look at its result.
// The step may rebuild any working list: hold no position across it.
void runStep();
void refreshScreens();

} // namespace tr10::sim::events
