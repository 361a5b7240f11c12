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

constexpr int32_t kSides = 2;
// About 950 MB of cells: far beyond any diagram that fits the panes' pixel
// range, yet refused before an allocation could exhaust the machine.
constexpr size_t kLargestCellCount = size_t{1} << 24;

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
static_assert(kCellFields.size() == static_cast<size_t>(CellField::SoundChannel) + 1, "one layout per field");

StoredField layoutOf(CellField field) { return kCellFields[static_cast<size_t>(field)]; }

size_t offsetOf(CellProperty property) {
    return property == CellProperty::First ? offsetof(LadIndexCellShort, property1)
                                           : offsetof(LadIndexCellShort, property2);
}

bool isCount(int32_t count) { return count >= 0 && count <= kLargestUpperBound; }

} // namespace

bool LadderIndex::create(int32_t rungs, int32_t columns) {
    if (!isCount(rungs) || !isCount(columns)) return false;
    const size_t cellCount = (static_cast<size_t>(rungs) + 1) * kSides * (static_cast<size_t>(columns) + 1);
    if (cellCount > kLargestCellCount) return false;
    std::vector<LadIndexCellShort> cells;
    try {
        cells.assign(cellCount, LadIndexCellShort{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_cells = std::move(cells);
    m_rungs = rungs;
    m_columns = columns;
    return true;
}

int32_t LadderIndex::upperBound(int32_t dimension) const {
    switch (dimension) {
    case 1: return m_rungs;
    case 2: return m_cells.empty() ? -1 : kSides - 1;
    case 3: return m_columns;
    default: return 0;
    }
}

const LadIndexCellShort* LadderIndex::cell(int32_t rung, int32_t side, int32_t column) const {
    if (rung < 0 || rung > m_rungs || side < 0 || side >= kSides || column < 0 || column > m_columns) return nullptr;
    const size_t rungs = static_cast<size_t>(m_rungs) + 1;
    const size_t element = static_cast<size_t>(rung) + static_cast<size_t>(side) * rungs +
                           static_cast<size_t>(column) * kSides * rungs;
    return &m_cells[element];
}

LadIndexCellShort* LadderIndex::cell(int32_t rung, int32_t side, int32_t column) {
    return const_cast<LadIndexCellShort*>(static_cast<const LadderIndex&>(*this).cell(rung, side, column));
}

int32_t crossoverUpperBound(const LadXoverTable& table, int32_t dimension) {
    switch (dimension) {
    case 1: return table.rungs;
    case 2: return table.columns;
    default: return 0;
    }
}

int32_t cellField(const LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellField field) {
    const LadIndexCellShort* cell = index.cell(rung, side, column);
    return cell ? readStoredField(cell, layoutOf(field)) : 0;
}

void setCellField(LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellField field, int32_t value) {
    if (LadIndexCellShort* cell = index.cell(rung, side, column)) writeStoredField(cell, layoutOf(field), value);
}

bool cellProperty(const LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellProperty property,
                  float& value) {
    const LadIndexCellShort* cell = index.cell(rung, side, column);
    if (!cell) return false;
    value = readStoredFloat(cell, offsetOf(property));
    return true;
}

void setCellProperty(LadderIndex& index, int32_t rung, int32_t side, int32_t column, CellProperty property,
                     float value) {
    if (LadIndexCellShort* cell = index.cell(rung, side, column)) writeStoredFloat(cell, offsetOf(property), value);
}

bool readCell(const LadderIndex& index, int32_t rung, int32_t side, int32_t column, LadIndexCell& cell) {
    const LadIndexCellShort* stored = index.cell(rung, side, column);
    if (!stored) return false;
    shortToLong(*stored, cell);
    return true;
}

bool writeCell(LadderIndex& index, int32_t rung, int32_t side, int32_t column, const LadIndexCell& cell) {
    LadIndexCellShort* stored = index.cell(rung, side, column);
    if (!stored) return false;
    longToShort(cell, *stored);
    return true;
}

} // namespace tr10::model
