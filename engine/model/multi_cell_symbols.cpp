// Placing the objects and outlines of multi-cell symbols, and choosing the
// picture items of their edge cells.
//
// A symbol with first rung R, first column C, width W and height H covers the
// horizontal cells (side 1) of columns C..C+W-1 on rung lines R..R+H and the
// vertical cells (side 0) of columns C..C+W on rungs R+1..R+H.

#include "engine/model/multi_cell_symbols.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/state/engine_state.h"
#include "tr10/constants.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace tr10::model {

using state::recordAt;
using state::upperBoundOf;
using state::engineState;
using state::EngineState;

namespace {

constexpr int32_t kVerticalSide = 0;
constexpr int32_t kHorizontalSide = 1;
constexpr size_t kBodyRange = 0;
constexpr size_t kObjectRanges = 26;  // the body and picture items 1 to 25

// Test-point pointers of a multi-cell-symbol cell: the item it shows and the
// items for no wire, a wire on the first side, on the second side, on both.
enum PictureItemSlot : size_t { kCurrentItem = 0, kPlainItem, kFirstSideItem, kSecondSideItem, kBothSidesItem };

struct PaneView {
    const DisplayStructure& display;
    const SymbolSizeStructure& sizes;
    float zoom;
};

std::optional<PaneView> paneView(int32_t pane) {
    const state::PaneTables& panes = engineState().panes;
    const DisplayStructure* display = recordAt(panes.displays, pane);
    const SymbolSizeStructure* sizes = recordAt(panes.symbolSizes, pane);
    const float* zoom = recordAt(panes.zooms, pane);
    if (!display || !sizes || !zoom) return std::nullopt;
    return PaneView{*display, *sizes, *zoom};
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
int32_t bodyCoordinate(const PaneView& pane, Axis axis, const MultiCellSymbol& symbol,
                       const MultiCellPlacement& placement) {
    const bool x = axis == Axis::X;
    const int64_t first = x ? symbol.firstColumn : symbol.firstRung;
    const int64_t span = x ? symbol.width : symbol.height;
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
    object.values[0] = heldTo16Bits(x1);
    object.values[1] = heldTo16Bits(y1);
    object.values[2] = heldTo16Bits(x2);
    object.values[3] = heldTo16Bits(y2);
}

void placeBodyObject(const PaneView& pane, const MultiCellSymbol& symbol, const MultiCellSymbolObjectInfo& info,
                     DrawingObjectShort& object) {
    storeCorners(object, bodyCoordinate(pane, Axis::X, symbol, info.x1), bodyCoordinate(pane, Axis::Y, symbol, info.y1),
                 bodyCoordinate(pane, Axis::X, symbol, info.x2), bodyCoordinate(pane, Axis::Y, symbol, info.y2));
}

void placeItemObject(const PaneView& pane, const MultiCellSymbolObjectInfo& info, DrawingObjectShort& object) {
    storeCorners(object, itemCoordinate(pane, Axis::X, info.x1), itemCoordinate(pane, Axis::Y, info.y1),
                 itemCoordinate(pane, Axis::X, info.x2), itemCoordinate(pane, Axis::Y, info.y2));
}

bool rangeFits(const MultiCellObjectRange& range, int32_t lastObject) {
    return range.first <= lastObject && range.last <= lastObject;
}

template <class Place>
void placeRange(EngineState& state, const MultiCellObjectRange& range, Place place) {
    const int32_t last = std::min({range.last, upperBoundOf(state.multiCellObjects),
                                   upperBoundOf(state.multiCellObjectInfo)});
    for (int32_t i = std::max(range.first, 1); i <= last; ++i) {
        place(state.multiCellObjectInfo[static_cast<size_t>(i)], state.multiCellObjects[static_cast<size_t>(i)]);
    }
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

bool isBlockInGrid(const MultiCellSymbol& symbol, DiagramSize size) {
    const int64_t r = symbol.firstRung, c = symbol.firstColumn, h = symbol.height, w = symbol.width;
    return r >= 1 && c >= 1 && h >= 1 && w >= 1 && r + h <= size.rungs && c + w <= size.columns;
}

void setAllMultiCellSymbolObjectValues() {
    EngineState& state = engineState();
    const std::optional<PaneView> pane = paneView(kPaneFirst);
    if (!pane) return;
    const int32_t lastObject = upperBoundOf(state.multiCellObjects);
    for (size_t s = 1; s < state.multiCellSymbols.size(); ++s) {
        MultiCellSymbol& symbol = state.multiCellSymbols[s];
        placeRange(state, symbol.objectRanges[kBodyRange],
                   [&](const MultiCellSymbolObjectInfo& info, DrawingObjectShort& object) {
                       placeBodyObject(*pane, symbol, info, object);
                   });
        for (size_t item = kBodyRange + 1; item < kObjectRanges; ++item) {
            MultiCellObjectRange& range = symbol.objectRanges[item];
            if (!rangeFits(range, lastObject)) range = {0, 0};
            placeRange(state, range, [&](const MultiCellSymbolObjectInfo& info, DrawingObjectShort& object) {
                placeItemObject(*pane, info, object);
            });
        }
    }
}

void setMultiCellSymbolObjectValues(int32_t pane, int32_t symbol, int32_t object, bool item) {
    EngineState& state = engineState();
    const std::optional<PaneView> view = paneView(pane);
    const MultiCellSymbol* owner = symbol >= 1 ? recordAt(state.multiCellSymbols, symbol) : nullptr;
    const MultiCellSymbolObjectInfo* info = object >= 1 ? recordAt(state.multiCellObjectInfo, object) : nullptr;
    DrawingObjectShort* placed = object >= 1 ? recordAt(state.multiCellObjects, object) : nullptr;
    if (!view || !owner || !info || !placed) return;
    if (item) {
        placeItemObject(*view, *info, *placed);
    } else {
        placeBodyObject(*view, *owner, *info, *placed);
    }
}

void setAllMultiCellSymbolOutlineRects() {
    EngineState& state = engineState();
    const std::optional<PaneView> pane = paneView(kPaneReference);
    if (!pane) return;
    for (size_t s = 1; s < state.multiCellSymbols.size(); ++s) {
        MultiCellSymbol& symbol = state.multiCellSymbols[s];
        const int64_t c = symbol.firstColumn, r = symbol.firstRung;
        const int64_t outline[4] = {boxStart(*pane, Axis::X, c, kVerticalSide),
                                    boxStart(*pane, Axis::Y, r, kHorizontalSide),
                                    boxEnd(*pane, Axis::X, c + symbol.width, kVerticalSide),
                                    boxEnd(*pane, Axis::Y, r + symbol.height, kHorizontalSide)};
        for (size_t i = 0; i < 4; ++i) {
            symbol.outline[i] = static_cast<int32_t>(outline[i]);
            symbol.outlineCopy[i] = symbol.outline[i];
        }
    }
}

void setAllMultiCellSymbolPictureItemPtrs() {
    EngineState& state = engineState();
    const DiagramSize size = state.settings.diagramSize;
    for (size_t s = 1; s < state.multiCellSymbols.size(); ++s) {
        const MultiCellSymbol& symbol = state.multiCellSymbols[s];
        if (isBlockInGrid(symbol, size)) choosePictureItems(state.ladderIndex, symbol, size.rungs);
    }
}

} // namespace tr10::model
