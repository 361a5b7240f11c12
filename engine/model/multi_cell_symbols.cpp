// Placing the objects and outlines of multi-cell symbols, choosing the
// picture items of their edge cells, and finding symbols by point and cell.
//
// A symbol with first rung R, first column C, width W and height H covers the
// horizontal cells (side 1) of columns C..C+W-1 on rung lines R..R+H and the
// vertical cells (side 0) of columns C..C+W on rungs R+1..R+H.

#include "engine/model/multi_cell_symbols.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/multi_cell_tables.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "tr10/constants.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace tr10::model {

using state::recordAt;
using state::upperBoundOf;

namespace {

constexpr size_t kObjectRanges = 26;  // the body and picture items 1 to 25

// Test-point pointers of a multi-cell-symbol cell: the item it shows and the
// items for no wire, a wire on the first side, on the second side, on both.
enum PictureItemSlot : size_t { kCurrentItem = 0, kPlainItem, kFirstSideItem, kSecondSideItem, kBothSidesItem };

// Position bits of a cell in its symbol.
enum PositionBit : int32_t {
    kFirstColumnBit = 1 << 0,
    kMiddleColumnBit = 1 << 1,
    kLastColumnBit = 1 << 2,
    kFirstRungBit = 1 << 3,
    kMiddleRungBit = 1 << 4,
    kLastRungBit = 1 << 5,
};

struct PaneView {
    const DisplayStructure& display;
    const SymbolSizeStructure& sizes;
    float zoom;
};

std::optional<PaneView> paneView(int32_t pane) {
    if (!geometry::isPaneOrReference(pane)) return std::nullopt;
    const state::PaneTables& panes = state::panes();
    const DisplayStructure* display = recordAt(panes.displays, pane);
    const SymbolSizeStructure* sizes = recordAt(panes.symbolSizes, pane);
    const float* zoom = recordAt(panes.zooms, pane);
    if (!display || !sizes || !zoom) return std::nullopt;
    return PaneView{*display, *sizes, *zoom};
}

MultiCellSymbol* symbolAt(int32_t symbol) {
    return symbol >= 1 ? recordAt(state::multiCellSymbols(), symbol) : nullptr;
}

// Rung and column numbers made from stored offsets can lie anywhere; held to
// the grid's range they keep the box arithmetic within 32 bits.
int32_t heldToGrid(int64_t index) { return static_cast<int32_t>(std::clamp<int64_t>(index, -32767, 32767)); }

int16_t heldTo16Bits(int32_t value) {
    return static_cast<int16_t>(
        std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// One axis of a block: x runs along columns and measures from vertical
// cells, y runs along rungs and measures from horizontal cells.
enum class Axis { X, Y };

int64_t boxStart(const PaneView& pane, Axis axis, int64_t index, int32_t side) {
    const int32_t held = heldToGrid(index);
    return axis == Axis::X ? geometry::symbolLeft(pane.display, pane.sizes, held, side)
                           : geometry::symbolTop(pane.display, pane.sizes, held, side);
}

int64_t boxEnd(const PaneView& pane, Axis axis, int64_t index, int32_t side) {
    const int32_t held = heldToGrid(index);
    return axis == Axis::X ? geometry::symbolRight(pane.display, pane.sizes, held, side)
                           : geometry::symbolBottom(pane.display, pane.sizes, held, side);
}

// A body object's coordinate: the zoomed pixel offset from a base that the
// placement type picks: 1 the start of cell k of the block, 2 the end of cell
// k, 3 the wire of the crossing cell k, 4 the centre of the block.
int32_t bodyCoordinate(const PaneView& pane, Axis axis, int64_t first, int64_t span,
                       const MultiCellPlacement& placement) {
    const bool x = axis == Axis::X;
    const int32_t alongSide = x ? kVerticalSide : kHorizontalSide;
    const int32_t acrossSide = x ? kHorizontalSide : kVerticalSide;
    // The crossing cell of an x lies one column before that of a y's rung.
    const int64_t acrossShift = x ? -1 : 0;
    const int64_t k = placement.cellOffset;
    int64_t base = 0;
    switch (placement.placementType) {
    case 1: base = boxStart(pane, axis, first + k - 1, alongSide); break;
    case 2: base = boxEnd(pane, axis, first + k, alongSide); break;
    case 3: base = pane.sizes.wireOffset + boxStart(pane, axis, first + k + acrossShift, acrossSide); break;
    case 4: {
        const int64_t start = boxStart(pane, axis, first, alongSide);
        base = start + (boxEnd(pane, axis, first + span, alongSide) - start) / 2;
        break;
    }
    default: break;
    }
    return geometry::roundHalfEven(static_cast<long double>(pane.zoom) * placement.pixelOffset + base);
}

// A picture-item object's coordinate, relative to the cell showing the item:
// cells, zoomed pixels and connecting-line lengths.
int32_t itemCoordinate(const PaneView& pane, Axis axis, const MultiCellPlacement& placement) {
    const bool x = axis == Axis::X;
    const long double cell = x ? pane.display.cellWidth : pane.display.cellHeight;
    const long double line = x ? pane.sizes.horizontalLineLength : pane.sizes.verticalLineLength;
    const long double zoom = pane.zoom;
    return geometry::roundHalfEven(cell * placement.cellOffset + zoom * placement.pixelOffset +
                                   line * placement.placementType);
}

void storeCorners(DrawingObjectShort& object, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Every shape but a line has its first corner top-left.
    if (object.kind != kObjectLine) {
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
    }
    object.values[kValueX1] = heldTo16Bits(x1);
    object.values[kValueY1] = heldTo16Bits(y1);
    object.values[kValueX2] = heldTo16Bits(x2);
    object.values[kValueY2] = heldTo16Bits(y2);
}

void placeBodyObject(const PaneView& pane, const MultiCellSymbol& symbol, const MultiCellSymbolObjectInfo& info,
                     DrawingObjectShort& object) {
    const auto x = [&](const MultiCellPlacement& p) {
        return bodyCoordinate(pane, Axis::X, symbol.firstColumn, symbol.width, p);
    };
    const auto y = [&](const MultiCellPlacement& p) {
        return bodyCoordinate(pane, Axis::Y, symbol.firstRung, symbol.height, p);
    };
    storeCorners(object, x(info.x1), y(info.y1), x(info.x2), y(info.y2));
}

void placeItemObject(const PaneView& pane, const MultiCellSymbolObjectInfo& info, DrawingObjectShort& object) {
    storeCorners(object, itemCoordinate(pane, Axis::X, info.x1), itemCoordinate(pane, Axis::Y, info.y1),
                 itemCoordinate(pane, Axis::X, info.x2), itemCoordinate(pane, Axis::Y, info.y2));
}

// Places object n of set 1 as a body object of the symbol or as an item
// object; false when the object or its placement is not there.
bool placeObject(const PaneView& pane, const MultiCellSymbol& symbol, int32_t n, bool item) {
    const MultiCellSymbolObjectInfo* info = n >= 1 ? recordAt(state::multiCellObjectInfo(), n) : nullptr;
    DrawingObjectShort* object = n >= 1 ? recordAt(state::multiCellObjects(), n) : nullptr;
    if (!info || !object) return false;
    if (item) {
        placeItemObject(pane, *info, *object);
    } else {
        placeBodyObject(pane, symbol, *info, *object);
    }
    return true;
}

bool rangeFits(const MultiCellObjectRange& range, int32_t lastObject) {
    return range.first <= lastObject && range.last <= lastObject;
}

// Calls visit(n) for the objects 1..upper bound of set 1 and of its
// placement table that the range holds, in order.
template <class Visit>
void forEachObjectOfRange(const MultiCellObjectRange& range, Visit visit) {
    const int32_t last =
        std::min({range.last, upperBoundOf(state::multiCellObjects()), upperBoundOf(state::multiCellObjectInfo())});
    for (int32_t n = std::max(range.first, 1); n <= last; ++n) visit(n);
}

bool contains(const PaneRect& r, int64_t x, int64_t y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

PaneRect outlineIn(const PaneView& pane, const MultiCellSymbol& symbol) {
    const int64_t c = symbol.firstColumn, r = symbol.firstRung;
    return {static_cast<int32_t>(boxStart(pane, Axis::X, c, kVerticalSide)),
            static_cast<int32_t>(boxStart(pane, Axis::Y, r, kHorizontalSide)),
            static_cast<int32_t>(boxEnd(pane, Axis::X, c + symbol.width, kVerticalSide)),
            static_cast<int32_t>(boxEnd(pane, Axis::Y, r + symbol.height, kHorizontalSide))};
}

void storeOutline(const PaneView& reference, MultiCellSymbol& symbol) {
    const PaneRect outline = outlineIn(reference, symbol);
    const int32_t values[4] = {outline.left, outline.top, outline.right, outline.bottom};
    for (size_t i = 0; i < 4; ++i) {
        symbol.outline[i] = values[i];
        symbol.outlineCopy[i] = values[i];
    }
}

// Whether the block lies wholly within the ladder index, so that walking it
// visits only cells that exist.
bool isBlockInTable(const state::LadderIndex& index, const Block& block) {
    const int64_t r = block.rung, c = block.column, h = block.height, w = block.width;
    return r >= 0 && c >= 0 && h >= 0 && w >= 0 && r + h <= index.upperBound(1) && c + w <= index.upperBound(3);
}

// The first non-zero position bits of the cells the step gives for 1..count.
template <class CellAt>
int32_t firstPositionBits(int32_t count, int32_t& symbol, CellAt cellAt) {
    for (int32_t i = 1; i <= count; ++i) {
        const auto [rung, side, column] = cellAt(i);
        if (const int32_t bits = multiCellPositionBits(rung, side, column, symbol)) return bits;
    }
    return 0;
}

// ---- Picture items ---------------------------------------------------------------

// A neighbour connects to the block when its line toward the block is
// present (bit 0) and not shortened (bit 3).
bool connects(const LadIndexCellShort* neighbour, uint8_t LadIndexCellShort::*line) {
    if (neighbour == nullptr) return false;
    const uint8_t code = neighbour->*line;
    return (code & 0x01) != 0 && (code & 0x08) == 0;
}

// Only cells of the block hold picture items; their test-point pointers mean
// something else in any other cell.
LadIndexCellShort* blockCell(state::LadderIndex& index, int32_t rung, int32_t side, int32_t column) {
    LadIndexCellShort* cell = index.cell(rung, side, column);
    return cell && cell->symbolPointer == kCellMultiCellSymbol ? cell : nullptr;
}

// An edge cell that can connect on both of its outer sides.
void chooseFourWay(LadIndexCellShort* cell, bool firstSide, bool secondSide) {
    if (cell == nullptr) return;
    uint8_t* items = cell->testPointPointers;
    const uint8_t plain = items[kPlainItem], first = items[kFirstSideItem];
    const uint8_t second = items[kSecondSideItem], both = items[kBothSidesItem];
    uint8_t& current = items[kCurrentItem];
    if (first == 0 && second == 0) {
        if (plain != 0) current = plain;
    } else if (first != 0 && second != 0) {
        current = firstSide ? (secondSide ? both : first) : (secondSide ? second : plain);
    } else if (first != 0) {
        current = firstSide ? first : plain;
    } else {
        current = secondSide ? second : plain;
    }
}

// An edge cell that can connect on its second side only.
void chooseTwoWay(LadIndexCellShort* cell, bool secondSide) {
    if (cell == nullptr) return;
    uint8_t* items = cell->testPointPointers;
    if (items[kSecondSideItem] != 0) {
        items[kCurrentItem] = secondSide ? items[kSecondSideItem] : items[kPlainItem];
    } else if (items[kPlainItem] != 0) {
        items[kCurrentItem] = items[kPlainItem];
    }
}

// The left column and, for a wider block, the right column; then the top
// row and, when a rung lies below the block, the bottom row.
void choosePictureItems(state::LadderIndex& index, const MultiCellSymbol& symbol, int32_t lastRung) {
    const int32_t r0 = symbol.firstRung, c0 = symbol.firstColumn, w = symbol.width, h = symbol.height;
    constexpr auto kLeftTop = &LadIndexCellShort::leftTopLine;
    constexpr auto kRightBottom = &LadIndexCellShort::rightBottomLine;
    const auto cell = [&index](int32_t rung, int32_t side, int32_t column) { return index.cell(rung, side, column); };
    for (int32_t r = r0; r <= r0 + h; ++r) {
        const bool left = c0 > 1 && connects(cell(r, kHorizontalSide, c0 - 1), kRightBottom);
        const bool right = w == 1 && connects(cell(r, kHorizontalSide, c0 + 1), kLeftTop);
        chooseFourWay(blockCell(index, r, kHorizontalSide, c0), left, right);
        if (w > 1) {
            chooseTwoWay(blockCell(index, r, kHorizontalSide, c0 + w - 1),
                         connects(cell(r, kHorizontalSide, c0 + w), kLeftTop));
        }
    }
    const bool roomBelow = r0 + h < lastRung;
    for (int32_t c = c0; c <= c0 + w; ++c) {
        const bool top = connects(cell(r0, kVerticalSide, c), kRightBottom);
        const bool bottom = h == 1 && roomBelow && connects(cell(r0 + 2, kVerticalSide, c), kLeftTop);
        chooseFourWay(blockCell(index, r0 + 1, kVerticalSide, c), top, bottom);
        if (h > 1 && roomBelow) {
            chooseTwoWay(blockCell(index, r0 + h, kVerticalSide, c),
                         connects(cell(r0 + h + 1, kVerticalSide, c), kLeftTop));
        }
    }
}

} // namespace

Block blockOf(const MultiCellSymbol& symbol) {
    return {symbol.firstRung, symbol.firstColumn, symbol.width, symbol.height};
}

bool isBlockCell(const Block& block, int32_t rung, int32_t side, int32_t column) {
    const int64_t r = block.rung, c = block.column, lastRung = r + block.height;
    if (side == kHorizontalSide) return rung >= r && rung <= lastRung && column >= c && column < c + block.width;
    if (side == kVerticalSide) return rung > r && rung <= lastRung && column >= c && column <= c + block.width;
    return false;
}

bool isBlockInGrid(const MultiCellSymbol& symbol, DiagramSize size) {
    const int64_t r = symbol.firstRung, c = symbol.firstColumn, h = symbol.height, w = symbol.width;
    return r >= 1 && c >= 1 && h >= 1 && w >= 1 && r + h <= size.rungs && c + w <= size.columns;
}

int32_t multiCellSymbolX(int32_t pane, int32_t firstColumn, int32_t width, const MultiCellPlacement& placement) {
    const std::optional<PaneView> view = paneView(pane);
    return view ? bodyCoordinate(*view, Axis::X, firstColumn, width, placement) : 0;
}

int32_t multiCellSymbolY(int32_t pane, int32_t firstRung, int32_t height, const MultiCellPlacement& placement) {
    const std::optional<PaneView> view = paneView(pane);
    return view ? bodyCoordinate(*view, Axis::Y, firstRung, height, placement) : 0;
}

void setMultiCellSymbolObjectValues(int32_t pane, int32_t symbol, int32_t object, bool item) {
    const std::optional<PaneView> view = paneView(pane);
    const MultiCellSymbol* record = symbolAt(symbol);
    if (!view || (!item && !record)) return;
    placeObject(*view, record ? *record : MultiCellSymbol{}, object, item);
}

void setAllMultiCellSymbolObjectValues() {
    const std::optional<PaneView> pane = paneView(kPaneFirst);
    if (!pane) return;
    const int32_t lastObject = upperBoundOf(state::multiCellObjects());
    for (size_t s = 1; s < state::multiCellSymbols().size(); ++s) {
        MultiCellSymbol& symbol = state::multiCellSymbols()[s];
        forEachObjectOfRange(symbol.objectRanges[kBodyRange], [&](int32_t n) { placeObject(*pane, symbol, n, false); });
        for (size_t item = kBodyRange + 1; item < kObjectRanges; ++item) {
            MultiCellObjectRange& range = symbol.objectRanges[item];
            if (!rangeFits(range, lastObject)) range = {0, 0};
            forEachObjectOfRange(range, [&](int32_t n) { placeObject(*pane, symbol, n, true); });
        }
    }
}

bool multiCellSymbolOutline(int32_t pane, int32_t symbol, PaneRect& outline) {
    const std::optional<PaneView> view = paneView(pane);
    const MultiCellSymbol* record = symbolAt(symbol);
    if (!view || !record) return false;
    outline = outlineIn(*view, *record);
    return true;
}

void setMultiCellSymbolOutlineRect(int32_t symbol) {
    const std::optional<PaneView> reference = paneView(kPaneReference);
    if (MultiCellSymbol* record = symbolAt(symbol); reference && record) storeOutline(*reference, *record);
}

void setAllMultiCellSymbolOutlineRects() {
    const std::optional<PaneView> reference = paneView(kPaneReference);
    if (!reference) return;
    std::vector<MultiCellSymbol>& symbols = state::multiCellSymbols();
    for (size_t s = 1; s < symbols.size(); ++s) storeOutline(*reference, symbols[s]);
}

void setAllMultiCellSymbolPictureItemPtrs() {
    const DiagramSize size = state::settings().diagramSize;
    for (size_t s = 1; s < state::multiCellSymbols().size(); ++s) {
        const MultiCellSymbol& symbol = state::multiCellSymbols()[s];
        if (isBlockInGrid(symbol, size)) choosePictureItems(state::ladderIndex(), symbol, size.rungs);
    }
}

int32_t multiCellSymbolIdFromXY(int32_t pane, int32_t x, int32_t y, int32_t horizontalScroll,
                                int32_t verticalScroll) {
    const std::optional<PaneView> view = paneView(pane);
    if (!view) return 0;
    const std::vector<MultiCellSymbol>& symbols = state::multiCellSymbols();
    // Shifting the point by the scroll is shifting the outline the other way.
    const int64_t px = int64_t{x} + horizontalScroll, py = int64_t{y} + verticalScroll;
    for (size_t s = 1; s < symbols.size(); ++s) {
        if (contains(outlineIn(*view, symbols[s]), px, py)) return static_cast<int32_t>(s);
    }
    return 0;
}

int32_t multiCellSymbolTextBoxId(int32_t pane, int32_t symbol, int32_t x, int32_t y, int32_t horizontalScroll,
                                 int32_t verticalScroll) {
    const std::optional<PaneView> view = paneView(pane);
    const MultiCellSymbol* record = symbolAt(symbol);
    if (!view || !record) return 0;
    const MultiCellSymbol copy = *record;
    const int64_t px = int64_t{x} + horizontalScroll, py = int64_t{y} + verticalScroll;
    for (size_t range = 0; range < kObjectRanges; ++range) {
        int32_t found = 0;
        forEachObjectOfRange(copy.objectRanges[range], [&](int32_t n) {
            if (found != 0 || !placeObject(*view, copy, n, range != kBodyRange)) return;
            const DrawingObjectShort& object = state::multiCellObjects()[static_cast<size_t>(n)];
            const PaneRect box{object.values[kValueX1], object.values[kValueY1], object.values[kValueX2],
                               object.values[kValueY2]};
            if (object.kind == kObjectTextBox && object.values[kValueLineWidth] != 0 && contains(box, px, py)) {
                found = n;
            }
        });
        if (found != 0) return found;
    }
    return 0;
}

int32_t multiCellSymbolIdFromPosition(int32_t rung, int32_t side, int32_t column) {
    const std::vector<MultiCellSymbol>& symbols = state::multiCellSymbols();
    for (size_t s = 1; s < symbols.size(); ++s) {
        if (isBlockCell(blockOf(symbols[s]), rung, side, column)) return static_cast<int32_t>(s);
    }
    return 0;
}

bool isAreaEmptyForMultiCellSymbol(int32_t rung, int32_t column, int32_t width, int32_t height) {
    const Block block{std::max(rung, 1), std::max(column, 1), std::max(width, 1), std::max(height, 1)};
    const int64_t rungs = state::settings().diagramSize.rungs, columns = state::settings().diagramSize.columns;
    if (columns < int64_t{block.width} + 1 || rungs < int64_t{block.height} + 1 ||
        columns < int64_t{block.column} + block.width || rungs < int64_t{block.rung} + block.height) {
        return false;
    }
    const state::LadderIndex& index = state::ladderIndex();
    if (!isBlockInTable(index, block)) return false;
    return walkBlock(block, [&index](int32_t r, int32_t s, int32_t c) {
        const LadIndexCellShort* cell = index.cell(r, s, c);
        return cell->symbolPointer == 0 && cell->leftTopLine == 0 && cell->rightBottomLine == 0;
    });
}

bool startingPositionForMultiCellSymbol(int32_t startRung, int32_t startColumn, int32_t width, int32_t height,
                                        int32_t& rung, int32_t& column) {
    const DiagramSize size = state::settings().diagramSize;
    const int32_t firstRung = std::max(startRung, 1), firstColumn = std::max(startColumn, 1);
    const int32_t lastRung = size.rungs - std::max(height, 1), lastColumn = size.columns - std::max(width, 1);
    const auto found = [&](int32_t r, int32_t c) {
        if (!isAreaEmptyForMultiCellSymbol(r, c, width, height)) return false;
        rung = r;
        column = c;
        return true;
    };
    for (int32_t r = firstRung; r <= lastRung; ++r) {
        for (int32_t c = firstColumn; c <= lastColumn; ++c) {
            if (found(r, c)) return true;
        }
    }
    // Places that cannot hold the block fail the room test at once; the
    // search only has to stay within the grid.
    for (int32_t r = std::min<int32_t>(firstRung, size.rungs); r >= 1; --r) {
        for (int32_t c = std::min<int32_t>(firstColumn, size.columns); c >= 1; --c) {
            if (found(r, c)) return true;
        }
    }
    return false;
}

bool isEntireMultiCellSymbolHighlighted(int32_t symbol) {
    const MultiCellSymbol* record = symbolAt(symbol);
    if (!record) return false;
    const state::LadderIndex& index = state::ladderIndex();
    const Block block = blockOf(*record);
    // A cell outside the table reads as not highlighted.
    if (!isBlockInTable(index, block)) return false;
    return walkBlock(block, [&index](int32_t r, int32_t s, int32_t c) { return index.cell(r, s, c)->highlight != 0; });
}

int32_t multiCellPositionBits(int32_t rung, int32_t side, int32_t column, int32_t& symbol) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    if (!cell || cell->symbolPointer != kCellMultiCellSymbol) return 0;
    symbol = multiCellSymbolIdFromPosition(rung, side, column);
    // A cell of kind -4 outside every block is placed in the empty record 0.
    const MultiCellSymbol* owner = symbolAt(symbol);
    const MultiCellSymbol record = owner ? *owner : MultiCellSymbol{};
    const int64_t c = record.firstColumn, r = record.firstRung;
    const int32_t columnBit =
        column == c ? kFirstColumnBit : (column == c + record.width - 1 ? kLastColumnBit : kMiddleColumnBit);
    const int32_t rungBit =
        rung == r ? kFirstRungBit : (rung == r + record.height - 1 ? kLastRungBit : kMiddleRungBit);
    return columnBit | rungBit;
}

int32_t columnMultiCellPositionBits(int32_t column, int32_t side, int32_t& symbol) {
    struct Cell {
        int32_t rung, side, column;
    };
    return firstPositionBits(state::settings().diagramSize.rungs, symbol,
                             [&](int32_t rung) { return Cell{rung, side, column}; });
}

int32_t rungMultiCellPositionBits(int32_t rung, int32_t side, int32_t& symbol) {
    struct Cell {
        int32_t rung, side, column;
    };
    return firstPositionBits(state::settings().diagramSize.columns, symbol,
                             [&](int32_t column) { return Cell{rung, side, column}; });
}

} // namespace tr10::model
