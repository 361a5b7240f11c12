// A cell's own lines as Qt's per-side border properties of its format.

#include "app/documents/tables/cell_lines.h"

#include <QBrush>
#include <algorithm>

namespace documents {
namespace {

// Keeps a cell's line as three properties of its format for each side: width, style and brush. Qt
// numbers each kind in a run of four, so a property is the top one plus the side's index, Left
// being top plus 2. Reordering CellSide would put lines on the wrong sides.
int sideIndex(CellSide side) { return static_cast<int>(side); }
int widthProperty(CellSide side) { return QTextFormat::TableCellTopBorder + sideIndex(side); }
int styleProperty(CellSide side) { return QTextFormat::TableCellTopBorderStyle + sideIndex(side); }
int brushProperty(CellSide side) { return QTextFormat::TableCellTopBorderBrush + sideIndex(side); }

} // namespace

std::optional<CellLine> OwnCellLine(const QTextTableCellFormat& format, CellSide side) {
    // A width or a style alone makes the line the cell's own; a brush alone does not.
    if (!format.hasProperty(widthProperty(side)) && !format.hasProperty(styleProperty(side))) return std::nullopt;
    CellLine line;
    line.pixels = format.doubleProperty(widthProperty(side));
    // A width without a style reads as a solid line.
    line.style = format.hasProperty(styleProperty(side))
                     ? static_cast<QTextFrameFormat::BorderStyle>(format.intProperty(styleProperty(side)))
                     : QTextFrameFormat::BorderStyle_Solid;
    if (format.hasProperty(brushProperty(side))) line.colour = format.brushProperty(brushProperty(side)).color();
    return line;
}

// Qt draws a side without a brush of its own in black.
void SetOwnCellLine(QTextTableCellFormat& format, CellSide side, const CellLine& line) {
    // A hidden line is written as zero width and no style, not cleared, so that OwnCellLine still
    // finds it and the side does not fall back to the grid.
    format.setProperty(widthProperty(side), line.shown() ? line.pixels : 0.0);
    format.setProperty(styleProperty(side), line.shown() ? line.style : QTextFrameFormat::BorderStyle_None);
    if (line.colour.isValid()) {
        format.setProperty(brushProperty(side), QBrush(line.colour));
    } else {
        // Otherwise the colour of an earlier line would stay.
        format.clearProperty(brushProperty(side));
    }
}

bool HasOwnCellLines(const QTextTableCellFormat& format) {
    return std::any_of(kCellSides.begin(), kCellSides.end(),
                       [&format](CellSide side) { return OwnCellLine(format, side).has_value(); });
}

} // namespace documents
