// The boxes of a diagram cell tested against a clip rectangle, and the
// visible range of a pane found by walking the cells near its scroll position.

#include "engine/geometry/cell_visibility.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/diagram_grid.h"
#include "engine/geometry/display_geometry.h"
#include "engine/state/geometry_settings.h"
#include "engine/state/pane_tables.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tr10::geometry {
namespace {

struct PartBox {
    PaneRect box;
    bool edgeInclusive;  // lines meet even with zero width
};

// The boxes of a cell in the order they are tested: symbol box, left/top and
// right/bottom line, then for panes 0 and 1 the description box and the
// left/top and right/bottom terminal-id boxes.
struct CellParts {
    std::array<PartBox, 6> parts{};
    size_t count = 0;
    bool hasTextBoxes = false;

    void add(const PaneRect& box, bool edgeInclusive) { parts[count++] = {box, edgeInclusive}; }
    auto begin() const { return parts.begin(); }
    auto end() const { return parts.begin() + static_cast<std::ptrdiff_t>(count); }
};

CellParts cellParts(int32_t pane, const PlacedCell& cell) {
    const PaneRect symbol = symbolBox(cell.display, cell.sizes, cell.rung, cell.side, cell.column,
                                      cell.horizontalScroll, cell.verticalScroll);
    CellParts parts;
    parts.add(symbol, false);
    parts.add(lineBox(cell.sizes, cell.side, kLeftTopEnd, symbol, 0), true);
    parts.add(lineBox(cell.sizes, cell.side, kRightBottomEnd, symbol, 0), true);
    if (!isDiagramPane(pane)) return parts;
    parts.hasTextBoxes = true;
    parts.add(cellDescriptionBox(textLayoutType(), cell.sizes, cell.rung, cell.side, cell.column, symbol, PaneRect{}),
              false);
    const FontOptions& terminalIds = state::panes().terminalIdStyles[static_cast<size_t>(pane)];
    parts.add(identifierBox(terminalIds, cell.side, kLeftTopEnd, symbol), false);
    parts.add(identifierBox(terminalIds, cell.side, kRightBottomEnd, symbol), false);
    return parts;
}

bool meets(const PartBox& part, const PaneRect& clip) {
    return part.edgeInclusive ? intersectRectShort(part.box, clip) : rectanglesMeet(part.box, clip);
}

// An ascending or descending run of rung or column numbers, both ends included.
struct Run {
    int32_t from;
    int32_t to;
    bool ascending() const { return from <= to; }
};

struct CellFound {
    int32_t position;  // of the outer run
    int32_t side;
};

// Walks outer, then the two sides, then inner, and returns the first cell
// for which shown(rung, side, column) holds. Outer counts rungs or columns.
template <class Shown>
std::optional<CellFound> firstShownCell(Run outer, bool outerIsRung, bool sideOneFirst, Run inner,
                                        const Shown& shown) {
    const int32_t outerStep = outer.ascending() ? 1 : -1;
    const std::array<int32_t, 2> sides = sideOneFirst ? std::array<int32_t, 2>{1, 0} : std::array<int32_t, 2>{0, 1};
    for (int32_t o = outer.from; o != outer.to + outerStep; o += outerStep) {
        for (int32_t side : sides) {
            for (int32_t i = inner.from; i <= inner.to; ++i) {
                if (outerIsRung ? shown(o, side, i) : shown(i, side, o)) return CellFound{o, side};
            }
        }
    }
    return std::nullopt;
}

// Read from the ladder index in place: the search for a pane's visible range
// places the description boxes of a few hundred cells.
DescriptionNeighbours descriptionNeighbours(int32_t rung, int32_t column) {
    const state::LadderIndex& index = state::ladderIndex();
    DescriptionNeighbours cells;
    cells.horizontal = cellSymbolPointer(index, rung, 1, column);
    cells.horizontalAbove = rung > 1 ? cellSymbolPointer(index, rung - 1, 1, column) : kCellEmpty;
    cells.vertical = cellSymbolPointer(index, rung, 0, column);
    cells.lastColumn = column >= diagramGridSize().columns;
    cells.verticalNext = cells.lastColumn ? kCellEmpty : cellSymbolPointer(index, rung, 0, column + 1);
    return cells;
}

// What a visible range depends on besides the cells' symbols, laid out
// without padding so that its bytes compare.
struct VisibleRangeAsked {
    int32_t pane;
    int32_t whole;
    int32_t horizontalScroll;
    int32_t verticalScroll;
    PaneRect rectangle;
    DisplayStructure display;
    SymbolSizeStructure sizes;
    GridSize grid;
    int32_t textLayoutType;
};
static_assert(std::has_unique_object_representations_v<VisibleRangeAsked>);

template <class Record>
void appendBytes(std::vector<uint8_t>& bytes, const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    const auto* first = reinterpret_cast<const uint8_t*>(&record);
    bytes.insert(bytes.end(), first, first + sizeof(Record));
}

// The symbol pointers the description boxes of the runs' cells are placed
// by: those of the cells, of the rung above and of the column after.
void appendSymbolsAround(std::vector<uint8_t>& bytes, Run rungs, Run columns) {
    const state::LadderIndex& index = state::ladderIndex();
    const size_t start = bytes.size();
    const size_t count =
        static_cast<size_t>(rungs.to - rungs.from + 2) * static_cast<size_t>(columns.to - columns.from + 2) * 2;
    bytes.resize(start + count * sizeof(int16_t));
    uint8_t* at = bytes.data() + start;
    for (int32_t column = columns.from; column <= columns.to + 1; ++column) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t rung = rungs.from - 1; rung <= rungs.to; ++rung) {
                const auto symbol = static_cast<int16_t>(cellSymbolPointer(index, rung, side, column));
                std::memcpy(at, &symbol, sizeof symbol);
                at += sizeof symbol;
            }
        }
    }
}

// Writes the first rung (and side), first column, last column and last rung
// of the runs for which shown(rung, side, column) holds into the range;
// returns whether it wrote the last rung's side.
template <class Shown>
bool searchVisibleRange(Run rungRun, Run columnRun, const Shown& shown, DisplayStartStop& range) {
    const Run rungsDown{rungRun.to, rungRun.from};
    const Run columnsDown{columnRun.to, columnRun.from};
    if (const auto found = firstShownCell(rungRun, true, false, columnRun, shown)) {
        range.firstRung = static_cast<int16_t>(found->position);
        range.firstRungSide = static_cast<uint8_t>(found->side);
    }
    if (const auto found = firstShownCell(columnRun, false, false, rungRun, shown)) {
        range.firstColumn = static_cast<int16_t>(found->position);
    }
    if (const auto found = firstShownCell(columnsDown, false, true, rungRun, shown)) {
        range.lastColumn = static_cast<int16_t>(found->position);
    }
    const auto found = firstShownCell(rungsDown, true, true, columnRun, shown);
    if (!found) return false;
    range.lastRung = static_cast<int16_t>(found->position);
    range.lastRungSide = static_cast<uint8_t>(found->side);
    return true;
}

} // namespace

int32_t textLayoutType() { return state::geometrySettings().textLayoutType; }

void setTextLayoutType(int32_t layoutType) { state::geometrySettings().textLayoutType = layoutType; }

PaneRect cellDescriptionBox(int32_t layoutType, const SymbolSizeStructure& sizes, int32_t rung, int32_t side,
                            int32_t column, const PaneRect& symbolBox, const PaneRect& previous) {
    return descriptionBox(layoutType, sizes, rung, side, descriptionNeighbours(rung, column), symbolBox, previous);
}

PaneRect placedDescriptionBox(const PlacedCell& cell, const PaneRect& previous) {
    const PaneRect symbol = symbolBox(cell.display, cell.sizes, cell.rung, cell.side, cell.column,
                                      cell.horizontalScroll, cell.verticalScroll);
    return cellDescriptionBox(textLayoutType(), cell.sizes, cell.rung, cell.side, cell.column, symbol, previous);
}

PaneRect placedIdentifierBox(const FontOptions& style, const PlacedCell& cell, int32_t end) {
    const PaneRect symbol = symbolBox(cell.display, cell.sizes, cell.rung, cell.side, cell.column,
                                      cell.horizontalScroll, cell.verticalScroll);
    return identifierBox(style, cell.side, end, symbol);
}

bool isCellVisible(int32_t pane, const PlacedCell& cell, const PaneRect& clip) {
    const CellParts parts = cellParts(pane, cell);
    return std::any_of(parts.begin(), parts.end(), [&](const PartBox& part) { return meets(part, clip); });
}

bool isEntireCellVisible(int32_t pane, const PlacedCell& cell, const PaneRect& clip) {
    const CellParts parts = cellParts(pane, cell);
    return parts.hasTextBoxes &&
           std::all_of(parts.begin(), parts.end(), [&](const PartBox& part) { return meets(part, clip); });
}

void findVisibleRange(int32_t pane, bool whole, int32_t horizontalScroll, int32_t verticalScroll,
                      const PaneRect& rectangle, DisplayStartStop& range) {
    range.firstRung = 0;
    range.firstRungSide = 0;
    range.firstColumn = 0;
    range.lastRung = -1;
    range.lastColumn = -1;
    range.reserved[1] = 0;
    if (!isPaneOrReference(pane)) return;

    const PaneGeometry geometry = paneGeometry(pane);
    const DisplayStructure& display = geometry.display;
    const GridSize grid = diagramGridSize();
    const auto firstColumn = divideRoundedOperands(horizontalScroll, display.cellWidth - 1);
    const auto firstRung = divideRoundedOperands(verticalScroll, display.cellHeight - 1);
    const auto columnsShown = divideRoundedOperands(rectangle.right, display.cellWidth);
    const auto rungsShown = divideRoundedOperands(rectangle.bottom, display.cellHeight);
    if (!firstColumn || !firstRung || !columnsShown || !rungsShown) return;  // a pane without cells
    // The estimates reach three cells beyond what the rectangle can show. The
    // search starts a cell before the first estimate: the scroll divided by
    // the pitch can pass over a side-1 box still in view or the connecting
    // line of the cell before, which the pane would then never draw.
    const int32_t leftColumn = std::max(*firstColumn, 1);
    const int32_t topRung = std::max(*firstRung, 1);
    const Run columnRun{std::max(leftColumn - 1, 1), std::min(leftColumn + *columnsShown + 3, grid.columns)};
    const Run rungRun{std::max(topRung - 1, 1), std::min(topRung + *rungsShown + 3, grid.rungs)};
    if (!columnRun.ascending() || !rungRun.ascending()) return;

    // The pane redraws its changes after every step of a running circuit,
    // over the same scrolls and cells, and the search tests a few hundred.
    state::VisibleRangeMemo& memo = state::panes().visibleRangeMemos[static_cast<size_t>(pane)];
    std::vector<uint8_t>& inputs = memo.candidate;
    inputs.clear();
    appendBytes(inputs, VisibleRangeAsked{pane, whole ? 1 : 0, horizontalScroll, verticalScroll, rectangle, display,
                                          geometry.sizes, grid, textLayoutType()});
    if (isDiagramPane(pane)) appendBytes(inputs, state::panes().terminalIdStyles[static_cast<size_t>(pane)]);
    appendSymbolsAround(inputs, rungRun, columnRun);
    if (inputs != memo.inputs) {
        const auto shown = [&](int32_t rung, int32_t side, int32_t column) {
            const PlacedCell cell{display, geometry.sizes, rung, side, column, horizontalScroll, verticalScroll};
            return whole ? isEntireCellVisible(pane, cell, rectangle) : isCellVisible(pane, cell, rectangle);
        };
        memo.range = range;
        memo.wroteLastRungSide = searchVisibleRange(rungRun, columnRun, shown, memo.range);
        std::swap(memo.inputs, memo.candidate);
    }
    range.firstRung = memo.range.firstRung;
    range.firstRungSide = memo.range.firstRungSide;
    range.firstColumn = memo.range.firstColumn;
    range.lastColumn = memo.range.lastColumn;
    range.lastRung = memo.range.lastRung;
    if (memo.wroteLastRungSide) range.lastRungSide = memo.range.lastRungSide;
}

} // namespace tr10::geometry
