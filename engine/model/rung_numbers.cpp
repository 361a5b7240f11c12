// Rung numbers and contact cross-references: the numbers rung-number symbols
// show, and the contact-location lists with the areas they may use.

#include "engine/model/rung_numbers.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/grid_services.h"
#include "engine/model/symbol_table.h"
#include "engine/model/used_cells.h"
#include "engine/state/contact_locations.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/relation_tables.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tr10::model {

using state::cellAt;

using state::recordAt;

namespace {

// A field of a contact-location list: the mark and up to five characters.
constexpr size_t kFieldWidth = 6;

int32_t cellSymbolClass(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = cellAt(rung, side, column);
    const LadSymbolShort* symbol = cell ? symbolInCell(state::symbols(), *cell) : nullptr;
    return symbol ? symbol->symbolClass : 0;
}

// Cells along the line of the cell that a side's annotations follow: the rung
// for side 1 (position `at` a column), the column for side 0 (`at` a rung).
struct LineCell {
    int32_t rung;
    int32_t column;
};
LineCell alongLine(int32_t side, int32_t rung, int32_t column, int32_t at) {
    return side == 1 ? LineCell{rung, at} : LineCell{at, column};
}
// Where a walk back along the line from position `from` starts: no further
// out than the last rung (side 0) or column (side 1) of the ladder index, and
// at 0 (no walk) for a position before the first.
int32_t walkStart(int32_t side, int64_t from) {
    const int64_t last = std::max(state::ladderIndex().upperBound(side == 1 ? 3 : 1), 0);
    return static_cast<int32_t>(std::clamp<int64_t>(from, 0, last));
}
int32_t classTypeAlong(int32_t side, int32_t rung, int32_t column, int32_t at) {
    const LineCell cell = alongLine(side, rung, column, at);
    return cellClassType(cell.rung, side, cell.column);
}

// The count of one run of rung-number symbols: a start value begins it and
// every following symbol of the run shows the next integer.
class RungNumberRun {
public:
    void visit(int32_t rung, int32_t side, int32_t column, int32_t ownNumber) {
        LadIndexCellShort* cell = cellAt(rung, side, column);
        if (!cell || cellClassType(rung, side, column) != kRungNumberClassType) {
            m_start = 0;
            return;
        }
        if (cell->property1 > 0) {
            cell->property2 = cell->property1;
            m_start = geometry::roundHalfEven(cell->property1);
            m_counted = 0;
        } else if (m_start > 0) {
            ++m_counted;
            cell->property2 = static_cast<float>(static_cast<double>(m_start) + m_counted);
        } else {
            cell->property2 = static_cast<float>(ownNumber);
        }
    }

private:
    int32_t m_start = 0;
    int64_t m_counted = 0;
};

// The field of one child: its mark and its number, padded to the field width;
// a number too long for the field shows as a row of '#'.
std::string contactField(bool normallyClosed, int32_t number) {
    std::string digits = std::to_string(number);
    if (digits.size() > kFieldWidth - 1) digits.assign(kFieldWidth - 1, '#');
    std::string field(1, normallyClosed ? '_' : ' ');
    field += digits;
    field.resize(kFieldWidth, ' ');
    return field;
}

// The number a child at (rung, column) is listed by for a list on that side.
int32_t childRungNumber(int32_t rung, int32_t column, int32_t side) {
    const int32_t found = rungNumberCellBefore(rung, side, column);
    if (found == 0) return side == 1 ? rung : column;
    const LineCell at = alongLine(side, rung, column, found);
    const LadIndexCellShort* cell = cellAt(at.rung, side, at.column);
    return cell ? geometry::roundHalfEven(cell->property2) : 0;
}

bool hasChildren(int32_t parent) {
    const RangePair* range = recordAt(state::relations().assignmentPtrs, parent);
    return range && range->last >= range->first;
}

// The step of a generation on one cell.
void generateContactLocationForCell(int32_t rung, int32_t side, int32_t column) {
    LadIndexCellShort* cell = cellAt(rung, side, column);
    if (!cell || cell->runTimeStatus != 0 || cellClassType(rung, side, column) != kContactLocationClassType) return;
    cell->runTimeStatus = 1;
    const int32_t coil = coilBeforeContactLocation(rung, side, column);
    if (coil == 0) return;
    const LineCell at = alongLine(side, rung, column, coil);
    const LadIndexCellShort* coilCell = cellAt(at.rung, side, at.column);
    const int32_t parent = coilCell ? coilCell->assignmentPointer : 0;
    if (parent <= 0 || !hasChildren(parent)) return;
    state::contactLocationTexts().push_back(contactLocationText(parent, side));
    cell->property1 = static_cast<float>(state::upperBoundOf(state::contactLocationTexts()));
    state::contactLocationRects().push_back(contactLocationArea(rung, side, column));
}

} // namespace

bool isCoilClassType(int32_t classType) { return classType >= 7 && classType <= 9; }

int32_t cellClassType(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = cellAt(rung, side, column);
    const LadSymbolShort* symbol = cell ? symbolInCell(state::symbols(), *cell) : nullptr;
    return symbol ? symbol->classType : 0;
}

void generateRungNumbers() {
    // Only cells holding a rung-number symbol change: without such a symbol
    // there is no need to walk the grid.
    if (!holdsClassType(state::symbols(), kRungNumberClassType)) return;
    setAllCellStatusOfClass(kRungNumberClassType, 0);
    const int32_t top = topUsedRung();
    const int32_t bottom = bottomUsedRung();
    for (int32_t rung = top; rung <= bottom && rung > 0; ++rung) {
        RungNumberRun run;
        for (int32_t column = rungUsageFirst(rung, 0); column <= rungUsageLast(rung, 0); ++column) {
            run.visit(rung, 0, column, column);
        }
    }
    const int32_t right = rightmostUsedColumn();
    for (int32_t column = leftmostUsedColumn(); column <= right && column > 0; ++column) {
        RungNumberRun run;
        for (int32_t rung = top; rung <= bottom && rung > 0; ++rung) run.visit(rung, 1, column, rung);
    }
}

int32_t coilBeforeContactLocation(int32_t rung, int32_t side, int32_t column) {
    if (side != 0 && side != 1) return 0;
    for (int32_t at = walkStart(side, int64_t{side == 1 ? column : rung} - 1); at >= 1; --at) {
        const int32_t classType = classTypeAlong(side, rung, column, at);
        if (classType == kContactLocationClassType) return 0;
        if (isCoilClassType(classType)) return at;
    }
    return 0;
}

int32_t rungNumberCellBefore(int32_t rung, int32_t side, int32_t column) {
    if (side != 0 && side != 1) return 0;
    for (int32_t at = walkStart(side, side == 1 ? column : rung); at >= 1; --at) {
        if (classTypeAlong(side, rung, column, at) == kRungNumberClassType) return at;
    }
    return 0;
}

std::string contactLocationText(int32_t parent, int32_t side) {
    std::string text;
    if (parent < 1) return text;
    const state::RelationTables& relations = state::relations();
    const RangePair* range = recordAt(relations.assignmentPtrs, parent);
    if (!range) return text;
    for (int32_t n = range->first; n <= range->last; ++n) {
        const LadAssignmentShort* child = recordAt(relations.assignments, n);
        if (!child) continue;
        const bool closed = cellSymbolClass(child->rung, child->side, child->column) == kNcContactClass;
        text += contactField(closed, childRungNumber(child->rung, child->column, side));
    }
    return text;
}

ContactLocationRect contactLocationArea(int32_t rung, int32_t side, int32_t column) {
    if ((side != 0 && side != 1) || rung < 1 || column < 1) return {};
    const DiagramSize& size = state::settings().diagramSize;
    const int32_t last = side == 1 ? size.columns : size.rungs;
    int32_t run = 0;
    for (int32_t at = side == 1 ? column : rung; at <= last; ++at, ++run) {
        if (classTypeAlong(side, rung, column, at) != kContactLocationClassType) break;
        const LineCell found = alongLine(side, rung, column, at);
        cellAt(found.rung, side, found.column)->runTimeStatus = 1;
    }
    if (run == 0) return {};
    const geometry::PaneGeometry pane = geometry::paneGeometry(0);
    const int32_t box = pane.sizes.symbolSize;
    if (side == 1) {
        const int32_t first = geometry::symbolLeft(pane.display, pane.sizes, column, side);
        const int32_t lastLeft = geometry::symbolLeft(pane.display, pane.sizes, column + run - 1, side);
        return {0, 0, lastLeft + box - first + 1, box + 1};
    }
    const int32_t first = geometry::symbolTop(pane.display, pane.sizes, rung, side);
    const int32_t lastTop = geometry::symbolTop(pane.display, pane.sizes, rung + run - 1, side);
    return {0, 0, box + 11, lastTop + box - first + 1};
}

// The cells are taken horizontal ones rung by rung, then vertical ones column
// by column, each in order along its line. Only contact-location cells give
// a location, and giving one changes no cell's class type, so the cells of
// the used area holding one are found first, in a pass that reads the ladder
// index in order, and visited alone in that order.
void generateContactLocations() {
    state::contactLocationTexts().assign(1, std::string{});
    state::contactLocationRects().assign(1, ContactLocationRect{});
    setAllCellStatusOfClass(kContactLocationClassType, 0);
    const int32_t top = topUsedRung();
    const int32_t left = leftmostUsedColumn();
    if (!holdsClassType(state::symbols(), kContactLocationClassType) || top < 1 || left < 1) return;
    const int32_t bottom = bottomUsedRung();
    const int32_t right = rightmostUsedColumn();
    std::vector<LineCell> cells[2];
    const auto collect = [&](const LadIndexCellShort&, int32_t rung, int32_t side, int32_t column) {
        if (rung >= top && column >= left && cellClassType(rung, side, column) == kContactLocationClassType) {
            cells[side].push_back({rung, column});
        }
    };
    forEachCellOfRangeInStorageOrder(bottom, right, collect);
    const auto alongRung = [](const LineCell& a, const LineCell& b) {
        return std::pair(a.rung, a.column) < std::pair(b.rung, b.column);
    };
    std::sort(cells[1].begin(), cells[1].end(), alongRung);
    for (const LineCell& cell : cells[1]) generateContactLocationForCell(cell.rung, 1, cell.column);
    for (const LineCell& cell : cells[0]) generateContactLocationForCell(cell.rung, 0, cell.column);
}

const std::string& contactLocationTextAt(int32_t n) {
    static const std::string none;
    const std::vector<std::string>& texts = state::contactLocationTexts();
    return n >= 1 && n < static_cast<int32_t>(texts.size()) ? texts[static_cast<size_t>(n)] : none;
}

ContactLocationRect contactLocationAreaAt(int32_t n) {
    const ContactLocationRect* area = n >= 1 ? recordAt(state::contactLocationRects(), n) : nullptr;
    return area ? *area : ContactLocationRect{};
}

} // namespace tr10::model
