// Display geometry of the panes: zoom scaling from the 100 % reference, the
// display structure, the size of the diagram and how much of it fits.

#include "engine/geometry/display_geometry.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/diagram_grid.h"
#include "engine/state/crossover_settings.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tr10::geometry {
namespace {

// Room below the last rung that is not zoomed with the cells.
constexpr int32_t kBottomExtra = 22;
// The drawing coordinates are 16-bit; the diagram keeps within this share.
constexpr float kUsableCoordinateShare = 0.955f;
// Together with the share above, this leaves about 31292 coordinates for cells and fixed extras,
// the room that cellsThatFit divides up.
constexpr int32_t kLargestCoordinate = 32767;
// The reaches of a vertical cell's texts count from the wire, which runs this
// far into the symbol box; right of it they reach at least over the box.
constexpr int32_t kWireOffsetAtFullZoom = 15;
// The 31 pixels split into 15 before the wire, the wire itself and 15 after it, which is why the
// cell-width functions below do not return less than 15 for a valid pane.
constexpr int32_t kSymbolSizeAtFullZoom = 31;

// Box indexes of a text style: left/top and right/bottom box of a vertical
// cell, then of a horizontal cell.
enum TextBox : int {
    kVerticalLeftTop = 0,
    kVerticalRightBottom = 1,
    kHorizontalLeftTop = 2,
    kHorizontalRightBottom = 3,
};

// The sum is one past the last column of the text, counted from the same corner as the offsets.
// diagramWidthTo subtracts the symbol size from it to get the part that sticks out of the symbol
// box.
int32_t boxRight(const FontOptions& style, int box) { return style.widths[box] + style.xOffsets[box]; }
int32_t boxLower(const FontOptions& style, int box) { return style.heights[box] + style.yOffsets[box]; }

// The index is not checked here, so the style table must already hold an entry for pane 0 or 1.
// Any other pane number falls back to the 100 % style.
const FontOptions& paneStyle(const std::vector<FontOptions>& styles, const FontOptions& reference, int32_t pane) {
    return isDiagramPane(pane) ? styles[static_cast<size_t>(pane)] : reference;
}

// The reference geometry's columns-independent extras of the total width and height.
int32_t referenceWidthExtras() {
    // These terms must stay in step with totalWidth in layoutDisplay. The final + 1 there is left
    // out here and added by totalWidthForLineLength.
    const auto& panes = state::panes();
    const DisplayStructure& display = panes.displays[kPaneReference];
    return panes.symbolSizes[kPaneReference].symbolSize / 2 + display.leftMargin + display.rightMargin;
}

// The bottom extra counts in full here because the reference stands at zoom 1; layoutDisplay
// multiplies it by the zoom of the pane.
int32_t referenceHeightExtras() {
    const DisplayStructure& display = state::panes().displays[kPaneReference];
    return display.lowerMargin + display.upperMargin + kBottomExtra;
}

// How many cells of a pitch of (cellSize - 1) fit beside the fixed extras.
int32_t cellsThatFit(int32_t cellSize, int32_t extras) {
    // For a cell size of 101 and extras of 92 the room is about 31200.5, rounded to 31200, and
    // 31200 / 100 gives 312 cells. A cell size of 1 makes the pitch 0, for which the result is 0.
    const long double room = static_cast<long double>(kUsableCoordinateShare) * kLargestCoordinate - extras;
    return divideRoundedOperands(roundHalfEven(room), static_cast<long double>(cellSize) - 1).value_or(0);
}

} // namespace

// Halves go to the even neighbour: 14.5 gives 14 and 15.5 gives 16. NaN has to be caught first
// because the clamp would let it through; infinities and values out of range end at the int32
// limits.
int32_t roundHalfEven(long double value) {
    if (std::isnan(value)) return 0;
    const long double rounded = std::rint(value);  // to even in the default rounding mode
    constexpr auto kLow = static_cast<long double>(std::numeric_limits<int32_t>::min());
    constexpr auto kHigh = static_cast<long double>(std::numeric_limits<int32_t>::max());
    // lrint: the value is whole already, so rounding it again changes
    // nothing, and it is converted without switching the FPU to truncation.
    return static_cast<int32_t>(std::lrint(std::clamp(rounded, kLow, kHigh)));
}

// Each measure is rounded on its own, so zoomed parts need not add up to the zoomed whole. At zoom
// 0.5 a symbol of 31 and two lines of 35 become 16 + 18 + 18 = 52, while their sum of 101 becomes
// 50.
int32_t zoomed(float zoom, int32_t value) { return roundHalfEven(static_cast<long double>(zoom) * value); }

// Both operands are rounded before the division, and the quotient is cut toward zero: 250 by 100
// gives 2, and -50 by 100 gives 0. A divisor such as 0.4 rounds to 0 and yields no value, which
// callers must handle. The 64-bit dividend keeps the lowest int32 divided by -1 from overflowing.
std::optional<int32_t> divideRoundedOperands(long double dividend, long double divisor) {
    const int32_t roundedDivisor = roundHalfEven(divisor);
    if (roundedDivisor == 0) return std::nullopt;
    return static_cast<int32_t>(static_cast<int64_t>(roundHalfEven(dividend)) / roundedDivisor);
}

// The range test comes first so that a negative pane is not turned into a huge index. The
// reference pane needs no entry in the style tables, since paneStyle takes its styles from the
// separate 100 % records.
bool hasPaneGeometry(int32_t pane) {
    if (!isPaneOrReference(pane)) return false;
    const auto& panes = state::panes();
    const auto index = static_cast<size_t>(pane);
    const bool styles = pane == kPaneReference || (index < panes.descriptionStyles.size() &&
                                                   index < panes.wireIdStyles.size() &&
                                                   index < panes.terminalIdStyles.size());
    return styles && index < panes.displays.size() && index < panes.symbolSizes.size() &&
           index < panes.origins.size() && index < panes.zooms.size();
}

// No bounds are checked, so the pane must be valid and the tables filled. The display member
// refers to the stored entry itself; setDisplayStructure relies on this to write its result back.
PaneGeometry paneGeometry(int32_t pane) {
    auto& panes = state::panes();
    const auto index = static_cast<size_t>(pane);
    return PaneGeometry{panes.displays[index],
                        panes.symbolSizes[index],
                        paneStyle(panes.descriptionStyles, panes.descriptionStyle100, pane),
                        paneStyle(panes.wireIdStyles, panes.wireIdStyle100, pane),
                        paneStyle(panes.terminalIdStyles, panes.terminalIdStyle100, pane),
                        panes.origins[index],
                        panes.zooms[index]};
}

// Everything is derived from the sizes, styles, origin and zoom of the pane, not from its old
// display structure, so those inputs must be up to date before the call.
DisplayStructure layoutDisplay(const PaneGeometry& pane, GridSize grid) {
    const SymbolSizeStructure& sizes = pane.sizes;
    const int32_t origin = pane.origin;
    const int32_t reachLeft = std::min(pane.terminalIds.xOffsets[kVerticalLeftTop],
                                       pane.terminalIds.xOffsets[kVerticalRightBottom]);
    const int32_t reachDown = std::max(boxLower(pane.wireIds, kHorizontalRightBottom),
                                       boxLower(pane.wireIds, kHorizontalLeftTop));
    DisplayStructure display{};
    // A text that starts left of its symbol box has a negative offset and widens the margin by
    // that much: with origin 10 and offsets -25 and 5 the margin is 35. Positive offsets leave it
    // at the origin.
    display.leftMargin = std::max(origin - reachLeft, origin);
    display.lowerMargin = std::max(reachDown, origin);
    display.upperMargin = origin;
    display.rightMargin = origin;
    display.overlap = origin;
    // The size counts both edge pixels, and neighbouring cells share one, so the totals below step
    // by the size less 1: a symbol of 31 with lines of 35 is 101 wide and repeats every 100.
    display.cellWidth = 2 * sizes.horizontalLineLength + sizes.symbolSize;
    display.cellHeight = 2 * sizes.verticalLineLength + sizes.symbolSize;
    display.totalWidth = grid.columns * (display.cellWidth - 1) + display.leftMargin + sizes.symbolSize / 2 +
                         display.rightMargin + 1;
    const int32_t rungsHeight = grid.rungs * (display.cellHeight - 1) + display.upperMargin + display.lowerMargin;
    // The zoomed extra is added before the single rounding. At zoom 0.75 it is 16.5, so a height
    // of 1000 gives 1016 and one of 1001 gives 1018.
    display.totalHeight = roundHalfEven(rungsHeight + static_cast<long double>(pane.zoom) * kBottomExtra);
    return display;
}

// Measures are recomputed from the source, so passing the 100 % style each time keeps rounding
// errors from piling up over repeated zooms. Fields not assigned here keep their value in the
// target.
void zoomTextBoxStyle(FontOptions& target, const FontOptions& source, float zoom) {
    for (int box = 0; box < 4; ++box) {
        target.xOffsets[box] = zoomed(zoom, source.xOffsets[box]);
        target.yOffsets[box] = zoomed(zoom, source.yOffsets[box]);
        target.widths[box] = zoomed(zoom, source.widths[box]);
        target.heights[box] = zoomed(zoom, source.heights[box]);
    }
    target.value1 = zoomed(zoom, source.value1);
    target.value2 = zoomed(zoom, source.value2);
    target.lineHeight = zoomed(zoom, source.lineHeight);
    target.size = zoom * source.size;
}

// Edges are rounded one by one, so rectangles with a common edge still share it, but equal widths
// can differ by a pixel: at zoom 0.5, 1..4 becomes 0..2 and 2..5 becomes 1..2.
PaneRect zoomRect(const PaneRect& rectangle, float zoom) {
    return {zoomed(zoom, rectangle.left), zoomed(zoom, rectangle.top), zoomed(zoom, rectangle.right),
            zoomed(zoom, rectangle.bottom)};
}

// Returns the zoom that was replaced, or 0 for a pane without a zoom of its own to set.
float setScreenZoom(int32_t pane, float zoom) {
    if (!isDiagramPane(pane)) return 0.0f;
    auto& panes = state::panes();
    const auto index = static_cast<size_t>(pane);
    const float previous = panes.zooms[index];
    panes.zooms[index] = zoom;
    panes.origins[index] = zoomed(zoom, kPaneOrigin);
    zoomTextBoxStyle(panes.descriptionStyles[index], panes.descriptionStyle100, zoom);
    zoomTextBoxStyle(panes.wireIdStyles[index], panes.wireIdStyle100, zoom);
    zoomTextBoxStyle(panes.terminalIdStyles[index], panes.terminalIdStyle100, zoom);
    zoomSymbolSizes(pane, zoom);
    zoomCellSize(pane, zoom);
    zoomCrossoverMark(pane, zoom);
    // The layout comes last because it reads the origin, zoom, styles and symbol sizes set above.
    // It also replaces the cell size from zoomCellSize with one summed from the rounded parts.
    setDisplayStructure(kPaneFirst, false);
    setDisplayStructure(kPaneSecond, false);
    return previous;
}

// For the reference pane, source and target are the same entry, so the 100 % sizes themselves are
// scaled and a second call scales them again.
void zoomSymbolSizes(int32_t pane, float zoom) {
    if (!isPaneOrReference(pane)) return;
    auto& sizes = state::panes().symbolSizes;
    const SymbolSizeStructure reference = sizes[kPaneReference];
    SymbolSizeStructure& target = sizes[static_cast<size_t>(pane)];
    target.symbolSize = zoomed(zoom, reference.symbolSize);
    target.horizontalLineLength = zoomed(zoom, reference.horizontalLineLength);
    target.verticalLineLength = zoomed(zoom, reference.verticalLineLength);
    target.wireOffset = zoomed(zoom, reference.wireOffset);
}

// Margins and totals stay as they were until setDisplayStructure lays the pane out again.
void zoomCellSize(int32_t pane, float zoom) {
    if (!isPaneOrReference(pane)) return;
    auto& displays = state::panes().displays;
    const DisplayStructure reference = displays[kPaneReference];
    DisplayStructure& target = displays[static_cast<size_t>(pane)];
    target.cellWidth = zoomed(zoom, reference.cellWidth);
    target.cellHeight = zoomed(zoom, reference.cellHeight);
}

void zoomCrossoverMark(int32_t pane, float zoom) {
    if (!isDiagramPane(pane)) return;
    // The stored mark size is a byte; it keeps the low 8 bits.
    state::crossover().markBoxSize[pane] = static_cast<uint8_t>(zoomed(zoom, kCrossoverMarkBoxSize));
}

// Copying to the reference changes the base from which zoomCellSize, the line-length totals and
// the cell limits start.
void setDisplayStructure(int32_t pane, bool copyToReference) {
    if (!isPaneOrReference(pane)) return;
    const PaneGeometry geometry = paneGeometry(pane);
    geometry.display = layoutDisplay(geometry, diagramGridSize());
    if (copyToReference) state::panes().displays[kPaneReference] = geometry.display;
}

// Reverses zoomed up to rounding: at zoom 0.5, 101 became 50 and comes back as 100. A zoom of 0
// gives 0 instead of a division by zero.
int32_t zoomOut(int32_t pane, int32_t value) {
    if (!isPaneOrReference(pane)) return 0;
    const float zoom = state::panes().zooms[static_cast<size_t>(pane)];
    if (zoom == 0.0f) return 0;
    return roundHalfEven(static_cast<long double>(value) / zoom);
}

// A rung of 0 or less asks for the last used rung, and the side passed in is then replaced as
// well. The result is the last pixel inside, hence the - 1.
int32_t diagramHeightTo(int32_t pane, int32_t rung, int32_t side) {
    if (!isPaneOrReference(pane)) return 0;
    if (rung <= 0) {
        const UsedCell last = lastUsedRung();
        rung = last.position;
        side = last.side;
    }
    const PaneGeometry geometry = paneGeometry(pane);
    const int32_t s = geometry.sizes.symbolSize;
    const int32_t upper = symbolTop(geometry.display, geometry.sizes, rung - 1, side);
    if (isVerticalSide(side)) return geometry.sizes.verticalLineLength + s + upper - 1;
    const int32_t below = std::max({0, boxLower(geometry.wireIds, kHorizontalRightBottom) - s,
                                    boxLower(geometry.wireIds, kHorizontalLeftTop) - s});
    return below + s + upper - 1;
}

// Works like diagramHeightTo with the sides exchanged: here the horizontal cell adds its
// connecting line, and the vertical one adds the text that sticks out to the right.
int32_t diagramWidthTo(int32_t pane, int32_t column, int32_t side) {
    if (!isPaneOrReference(pane)) return 0;
    if (column <= 0) {
        const UsedCell last = lastUsedColumn();
        column = last.position;
        side = last.side;
    }
    const PaneGeometry geometry = paneGeometry(pane);
    const int32_t s = geometry.sizes.symbolSize;
    const int32_t left = symbolLeft(geometry.display, geometry.sizes, column - 1, side);
    if (!isVerticalSide(side)) return geometry.sizes.horizontalLineLength + s + left - 1;
    const int32_t right = std::max({0, boxRight(geometry.wireIds, kVerticalLeftTop) - s,
                                    boxRight(geometry.wireIds, kVerticalRightBottom) - s,
                                    boxRight(geometry.descriptions, kVerticalLeftTop) - s});
    return right + s + left - 1;
}

int32_t totalWidthForLineLength(int32_t horizontalLineLength) {
    const int32_t symbolSize = state::panes().symbolSizes[kPaneReference].symbolSize;
    return diagramGridSize().columns * (symbolSize + 2 * horizontalLineLength - 1) + referenceWidthExtras() + 1;
}

int32_t totalHeightForLineLength(int32_t verticalLineLength) {
    const int32_t symbolSize = state::panes().symbolSizes[kPaneReference].symbolSize;
    return diagramGridSize().rungs * (symbolSize + 2 * verticalLineLength - 1) + referenceHeightExtras();
}

// A width below 1 stands for the current reference cell width.
int32_t maxColumns(int32_t cellWidth) {
    if (cellWidth < 1) cellWidth = state::panes().displays[kPaneReference].cellWidth;
    return cellsThatFit(cellWidth, referenceWidthExtras());
}

int32_t maxRungs(int32_t cellHeight) {
    if (cellHeight < 1) cellHeight = state::panes().displays[kPaneReference].cellHeight;
    return cellsThatFit(cellHeight, referenceHeightExtras());
}

int32_t verticalCellLeftWidth(int32_t pane) {
    if (!isPaneOrReference(pane)) return 0;
    const FontOptions& wireIds = paneGeometry(pane).wireIds;
    // The 0 in the minimum ignores texts that start right of the box edge; an offset of -20 gives
    // 20 + 15 = 35.
    const int32_t reach = std::min({0, wireIds.xOffsets[kVerticalLeftTop], wireIds.xOffsets[kVerticalRightBottom]});
    return static_cast<int32_t>(-static_cast<int64_t>(reach) + kWireOffsetAtFullZoom);
}

int32_t verticalCellRightWidth(int32_t pane) {
    if (!isPaneOrReference(pane)) return 0;
    const PaneGeometry geometry = paneGeometry(pane);
    // The three reaches are 16-bit values.
    const auto reach = [](const FontOptions& style, int box) { return static_cast<int16_t>(boxRight(style, box)); };
    const int32_t terminalLeftTop =
        std::max<int32_t>(reach(geometry.terminalIds, kVerticalLeftTop), kSymbolSizeAtFullZoom);
    // Since the first reach is at least 31, that floor holds for the whole maximum. A furthest
    // reach of 40 gives 24 after the wire offset and the wire pixel are taken off.
    return std::max<int32_t>({terminalLeftTop, reach(geometry.terminalIds, kVerticalRightBottom),
                              reach(geometry.descriptions, kVerticalLeftTop)}) -
           (kWireOffsetAtFullZoom + 1);
}

// Unlike the width functions above, this one returns 0 for the reference pane too.
int32_t horizontalCellUpperHeight(int32_t pane) {
    const FontOptions* description = state::recordAt(state::panes().descriptionStyles, pane);
    if (!description || pane > 1) return 0;
    const int64_t offset = description->yOffsets[1];
    // A box starting 18 above the symbol box gives 33; an offset of 0 or more gives 15. The 64-bit
    // type lets even the lowest int32 be negated.
    return static_cast<int32_t>(15 + std::llabs(std::min<int64_t>(offset, 0)));
}

int32_t horizontalCellLowerHeight(int32_t pane) {
    const FontOptions* terminalIds = state::recordAt(state::panes().terminalIdStyles, pane);
    if (!terminalIds || pane > 1) return 0;
    const auto boxEnd = [&](size_t box) {
        // The sum is formed in 64 bits and then cut to its low 16 bits, like the reaches in
        // verticalCellRightWidth.
        return static_cast<int16_t>(static_cast<int64_t>(terminalIds->yOffsets[box]) + terminalIds->heights[box]);
    };
    // Box ends of 40 and 28 give 40 - 16 = 24; ends up to 31 give 15.
    return std::max<int32_t>({31, boxEnd(2), boxEnd(3)}) - 16;
}

} // namespace tr10::geometry
