// Compiling the diagram at power-on: each cell's initial map value and
// test-point pointers, the device lists of the step, loads reset to off.

#include "engine/simulation/circuit_runs.h"

#include "engine/model/class_table.h"
#include "engine/model/symbol_table.h"
#include "engine/model/used_cells.h"
#include "engine/simulation/flow_map_builder.h"
#include "engine/simulation/sound_effects.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/simulation_state.h"
#include "engine/state/symbols.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <vector>

namespace tr10::sim {
namespace {

using state::CircuitRunArray;
using state::CircuitRunEntry;

constexpr int32_t kUnusedKey = -1;

// A selection of devices: by class type, or by class.
struct Selection {
    int32_t classType = kUnusedKey;
    int32_t symbolClass = kUnusedKey;
};
constexpr Selection byType(int32_t classType) { return {classType, kUnusedKey}; }
constexpr Selection byClass(int32_t symbolClass) { return {kUnusedKey, symbolClass}; }

// Each family's selections in fill order; a family with one selection
// repeats nothing in its second (both keys unused).
constexpr int32_t kSelectionsPerFamily = 2;
using FamilySelections = std::array<Selection, kSelectionsPerFamily>;

constexpr std::array<FamilySelections, state::kCircuitRunFamilies + 1> kFamilySelections = {{
    {},
    {byClass(7), {}},             // 2-wire standard relays
    {byClass(10), {}},            // interval relays
    {byClass(11), {}},            // recycling relays
    {byClass(13), {}},            // 2-wire latching relays
    {byClass(12), {}},            // 2-wire alternating relays
    {byClass(15), {}},            // 3-wire latching relays
    {byClass(14), {}},            // 3-wire alternating relays
    {byClass(61), {}},            // 4-wire standard relays
    {byClass(22), byClass(63)},   // one-shot relays: dry contact, then power trigger
    {byType(3), byClass(5)},      // loads, then indicator lights
    {byClass(58), {}},            // push-to-test indicators
    {byType(18), {}},             // motors
    {byClass(55), {}},            // standard counters
    {byClass(56), {}},            // up/down counters
    {byType(21), {}},             // phase monitors
}};

bool isUsed(const Selection& selection) {
    return selection.classType != kUnusedKey || selection.symbolClass != kUnusedKey;
}

const LadSymbolShort* symbolOf(const LadIndexCellShort& cell) {
    return model::symbolInCell(state::symbols(), cell);
}

bool matches(const LadSymbolShort& symbol, int32_t classType, int32_t symbolClass) {
    return symbol.classType == classType || symbol.symbolClass == symbolClass;
}

// Visits the used cells holding a symbol of that class type or class.
template <class Visit>
void forEachMatchingCell(int32_t classType, int32_t symbolClass, Visit visit) {
    model::forEachUsedCell([&](LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        const LadSymbolShort* symbol = symbolOf(cell);
        if (symbol && matches(*symbol, classType, symbolClass)) visit(*symbol, rung, side, column);
    });
}

// Class map values that leave the cell's own value alone.
constexpr int32_t kKeepsCellValue = 254;
constexpr uint8_t kConducting = 1;

// The map value of an ordinary symbol whose class gives 0 or 1: whether it
// conducts in its present state.
uint8_t conductsNow(const LadIndexCellShort& cell, const LadSymbolShort& symbol, int32_t rung, int32_t side,
                    int32_t column) {
    if (ISALOADCLASS(symbol.classType)) return cell.faultCode == kDefectShorted ? 1 : 0;
    if (ISANYTYPEOFCONTACTCLASSTYPE(symbol.classType, symbol.symbolClass)) {
        return ISCONTACTCLOSED(cell.frame, symbol.symbolClass, rung, side, column) ? 1 : 0;
    }
    return symbol.classType == kClosedClassType ? 1 : 0;
}

} // namespace

void setInitialMapValue(LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
    switch (cell.symbolPointer) {
    case kCellPowerPoint:
    case kCellWire:
        cell.mapValue = kConducting;
        return;
    case kCellMultiCellSymbol:
        cell.mapValue = static_cast<uint8_t>(cell.runTimeStatus & 0xFF);
        return;
    default:
        break;
    }
    if (cell.symbolPointer < kCellFirstOrdinarySymbol) return;  // transformer cells
    const LadSymbolShort* symbol = symbolOf(cell);
    if (!symbol) return;
    const int32_t classValue = model::classField(symbol->symbolClass, &ClassStructure::mapValue);
    if (classValue >= kKeepsCellValue) return;
    cell.mapValue = classValue > 1 ? static_cast<uint8_t>(classValue) : conductsNow(cell, *symbol, rung, side, column);
}

namespace {

// Test-point pointers by rotation: the half turn, the two flips per side,
// and the plain order.
using Pointers = std::array<uint8_t, 6>;
constexpr Pointers kHalfTurn = {4, 3, 2, 1, 6, 5};
constexpr Pointers kSwapAcross = {2, 1, 4, 3, 5, 6};
constexpr Pointers kSwapAlong = {3, 4, 1, 2, 6, 5};
constexpr Pointers kPlain = {1, 2, 3, 4, 5, 6};

const Pointers& pointersFor(uint8_t rotation, int32_t side) {
    const bool horizontal = side == kHorizontalSide;
    if (hasBit(rotation, kRotateBit)) return kHalfTurn;
    if (hasBit(rotation, kFlipFirstBit)) return horizontal ? kSwapAcross : kSwapAlong;
    if (hasBit(rotation, kFlipSecondBit)) return horizontal ? kSwapAlong : kSwapAcross;
    return kPlain;
}

int32_t boundOf(const CircuitRunArray& array) { return array.empty() ? 0 : static_cast<int32_t>(array.size()) - 1; }

LadIndexCellShort* cellAt(int32_t rung, int32_t side, int32_t column) {
    return state::ladderIndex().cell(rung, side, column);
}

int32_t classFrames(const LadIndexCellShort& cell) {
    const LadSymbolShort* symbol = symbolOf(cell);
    return symbol ? model::classField(symbol->symbolClass, &ClassStructure::frames) : 0;
}

// A bit for each family's selection: family 1's first is bit 0.
constexpr int32_t kSelectionBits = state::kCircuitRunFamilies * kSelectionsPerFamily;
using SelectionBits = uint32_t;
static_assert(kSelectionBits <= 32);

constexpr int32_t selectionBit(int32_t family, int32_t selection) {
    return (family - 1) * kSelectionsPerFamily + selection;
}

template <class Visit>
void forEachBit(SelectionBits bits, Visit visit) {
    for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

// The selections each symbol of the table matches, by symbol pointer.
std::vector<SelectionBits> selectionsBySymbol() {
    const std::vector<LadSymbolShort>& symbols = state::symbols();
    std::vector<SelectionBits> bits(symbols.size(), 0);
    for (size_t pointer = 1; pointer < symbols.size(); ++pointer) {
        for (int32_t family = 1; family <= state::kCircuitRunFamilies; ++family) {
            for (int32_t index = 0; index < kSelectionsPerFamily; ++index) {
                const Selection& selection = kFamilySelections[static_cast<size_t>(family)][static_cast<size_t>(index)];
                if (isUsed(selection) && matches(symbols[pointer], selection.classType, selection.symbolClass)) {
                    bits[pointer] |= SelectionBits{1} << selectionBit(family, index);
                }
            }
        }
    }
    return bits;
}

// A used cell whose symbol some selection matches.
struct DeviceCell {
    int16_t rung;
    int16_t side;
    int16_t column;
    int16_t symbolClass;
    SelectionBits selections;
};

// Collects the device cells of a walk over the used cells in storage order,
// then fills every family's array from them.
class CircuitRunCollector {
public:
    CircuitRunCollector() : m_selections(selectionsBySymbol()) {}

    void visit(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        const auto pointer = static_cast<size_t>(cell.symbolPointer);
        if (cell.symbolPointer <= 0 || pointer >= m_selections.size() || m_selections[pointer] == 0) return;
        m_found.push_back({static_cast<int16_t>(rung), static_cast<int16_t>(side), static_cast<int16_t>(column),
                           state::symbols()[pointer].symbolClass, m_selections[pointer]});
        m_lastRung = std::max(m_lastRung, rung);
    }

    // Each device cell's entries go, in used-cell order, first to the
    // entries of its family's first selection and then to those of the
    // second, as the selections filled one after the other would leave
    // them. The shared write position ends, as theirs did, after the last
    // family's entries.
    void fillArrays() const {
        const std::vector<DeviceCell> devices = inUsedOrder();
        std::array<int32_t, kSelectionBits> totals{};
        for (const DeviceCell& device : devices) {
            forEachBit(device.selections, [&](int32_t bit) { ++totals[static_cast<size_t>(bit)]; });
        }
        std::array<int32_t, kSelectionBits> next{};
        int32_t familyTotal = 0;
        for (int32_t family = 1; family <= state::kCircuitRunFamilies; ++family) {
            const int32_t first = selectionBit(family, 0);
            familyTotal = totals[static_cast<size_t>(first)] + totals[static_cast<size_t>(first) + 1];
            circuitRunArray(family)->assign(static_cast<size_t>(familyTotal) + 1, CircuitRunEntry{});
            next[static_cast<size_t>(first)] = 1;
            next[static_cast<size_t>(first) + 1] = 1 + totals[static_cast<size_t>(first)];
        }
        for (const DeviceCell& device : devices) {
            forEachBit(device.selections, [&](int32_t bit) {
                CircuitRunArray& array = *circuitRunArray(bit / kSelectionsPerFamily + 1);
                CircuitRunEntry& entry = array[static_cast<size_t>(next[static_cast<size_t>(bit)]++)];
                entry.rung = device.rung;
                entry.side = device.side;
                entry.column = device.column;
                entry.symbolClass = device.symbolClass;
            });
        }
        state::simulation().circuitRuns.writePosition = familyTotal;
    }

private:
    // The device cells in used-cell order (rung, side, column): those found
    // in storage order sorted by rung and side, stably, so that each side's
    // columns stay in order.
    std::vector<DeviceCell> inUsedOrder() const {
        const auto lineOf = [](const DeviceCell& device) { return static_cast<size_t>(device.rung) * 2 + device.side; };
        std::vector<size_t> starts(static_cast<size_t>(m_lastRung) * 2 + 3, 0);
        for (const DeviceCell& device : m_found) ++starts[lineOf(device) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        std::vector<DeviceCell> sorted(m_found.size());
        for (const DeviceCell& device : m_found) sorted[starts[lineOf(device)]++] = device;
        return sorted;
    }

    std::vector<SelectionBits> m_selections;
    std::vector<DeviceCell> m_found;
    int32_t m_lastRung = 0;
};

// Key 0: any cell but an empty one; otherwise a cell whose symbol pointer is the key.
bool takesInitialMapValue(const LadIndexCellShort& cell, int32_t key) {
    return cell.symbolPointer != kCellEmpty && (key == 0 || cell.symbolPointer == key);
}

bool isLoad(const LadSymbolShort& symbol) { return ISALOADCLASS(symbol.classType) != 0; }

// Without a load in the symbol table no cell holds one.
bool symbolTableHoldsLoad() { return model::holdsSymbol(state::symbols(), isLoad); }

void resetLoadStatus(LadIndexCellShort& cell) {
    const LadSymbolShort* symbol = symbolOf(cell);
    if (!symbol || !isLoad(*symbol)) return;
    cell.frame = 0;
    cell.runTimeStatus = 0;
}

void setTestPointPointersOfSymbol(LadIndexCellShort& cell, int32_t side) {
    if (cell.symbolPointer > 0) setTestPointPointers(cell, side);
}

} // namespace

// Each cell's value depends on that cell alone: the cells are visited in the
// order the ladder index stores them, which reads it in order.
void setAllInitialMapValues(int32_t key) {
    model::forEachUsedCellInStorageOrder([&](LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        if (takesInitialMapValue(cell, key)) setInitialMapValue(cell, rung, side, column);
    });
}

void setTestPointPointers(LadIndexCellShort& cell, int32_t side) {
    const Pointers& pointers = pointersFor(cell.rotation, side);
    std::copy(pointers.begin(), pointers.end(), cell.testPointPointers);
}

// Each cell's pointers depend on that cell alone: the cells are visited in
// the order the ladder index stores them.
void setAllTestPointPointers() {
    model::forEachUsedCellInStorageOrder(
        [](LadIndexCellShort& cell, int32_t, int32_t side, int32_t) { setTestPointPointersOfSymbol(cell, side); });
}

int32_t totalOfClassType(int32_t classType, int32_t symbolClass) {
    int32_t total = 0;
    forEachMatchingCell(classType, symbolClass, [&](const LadSymbolShort&, int32_t, int32_t, int32_t) { ++total; });
    return total;
}

CircuitRunArray* circuitRunArray(int32_t family) {
    if (family < 1 || family > state::kCircuitRunFamilies) return nullptr;
    return &state::simulation().circuitRuns.arrays[static_cast<size_t>(family)];
}

int32_t circuitRunCount(int32_t family) {
    const CircuitRunArray* array = circuitRunArray(family);
    return array ? boundOf(*array) : 0;
}

void buildCircuitRunArray(int32_t family, int32_t classType, int32_t symbolClass, bool restart) {
    CircuitRunArray* array = circuitRunArray(family);
    if (!array) return;
    int32_t& position = state::simulation().circuitRuns.writePosition;
    if (restart) position = 0;
    const int32_t bound = boundOf(*array);
    forEachMatchingCell(classType, symbolClass,
                        [&](const LadSymbolShort& symbol, int32_t rung, int32_t side, int32_t column) {
                            if (position >= bound) return;
                            CircuitRunEntry& entry = (*array)[static_cast<size_t>(++position)];
                            entry.rung = static_cast<int16_t>(rung);
                            entry.side = static_cast<int16_t>(side);
                            entry.column = static_cast<int16_t>(column);
                            entry.symbolClass = symbol.symbolClass;
                        });
}

void buildAllCircuitRunArrays() {
    CircuitRunCollector devices;
    model::forEachUsedCellInStorageOrder(
        [&](const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
            devices.visit(cell, rung, side, column);
        });
    devices.fillArrays();
}

void resetAllCircuitRunArrays() {
    for (int32_t family = 1; family <= state::kCircuitRunFamilies; ++family) {
        circuitRunArray(family)->assign(1, CircuitRunEntry{});
    }
}

int32_t circuitRunIndex(int32_t family, int32_t rung, int32_t side, int32_t column) {
    const CircuitRunArray* array = circuitRunArray(family);
    if (!array) return 0;
    for (int32_t index = 1; index <= boundOf(*array); ++index) {
        const CircuitRunEntry& entry = (*array)[static_cast<size_t>(index)];
        if (entry.rung == rung && entry.side == side && entry.column == column) return index;
    }
    return 0;
}

int32_t totalRunEntriesOnChannel(int32_t family, int32_t running, int32_t channel, int32_t skip) {
    const CircuitRunArray* array = circuitRunArray(family);
    if (!array) return 0;
    int32_t total = 0;
    for (int32_t index = 1; index <= boundOf(*array); ++index) {
        const CircuitRunEntry& entry = (*array)[static_cast<size_t>(index)];
        const LadIndexCellShort* cell = cellAt(entry.rung, entry.side, entry.column);
        if (index != skip && cell && cell->soundChannel == channel && entry.runningFlag == running) ++total;
    }
    return total;
}

// Each cell's reset depends on that cell alone: the cells are visited in the
// order the ladder index stores them, and not at all when the symbol table
// holds no load.
void resetLoadStatusToOff(int32_t rungs, int32_t columns) {
    if (!symbolTableHoldsLoad()) return;
    model::forEachCellOfRangeInStorageOrder(
        rungs, columns, [](LadIndexCellShort& cell, int32_t, int32_t, int32_t) { resetLoadStatus(cell); });
}

// Each pass changes only the cell it visits, reading nothing another pass
// writes but that cell's fields, so one walk that runs them in their order
// on each cell leaves what they leave one after the other; the device cells
// come in the used cells' order all the same.
void prepareCellsForPowerOn(int32_t rungs, int32_t columns) {
    const bool holdsLoad = symbolTableHoldsLoad();
    const SoundChannelCheck soundChannels;
    state::ResetValues* resetValues = startSavingResetValues();
    CircuitRunCollector devices;
    model::forEachCellOfWalks(rungs, columns, [&](LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column,
                                                  model::CellWalks walks) {
        if (walks.range) {
            if (holdsLoad) resetLoadStatus(cell);
            soundChannels.clearUnsupported(cell);
        }
        if (walks.usedRectangle && resetValues) saveResetValue(*resetValues, cell, rung, side, column);
        if (!walks.used) return;
        if (takesInitialMapValue(cell, 0)) setInitialMapValue(cell, rung, side, column);
        setTestPointPointersOfSymbol(cell, side);
        devices.visit(cell, rung, side, column);
    });
    devices.fillArrays();
}

// Without a load the load reset visits nothing, and the restore walks alone.
void restoreCellsAfterPowerOff(int32_t rungs, int32_t columns) {
    if (!symbolTableHoldsLoad()) {
        restoreResetValues();
        return;
    }
    const state::ResetValues& resetValues = state::flowMaps().resetValues;
    model::forEachCellOfWalks(rungs, columns, [&](LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column,
                                                  model::CellWalks walks) {
        if (walks.usedRectangle) restoreResetValue(resetValues, cell, rung, side, column);
        if (walks.range) resetLoadStatus(cell);
    });
    dropResetValues();
}

bool symbolNextFrame(int32_t rung, int32_t side, int32_t column) {
    LadIndexCellShort* cell = cellAt(rung, side, column);
    if (!cell || cell->symbolPointer <= 0 || cell->frame >= classFrames(*cell) - 1) return false;
    ++cell->frame;
    return true;
}

bool symbolPreviousFrame(int32_t rung, int32_t side, int32_t column) {
    LadIndexCellShort* cell = cellAt(rung, side, column);
    if (!cell || cell->symbolPointer <= 0 || cell->frame == 0) return false;
    --cell->frame;
    return true;
}

} // namespace tr10::sim
