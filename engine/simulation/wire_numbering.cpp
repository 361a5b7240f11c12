// Numbering the wires over a flow map of the wire cells alone: each flood
// from an unlabelled wire cell finds one wire, whose end cells get its label.

#include "engine/simulation/wire_numbering.h"

#include "engine/geometry/grid_points.h"
#include "engine/model/cell_maintenance.h"
#include "engine/model/crossovers.h"
#include "engine/model/rung_numbers.h"
#include "engine/model/text_tables.h"
#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/flow_map_builder.h"
#include "engine/simulation/scan_line_walk.h"
#include "engine/simulation/wire_cell_keys.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tr10::sim {

using model::GridCell;

namespace {

constexpr int32_t kWireBit = 0;

using CellKeyList = state::WireNumberingStorage::GridList<WireCellKey>;
using CellFactsList = state::WireNumberingStorage::GridList<uint8_t>;

// Which crossings join their wires, read straight from the crossover table
// with what each value of an entry selects found once: the cut asks at every
// crossing of the wire cells.
class JoiningCrossings {
public:
    JoiningCrossings() : m_marks(state::ladXover()), m_joining(model::choicesJoiningWires()) {}

    // At the grid point of a cell end; none where the table has no entry.
    bool atEnd(const GridCell& at, bool leftTop) const {
        const bool horizontal = at.side == 1;
        const int32_t rung = !horizontal && leftTop ? at.rung - 1 : at.rung;
        const int32_t column = horizontal && !leftTop ? at.column : at.column - 1;
        const uint8_t* choice = model::ladXoverEntryOf(m_marks, rung, column);
        return choice && m_joining[*choice];
    }

private:
    const state::LadXoverTable& m_marks;
    std::array<bool, 256> m_joining;
};

// The crossing is looked at only where four lines meet.
bool cutsAtJunction(int32_t lines, const GridCell& at, bool leftTop, const JoiningCrossings& joining) {
    if (lines == 3) return true;
    return lines == 4 && joining.atEnd(at, leftTop);
}

// What the numbering asks of each wire cell, which the numbering does not
// change: found once, in the order the ladder index stores the cells, rather
// than from scattered reads of the index for every cell of every wire.
struct WireCellFacts {
    int32_t leftTopLines = 0;      // lines meeting at the left/top grid point
    int32_t rightBottomLines = 0;  // and at the right/bottom one
    bool end = false;              // an end of its wire
    bool locked = false;           // its label is locked
};

// The facts of the listed cells, a byte each in a table laid out in the
// order wires are numbered, in which the numbering reads them far more often
// than the pass that writes them: the line counts (0 to 4) plus 1 in bits
// 0-2 and 3-5, so a cell not listed has 0 there, the end in bit 6, the lock
// in bit 7. Whether a cell ends its wire is found only once the cell's wire
// is listed for a label (findEndOfWireCell): once the description table is
// full, most wires get none and their cells are never asked.
class WireCellTable {
public:
    // Lists the used wire cells, found in the order the ladder index stores
    // them, with their line counts and locks found in the same pass over the
    // index, in which each cell is also handed to alsoVisit(cell, at).
    template <class Visit>
    WireCellTable(bool junctionEnds, state::WireNumberingStorage& lists, Visit alsoVisit)
        : m_endTest(junctionEnds), m_facts(lists.cellFacts), m_atJunctions(lists.atJunctions) {
        const state::LadderIndex& index = state::ladderIndex();
        m_rungs = static_cast<size_t>(std::max(index.upperBound(1), 0)) + 1;
        m_columns = static_cast<size_t>(std::max(index.upperBound(3), 0)) + 1;
        m_facts.assign(m_rungs * 2 * m_columns, 0);
        // Room for a cell in every place of the table at once: a list grown
        // step by step would take fresh pages for each larger copy.
        m_atJunctions.clear();
        m_atJunctions.reserve(m_facts.size());
        const geometry::GridPointLines lines(model::topUsedRung(), model::bottomUsedRung(), model::rightmostUsedColumn());
        model::forEachUsedWireCell([&](LadIndexCellShort& cell, const GridCell& at) {
            alsoVisit(cell, at);
            ++m_listed;
            const geometry::CellPointLines counted = lines.at(at.rung, at.side, at.column);
            const bool locked = model::isWireLabelLocked(cell);
            m_facts[indexOf(at)] = packed({counted.leftTop, counted.rightBottom, false, locked});
            if (std::max(counted.leftTop, counted.rightBottom) >= 3) m_atJunctions.push_back(wireCellKeyOf(at));
        });
    }

    // The listed cells in the order wires are numbered, which is the table's
    // own: a pass over it rather than a sort of the cells as found.
    void listInScanOrder(CellKeyList& cells) const {
        cells.clear();
        cells.reserve(m_listed);
        const uint8_t* facts = m_facts.data();
        for (const WireCellKey side : {WireCellKey{0}, kVerticalWireKeyBit}) {
            for (size_t rung = 0; rung < m_rungs; ++rung) {
                const WireCellKey rungKey = side | static_cast<WireCellKey>(rung) << kWireKeyRungShift;
                for (size_t column = 0; column < m_columns; ++column, ++facts) {
                    if (*facts != 0) cells.push_back(rungKey | static_cast<WireCellKey>(column));
                }
            }
        }
    }

    // Of a wire cell, whether it ends its wire, kept in the table for a listed
    // cell, which at() then tells; needed before at() tells it of a listed
    // cell. None for a cell that is no wire cell: only a cell not listed is
    // looked up in the far larger ladder index.
    std::optional<bool> findEndOfWireCell(const GridCell& cell) {
        if (!inTable(cell) || m_facts[indexOf(cell)] == 0) {
            const LadIndexCellShort* record = state::ladderIndex().cell(cell.rung, cell.side, cell.column);
            if (!record || record->symbolPointer != kCellWire) return std::nullopt;
            return at(cell).end;
        }
        uint8_t& facts = m_facts[indexOf(cell)];
        const WireCellFacts found = unpacked(facts);
        const bool end = isEnd(cell, found.leftTopLines, found.rightBottomLines);
        if (end) facts = static_cast<uint8_t>(facts | kEndBit);
        return end;
    }

    WireCellFacts at(const GridCell& cell) const {
        const uint8_t facts = listedFacts(cell);
        if (facts != 0) return unpacked(facts);
        const int32_t leftTop = geometry::linesAtLeftTopPoint(cell.rung, cell.side, cell.column);
        const int32_t rightBottom = geometry::linesAtRightBottomPoint(cell.rung, cell.side, cell.column);
        return {leftTop, rightBottom, isEnd(cell, leftTop, rightBottom),
                model::isWireCellLocked(cell.rung, cell.side, cell.column)};
    }

    // The same for a listed cell, found from its key alone.
    WireCellFacts ofListed(WireCellKey key) const { return unpacked(m_facts[indexOfKey(key)]); }

    // The listed cells with three lines or more at a grid point, in the order listed.
    const CellKeyList& atJunctions() const { return m_atJunctions; }

private:
    static constexpr uint8_t kEndBit = 0x40;

    // From the lines at the cell's grid points.
    bool isEnd(const GridCell& at, int32_t leftTop, int32_t rightBottom) const {
        return m_endTest.kindOfLines(at.rung, at.side, at.column, leftTop, rightBottom) != model::kNotWireEnd;
    }

    bool inTable(const GridCell& cell) const {
        return static_cast<size_t>(cell.rung) < m_rungs && static_cast<size_t>(cell.column) < m_columns;
    }
    uint8_t listedFacts(const GridCell& cell) const { return inTable(cell) ? m_facts[indexOf(cell)] : 0; }

    static uint8_t packed(const WireCellFacts& facts) {
        return static_cast<uint8_t>((facts.leftTopLines + 1) | (facts.rightBottomLines + 1) << 3 |
                                    (facts.end ? kEndBit : 0) | (facts.locked ? 0x80 : 0));
    }
    static WireCellFacts unpacked(uint8_t facts) {
        return {(facts & 7) - 1, (facts >> 3 & 7) - 1, (facts & kEndBit) != 0, (facts & 0x80) != 0};
    }

    // Only for a wire cell (rung and column from 0, side 0 or 1) within the
    // table: the horizontal cells first, each side by rung, then column.
    size_t indexOf(const GridCell& at) const {
        const size_t sideFirst = at.side == kHorizontalSide ? 0 : 1;
        return (sideFirst * m_rungs + static_cast<size_t>(at.rung)) * m_columns + static_cast<size_t>(at.column);
    }

    // The place of a listed cell from its key, with no test of bounds.
    size_t indexOfKey(WireCellKey key) const {
        const size_t sideFirst = key & kVerticalWireKeyBit ? m_rungs : 0;
        return (sideFirst + (key >> kWireKeyRungShift & kWireKeyField)) * m_columns + (key & kWireKeyField);
    }

    model::WireEndTest m_endTest;
    CellFactsList& m_facts;
    CellKeyList& m_atJunctions;
    size_t m_rungs = 0;
    size_t m_columns = 0;
    size_t m_listed = 0;  // the cells listed
};

// Disconnects each wire cell from the grid points where three lines meet or
// a crossing joins its wires.
void cutWiresAtJunctions(const WireCellTable& table) {
    state::MapGrid<uint8_t>& map = flowMaps().flowMap;
    const JoiningCrossings joining;
    for (WireCellKey key : table.atJunctions()) {
        const GridCell at = wireCellOf(key);
        const WireCellFacts facts = table.ofListed(key);
        if (cutsAtJunction(facts.leftTopLines, at, true, joining)) {
            map.set(*mapUnitOfPart(kMapLeftTopEnd, at.rung, at.side, at.column), state::kNoConductor);
        }
        if (cutsAtJunction(facts.rightBottomLines, at, false, joining)) {
            map.set(*mapUnitOfPart(kMapRightBottomEnd, at.rung, at.side, at.column), state::kNoConductor);
        }
    }
}

// Builds the map of the wire cells alone, in which no symbol conducts, from
// the used wire cells, listed with their map values set.
void buildWireMap(const CellKeyList& wireCells) {
    resetFlowMap();
    resetTests();
    // The build copies the cleared test array over the modified one.
    if (!flowMaps().testsModified.sameShape(flowMaps().tests)) resetTestsModified();
    if (!buildWireFlowMap(wireCells)) buildFlowMap(kCellWire);
}

class WireNumberer {
public:
    explicit WireNumberer(const WireNumbering& numbering)
        : m_numbering(numbering),
          m_labelMaker(numbering.style),
          m_lists(flowMaps().wireNumbering) {}

    void run() {
        listCellsAndEraseLabels();
        model::generateRungNumbers();
        m_rungNumbers.emplace();
        m_diagramValue = model::firstWireLabelValue(m_numbering.style.format, m_numbering.base);
        m_rungValues.assign(static_cast<size_t>(std::max(model::bottomUsedRung(), 0)) + 1, m_diagramValue);
        // A labelled wire has a cell or more and stores its label: room for
        // as many labels at once as there are wires of two cells or room in
        // the description table.
        const CellKeyList& cells = m_lists.scanOrder;
        m_issued.reserve(std::min(cells.size() / 2, descriptionsRoom()));
        // Each labelled end cell adds a text: room for as many as there are
        // wire cells or room in the table, so the table is not moved as it grows.
        m_descriptions.reserve(m_descriptions.size() + std::min(cells.size(), descriptionsRoom()));
        buildWireMap(cells);
        if (m_numbering.separate) cutWiresAtJunctions(*m_cells);
        m_lists.leftOver.clear();
        const state::MapGrid<uint32_t>& tests = flowMaps().tests;
        for (WireCellKey key : cells) {
            const GridCell at = wireCellOf(key);
            // Row and column apart: a unit put together for the test alone
            // went through memory, a stall on every cell.
            const state::MapUnit centre = *mapUnitOfPart(kMapCentre, at.rung, at.side, at.column);
            const int32_t row = centre.row;
            const int32_t column = centre.column;
            if (!tests.contains(row, column) || hasBit(tests.get(row, column), kWireBit)) continue;
            if (m_cells->ofListed(key).locked) continue;
            // The wire is flooded all the same, as the map left shows every
            // wire; its units are not needed.
            if (descriptionsFull()) {
                walkWire({row, column});
                continue;
            }
            floodWire({row, column});
            labelWire();
        }
    }

private:
    // One pass over the wire cells lists them with their facts, sets their
    // map values, gathers the locked labels and finds the unlocked labels,
    // which are then erased. Erasing and the rung numbers change no fact or
    // map value of a wire cell, so these may be found before them.
    void listCellsAndEraseLabels() {
        std::vector<GridCell> labelled;
        m_cells.emplace(m_numbering.separate || m_numbering.labelJunctions, m_lists,
                        [&](LadIndexCellShort& cell, const GridCell& at) {
                            setInitialMapValue(cell, at.rung, at.side, at.column);
                            if (model::isWireLabelLocked(cell)) model::addLockedLabel(m_locked, cell);
                            if (model::erasesLabelOf(cell, false)) labelled.push_back(at);
                        });
        m_cells->listInScanOrder(m_lists.scanOrder);
        model::deleteCellDescriptions(state::ladderIndex(), state::textObjects().texts, labelled);
    }

    // Lists the wire cells the flood from the centre unit reaches, in scan
    // order, with the cells a previous wire left unvisited when its numbering
    // stopped early.
    void floodWire(state::MapUnit centre) {
        std::vector<WireCellKey>& wire = m_lists.wire;
        wire.swap(m_lists.leftOver);
        m_lists.leftOver.clear();
        if (WireFloods* floods = wireFloods()) floods->listing.run(centre);
        // Most wires of a ladder are a single cell, listed in order already.
        if (wire.size() > 1) std::sort(wire.begin(), wire.end());
    }

    // Floods a wire whose cells are not needed.
    void walkWire(state::MapUnit centre) {
        if (WireFloods* floods = wireFloods()) floods->plain.run(centre);
    }

    // Told of every unit a listing flood marks, in the order marked. A centre
    // unit's column is 3 modulo 4; with a row length that is a multiple of 4,
    // as the used map's is, so is its offset, and no other offset need be
    // looked at.
    struct CentreUnits {
        WireNumberer* numberer;
        size_t mask;
        size_t remainder;
        void operator()(size_t offset) const {
            if ((offset & mask) == remainder) numberer->listCellAtCentre(offset);
        }
        static CentreUnits of(WireNumberer* numberer, size_t stride) {
            const size_t mask = stride % 4 == 0 ? 3 : 0;
            return {numberer, mask, mask};
        }
    };

    // The walks of the wires' floods, set up once for the run rather than for
    // every wire: the map's arrays stay as they are while the wires are
    // numbered. With `listing`, the cell of every centre unit marked is listed.
    struct WireFloods {
        ScanLineWalk<true, true, CentreUnits> listing;
        ScanLineWalk<true, true> plain;
        const state::MapGrid<uint32_t>& tests;
        // The row of the offsets last looked at: a flood marks a row's units
        // one run at a time, so a row found serves the offsets that follow.
        int32_t row = 0;
        size_t rowStart = 0;
        size_t rowEnd = 0;

        WireFloods(state::FlowMapState& maps, WireNumberer* numberer)
            : listing(maps, 1u << kWireBit, CentreUnits::of(numberer, maps.tests.stride())),
              plain(maps, 1u << kWireBit), tests(maps.tests) {}
    };

    // None where the map and the test array differ in size: no flood then marks anything.
    WireFloods* wireFloods() {
        if (!m_floods) {
            state::FlowMapState& maps = flowMaps();
            if (!maps.flowMap.sameShape(maps.tests)) return nullptr;
            m_floods.emplace(maps, this);
        }
        return &*m_floods;
    }

    // Lists the wire cell whose centre unit may be at the offset; only rows
    // numbered a multiple of 4 hold centre units.
    void listCellAtCentre(size_t offset) {
        WireFloods& floods = *m_floods;
        if (offset < floods.rowStart || offset >= floods.rowEnd) {
            const state::MapUnit unit = floods.tests.unitAt(offset);
            floods.row = unit.row;
            floods.rowStart = offset - static_cast<size_t>(unit.column);
            floods.rowEnd = floods.rowStart + floods.tests.stride();
        }
        if (floods.row % 4 != 0) return;
        const std::optional<GridCell> at =
            cellOfCentreUnit({floods.row, static_cast<int32_t>(offset - floods.rowStart)});
        if (!at) return;
        // Whether the cell ends the wire is found as the wire is listed; the
        // record of an end is read to write its label: fetched now, while the
        // wire is listed and its label made.
        const std::optional<bool> end = m_cells->findEndOfWireCell(*at);
        if (!end) return;
        m_lists.wire.push_back(wireCellKeyOf(*at));
        if (*end) __builtin_prefetch(&cellAt(*at));
    }

    // Once the description table holds all the texts it can, no label is
    // stored: the ends of the wires still to come had theirs erased (a
    // locked end keeps its own and gets none), so they have none to replace.
    bool descriptionsFull() const { return descriptionsRoom() == 0; }
    size_t descriptionsRoom() const {
        const int32_t last = state::upperBoundOf(m_descriptions);
        return static_cast<size_t>(std::max(state::kLargestUpperBound - last, 0));
    }

    LadIndexCellShort& cellAt(const GridCell& at) const { return *m_index.cell(at.rung, at.side, at.column); }

    // The first label held by a locked cell of the wire. The locked labels
    // gathered are those of every locked cell: with none, no wire holds one.
    std::optional<std::string> lockedLabelOf(const std::vector<WireCellKey>& wire) const {
        if (m_locked.empty()) return std::nullopt;
        for (WireCellKey key : wire) {
            const GridCell at = wireCellOf(key);
            if (!m_cells->at(at).locked) continue;
            const std::string& text = model::textEntry(m_descriptions, cellAt(at).descriptionText);
            if (!model::trimBlanks(text).empty()) return std::string(model::trimBlanks(text));
        }
        return std::nullopt;
    }

    void labelWire() {
        const std::vector<WireCellKey>& wire = m_lists.wire;
        const std::optional<std::string> locked = lockedLabelOf(wire);
        std::string_view label;  // the locked label or the label maker's
        std::string* value = nullptr;
        int32_t rungNumber = 0;
        int32_t ends = 0;
        for (size_t n = 0; n < wire.size(); ++n) {
            const GridCell at = wireCellOf(wire[n]);
            const WireCellFacts facts = m_cells->at(at);
            if (facts.locked || !facts.end) continue;
            if (++ends == 1) {
                value = valueFor(at.rung);
                rungNumber = rungNumberOf(at);
                label = locked ? std::string_view(*locked) : newLabel(*value, rungNumber);
            }
            writeLabel(at, label);
            if (m_numbering.separate && ends == 2) {
                m_lists.leftOver.assign(wire.begin() + static_cast<std::ptrdiff_t>(n) + 1, wire.end());
                break;
            }
        }
        if (ends == 0 || locked) return;
        model::stepWireLabelValue(m_numbering.style.format, *value);
    }

    std::string* valueFor(int32_t rung) {
        const bool perRung = m_numbering.style.format != model::kWireLabelDecimal;
        return perRung && rung >= 0 && static_cast<size_t>(rung) < m_rungValues.size()
                   ? &m_rungValues[static_cast<size_t>(rung)]
                   : &m_diagramValue;
    }

    // The rung number in the labels of a wire whose first end is the cell.
    int32_t rungNumberOf(const GridCell& end) const {
        if (m_numbering.style.format == model::kWireLabelDecimal) return 0;
        return m_rungNumbers->numberFor(end.rung, end.column);
    }

    // The label of the value, stepping the value past every label that is
    // locked or already given; the label counts as given from then on. The
    // label is the label maker's, valid until it makes the next.
    std::string_view newLabel(std::string& value, int32_t rungNumber) {
        const model::WireLabelStyle& style = m_numbering.style;
        std::string_view label = m_labelMaker.text(rungNumber, value);
        while (m_locked.indexOf(label) != 0 || !claim(label)) {
            std::string next = model::nextWireLabelValue(style.format, value);
            if (next == value) {  // the number can grow no further
                claim(label);
                break;
            }
            value = std::move(next);
            label = m_labelMaker.text(rungNumber, value);
        }
        return label;
    }

    // Adds a label to those given; false when it was given before.
    bool claim(std::string_view label) { return label.empty() || m_issued.addIfAbsent(label); }

    void writeLabel(const GridCell& at, std::string_view label) {
        LadIndexCellShort& cell = cellAt(at);
        const int32_t own = cell.descriptionText >= 1 && cell.descriptionText <= state::upperBoundOf(m_descriptions)
                                ? cell.descriptionText
                                : 0;
        const int32_t stored = model::editTextElement(m_descriptions, own, label);
        if (stored > 0) cell.descriptionText = static_cast<int16_t>(stored);
    }

    const WireNumbering& m_numbering;
    state::Texts& m_descriptions = state::textObjects().texts.descriptions;
    state::LadderIndex& m_index = state::ladderIndex();
    model::WireLabelMaker m_labelMaker;
    model::WireLabelList m_locked;  // gathered with the wire cells
    model::WireLabelList m_issued;
    std::optional<model::RungNumberSymbols> m_rungNumbers;  // made once the numbers are shown
    state::WireNumberingStorage& m_lists;
    std::optional<WireCellTable> m_cells;                   // made in the pass that finds the labels to erase
    std::optional<WireFloods> m_floods;                     // made at the first flood
    std::string m_diagramValue;
    std::vector<std::string> m_rungValues;
};

} // namespace

void generateWireNumbers(const WireNumbering& numbering) { WireNumberer(numbering).run(); }

} // namespace tr10::sim
