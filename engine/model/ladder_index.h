// The ladder index: every cell of the grid in its stored form, addressed
// (rung, side, column), with whole-cell and single-field access.
#pragma once

#include "engine/model/crossovers.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

// Cells (0..rungs, 0..1, 0..columns); rung 0 and column 0 exist and stay
// empty. The rung varies fastest, then the side, then the column. The table
// does not exist until it is first created.
class LadderIndex {
public:
    // Discards every cell and creates the table anew, every cell empty, also
    // when the size is unchanged. Refused, leaving the table as it was, when
    // a count is outside 0..32767 or the table would be unreasonably large.
    bool create(int32_t rungs, int32_t columns);

    // The upper bound of dimension 1 (rungs), 2 (sides) or 3 (columns); -1
    // before the table exists, 0 for any other dimension.
    int32_t upperBound(int32_t dimension) const;

    // The cell, or null outside the table.
    LadIndexCellShort* cell(int32_t rung, int32_t side, int32_t column);
    const LadIndexCellShort* cell(int32_t rung, int32_t side, int32_t column) const;

private:
    int32_t m_rungs = -1;
    int32_t m_columns = -1;
    std::vector<LadIndexCellShort> m_cells;
};

// The upper bound of the crossover table in dimension 1 (rungs) or 2
// (columns); 0 for any other dimension.
int32_t crossoverUpperBound(const LadXoverTable& table, int32_t dimension);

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
int32_t cellField(const LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellField field);
// Stores the low 8 or 16 bits of the value; nothing outside the table.
void setCellField(LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellField field, int32_t value);

// Copies a property into value; false, leaving value alone, outside the table.
bool cellProperty(const LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellProperty property,
                  float& value);
void setCellProperty(LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellProperty property,
                     float value);

// The whole cell in its long form; false outside the table.
bool readCell(const LadderIndex& index, int32_t rung, int32_t side, int32_t column, LadIndexCell& cell);
bool writeCell(LadderIndex& index, int32_t rung, int32_t side, int32_t column, const LadIndexCell& cell);

} // namespace tr10::model
