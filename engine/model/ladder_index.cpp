// The ladder index table and its cell accessors.

#include "engine/model/ladder_index.h"

#include "engine/model/record_forms.h"
#include "engine/model/stored_field.h"
#include "engine/state/table_access.h"

#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace tr10::model {
namespace {

// Indexed by CellField.
const std::array<StoredField, 17> kCellFields = {
    TR10_STORED_FIELD(LadIndexCellShort, symbolPointer),
    TR10_STORED_FIELD(LadIndexCellShort, leftTopLine),
    TR10_STORED_FIELD(LadIndexCellShort, rightBottomLine),
    TR10_STORED_FIELD(LadIndexCellShort, leftTopWireIdText),
    TR10_STORED_FIELD(LadIndexCellShort, rightBottomWireIdText),
    TR10_STORED_FIELD(LadIndexCellShort, leftTopTerminalIdText),
    TR10_STORED_FIELD(LadIndexCellShort, rightBottomTerminalIdText),
    TR10_STORED_FIELD(LadIndexCellShort, descriptionText),
    TR10_STORED_FIELD(LadIndexCellShort, assignmentPointer),
    TR10_STORED_FIELD(LadIndexCellShort, secondAssignmentPointer),
    TR10_STORED_FIELD(LadIndexCellShort, enabled),
    TR10_STORED_FIELD(LadIndexCellShort, rotation),
    TR10_STORED_FIELD(LadIndexCellShort, faultCode),
    TR10_STORED_FIELD(LadIndexCellShort, frame),
    TR10_STORED_FIELD(LadIndexCellShort, highlight),
    TR10_STORED_FIELD(LadIndexCellShort, optionBits),
    TR10_STORED_FIELD(LadIndexCellShort, soundChannel),
};
// The table is positional: entry k must describe the field that CellField numbers k, because
// cellField and setCellField find a field's place and width through it. SoundChannel has the value
// 16, so 17 entries are required. The check compares sizes only, not the order, so a new field
// must go in at the same position in both lists, and the check must name whichever enumerator is
// last.
static_assert(kCellFields.size() == static_cast<size_t>(CellField::SoundChannel) + 1, "one layout per field");

StoredField layoutOf(CellField field) { return kCellFields[static_cast<size_t>(field)]; }

// The two float properties are not in the field table, so they are found by their byte offset in
// the stored record. Any value other than First selects property2.
size_t offsetOf(CellProperty property) {
    return property == CellProperty::First ? offsetof(LadIndexCellShort, property1)
                                           : offsetof(LadIndexCellShort, property2);
}

} // namespace

int32_t crossoverUpperBound(const state::LadXoverTable& table, int32_t dimension) {
    switch (dimension) {
    case 1: return table.rungs;
    case 2: return table.columns;
    default: return 0;
    }
}

int32_t cellField(const state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellField field) {
    const LadIndexCellShort* cell = index.cell(rung, side, column);
    // A field may hold 0 itself, so this result does not show whether the cell exists. A caller
    // that must tell the two apart can use readCell, which returns false outside the table.
    return cell ? readStoredField(cell, layoutOf(field)) : 0;
}

void setCellField(state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellField field,
                  int32_t value) {
    // A write outside the table is dropped without a sign to the caller, unlike writeCell, which
    // reports it.
    if (LadIndexCellShort* cell = index.cell(rung, side, column)) writeStoredField(cell, layoutOf(field), value);
}

bool cellProperty(const state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellProperty property,
                  float& value) {
    const LadIndexCellShort* cell = index.cell(rung, side, column);
    if (!cell) return false;
    // Reached only for a cell in the table, so a caller can put a default into value beforehand
    // and ignore the result.
    value = readStoredFloat(cell, offsetOf(property));
    return true;
}

void setCellProperty(state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellProperty property,
                     float value) {
    if (LadIndexCellShort* cell = index.cell(rung, side, column)) writeStoredFloat(cell, offsetOf(property), value);
}

bool readCell(const state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, LadIndexCell& cell) {
    const LadIndexCellShort* stored = index.cell(rung, side, column);
    if (!stored) return false;
    // The caller gets a separate record in the long form. Changing it does not touch the table
    // until it is handed to writeCell.
    shortToLong(*stored, cell);
    return true;
}

bool writeCell(state::LadderIndex& index, int32_t rung, int32_t side, int32_t column, const LadIndexCell& cell) {
    LadIndexCellShort* stored = index.cell(rung, side, column);
    if (!stored) return false;
    // The source comes first and the destination second, as in shortToLong. The conversion writes
    // straight into the table's own cell.
    longToShort(cell, *stored);
    return true;
}

} // namespace tr10::model
