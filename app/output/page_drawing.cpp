// A page drawn through the engine's page exports in their order: cells,
// transformers, cell texts, junctions, multi-cell symbols, drawing objects.

#include "app/output/page_drawing.h"

#include "app/base/app_message_box.h"
#include "app/base/highlight_geometry.h"
#include "app/output/print_legend.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/region.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <algorithm>
#include <array>
#include <string>

namespace output {
namespace page_drawing {

// Draws one page of a diagram on a device context and works out what belongs to it: cell ranges,
// offsets, legend, margins and page text. GetPageDrawRanges, PageXOffset and PageYOffset yield
// values that DrawPage takes, while the legend is drawn separately by DrawPageLegend. Page rows
// and columns count from 1, and HasPage tells whether a pair lies in the page table. Each page has
// two cell ranges, side 0 for vertical cells and side 1 for horizontal ones.
constexpr int32_t kPane = 0;
constexpr int32_t kPageGeometry = 2;  // the drawing objects laid out for pages
constexpr int32_t kPrintColours = 1;
constexpr int32_t kLegendCornerGap = 5;
// The indent of a first cell's texts on the page.
constexpr int32_t kTextIndent = 15;

using EngineRange = std::array<int16_t, 4>;

// Packs the rung limits before the column limits, the order in which the engine's array parameters
// are filled here.
EngineRange engineRange(const PageStartStop& side) {
    return {side.firstRung, side.lastRung, side.firstColumn, side.lastColumn};
}

// The smallest range that holds both sides, for engine calls that take a single range. Rungs 1 to
// 4 and 2 to 5 become 1 to 5.
PageStartStop unionOf(const PageStartStop& a, const PageStartStop& b) {
    return {std::min(a.firstRung, b.firstRung), std::max(a.lastRung, b.lastRung),
            std::min(a.firstColumn, b.firstColumn), std::max(a.lastColumn, b.lastColumn)};
}

// Adds one cell in each direction but stays within the print range: rungs 1 to 4 of a print range
// 1 to 10 become 1 to 5. The limits are compared as int32_t because subtracting or adding 1 to an
// int16_t yields an int.
PageStartStop widened(const PageStartStop& side, const PrintRange& range) {
    return {static_cast<int16_t>(std::max<int32_t>(side.firstRung - 1, range.firstRung)),
            static_cast<int16_t>(std::min<int32_t>(side.lastRung + 1, range.lastRung)),
            static_cast<int16_t>(std::max<int32_t>(side.firstColumn - 1, range.firstColumn)),
            static_cast<int16_t>(std::min<int32_t>(side.lastColumn + 1, range.lastColumn))};
}

void drawCells(int32_t dc, const PageStartStop& side0, const PageStartStop& side1, const PaneRect& clip, int32_t x,
               int32_t y, int32_t lineFlag, int32_t mode) {
    const EngineRange vertical = engineRange(side0);
    const EngineRange horizontal = engineRange(side1);
    const int32_t power = GETGLBPOWERSWITCH();
    // What is drawn later covers what is already there, so the order of these calls decides what
    // stays visible where shapes overlap.
    DISPLAYPDRAWSYMBOLS(dc, kPane, &clip, vertical.data(), horizontal.data(), x, y, power, lineFlag);
    DISPLAYPDRAWXFMRCONNECTINGLINES(dc, vertical.data(), horizontal.data(), x, y, power, lineFlag);
    const PageStartStop all = unionOf(side0, side1);
    // A named variable because two of the calls below take its address.
    const int32_t noOutlines = 0;
    DISPLAYDRAWDESCRIPTIONTEXT(dc, kPane, &clip, &noOutlines, all.firstRung, all.lastRung, all.firstColumn,
                               all.lastColumn, x, y, kPrintColours, 1.0f);
    DISPLAYDRAWWIRENUMBERSTEXT(dc, kPane, &clip, &noOutlines, all.firstRung, all.lastRung, all.firstColumn,
                               all.lastColumn, x, y, kPrintColours, 1.0f);
    DISPLAYDRAWTERMINALIDTEXT(dc, kPane, &clip, noOutlines, all.firstRung, all.lastRung, all.firstColumn,
                              all.lastColumn, x, y, kPrintColours, 1.0f);
    DISPLAYDRAWXOVERS(dc, kPane, all.firstRung, all.lastRung, all.firstColumn, all.lastColumn, x, y, noOutlines,
                      &clip, kPrintColours);
    DISPLAYDRAWMULTICELLSYMBOLOBJECTS(dc, kPane, &clip, x, y, mode, 0);
}

// Fetches the display and size structures anew for each box, so the result follows the engine's
// present settings and nothing has to be refreshed.
PaneRect symbolBox(int32_t rung, int32_t side, int32_t column) {
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, kPane);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, kPane);
    PaneRect box{};
    GETSYMBOLBOXXY(&display, &sizes, rung, side, column, &box, 0, 0);
    return box;
}

SymbolSizeStructure symbolSizes() {
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, kPane);
    return sizes;
}

// The engine draws nothing, and says nothing, on a handle that is no device
// context: that is the one failure a page can see.
bool canDrawOn(int32_t dc) { return platform::gdi::getMapMode(dc) != 0; }

} // namespace page_drawing

void SelectClipRectangle(int32_t deviceContext, const platform::gdi::Rect& region) {
    const platform::Handle handle = platform::gdi::createRectRgn(region.left, region.top, region.right, region.bottom);
    platform::gdi::selectClipRgn(deviceContext, handle);
    // GDI selects a copy of the region, so the handle can be deleted at once; keeping it would
    // leak one region per call.
    platform::gdi::deleteObject(handle);
}

void ReportPrinterError() {
    shell::AppMsgBox("An error has occured while accessing the printer. Check to make sure the printer is ready.",
                     platform::user::MB_ICONEXCLAMATION);
}

int32_t DrawPage(int32_t deviceContext, const PageStartStop& side0, const PageStartStop& side1, const PaneRect& clip,
                 int32_t xOffset, int32_t yOffset, int32_t lineFlag, int32_t mode) {
    // Comes before any drawing, so -1 means the page is untouched. A result of 0 says only that
    // the handle was usable; it is also returned when both layers are switched off.
    if (!page_drawing::canDrawOn(deviceContext)) return -1;
    if (GETGLBDISPLAYGRIDLAYER() != 0) {
        page_drawing::drawCells(deviceContext, side0, side1, clip, xOffset, yOffset, lineFlag, mode);
    }
    if (GETGLBDISPLAYDRAWINGLAYER() != 0) {
        DISPLAYDRAWDRAWINGOBJECTS(deviceContext, page_drawing::kPageGeometry, &clip, xOffset, yOffset, mode,
                                  GETGLBDISPLAYOUTLINES(), 1.0f, 0);
    }
    return 0;
}

int32_t DrawPageLegend(const PreviewPages& pages, int32_t deviceContext, const PaneRect& clip, int32_t insetX,
                       int32_t insetY, const QString& pageText) {
    if (!page_drawing::canDrawOn(deviceContext)) return -1;
    const LegendBox legend = ReadLegendBox();
    const int32_t gap = page_drawing::kLegendCornerGap;
    const std::string text = platform::text::toCp1252(pageText);
    // The offsets are amounts to subtract from the legend's own coordinates, which puts it in the
    // lower right corner. With left 100, width 300, inset 20 and page width 1000 the offset is
    // -575, so the right edge moves from 400 to 975, which is the page width less inset and gap.
    DISPLAYDRAWLEGENDOBJECTS(deviceContext, &clip, legend.left + legend.width + insetX - pages.pageWidth() + gap,
                             legend.top + legend.height + insetY - pages.pageHeight() + gap, 1, 0, text.c_str(),
                             1.0f);
    return 0;
}

int32_t LegendInset(const PreviewPages& pages) {
    // DrawPageLegend adds the same corner gap to its insets, so it is taken off here to avoid
    // counting it twice. The result stays at or above 0: 12 gives 7, and 3 gives 0.
    return std::max(PreviewRoom(pages).b() - page_drawing::kLegendCornerGap, 0);
}

bool HasPage(const PreviewPages& pages, int32_t row, int32_t column) {
    const PageTable& table = pages.layout.pageTable();
    // The size test comes last because the tests before it prove both counts positive, so the
    // casts to size_t cannot wrap. It rejects a table whose counts do not agree with the pages it
    // holds.
    return row >= 1 && row <= table.rows && column >= 1 && column <= table.columns &&
           table.pages.size() == static_cast<size_t>(table.rows) * static_cast<size_t>(table.columns);
}

void GetPageDrawRanges(const PreviewPages& pages, int32_t row, int32_t column, PageStartStop& side0,
                       PageStartStop& side1) {
    const PageSides& page = pages.layout.pageTable().at(row, column);
    // These ranges can reach one cell beyond the page on each side, so they are for drawing only;
    // PageXOffset and HighlightPageCells work from the page's own cells.
    side0 = page_drawing::widened(page[0], pages.layout.printRange());
    side1 = page_drawing::widened(page[1], pages.layout.printRange());
}

int32_t PageXOffset(const PreviewPages& pages, int32_t row, int32_t column) {
    const PageSides& page = pages.layout.pageTable().at(row, column);
    // The side whose cells begin the page on the left sets the offset. With equal first columns
    // that is side 0: a box at 200 and a left width of 60 give 200 - 60 + 15 = 155. Otherwise side
    // 1 leads, and its box is moved left by one horizontal line length. Rung 1 will do, since only
    // the left edge is used.
    if (page[0].firstColumn == page[1].firstColumn) {
        return page_drawing::symbolBox(1, 0, page[0].firstColumn).left - GETVERTICALCELLLEFTWIDTH(0) +
               page_drawing::kTextIndent;
    }
    return page_drawing::symbolBox(1, 1, page[1].firstColumn).left - page_drawing::symbolSizes().horizontalLineLength;
}

int32_t PageYOffset(const PreviewPages& pages, int32_t row, int32_t column) {
    const PageSides& page = pages.layout.pageTable().at(row, column);
    // The same choice as in PageXOffset with the sides' parts exchanged: equal first rungs take
    // side 0 less a vertical line length, otherwise side 1 counts. There a box top of 300 and an
    // upper height of 80 give 300 - 80 + 15 = 235.
    if (page[0].firstRung == page[1].firstRung) {
        return page_drawing::symbolBox(page[0].firstRung, 0, 1).top - page_drawing::symbolSizes().verticalLineLength;
    }
    return page_drawing::symbolBox(page[1].firstRung, 1, 1).top - GETHORIZONTALCELLUPPERHEIGHT(0) +
           page_drawing::kTextIndent;
}

void HighlightPageCells(const PreviewPages& pages, int32_t row, int32_t column, int32_t flag) {
    const PageSides& page = pages.layout.pageTable().at(row, column);
    for (int32_t side = 0; side < 2; ++side) {
        const PageStartStop& cells = page[static_cast<size_t>(side)];
        // The int32_t counters can pass the largest int16_t, so the loops end even at that limit;
        // a range whose last value is below its first marks nothing.
        for (int32_t rung = cells.firstRung; rung <= cells.lastRung; ++rung) {
            for (int32_t c = cells.firstColumn; c <= cells.lastColumn; ++c) SETLADINDEXHIGHLIGHT(rung, side, c, flag);
        }
    }
}

// Measures the page by means of the engine's highlighting: the cells must be marked before the
// area is asked for and are unmarked afterwards. Unmarking sets 0 on each of the page's cells, so
// a highlight they had before the call is gone.
CellArea PageCellArea(const PreviewPages& pages, int32_t row, int32_t column) {
    HighlightPageCells(pages, row, column, 1);
    HighlightArea area{};
    GETHIGHLIGHTEDAREASIZE(0, &area);
    shell::CalcHighlightAreaGeometry(0, area, 1, 0);
    HighlightPageCells(pages, row, column, 0);
    // The four values are left, top, right and bottom, so the differences are width and height.
    const int32_t(&rectangle)[4] = area.areaRects[0];
    return {rectangle[2] - rectangle[0], rectangle[3] - rectangle[1]};
}

QString PageText(const PreviewPages& pages, int32_t row, int32_t column) {
    const int32_t columns = pages.layout.PRV_TotalCols;
    // Pages are numbered along each row before the next one: with 2 rows of 3 columns, row 2
    // column 1 is (2 - 1) * 3 + 1, "Page 4 of 6".
    return QStringLiteral("Page %1 of %2").arg((row - 1) * columns + column).arg(pages.layout.PRV_TotalRows * columns);
}

PageRoom PreviewRoom(const PreviewPages& pages) {
    const PageLayoutInputs& in = pages.layout.inputs();
    // The values are matched to PageRoom by position, so their order has to follow its
    // declaration.
    return {in.pageWidth, in.pageHeight, in.borderOption, in.legendOption, in.borderWidth, in.legendHeight};
}

PageMargins CombinedPrintMargins(const PreviewPages& pages, int32_t row, int32_t column) {
    const PageRoom room = PreviewRoom(pages);
    return CombinedPageMargins(room, room.legend(), row, column, pages.layout.PRV_TotalRows,
                               pages.layout.PRV_TotalCols);
}

bool PageHasLegend(const PreviewPages& pages, int32_t row, int32_t column) {
    const PageLayoutInputs& in = pages.layout.inputs();
    // Option 2 puts the legend on every page. Option 1 puts it on the last page alone, the one in
    // the last row and column, and only when pages are combined; other values give none.
    if (in.legendOption == 2) return true;
    const bool lastPage = row == pages.layout.PRV_TotalRows && column == pages.layout.PRV_TotalCols;
    return in.pageUsage == kCombinedPages && in.legendOption == 1 && lastPage;
}

} // namespace output
