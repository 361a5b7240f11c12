// Whole-grid queries and bulk updates over the ladder index: the used area,
// the rung-usage table, occupancy and transformer tests, class-wide settings.

#include "engine/model/grid_services.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/symbol_table.h"
#include "engine/model/used_cells.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/rung_usage.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "outside/convert/tr10convert.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

namespace tr10::model {

using state::cellAt;
using state::symbolPointerAt;

using state::recordAt;
using state::upperBoundOf;
using geometry::GridLine;
using geometry::LineKind;

namespace {

const DiagramSize& gridSize() { return state::settings().diagramSize; }

int32_t usedCellsOn(GridLine line, int32_t side) {
    int32_t count = 0;
    for (int32_t step = 1; step <= line.length(); ++step) count += geometry::isUsedOn(line, side, step) ? 1 : 0;
    return count;
}

// Every cell of the ladder index, rung 0 and column 0 included.
void forEachCellOfTable(const std::function<void(LadIndexCellShort&)>& visit) {
    state::LadderIndex& ladder = state::ladderIndex();
    for (int32_t column = 0; column <= ladder.upperBound(3); ++column) {
        for (int32_t side : {0, 1}) {
            for (int32_t rung = 0; rung <= ladder.upperBound(1); ++rung) visit(*ladder.cell(rung, side, column));
        }
    }
}

bool isSide(int32_t side) { return side == 0 || side == 1; }

std::vector<state::RungUsage>& usageTable() { return state::rungUsage(); }

// The smaller of two columns counting only those of at least 1; 0 when
// neither is.
int32_t smallestUsed(int32_t a, int32_t b) {
    if (a < 1) return std::max(b, 0);
    if (b < 1) return a;
    return std::min(a, b);
}

void recomputeRungSide(state::RungUsage& record, int32_t rung, int32_t side) {
    const GridLine line{LineKind::Rung, rung};
    const int32_t last = geometry::usedStepOn(line, side, true);
    record.first[side] = static_cast<int16_t>(geometry::usedStepOn(line, side, false));
    record.last[side] = static_cast<int16_t>(last == 0 ? -1 : last);
}

void recomputeRungSpan(state::RungUsage& record) {
    record.lowest = static_cast<int16_t>(smallestUsed(record.first[0], record.first[1]));
    record.highest = static_cast<int16_t>(std::max({0, int32_t{record.last[0]}, int32_t{record.last[1]}}));
}

void recomputeSummary() {
    state::RungUsage* summary = recordAt(usageTable(), 0);
    if (!summary) return;
    const int32_t bottom = bottomUsedRung();
    const int32_t rightmost = rightmostUsedColumn();
    summary->first[0] = static_cast<int16_t>(topUsedRung());
    summary->first[1] = static_cast<int16_t>(leftmostUsedColumn());
    summary->last[0] = static_cast<int16_t>(bottom == 0 ? -1 : bottom);
    summary->last[1] = static_cast<int16_t>(rightmost == 0 ? -1 : rightmost);
}

// The first (or, from the last, the last) rung record 1..n whose highest is
// above 0; 0 when none.
int32_t firstRungWithSpan(bool fromLast) {
    const std::vector<state::RungUsage>& table = usageTable();
    const int32_t count = upperBoundOf(table);
    for (int32_t step = 0; step < count; ++step) {
        const int32_t rung = fromLast ? count - step : step + 1;
        if (table[static_cast<size_t>(rung)].highest > 0) return rung;
    }
    return 0;
}

// Visits the used cells holding a symbol of the class type in the order the
// ladder index stores them, which reads it in order (its visits set values,
// which any order leaves the same), and none when the symbol table holds no
// such symbol.
void forEachCellOfClassType(int32_t classType, const std::function<void(LadIndexCellShort&)>& visit) {
    const std::vector<LadSymbolShort>& symbols = state::symbols();
    if (!holdsClassType(symbols, classType)) return;
    forEachUsedCellInStorageOrder([&](LadIndexCellShort& cell, int32_t, int32_t, int32_t) {
        const LadSymbolShort* symbol = symbolInCell(symbols, cell);
        if (symbol && symbol->classType == classType) visit(cell);
    });
}

// Anchor rungs or columns of the diagram's drawing objects equal to value.
int32_t anchorsAt(int32_t value, int32_t (GridReference::*anchors)[4]) {
    const std::vector<GridReference>& references = state::textObjects().drawingLayer.gridReferences;
    int32_t count = 0;
    for (size_t object = 1; object < references.size(); ++object) {
        const int32_t(&points)[4] = references[object].*anchors;
        count += static_cast<int32_t>(std::count(std::begin(points), std::end(points), value));
    }
    return count;
}

uint8_t highlightByte(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = cellAt(rung, side, column);
    return cell ? cell->highlight : 0;
}

bool isHighlighted(int32_t rung, int32_t side, int32_t column) { return highlightByte(rung, side, column) == 1; }

// The first rung or column a band edge can reach: the whole cells between
// the grid origin and the edge, truncated toward zero, and at least 1.
int32_t firstCellReached(int32_t edge, int32_t origin, int32_t cellSize) {
    if (cellSize == 0) return 1;
    const int64_t cells = (int64_t{edge} - origin) / cellSize;
    return static_cast<int32_t>(std::clamp<int64_t>(cells, 1, std::numeric_limits<int32_t>::max()));
}

// Calls visit for every cell whose symbol box (unscrolled) meets the band
// and returns how many there were. Rows of cells run left to right and meet
// the band in one stretch: a box right of the band, or a row above it, ends
// the row; a box below the band ends the whole scan.
int32_t visitBandCells(const geometry::PaneGeometry& pane, const PaneRect& band,
                       const std::function<void(LadIndexCellShort&)>& visit) {
    const DiagramSize& size = gridSize();
    const int32_t firstRung = firstCellReached(band.top, pane.origin, pane.display.cellHeight);
    const int32_t firstColumn = firstCellReached(band.left, pane.origin, pane.display.cellWidth);
    int32_t count = 0;
    for (int32_t rung = firstRung; rung <= size.rungs; ++rung) {
        for (int32_t side : {0, 1}) {
            for (int32_t column = firstColumn; column <= size.columns; ++column) {
                const PaneRect box = geometry::symbolBox(pane.display, pane.sizes, rung, side, column, 0, 0);
                if (band.bottom < box.top) return count;
                if (box.bottom < band.top || band.right < box.left) break;
                LadIndexCellShort* cell = cellAt(rung, side, column);
                if (cell && geometry::rectanglesMeet(band, box)) {
                    visit(*cell);
                    ++count;
                }
            }
        }
    }
    return count;
}

// The cells from column on along one rung side, up to column C, before the
// first whose highlight byte is 0.
int32_t highlightRun(int32_t rung, int32_t side, int32_t column) {
    int32_t count = 0;
    while (column + count <= gridSize().columns && highlightByte(rung, side, column + count) != 0) ++count;
    return count;
}

// Which of its two possible rows a rung adds to the block: the row that
// comes first in the rung and the row that follows it.
using RungRows = std::pair<bool, bool>;

// Sums the rows each rung from first down adds, up to the first rung that
// adds none.
int32_t countRows(int32_t first, const std::function<RungRows(int32_t rung)>& rowsOfRung) {
    int32_t rows = 0;
    for (int32_t rung = first; rung <= gridSize().rungs; ++rung) {
        const auto [leading, following] = rowsOfRung(rung);
        if (!leading && !following) break;
        rows += (leading ? 1 : 0) + (following ? 1 : 0);
    }
    return rows;
}

struct BlockRows {
    int32_t offset = 0;      // side-0 rows start this many columns right of side-1 rows
    int32_t vertical = 0;    // cells per side-0 row
    int32_t horizontal = 0;  // cells per side-1 row
    int32_t rows = 0;
};

// A block whose first row is the vertical row of its first rung; a
// horizontal row one column to the left makes the offset 1.
BlockRows measureFromVerticalRow(GridCell start) {
    const int32_t r = start.rung;
    const int32_t c = start.column;
    BlockRows block;
    block.offset = c > 1 && isHighlighted(r, 1, c - 1) ? 1 : 0;
    block.vertical = highlightRun(r, 0, c);
    block.horizontal = highlightRun(r, 1, c - block.offset);
    block.rows = countRows(r, [&](int32_t k) {
        return RungRows{isHighlighted(k, 0, c), block.horizontal > 0 && isHighlighted(k, 1, c - block.offset)};
    });
    return block;
}

// A block whose first row is a horizontal row; the vertical rows, if any,
// start on the next rung at the same column or one to the right.
BlockRows measureFromHorizontalRow(GridCell start) {
    const DiagramSize& size = gridSize();
    const int32_t r = start.rung;
    const int32_t c = start.column;
    BlockRows block;
    block.horizontal = highlightRun(r, 1, c);
    const bool verticalBelow =
        r < size.rungs && (isHighlighted(r + 1, 0, c) || (c < size.columns && isHighlighted(r + 1, 0, c + 1)));
    if (verticalBelow) {
        block.offset = highlightByte(r + 1, 0, c) == 0 ? 1 : 0;
        block.vertical = highlightRun(r + 1, 0, c + block.offset);
    }
    // The vertical row below a horizontal row belongs to the horizontal row's rung.
    block.rows = countRows(r, [&](int32_t k) {
        return RungRows{isHighlighted(k, 1, c), k < size.rungs && isHighlighted(k + 1, 0, c + block.offset)};
    });
    return block;
}

} // namespace

// ---- Rung usage ----------------------------------------------------------

void recomputeRungUsage(int32_t rung, int32_t side) {
    std::vector<state::RungUsage>& table = usageTable();
    if (rung >= 1) {
        state::RungUsage* record = recordAt(table, rung);
        if (!record || !isSide(side)) return;
        recomputeRungSide(*record, rung, side);
        recomputeRungSpan(*record);
    } else {
        const int32_t last = std::min<int32_t>(gridSize().rungs, upperBoundOf(table));
        for (int32_t each = 1; each <= last; ++each) {
            state::RungUsage& record = table[static_cast<size_t>(each)];
            recomputeRungSide(record, each, 0);
            recomputeRungSide(record, each, 1);
            recomputeRungSpan(record);
        }
    }
    recomputeSummary();
}

int32_t topUsedRung() { return firstRungWithSpan(false); }
int32_t bottomUsedRung() { return firstRungWithSpan(true); }

int32_t leftmostUsedColumn() {
    const std::vector<state::RungUsage>& table = usageTable();
    int32_t leftmost = 0;
    for (size_t rung = 1; rung < table.size(); ++rung) leftmost = smallestUsed(leftmost, table[rung].lowest);
    return leftmost;
}

int32_t rightmostUsedColumn() {
    const std::vector<state::RungUsage>& table = usageTable();
    int32_t rightmost = 0;
    for (size_t rung = 1; rung < table.size(); ++rung) rightmost = std::max<int32_t>(rightmost, table[rung].highest);
    return rightmost;
}

int32_t rungUsageFirst(int32_t rung, int32_t side) {
    const state::RungUsage* record = recordAt(usageTable(), rung);
    return record && isSide(side) ? record->first[side] : 0;
}

int32_t rungUsageLast(int32_t rung, int32_t side) {
    const state::RungUsage* record = recordAt(usageTable(), rung);
    return record && isSide(side) ? record->last[side] : 0;
}

// ---- Class-wide settings over the used area --------------------------------

void setAllCellStatusOfClass(int32_t classType, int32_t value) {
    forEachCellOfClassType(classType, [value](LadIndexCellShort& cell) { cell.runTimeStatus = value; });
}

void setAllProperty1(int32_t classType, float value) {
    forEachCellOfClassType(classType, [value](LadIndexCellShort& cell) { cell.property1 = value; });
}

// ---- Occupancy -------------------------------------------------------------

int32_t symbolPointerUses(int32_t n) {
    if (n <= 0) return 0;
    int32_t count = 0;
    forEachCellOfTable([n, &count](const LadIndexCellShort& cell) { count += cell.symbolPointer == n ? 1 : 0; });
    return count;
}

int32_t columnOccupancy(int32_t side, int32_t column, bool withObjects) {
    const int32_t cells = usedCellsOn(GridLine{LineKind::Column, column}, side);
    return withObjects ? cells + anchorsAt(column, &GridReference::columns) : cells;
}

int32_t rungOccupancy(int32_t rung, int32_t side, bool withObjects) {
    const int32_t cells = usedCellsOn(GridLine{LineKind::Rung, rung}, side);
    return withObjects ? cells + anchorsAt(rung, &GridReference::rungs) : cells;
}

int32_t transformerCodeOn(GridLine line) {
    for (int32_t step = 1; step <= line.length(); ++step) {
        if (const int32_t code = ISCELLPARTOFXFMR(symbolPointerAt(line.rungAt(step), 0, line.columnAt(step)))) {
            return code;
        }
    }
    return 0;
}

// ---- The highlighted block -------------------------------------------------

int32_t highlightCellsInBand(int32_t pane, PaneRect band, HighlightArea* area) {
    if (!geometry::isDiagramPane(pane)) return 0;
    SETBOXXYORDER(&band.left, &band.top, &band.right, &band.bottom, nullptr, nullptr);
    const int32_t count =
        visitBandCells(geometry::paneGeometry(pane), band, [](LadIndexCellShort& cell) { cell.highlight = 1; });
    if (count != 0 && area) {
        area->set = 1;
        std::fill(std::begin(area->paneInactive), std::end(area->paneInactive), 0);
    }
    return count;
}

int32_t countCellsInBand(int32_t pane, PaneRect band) {
    if (!geometry::isPaneOrReference(pane) || !geometry::hasPaneGeometry(pane)) return 0;
    SETBOXXYORDER(&band.left, &band.top, &band.right, &band.bottom, nullptr, nullptr);
    return visitBandCells(geometry::paneGeometry(pane), band, [](LadIndexCellShort&) {});
}

void clearAllHighlights(HighlightArea* area) {
    forEachCellOfTable([](LadIndexCellShort& cell) {
        cell.highlight = 0;
        CLEARCONNECTINGLINEBUFFER(&cell.leftTopLine);
        CLEARCONNECTINGLINEBUFFER(&cell.rightBottomLine);
    });
    if (area) area->set = 0;
}

std::optional<GridCell> highlightedUpperLeft(int32_t group) {
    const DiagramSize& size = gridSize();
    for (int32_t rung = 1; rung <= size.rungs; ++rung) {
        for (int32_t side : {0, 1}) {
            for (int32_t column = 1; column <= size.columns; ++column) {
                const LadIndexCellShort* cell = cellAt(rung, side, column);
                if (cell && cell->highlight == 1 && (group == 0 || cell->groupNumber == group)) {
                    return GridCell{rung, side, column};
                }
            }
        }
    }
    return std::nullopt;
}

void measureHighlightedBlock(int32_t group, HighlightArea& area) {
    area.firstRung = area.firstColumn = area.firstSide = area.columnOffset = 0;
    area.width = area.height = area.side0CellsPerRow = area.side1CellsPerRow = area.rows = 0;
    const std::optional<GridCell> start = highlightedUpperLeft(group);
    if (!start) return;
    const bool vertical = start->side == 0;
    const BlockRows block = vertical ? measureFromVerticalRow(*start) : measureFromHorizontalRow(*start);
    area.firstRung = start->rung;
    area.firstSide = start->side;
    area.firstColumn = vertical ? start->column - block.offset : start->column;
    area.columnOffset = block.offset;
    area.side0CellsPerRow = block.vertical;
    area.side1CellsPerRow = block.horizontal;
    area.rows = block.rows;
    // Rows alternate between the sides when both have cells, two to a rung.
    if (vertical) {
        area.height = block.horizontal == 0 ? block.rows : (block.rows + 1) / 2;
        area.width = block.offset + block.vertical;
    } else {
        area.height = block.vertical == 0 ? block.rows : block.rows / 2 + 1;
        const bool verticalReachesFurther = block.offset == 1 ? block.horizontal == block.vertical
                                                              : block.horizontal < block.vertical;
        area.width = block.horizontal + (verticalReachesFurther ? 1 : 0);
    }
}

} // namespace tr10::model
