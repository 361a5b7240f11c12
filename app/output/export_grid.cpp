// The grid layer of the CAD drawing cell by cell: connecting lines, stubs,
// wires, rung numbers, contact-location lists, symbol blocks, crossover marks.

#include "app/output/diagram_export.h"

#include "app/base/data_folders.h"
#include "app/base/engine_text.h"
#include "app/base/export_file_names.h"
#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/output/export_text_setup.h"
#include "app/output/report_texts.h"
#include "app/symbols/symbol_properties.h"

#include <QDir>

#include <cmath>
#include <iterator>
#include <optional>
#include <variant>

namespace output {

namespace export_grid {

constexpr int32_t kRungNumberClass = 25;
constexpr int32_t kContactLocationClass = 26;
constexpr int32_t kLineDrawnBit = 0;
constexpr int32_t kLineShortenedBit = 3;
constexpr int32_t kLeftTopDottedBit = 4;
constexpr int32_t kRightBottomDottedBit = 5;
// The crossover marks are taken at their 100 % size; the centre lies at half.
constexpr int32_t kMarkSize = 15;
constexpr int32_t kMarkHalf = 7;
constexpr double kHopBulge = -1.0471975511965967;
constexpr double kJunctionDotRadius = 2;
// A junction dot is drawn where three or four lines meet.
constexpr int32_t kJunctionLines = 3;
// A symbol block is inserted at the centre of its 31-unit picture box.
constexpr int32_t kPictureHalf = 15;
constexpr int32_t kRungNumberDrop = 9;


bool bit(int32_t value, int32_t n) { return (value >> n & 1) != 0; }

// The text look of rung numbers, fetched once per pass at the first one.
struct RungNumberLook {
    QString style;
    platform::gdi::TextMetrics metrics;
    bool rightJustified = false;
};

// What the cell pass reads once and shares between its cells.
struct GridPass {
    ExportBuild& build;
    XoverStructure crossovers{};
    DiagramSize size{};
    std::optional<RungNumberLook> rungNumbers;

    explicit GridPass(ExportBuild& b) : build(b) {
        GETDLLXOVERSTRUCTURE(&crossovers);
        GETDLLDIAGRAMSIZESTRUCTURE(&size);
    }
};

// The mark style of the grid point right of horizontal cell (rung, column);
// a crossover value outside the three selectable styles counts as none.
int32_t markStyle(const XoverStructure& crossovers, int32_t rung, int32_t column) {
    const int32_t choice = GETLADXOVER(rung, column);
    if (choice < 0 || choice >= int32_t(std::size(crossovers.markStyles))) return 0;
    return crossovers.markStyles[choice];
}

int32_t leftTopStyle(const GridPass& pass, int32_t rung, int32_t side, int32_t column) {
    if (column < 2) return 0;
    if (side == 1) return markStyle(pass.crossovers, rung, column - 1);
    return rung >= 2 ? markStyle(pass.crossovers, rung - 1, column - 1) : 0;
}

int32_t rightBottomStyle(const GridPass& pass, int32_t rung, int32_t side, int32_t column) {
    if (side == 1) {
        const bool inside = rung < pass.size.rungs && column < pass.size.columns;
        return inside ? markStyle(pass.crossovers, rung, column) : 0;
    }
    return column >= 2 ? markStyle(pass.crossovers, rung, column - 1) : 0;
}

void connectingLines(const GridPass& pass, const LadIndexCell& cell, int32_t rung, int32_t side, int32_t column,
                     const PaneRect& box) {
    const int32_t leftTop = +cell.leftTopLine;
    const int32_t rightBottom = +cell.rightBottomLine;
    const int32_t styles = +cell.lineStyleBits;
    if (bit(leftTop, kLineDrawnBit)) {
        ExportLTConnectingLine(pass.build, side, box, 0, bit(leftTop, kLineShortenedBit),
                               leftTopStyle(pass, rung, side, column), bit(styles, kLeftTopDottedBit));
    }
    if (bit(rightBottom, kLineDrawnBit)) {
        ExportRBConnectingLine(pass.build, side, box, 0, bit(rightBottom, kLineShortenedBit),
                               rightBottomStyle(pass, rung, side, column), bit(styles, kRightBottomDottedBit));
    }
    ExportCornerStubs(pass.build, +cell.lineShortBits, side, box, 0, 0);
}

RungNumberLook rungNumberLook(ExportDrawing& drawing) {
    const QString font = QStringLiteral("Arial");
    return {drawing.GetExportTextStyle(font, false, false, false),
            ExportDrawing::GetExportFontMetrics(font, float(GETRUNGNUMBERFONTSIZE()), false, false, false),
            GETRUNGNUMBERJUSTIFICATION() != 0};
}

void rungNumber(GridPass& pass, const LadIndexCell& cell, const PaneRect& box) {
    if (!pass.rungNumbers) pass.rungNumbers = rungNumberLook(pass.build.drawing);
    const RungNumberLook& look = *pass.rungNumbers;
    const double x = look.rightJustified ? box.right : box.left;
    const int32_t horizontal = int32_t(look.rightJustified ? CadHorizontal::Right : CadHorizontal::Left);
    CadBox drawn;
    pass.build.drawing.AddVDText(x, box.top + kRungNumberDrop, shell::NumberText(+cell.property2).trimmed(),
                                 look.metrics.ascent, 1, look.style, horizontal, kExportGridLayer.toString(), 0, 0,
                                 drawn, int32_t(CadVertical::Baseline));
}

void contactLocation(ExportBuild& build, const LadIndexCell& cell, const PaneRect& box) {
    const float listNumber = +cell.property1;
    if (!(listNumber > 0) || listNumber > float(INT32_MAX)) return;
    const auto n = int32_t(std::nearbyint(listNumber));
    ContactLocationRect display{};
    GETCONTACTLOCATIONDISPLAYRECT(n, &display);
    ExportContactLocationText(build, box, display,
                              shell::EngineText(GETCONTACTLOCATIONTEXTLENGTH, GETCONTACTLOCATIONTEXT, n));
}

// The symbol's own picture id, else the id list's entry for its name.
int32_t exportSymbolId(const ExportDrawing& drawing, const LadSymbol& symbol) {
    const int32_t own = symbol.propertyWords[symbols::kOption5];
    if (own != 0) return own;
    return drawing.LookupExportSymbolId(ReportFieldText(symbol.name), ReportFieldText(symbol.libraryName));
}

// The symbol's picture as a block, from the user's picture file when there
// is one; a symbol without one, or whose picture file cannot be read, is
// named for the message after the build.
void symbolBlock(ExportBuild& build, const LadIndexCell& cell, const LadSymbol& symbol, int32_t side,
                 const PaneRect& box) {
    const int32_t id = exportSymbolId(build.drawing, symbol);
    const QString path = shell::ReadableDataPath(
        QDir(shell::Program().ApplicationFolders.VectorSymbolsFolder).filePath(shell::GetExportFileName(id)));
    // A cell counts its frames from 0, a picture's frame layers from 1.
    const bool drawn = id > 0 && build.drawing.AddVDBlock(path, box.left + kPictureHalf, box.bottom - kPictureHalf,
                                                          side, +cell.frame + 1, +cell.rotation,
                                                          kExportGridLayer.toString(), true);
    const QString name = ReportFieldText(symbol.name).trimmed();
    if (!drawn && !build.symbolsWithoutPicture.contains(name)) build.symbolsWithoutPicture.append(name);
}

// What stands in the cell besides its connecting lines and stubs.
void cellContent(GridPass& pass, const LadIndexCell& cell, const LadSymbol& symbol, int32_t side,
                 const PaneRect& box) {
    const int32_t pointer = +cell.symbolPointer;
    const int32_t symbolClass = pointer >= 1 ? +symbol.symbolClass : 0;
    if (pointer == tr10::kCellPowerPoint) {
        ExportWireLine(pass.build, side, box, 0, false);
    } else if (symbolClass == kRungNumberClass) {
        rungNumber(pass, cell, box);
    } else if (symbolClass == kContactLocationClass) {
        contactLocation(pass.build, cell, box);
    } else if (pointer == tr10::kCellWire) {
        const int32_t styles = +cell.lineStyleBits;
        ExportWireLine(pass.build, side, box, 0, bit(styles, kLeftTopDottedBit) || bit(styles, kRightBottomDottedBit));
    } else if (pointer > 0) {
        symbolBlock(pass.build, cell, symbol, side, box);
    }
}

void gridCell(GridPass& pass, int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    LadSymbol symbol{};
    if (cell.symbolPointer >= 1) GETLADSYMBOLSTRUCTURE(cell.symbolPointer, &symbol);
    const PaneRect box = pass.build.pane.symbolBox(rung, side, column);
    connectingLines(pass, cell, rung, side, column, box);
    cellContent(pass, cell, symbol, side, box);
}

// The polyline that hops over a grid point, from one side of the centre to
// the other along the direction.
void hop(ExportDrawing& drawing, double cx, double cy, double dx, double dy) {
    const auto number = [](double value) { return QString::number(value, 'g', 17); };
    const QStringList points = {number(cx - dx), number(cy - dy), number(cx + dx), number(cy + dy)};
    drawing.AddExportPolyline(points, kExportGridLayer.toString(), 0, 0, 0, 0);
    auto& polyline = std::get<CadPolyline>(drawing.VDPro1.at(drawing.VDPro1.count() - 1).geometry);
    polyline.vertices.front().bulge = kHopBulge;
}

void crossoverMark(ExportBuild& build, int32_t style, int32_t rung, int32_t column) {
    const PaneRect box = build.pane.symbolBox(rung, 1, column);
    PaneRect mark{};
    GETXOVERXYFROMSYMXY(&build.pane.sizes, kMarkSize, &box, &mark);
    const double cx = mark.left + kMarkHalf;
    const double cy = mark.top + kMarkHalf;
    if (style == kExportCrossingWithDot && CELLINTERSECTRB(rung, 1, column) >= kJunctionLines) {
        build.drawing.AddVDCircle(cx, cy, kJunctionDotRadius, kExportGridLayer.toString(), 0, 0, 1, 0,
                                  int32_t(CadLineType::ByLayer), true);
    } else if (style == kExportHopOnRung) {
        hop(build.drawing, cx, cy, kExportHopHalfWidth, 0);
    } else if (style == kExportHopBetweenRungs) {
        hop(build.drawing, cx, cy, 0, kExportHopHalfWidth);
    }
}

} // namespace export_grid

void ExportGridCells(ExportBuild& build, int32_t rungFrom, int32_t rungTo, int32_t columnFrom, int32_t columnTo) {
    export_grid::GridPass pass(build);
    for (int32_t rung = rungFrom; rung <= rungTo; ++rung) {
        for (int32_t column = columnFrom; column <= columnTo; ++column) {
            for (int32_t side = 0; side <= 1; ++side) export_grid::gridCell(pass, rung, side, column);
        }
    }
}

void ExportCrossovers(ExportBuild& build, int32_t rungFrom, int32_t rungTo, int32_t columnFrom,
                      int32_t columnTo) {
    const export_grid::GridPass pass(build);
    // The last rung and column of the diagram have no grid point beyond them.
    const int32_t lastRung = rungTo == pass.size.rungs ? rungTo - 1 : rungTo;
    const int32_t lastColumn = columnTo == pass.size.columns ? columnTo - 1 : columnTo;
    for (int32_t rung = rungFrom; rung <= lastRung; ++rung) {
        for (int32_t column = columnFrom; column <= lastColumn; ++column) {
            const int32_t style = export_grid::markStyle(pass.crossovers, rung, column);
            export_grid::crossoverMark(build, style, rung, column);
        }
    }
}

} // namespace output
