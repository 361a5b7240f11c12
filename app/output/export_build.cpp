// The CAD drawing of the current diagram built in its order: extent, layers,
// the grid layer's passes, drawing objects, legend, and the symbol blocks cleaned.

#include "app/output/diagram_export.h"

#include "app/base/app_message_box.h"
#include "app/output/export_pictures.h"

#include <QString>
#include <QStringList>
#include <algorithm>

namespace output {

namespace export_build {

// The legend stands this far below the diagram.
constexpr int32_t kLegendGap = 40;

// The values are the selector that legendSize passes to the engine, so renumbering one would fetch
// a different measure.
enum LegendSize : int32_t { kLegendWidth = 1, kLegendHeight = 2, kLegendLeft = 3, kLegendTop = 4 };

int32_t legendSize(LegendSize type) { return ACCESSLEGENDSIZE(0, type, 0); }

// The engine also reports the side and column of that rung through the two out parameters; only
// the returned rung matters here. lastUsedColumn works the same way.
int32_t lastUsedRung() {
    int32_t side = 0, column = 0;
    return GETLASTUSEDRUNG(&side, &column);
}

int32_t lastUsedColumn() {
    int32_t rung = 0, side = 0;
    return GETLASTUSEDCOL(&rung, &side);
}

bool gridLayerShown() { return GETGLBDISPLAYGRIDLAYER() != 0; }
bool drawingLayerShown() { return GETGLBDISPLAYDRAWINGLAYER() != 0; }

void addLayer(CadDocument& document, const QString& name) {
    CadLayer& layer = document.addLayer(name);
    layer.hidden = false;
    layer.secondFlag = false;
}

// A layer is made only when it will have content: drawing objects need both their display switch
// and at least one object, while the legend depends on its object count alone.
void makeLayers(CadDocument& document) {
    if (gridLayerShown()) addLayer(document, kExportGridLayer.toString());
    if (drawingLayerShown() && GETUBDRAWINGOBJECTS(0) >= 1) addLayer(document, kExportDrawingObjectsLayer.toString());
    if (GETUBLEGENDOBJECTS() >= 1) addLayer(document, kExportLegendLayer.toString());
}

// The passes of the grid layer; their order is the drawing's z-order.
void gridLayer(ExportBuild& build, int32_t rungs, int32_t columns) {
    GENERATERUNGNUMBERS();
    GENERATECONTACTLOCATIONS();
    // Ranges start at 1 and include their end, so with no used rung the range 1 to 0 makes the
    // text passes' loops do nothing.
    ExportGridCells(build, 1, rungs, 1, columns);
    ExportTransformers(build);
    DisplayDrawDescriptionTextProcedure(build, 1, rungs, 1, columns);
    DisplayDrawWireNumberTextProcedure(build, 1, rungs, 1, columns);
    DisplayDrawTerminalIDText(build, 1, rungs, 1, columns);
    ExportCrossovers(build, 1, rungs, 1, columns);
    ExportMultiCellSymbols(build);
}

// The legend ends at the diagram's right edge plus the overlap and starts
// the gap below the diagram.
void legend(ExportBuild& build, int32_t totalWidth, int32_t totalHeight) {
    const int32_t overlap = build.pane.display.overlap;
    // With a total width of 800, overlap 10, legend width 200 and legend left 5, dx is 605, which
    // puts the legend's right edge at 605 + 5 + 200 = 810.
    const int32_t dx = totalWidth + overlap - legendSize(kLegendWidth) - legendSize(kLegendLeft);
    // totalHeight already includes the legend's height, so subtracting it leads back to the
    // diagram's bottom. For a diagram of 500, a legend 100 high with top 5 and overlap 10, dy is
    // 600 + 10 - 100 - 5 + 40 = 545, and the legend starts at 550.
    const int32_t dy =
        totalHeight + overlap - legendSize(kLegendHeight) - legendSize(kLegendTop) + kLegendGap;
    ExportLegend(build, dx, dy);
}

// The pictures' alignment marks only place a picture while its block is
// made; the CAD program's own dimension blocks are left alone.
void removeAlignmentMarks(CadDocument& document) {
    for (const CadBlock& listed : document.blocks()) {
        if (listed.name == QStringLiteral("VDDIM_DEFAULT") || listed.name == QStringLiteral("VDDIM_NONE")) continue;
        // The listed blocks are read-only, so each is looked up again by name for changing. Only
        // entities within a block are erased, never a block, which keeps the loop over the list
        // valid.
        CadBlock* block = document.findBlock(listed.name);
        std::erase_if(block->entities, [](const CadEntity& entity) {
            return entity.layer.toUpper() == kExportAlignmentLayer;
        });
    }
}

void drawAll(ExportBuild& build) {
    ExportDrawing& drawing = build.drawing;
    const int32_t rungs = lastUsedRung();
    const int32_t columns = lastUsedColumn();
    const int32_t totalHeight = GetExportTotalHeight();
    const int32_t totalWidth = GetExportTotalWidth();
    // Set before anything is drawn, so that all passes work with one height.
    drawing.setTotalHeight(totalHeight);
    makeLayers(drawing.VDPro1);
    drawing.VDPro1.setBackground(QStringLiteral("(255,255,255)"));
    if (gridLayerShown()) gridLayer(build, rungs, columns);
    if (drawingLayerShown()) ExportDrawingObjects(build);
    legend(build, totalWidth, totalHeight);
    // Runs last because buildFrameBlock centres a block on a box that includes the marks, and
    // blocks may be added until the legend is done.
    removeAlignmentMarks(drawing.VDPro1);
}

// The symbols drawn by their connecting lines only, and where a symbol's
// picture is chosen; at most kNamedSymbols are named.
void tellOfSymbolsWithoutPicture(const QStringList& names) {
    constexpr qsizetype kNamedSymbols = 12;
    if (names.isEmpty()) return;
    QString named = names.mid(0, kNamedSymbols).join(QStringLiteral(", "));
    // Fourteen names give twelve and " and 2 more". The count is filled in before it is appended,
    // so a "%1" inside a symbol's name is not replaced.
    if (names.size() > kNamedSymbols) named += QStringLiteral(" and %1 more").arg(names.size() - kNamedSymbols);
    shell::AppMsgBox(QStringLiteral("These symbols have no export picture, so the drawing shows only their "
                                    "connecting lines: %1.")
                             .arg(named) +
                         shell::CrLf2 +
                         QStringLiteral("To give a symbol its picture, open it in the symbol editor and choose one "
                                        "in Symbol Properties, \"Export File Name\"."),
                     platform::user::MB_OK | platform::user::MB_ICONASTERISK, QStringLiteral("Export"));
}

} // namespace export_build

ExportPane ExportPane::read() {
    ExportPane pane;
    GETDLLDISPLAYSTRUCTURE(&pane.display, tr10::kPaneReference);
    GETDLLSYMBOLSIZESTRUCTURE(&pane.sizes, tr10::kPaneReference);
    return pane;
}

PaneRect ExportPane::symbolBox(int32_t rung, int32_t side, int32_t column) const {
    PaneRect box{};
    GETSYMBOLBOXXY(&display, &sizes, rung, side, column, &box, 0, 0);
    return box;
}

int32_t GetLastUsedRungTotalSizeY() {
    // Each rung counts one less than the cell height: 10 rungs of height 61 give 600.
    return (ExportPane::read().display.cellHeight - 1) * export_build::lastUsedRung();
}

int32_t GetLastUsedColTotalSizeX() {
    const ExportPane pane = ExportPane::read();
    // Five columns of width 81 with a symbol size of 32 give 400 + 16 + 1 = 417; the halving drops
    // a remainder.
    return (pane.display.cellWidth - 1) * export_build::lastUsedColumn() + pane.sizes.symbolSize / 2 + 1;
}

int32_t GetExportTotalHeight() {
    // Drawing objects may reach below the last used rung, so the larger extent counts. legend()
    // relies on the legend's height being included here.
    return std::max(GetLastUsedRungTotalSizeY(), GETDRAWINGOBJECTMAXY()) +
           export_build::legendSize(export_build::kLegendHeight);
}

int32_t GetExportTotalWidth() { return std::max(GetLastUsedColTotalSizeX(), GETDRAWINGOBJECTMAXX()); }

// Fills the caller's drawing in place, so after an error it keeps whatever was added before. Only
// ExportBuildError becomes a message and a return number; other exceptions pass through.
int32_t BuildExportDrawing(ExportDrawing& drawing) {
    try {
        ExportBuild build{drawing, ExportPane::read(), {}, {}};
        export_build::drawAll(build);
        // Symbols without a picture do not fail the export: they are gathered during the build,
        // told in one message, and the result is still 0.
        export_build::tellOfSymbolsWithoutPicture(build.symbolsWithoutPicture);
        return 0;
    } catch (const ExportBuildError& error) {
        shell::AppMsgBox(error.description, platform::user::MB_OK);
        return error.number;
    }
}

} // namespace output
