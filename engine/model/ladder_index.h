// The ladder index: every cell of the grid in its stored form, addressed
// (rung, side, column), with whole-cell and single-field access.
#pragma once

#include "engine/model/crossovers.h"
#include "engine/state/ladder_index.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

// The upper bound of the crossover table in dimension 1 (rungs) or 2
// (columns); 0 for any other dimension.
int32_t crossoverUpperBound(const state::LadXoverTable& table, int32_t dimension);

// The fields of a cell that are read and written one at a time.
enum class CellField {
    SymbolPointer,
    LeftTopLine,
    RightBottomLine,
    LeftTopWireIdText,
    RightBottomWireIdText,
    LeftTopTerminalIdText,
    RightBottomTerminalIdText,
    DescriptionText,
    AssignmentPointer,
    SecondAssignmentPointer,
    Enabled,
    Rotation,
    FaultCode,
    Frame,
    Highlight,
    OptionBits,
    SoundChannel,
};

enum class CellProperty { First, Second };

// A field widened to 32 bits (bytes 0..255, 16-bit fields sign-extended);
// 0 for a cell outside the table.
int32_t cellField(const state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellField field);
// Stores the low 8 or 16 bits of the value; nothing outside the table.
void setCellField(state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellField field,
                  int32_t value);

// Copies a property into value; false, leaving value alone, outside the table.
bool cellProperty(const state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellProperty property,
                  float& value);
void setCellProperty(state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellProperty property,
                     float value);

// The whole cell in its long form; false outside the table.
bool readCell(const state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, LadIndexCell& cell);
bool writeCell(state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, const LadIndexCell& cell);

} // namespace tr10::model
