// The operations on one symbol of the running circuit that a press on the
// symbol and a panel-button action share; each gives the engine's -1 for a short.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace simulation {

// A cell of the diagram: rung, side (1 on the rung line, 0 on a column line), column.
struct OperatedCell {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};

// The cell in its long form.
LadIndexCell ReadCell(const OperatedCell& cell);

// The engine's result for a short circuit.
constexpr int32_t kShortFound = -1;

// How a contact's or switch's frame is stepped: Toggle steps forward or,
// at the last frame, back; Back and Forward step one way only.
enum class FrameStep { Toggle, Back, Forward };

// Steps the frame; when it moved, repaints the cell and applies the change
// to the circuit. 0, or -1 for a short.
int32_t StepContactFrame(const OperatedCell& cell, FrameStep step);
// Changes over the whole switch group of the cell. 0, or -1 for a short.
int32_t PressSwitchGroup(const OperatedCell& cell);
// Turns a multi-position control head to its previous (1) or next (2)
// position; any other direction changes nothing. 0, or -1 for a short.
int32_t TurnSelectorHead(const OperatedCell& cell, int32_t direction);
// Applies a changed frame or fault code of the cell to the circuit. 0, or -1 for a short.
int32_t ApplyCellChange(const OperatedCell& cell);
// Trips the main breaker on a short's -1; true when it did.
bool TripOnShort(int32_t result);

} // namespace simulation
