// Display geometry of the panes: zoom scaling of the per-pane records from
// their 100 % reference, the size of the diagram and how much fits.
#pragma once

#include "engine/geometry/diagram_grid.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"

#include <cstdint>
#include <optional>

namespace tr10::geometry {

// Nearest integer, halves to even, saturated to the Int32 range; NaN gives 0.
int32_t roundHalfEven(long double value);

// round(zoom x value), the product taken in extended precision.
int32_t zoomed(float zoom, int32_t value);

// Integer division as the diagram arithmetic has it: both operands are
// rounded first and the quotient truncated; none when the divisor rounds to 0.
std::optional<int32_t> divideRoundedOperands(long double dividend, long double divisor);

// Pane 0 or 1, or 2 for the 100 % reference where a function accepts it.
constexpr bool isDiagramPane(int32_t pane) { return pane == 0 || pane == 1; }
constexpr bool isPaneOrReference(int32_t pane) { return pane >= 0 && pane <= 2; }

// The geometry records of pane 0, 1 or 2; the reference's text styles are
// the 100 % ones.
struct PaneGeometry {
    DisplayStructure& display;
    SymbolSizeStructure& sizes;
    const FontOptions& descriptions;
    const FontOptions& wireIds;
    const FontOptions& terminalIds;
    int32_t origin;
    float zoom;
};
PaneGeometry paneGeometry(int32_t pane);  // pane must be 0..2
// Whether pane 0..2 has its geometry records (the engine has started).
bool hasPaneGeometry(int32_t pane);

// The pane's display structure computed from its symbol sizes, text styles,
// origin and zoom for a grid of that size.
DisplayStructure layoutDisplay(const PaneGeometry& pane, GridSize grid);

// Target takes the zoomed box values, further values and line height of the
// source, and its size times the zoom.
void zoomTextBoxStyle(FontOptions& target, const FontOptions& source, float zoom);

PaneRect zoomRect(const PaneRect& rectangle, float zoom);

// The zoom operations on the engine's panes; each ignores a pane it has no
// record for.
float setScreenZoom(int32_t pane, float zoom);  // pane 0 or 1; the previous zoom
void zoomSymbolSizes(int32_t pane, float zoom);
void zoomCellSize(int32_t pane, float zoom);
void zoomCrossoverMark(int32_t pane, float zoom);
void setDisplayStructure(int32_t pane, bool copyToReference);
int32_t zoomOut(int32_t pane, int32_t value);

// Extent of the diagram up to a rung or column; 0 or less measures to the
// last used one. Pane 0..2.
int32_t diagramHeightTo(int32_t pane, int32_t rung, int32_t side);
int32_t diagramWidthTo(int32_t pane, int32_t column, int32_t side);

// Total size at 100 % for another connecting-line length.
int32_t totalWidthForLineLength(int32_t horizontalLineLength);
int32_t totalHeightForLineLength(int32_t verticalLineLength);

// How many columns or rungs of a cell size fit in the drawing coordinates.
int32_t maxColumns(int32_t cellWidth);
int32_t maxRungs(int32_t cellHeight);

// How far a vertical cell's texts reach left and right of its wire. Pane 0..2.
int32_t verticalCellLeftWidth(int32_t pane);
int32_t verticalCellRightWidth(int32_t pane);

// Pixels a horizontal cell of pane 0 or 1 takes above and below its line,
// from the pane's description and terminal-id text styles; 0 for another pane.
int32_t horizontalCellUpperHeight(int32_t pane);
int32_t horizontalCellLowerHeight(int32_t pane);

} // namespace tr10::geometry
