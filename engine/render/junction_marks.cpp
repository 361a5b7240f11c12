// Junction dots and crossover marks at the grid points, in the colours of
// the power while running, or of the wire styles while wire colours are
// shown, else in the wire colour.

#include "engine/render/junction_marks.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/geometry/grid_points.h"
#include "engine/model/crossovers.h"
#include "engine/render/cell_lines.h"
#include "engine/render/crossover_marks.h"
#include "engine/render/power_view.h"
#include "engine/render/scheme_colours.h"
#include "engine/state/crossover_settings.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/table_access.h"
#include "engine/state/wire_tables.h"
#include "tr10/constants.h"

#include <algorithm>
#include <iterator>

namespace tr10::render {
namespace {

constexpr int32_t kCrossingOutlineColour = 4;  // standard colour of a crossing's box outline
constexpr int32_t kTJunctionLines = 3;

// What one grid point is drawn with.
struct PointLook {
    const JunctionPass& pass;
    int32_t row;  // scheme row
    bool run;
    bool wireColours;
    int32_t markSize;
    const XoverStructureShort& options;
};

// The colour of a wire style named by a cell's first stub byte; the wire
// colour for a cell outside the index or a byte naming no style.
int32_t cellWireStyleColour(const PointLook& look, int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    const int32_t style = cell ? cell->wireStyles[0] : 0;
    return wireStyleColour(style, look.row);
}

// The flow colour at the grid point right of cell (rung, ·, column), a step away.
int32_t gridPointFlowColour(const PointLook& look, int32_t rung, int32_t column, UnitStep step) {
    return flowColourOrWire(powerView().unitFlowWord(kGridPointUnit, rung, 0, column, step), look.row);
}

// The first of two neighbouring units that carries power gives the colour.
int32_t firstPoweredColour(const PointLook& look, int32_t rung, int32_t column, UnitStep first, UnitStep second) {
    const PowerView& view = powerView();
    const uint32_t word = view.unitFlowWord(kGridPointUnit, rung, 0, column, first);
    if (lastFlowBit(word) != 0) return flowColour(word, look.row);
    return gridPointFlowColour(look, rung, column, second);
}

// The mark box around the right end of the horizontal cell (rung, 1, column).
PaneRect markBoxRightOf(const PointLook& look, int32_t rung, int32_t column) {
    const geometry::PaneGeometry pane = geometry::paneGeometry(look.pass.pane);
    const PaneRect symbol = geometry::symbolBox(pane.display, pane.sizes, rung, 1, column,
                                                look.pass.horizontalScroll, look.pass.verticalScroll);
    return geometry::crossoverBox(pane.sizes, look.markSize, symbol);
}

// A T junction shows a dot only when the first selectable style is the joined crossing.
void drawJunctionDot(Handle deviceContext, const PointLook& look, const PaneRect& box, int32_t colour) {
    if (look.options.markStyles[0] != model::kCrossingWithDot) return;
    if (!geometry::rectanglesMeet(box, look.pass.clip)) return;
    const CrossoverColours colours{colour, colour, schemeColour(look.row, kBackgroundEntry)};
    drawPaneCrossoverMark(deviceContext, look.pass.pane, look.markSize, model::kJunctionDotOnly, box, colours);
}

// The dot where a T junction meets the left rail, left of column 1.
void drawRailJunction(Handle deviceContext, const PointLook& look, int32_t rung) {
    if (geometry::linesAtLeftTopPoint(rung, 1, 1) != kTJunctionLines) return;
    int32_t colour = schemeColour(look.row, kWireEntry);
    if (look.run) colour = gridPointFlowColour(look, rung, 0, kSameUnit);
    else if (look.wireColours) colour = cellWireStyleColour(look, rung, 0, 0);
    drawJunctionDot(deviceContext, look, markBoxRightOf(look, rung, 0), colour);
}

// The selectable style the crossing's table entry names; the plain crossing
// for an entry outside the table or past the three selections.
int32_t chosenCrossingStyle(const PointLook& look, int32_t rung, int32_t column) {
    const uint8_t* entry = model::ladXoverEntry(rung, column);
    const size_t choice = entry ? *entry : 0;
    if (choice >= std::size(look.options.markStyles)) return model::kStraightCrossing;
    return look.options.markStyles[choice];
}

void drawCrossing(Handle deviceContext, const PointLook& look, int32_t rung, int32_t column, const PaneRect& box) {
    CrossoverColours colours{schemeColour(look.row, kWireEntry), schemeColour(look.row, kWireEntry),
                             schemeColour(look.row, kBackgroundEntry)};
    if (look.run) {
        colours.horizontal = firstPoweredColour(look, rung, column, kUnitLeft, kUnitRight);
        colours.vertical = firstPoweredColour(look, rung, column, kUnitAbove, kUnitBelow);
    } else if (look.wireColours) {
        colours.horizontal = cellWireStyleColour(look, rung, 1, column);
        colours.vertical = cellWireStyleColour(look, rung, 0, column + 1);
    }
    if (!geometry::rectanglesMeet(box, look.pass.clip)) return;
    if (look.pass.outlines && powerView().powerSwitchState() == kPowerOff) {
        drawCrossoverBoxOutline(deviceContext, look.markSize, box, kCrossingOutlineColour);
    }
    const int32_t style = chosenCrossingStyle(look, rung, column);
    if (style == model::kStraightCrossing) return;
    drawPaneCrossoverMark(deviceContext, look.pass.pane, look.markSize, style, box, colours);
}

} // namespace

void drawGridPointMarks(Handle deviceContext, const JunctionPass& pass, int32_t rung, int32_t column) {
    if (!geometry::isDiagramPane(pass.pane)) return;
    const PointLook look{pass,
                         pass.print ? kPageScheme : kScreenScheme,
                         isRunLook(powerView().powerSwitchState()),
                         state::wireColoursShown() != 0,
                         state::crossover().markBoxSize[pass.pane],
                         state::crossover()};
    if (column == 1) drawRailJunction(deviceContext, look, rung);
    const PaneRect box = markBoxRightOf(look, rung, column);
    switch (geometry::linesAtRightBottomPoint(rung, 1, column)) {
    case geometry::kCrossingLines:
        drawCrossing(deviceContext, look, rung, column, box);
        break;
    case kTJunctionLines: {
        int32_t colour = schemeColour(look.row, kWireEntry);
        if (look.run) colour = gridPointFlowColour(look, rung, column, kSameUnit);
        else if (look.wireColours) colour = cellWireStyleColour(look, rung, 1, column);
        drawJunctionDot(deviceContext, look, box, colour);
        break;
    }
    default:
        break;
    }
}

void drawJunctionMarks(Handle deviceContext, const JunctionPass& pass, CellRange range) {
    const DiagramSize& size = state::settings().diagramSize;
    const int32_t firstRung = std::max(range.firstRung - 2, 1);
    const int32_t lastRung = std::min(range.lastRung + 2, static_cast<int32_t>(size.rungs));
    const int32_t firstColumn = std::max(range.firstColumn - 2, 1);
    const int32_t lastColumn = std::min(range.lastColumn + 2, static_cast<int32_t>(size.columns));
    for (int32_t rung = firstRung; rung <= lastRung; ++rung) {
        for (int32_t column = firstColumn; column <= lastColumn; ++column) {
            drawGridPointMarks(deviceContext, pass, rung, column);
        }
    }
}

} // namespace tr10::render
