// The lines of one grid cell in the CAD drawing: its wire, its two
// connecting lines and its corner stubs, on layer "Grid".

#include "app/base/cell_sides.h"
#include "app/output/diagram_export.h"

#include <array>

namespace output {

namespace export_grid_lines {

constexpr int32_t kSolid = 0;
constexpr int32_t kDotted = 2;

// A point given along the cell's direction (x on a rung, y between rungs)
// and across it.
struct CellAxis {
    bool onRung;
    double x(double along, double across) const { return onRung ? along : across; }
    double y(double along, double across) const { return onRung ? across : along; }
};

struct AxisSpan {
    double boxStart;       // x1 or y1
    double boxEnd;         // x2 or y2
    double wire;           // where the wire runs across the direction
};

double lineLength(const SymbolSizeStructure& sizes, int32_t side) {
    return side == shell::kRungSide ? sizes.horizontalLineLength : sizes.verticalLineLength;
}

AxisSpan axisSpan(const ExportBuild& build, int32_t side, const PaneRect& box) {
    const SymbolSizeStructure& sizes = build.pane.sizes;
    if (side == shell::kRungSide) {
        return {double(box.left), double(box.right), double(box.top + sizes.wireOffset)};
    }
    return {double(box.top), double(box.bottom), double(box.left + sizes.wireOffset)};
}

void axisLine(ExportBuild& build, CellAxis axis, double from, double to, double across, int32_t colour,
              bool dotted) {
    build.drawing.AddVDLine(axis.x(from, across), axis.y(from, across), axis.x(to, across), axis.y(to, across),
                            kExportGridLayer.toString(), colour, 0, dotted ? kDotted : kSolid, true);
}

// The connecting line's length beyond the box: shortened by the wire offset,
// and by half a hop when its grid point is hopped over along this direction.
double reach(const ExportBuild& build, int32_t side, bool shortened, int32_t style) {
    const double length = lineLength(build.pane.sizes, side);
    const double offset = shortened ? build.pane.sizes.wireOffset : 0;
    const int32_t hop = side == shell::kRungSide ? kExportHopOnRung : kExportHopBetweenRungs;
    return length - offset - (style == hop ? kExportHopHalfWidth : 0);
}

// One corner stub: which corner it starts from on each side (true: x2 or
// y2) and whether it runs towards smaller (-1) or larger (+1) coordinates.
struct StubRow {
    int32_t drawBit;
    std::array<std::array<bool, 2>, 2> corner;  // [side] = {at x2, at y2}
    int32_t direction;
};

constexpr std::array<StubRow, 4> kStubs = {{
    {0, {{{false, false}, {false, true}}}, -1},
    {2, {{{true, false}, {false, false}}}, -1},
    {4, {{{false, true}, {true, true}}}, +1},
    {6, {{{true, true}, {true, false}}}, +1},
}};

void cornerStub(ExportBuild& build, const StubRow& row, int32_t bits, int32_t side, const PaneRect& box,
                int32_t colour, int32_t extension) {
    const SymbolSizeStructure& sizes = build.pane.sizes;
    const auto& corner = row.corner.at(side == shell::kRungSide ? 1 : 0);
    const double x = corner[0] ? box.right : box.left;
    const double y = corner[1] ? box.bottom : box.top;
    const bool shortened = (bits >> (row.drawBit + 1) & 1) != 0;
    const double length = lineLength(sizes, side) + extension - (shortened ? sizes.wireOffset : 0);
    const double dx = side == shell::kRungSide ? row.direction * length : 0;
    const double dy = side == shell::kRungSide ? 0 : row.direction * length;
    build.drawing.AddVDLine(x, y, x + dx, y + dy, kExportGridLayer.toString(), colour, 0, kSolid, true);
}

} // namespace export_grid_lines

void ExportWireLine(ExportBuild& build, int32_t side, const PaneRect& box, int32_t colour, bool dotted) {
    const auto span = export_grid_lines::axisSpan(build, side, box);
    export_grid_lines::axisLine(build, {side == shell::kRungSide}, span.boxStart, span.boxEnd,
                                span.wire, colour, dotted);
}

void ExportLTConnectingLine(ExportBuild& build, int32_t side, const PaneRect& box, int32_t colour, bool shortened,
                            int32_t style, bool dotted) {
    const auto span = export_grid_lines::axisSpan(build, side, box);
    const double reach = export_grid_lines::reach(build, side, shortened, style);
    export_grid_lines::axisLine(build, {side == shell::kRungSide}, span.boxStart - reach,
                                span.boxStart, span.wire, colour, dotted);
}

void ExportRBConnectingLine(ExportBuild& build, int32_t side, const PaneRect& box, int32_t colour, bool shortened,
                            int32_t style, bool dotted) {
    const auto span = export_grid_lines::axisSpan(build, side, box);
    const double reach = export_grid_lines::reach(build, side, shortened, style);
    export_grid_lines::axisLine(build, {side == shell::kRungSide}, span.boxEnd,
                                span.boxEnd + reach, span.wire, colour, dotted);
}

void ExportCornerStubs(ExportBuild& build, int32_t bits, int32_t side, const PaneRect& box, int32_t colour,
                       int32_t extension) {
    for (const auto& row : export_grid_lines::kStubs) {
        if ((bits >> row.drawBit & 1) != 0) {
            export_grid_lines::cornerStub(build, row, bits, side, box, colour, extension);
        }
    }
}

} // namespace output
