// Storing the choices of the placed-symbol dialogs in the engine's records.

#include "app/editing/placed_symbol_edits.h"

#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cstring>

namespace editing {
namespace {

// Edits symbol records by reading the engine's current record, changing selected fields and
// writing it back. Cell edits go through readCell and storeCell, which skips the write when no
// byte differs. Transformer edits derive the three cells from the middle one, whose place the
// transformer record holds, and step along the axis given by its side. Labels and power point
// colours bypass the cell records and use engine calls of their own.
constexpr int32_t kRungCells = 1;
// What ISCELLPARTOFXFMR tells of a cell: the first, middle or last cell.
constexpr int32_t kFirstEnd = 1;
constexpr int32_t kMiddleCell = 2;
constexpr int32_t kLastEnd = 3;
constexpr size_t kLabelField = 4;

LadIndexCell readCell(const CellPlace& cell) {
    LadIndexCell record{};
    GETLADINDEX(cell.rung, cell.side, cell.column, &record);
    return record;
}

// Stores the record when it differs from what the cell holds.
bool storeCell(const CellPlace& cell, const LadIndexCell& record) {
    // The whole record is written, so callers start from readCell and change only their own
    // fields; anything else would overwrite the cell's other data.
    const LadIndexCell stored = readCell(cell);
    if (std::memcmp(&stored, &record, sizeof record) == 0) return false;
    SETLADINDEX(cell.rung, cell.side, cell.column, &record);
    return true;
}

// The cell one step before (-1) or after (1) along the transformer's axis.
CellPlace stepAlong(const CellPlace& cell, int32_t step) {
    // With step -1, rung 5, side 1, column 3 gives rung 4 in the same column; on side 0 it gives
    // column 2 on the same rung. No grid bounds are checked here.
    if (cell.side == kRungCells) return {cell.rung + step, cell.side, cell.column};
    return {cell.rung, cell.side, cell.column + step};
}

bool storeWireStyles(const CellPlace& cell, int32_t leftTop, int32_t rightBottom) {
    LadIndexCell record = readCell(cell);
    // Entries 4 and 5 are the cell's wires 5 and 6, counted from one.
    record.wireStyles[4] = static_cast<uint8_t>(leftTop);
    record.wireStyles[5] = static_cast<uint8_t>(rightBottom);
    return storeCell(cell, record);
}

} // namespace

std::optional<CellPlace> TransformerMiddleCell(const CellPlace& cell) {
    switch (ISCELLPARTOFXFMR(readCell(cell).symbolPointer)) {
    case kFirstEnd: return stepAlong(cell, 1);
    case kMiddleCell: return cell;
    case kLastEnd: return stepAlong(cell, -1);
    default: return std::nullopt;
    }
}

std::optional<PlacedTransformer> TransformerOfCell(const CellPlace& cell) {
    const std::optional<CellPlace> middle = TransformerMiddleCell(cell);
    if (!middle) return std::nullopt;
    PlacedTransformer found;
    found.index = GETXFMRINDEXFROMLOCATION(middle->rung, middle->side, middle->column);
    // Index 0 means the table has no transformer at that middle cell, even though the cell's code
    // named one.
    if (found.index == 0) return std::nullopt;
    ACCESSXFMRSTRUCTURE(found.index, &found.record, 0);
    return found;
}

std::array<CellPlace, 3> TransformerCells(const Xfmr& transformer) {
    const CellPlace middle{transformer.rung, transformer.side, transformer.column};
    return {stepAlong(middle, -1), middle, stepAlong(middle, 1)};
}

bool StoreWireChoices(const CellPlace& cell, const std::array<std::optional<WireChoice>, 6>& wires) {
    LadIndexCell record = readCell(cell);
    for (size_t i = 0; i < wires.size(); ++i) {
        if (!wires[i]) continue;
        const auto bit = static_cast<int32_t>(i);
        if (wires[i]->dotted) {
            SETBIT(&record.lineStyleBits, bit);
        } else {
            CLEARBIT(&record.lineStyleBits, bit);
        }
        // The dotted bit is set or cleared for every given wire, but the style only when picked;
        // the cast keeps its low eight bits.
        if (wires[i]->style) record.wireStyles[i] = static_cast<uint8_t>(*wires[i]->style);
    }
    return storeCell(cell, record);
}

bool StoreTransformerWireStyles(const Xfmr& transformer, std::array<int32_t, 6> chosen) {
    // Middle styles 0 and 5 become 5 and 5; two zeros stay zero, and zeros for the end cells are
    // stored as they are.
    if (chosen[2] == 0) {
        chosen[2] = chosen[3];
    } else if (chosen[3] == 0) {
        chosen[3] = chosen[2];
    }
    const std::array<CellPlace, 3> cells = TransformerCells(transformer);
    bool changed = storeWireStyles(cells[1], chosen[2], chosen[3]);
    // The store call stands before `|| changed`, since the other order would skip it once an
    // earlier cell had changed.
    changed = storeWireStyles(cells[0], chosen[0], chosen[1]) || changed;
    return storeWireStyles(cells[2], chosen[4], chosen[5]) || changed;
}

bool StoreTransformerLabels(int32_t transformer, const std::array<QString, 7>& labels) {
    Xfmr record{};
    ACCESSXFMRSTRUCTURE(transformer, &record, 0);
    const Xfmr before = record;
    for (size_t i = 0; i < labels.size(); ++i) {
        // "L1" is padded with two spaces and "ABCDE" is cut to "ABCD"; the field gets no
        // terminating null.
        std::string field = platform::text::toCp1252(labels[i]).substr(0, kLabelField);
        field.resize(kLabelField, ' ');
        std::memcpy(record.terminalLabels[i], field.data(), kLabelField);
    }
    ACCESSXFMRSTRUCTURE(transformer, &record, 1);
    // Reading back after the write compares what the engine now holds, not what was asked for.
    ACCESSXFMRSTRUCTURE(transformer, &record, 0);
    return std::memcmp(&before, &record, sizeof record) != 0;
}

bool StorePowerFlowColours(int32_t firstPoint, const std::vector<int32_t>& colours) {
    bool changed = false;
    for (size_t k = 0; k < colours.size(); ++k) {
        // Points are consecutive: first point 4 with three colours covers points 4, 5 and 6.
        const int32_t point = firstPoint + static_cast<int32_t>(k);
        if (GETPOWERPOINTCOLORINDEX(point) == colours[k]) continue;
        SETPOWERPOINTCOLORINDEX(point, colours[k]);
        changed = true;
    }
    return changed;
}

} // namespace editing
