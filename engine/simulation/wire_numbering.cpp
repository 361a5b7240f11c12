// Numbering the wires over a flow map of the wire cells alone: each flood
// from an unlabelled wire cell finds one wire, whose end cells get its label.

#include "engine/simulation/wire_numbering.h"

#include "engine/geometry/grid_points.h"
#include "engine/model/crossovers.h"
#include "engine/model/rung_numbers.h"
#include "engine/model/text_tables.h"
#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/flow_map_builder.h"
#include "engine/simulation/power_flood.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "tr10/constants.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace tr10::sim {

using model::GridCell;

namespace {

constexpr int32_t kWireBit = 0;

LadIndexCellShort& cellAt(const GridCell& at) { return *state::ladderIndex().cell(at.rung, at.side, at.column); }

// The wire cells in the order wires are numbered: every horizontal cell, then
// every vertical one, each by rung, then column. A counting sort by side and
// rung keeps the columns of the cells, listed column by column, ascending.
std::vector<GridCell> sortedIntoScanOrder(const std::vector<GridCell>& storedOrder) {
    int32_t lastRung = 0;
    for (const GridCell& at : storedOrder) lastRung = std::max(lastRung, at.rung);
    const size_t rungs = static_cast<size_t>(lastRung) + 1;
    const auto bucket = [rungs](const GridCell& at) {
        return (at.side == kHorizontalSide ? 0 : rungs) + static_cast<size_t>(at.rung);
    };
    std::vector<size_t> starts(2 * rungs + 1, 0);
    for (const GridCell& at : storedOrder) ++starts[bucket(at) + 1];
    for (size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    std::vector<GridCell> cells(storedOrder.size());
    for (const GridCell& at : storedOrder) cells[starts[bucket(at)]++] = at;
    return cells;
}

// The crossover mark style at the grid point of a cell end, for the points
// that have an entry in the crossover table.
std::optional<int32_t> markStyleAtEnd(const GridCell& at, bool leftTop) {
    const bool horizontal = at.side == 1;
    const int32_t rung = !horizontal && leftTop ? at.rung - 1 : at.rung;
    const int32_t column = horizontal && !leftTop ? at.column : at.column - 1;
    if (rung < 1 || column < 1) return std::nullopt;
    return model::crossoverMarkStyle(rung, column);
}

// The mark style is read only where four lines meet.
bool cutsAtJunction(int32_t lines, const GridCell& at, bool leftTop) {
    if (lines == 3) return true;
    if (lines != 4) return false;
    const std::optional<int32_t> style = markStyleAtEnd(at, leftTop);
    return style && model::markJoinsWires(*style);
}

// What the numbering asks of each wire cell, which the numbering does not
// change: found once, in the order the ladder index stores the cells, rather
// than from scattered reads of the index for every cell of every wire.
struct WireCellFacts {
    uint8_t leftTopLines = 0;      // lines meeting at the left/top grid point
    uint8_t rightBottomLines = 0;  // and at the right/bottom one
    bool end = false;              // an end of its wire
    bool locked = false;           // its label is locked
    bool found = false;            // false for a cell the table was not made from
};

class WireCellTable {
public:
    WireCellTable(const std::vector<GridCell>& storedOrder, bool junctionEnds) : m_junctionEnds(junctionEnds) {
        for (const GridCell& at : storedOrder) {
            m_rungs = std::max(m_rungs, static_cast<size_t>(at.rung) + 1);
            m_columns = std::max(m_columns, static_cast<size_t>(at.column) + 1);
        }
        m_facts.resize(m_rungs * 2 * m_columns);
        for (const GridCell& at : storedOrder) {
            const WireCellFacts facts = factsOf(at);
            m_facts[*indexOf(at)] = facts;
            m_ends += facts.end ? 1 : 0;
        }
    }

    // How many of the cells are ends of their wires.
    size_t ends() const { return m_ends; }

    WireCellFacts at(const GridCell& cell) const {
        const std::optional<size_t> index = indexOf(cell);
        return index && m_facts[*index].found ? m_facts[*index] : factsOf(cell);
    }

private:
    WireCellFacts factsOf(const GridCell& at) const {
        const int32_t leftTop = geometry::linesAtLeftTopPoint(at.rung, at.side, at.column);
        const int32_t rightBottom = geometry::linesAtRightBottomPoint(at.rung, at.side, at.column);
        const model::WireEndKind kind =
            model::wireEndKindOfLines(at.rung, at.side, at.column, leftTop, rightBottom, m_junctionEnds);
        return {static_cast<uint8_t>(leftTop), static_cast<uint8_t>(rightBottom), kind != model::kNotWireEnd,
                model::isWireCellLocked(at.rung, at.side, at.column), true};
    }

    std::optional<size_t> indexOf(const GridCell& at) const {
        if (at.rung < 0 || at.side < 0 || at.side > 1 || at.column < 0) return std::nullopt;
        const auto rung = static_cast<size_t>(at.rung);
        const auto column = static_cast<size_t>(at.column);
        if (rung >= m_rungs || column >= m_columns) return std::nullopt;
        return (column * 2 + static_cast<size_t>(at.side)) * m_rungs + rung;
    }

    bool m_junctionEnds;
    size_t m_ends = 0;
    size_t m_rungs = 0;
    size_t m_columns = 0;
    std::vector<WireCellFacts> m_facts;
};

// Disconnects each wire cell from the grid points where three lines meet or
// a crossing joins its wires.
void cutWiresAtJunctions(const std::vector<GridCell>& cells, const WireCellTable& table) {
    state::MapGrid<uint8_t>& map = flowMaps().flowMap;
    for (const GridCell& at : cells) {
        if (cutsAtJunction(table.at(at).leftTopLines, at, true)) {
            map.set(*mapUnitOfPart(kMapLeftTopEnd, at.rung, at.side, at.column), state::kNoConductor);
        }
        if (cutsAtJunction(table.at(at).rightBottomLines, at, false)) {
            map.set(*mapUnitOfPart(kMapRightBottomEnd, at.rung, at.side, at.column), state::kNoConductor);
        }
    }
}

// Builds the map of the wire cells alone, in which no symbol conducts.
void buildWireMap() {
    setAllInitialMapValues(kCellWire);
    resetFlowMap();
    resetTests();
    // The build copies the cleared test array over the modified one.
    if (!flowMaps().testsModified.sameShape(flowMaps().tests)) resetTestsModified();
    buildFlowMap(kCellWire);
}

class WireNumberer {
public:
    explicit WireNumberer(const WireNumbering& numbering)
        : m_numbering(numbering), m_locked(model::lockedWireLabels()) {}

    void run() {
        model::eraseWireLabels(false);
        model::generateRungNumbers();
        m_rungNumbers.emplace();
        m_diagramValue = model::firstWireLabelValue(m_numbering.style.format, m_numbering.base);
        m_rungValues.assign(static_cast<size_t>(std::max(model::bottomUsedRung(), 0)) + 1, m_diagramValue);
        const std::vector<GridCell> storedOrder = model::usedWireCells();
        m_cells.emplace(storedOrder, m_numbering.separate || m_numbering.labelJunctions);
        // A labelled wire has an end or two: room for as many labels at once.
        m_issued.reserve(m_cells->ends() / 2);
        buildWireMap();
        if (m_numbering.separate) cutWiresAtJunctions(storedOrder, *m_cells);
        const std::vector<GridCell> cells = sortedIntoScanOrder(storedOrder);
        const state::MapGrid<uint32_t>& tests = flowMaps().tests;
        for (const GridCell& at : cells) {
            const state::MapUnit centre = *mapUnitOfPart(kMapCentre, at.rung, at.side, at.column);
            if (!tests.contains(centre) || hasBit(tests.get(centre), kWireBit)) continue;
            if (m_cells->at(at).locked) continue;
            labelWire(floodWire(centre));
        }
    }

private:
    // The wire cells the flood from the centre unit reaches, in scan order,
    // after the cells a previous wire left unvisited when its numbering
    // stopped early.
    std::vector<GridCell> floodWire(state::MapUnit centre) {
        m_marked.clear();
        floodPower(kWireBit, centre, m_marked);
        std::vector<GridCell> wire;
        wire.swap(m_leftOver);
        const state::MapGrid<uint32_t>& tests = flowMaps().tests;
        const state::LadderIndex& cells = state::ladderIndex();
        // A centre unit's column is 3 modulo 4; with a row length that is a
        // multiple of 4, as the used map's is, so is its offset: the other
        // units are passed by without finding their row and column.
        const bool byOffset = tests.stride() % 4 == 0;
        for (size_t offset : m_marked) {
            if (byOffset && offset % 4 != 3) continue;
            const std::optional<GridCell> at = cellOfCentreUnit(tests.unitAt(offset));
            const LadIndexCellShort* cell = at ? cells.cell(at->rung, at->side, at->column) : nullptr;
            if (cell && cell->symbolPointer == kCellWire) wire.push_back(*at);
        }
        std::sort(wire.begin(), wire.end(), inScanOrder);
        return wire;
    }

    // Horizontal cells before vertical ones, each by rung, then column.
    static bool inScanOrder(const GridCell& a, const GridCell& b) {
        return std::tuple(-a.side, a.rung, a.column) < std::tuple(-b.side, b.rung, b.column);
    }

    // The first label held by a locked cell of the wire.
    std::optional<std::string> lockedLabelOf(const std::vector<GridCell>& wire) const {
        const state::Texts& descriptions = state::textObjects().texts.descriptions;
        for (const GridCell& at : wire) {
            if (!m_cells->at(at).locked) continue;
            const std::string& text = model::textEntry(descriptions, cellAt(at).descriptionText);
            if (!model::trimBlanks(text).empty()) return std::string(model::trimBlanks(text));
        }
        return std::nullopt;
    }

    void labelWire(const std::vector<GridCell>& wire) {
        const std::optional<std::string> locked = lockedLabelOf(wire);
        std::string label;
        std::string* value = nullptr;
        int32_t ends = 0;
        for (size_t n = 0; n < wire.size(); ++n) {
            const GridCell& at = wire[n];
            const WireCellFacts facts = m_cells->at(at);
            if (facts.locked || !facts.end) continue;
            if (++ends == 1) {
                value = valueFor(at.rung);
                label = locked ? *locked : newLabel(*value, at);
            }
            writeLabel(at, label);
            if (m_numbering.separate && ends == 2) {
                m_leftOver.assign(wire.begin() + static_cast<std::ptrdiff_t>(n) + 1, wire.end());
                break;
            }
        }
        if (ends == 0 || locked) return;
        *value = model::nextWireLabelValue(m_numbering.style.format, *value);
    }

    std::string* valueFor(int32_t rung) {
        const bool perRung = m_numbering.style.format != model::kWireLabelDecimal;
        return perRung && rung >= 0 && static_cast<size_t>(rung) < m_rungValues.size()
                   ? &m_rungValues[static_cast<size_t>(rung)]
                   : &m_diagramValue;
    }

    // The label of the value, stepping the value past every label that is
    // locked or already given; the label counts as given from then on.
    std::string newLabel(std::string& value, const GridCell& end) {
        const model::WireLabelStyle& style = m_numbering.style;
        const int32_t rungNumber =
            style.format == model::kWireLabelDecimal ? 0 : m_rungNumbers->numberFor(end.rung, end.column);
        std::string label = model::wireLabelText(style, rungNumber, value);
        while (m_locked.indexOf(label) != 0 || !claim(label)) {
            std::string next = model::nextWireLabelValue(style.format, value);
            if (next == value) {  // the number can grow no further
                claim(label);
                break;
            }
            value = std::move(next);
            label = model::wireLabelText(style, rungNumber, value);
        }
        return label;
    }

    // Adds a label to those given; false when it was given before.
    bool claim(const std::string& label) { return label.empty() || m_issued.addIfAbsent(label); }

    static void writeLabel(const GridCell& at, const std::string& label) {
        state::Texts& descriptions = state::textObjects().texts.descriptions;
        LadIndexCellShort& cell = cellAt(at);
        const int32_t own = cell.descriptionText >= 1 && cell.descriptionText <= state::upperBoundOf(descriptions)
                                ? cell.descriptionText
                                : 0;
        const int32_t stored = model::editTextElement(descriptions, own, label);
        if (stored > 0) cell.descriptionText = static_cast<int16_t>(stored);
    }

    const WireNumbering& m_numbering;
    model::WireLabelList m_locked;
    model::WireLabelList m_issued;
    std::optional<model::RungNumberSymbols> m_rungNumbers;  // made once the numbers are shown
    std::optional<WireCellTable> m_cells;                   // made once the labels are erased
    std::string m_diagramValue;
    std::vector<std::string> m_rungValues;
    std::vector<size_t> m_marked;
    std::vector<GridCell> m_leftOver;
};

} // namespace

void generateWireNumbers(const WireNumbering& numbering) { WireNumberer(numbering).run(); }

} // namespace tr10::sim
