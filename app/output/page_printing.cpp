// The print loops: each selected page a print job of its own on the current
// printer, drawn at the print scale through an isotropic mapping.

#include "app/output/page_printing.h"

#include "app/base/app_message_box.h"
#include "app/base/events.h"
#include "app/output/page_drawing.h"
#include "app/output/page_selection.h"
#include "app/output/print_borders.h"
#include "app/output/printer_selection.h"
#include "platform/gdi/mapping.h"
#include "platform/print/current_printer.h"
#include "tr10.h"

#include <algorithm>

namespace output {
namespace page_printing {

using platform::gdi::Rect;

constexpr float kFirstPageWait = 4.0f;
constexpr float kNextPageWait = 2.0f;
// Room past a page edge for the parts of a border around the whole grid
// that other pages carry.
constexpr int32_t kBorderOverreach = 100;

void tell(const std::function<void(const QString&)>& hook, const QString& text) {
    // A hook may be left unset, and calling an empty std::function throws.
    if (hook) hook(text);
}

void toggle(const std::function<void(bool)>& hook, bool on) {
    if (hook) hook(on);
}

QString printingStatus(int32_t page, int32_t count) {
    return QStringLiteral("Printing page %1 of %2 selected page(s).").arg(page).arg(count);
}

// Where a page's picture starts (diagram pixels) and the printer pixels it
// may cover.
struct PagePlacement {
    int32_t xOffset = 0;
    int32_t yOffset = 0;
    Rect region;
};

PagePlacement individualPlacement(const PreviewPages& pages, int32_t row, int32_t column) {
    const double r = pages.pixelRatio;
    const double s = pages.scale();
    const PageRoom room = PreviewRoom(pages);
    const double b = room.b();
    // The border is in page pixels and the offsets in diagram pixels, hence b / s. With r = 6, b =
    // 10 and s = 0.5 the shift is 3 + 20 = 23, so a page starting at 400 gets offset 377.
    const double shift = r / 2 + b / s;
    PagePlacement placement;
    placement.xOffset = RoundHalfEven(PageXOffset(pages, row, column) - shift);
    placement.yOffset = RoundHalfEven(PageYOffset(pages, row, column) - shift);
    // The clip region is in printer pixels, so page pixels are multiplied by r here: a border of
    // 10 at ratio 6 puts the corner at 60.
    const int32_t corner = RoundHalfEven(b * r);
    if (pages.clipDrawing != 0) {
        // Clips to the page's own cells. Their size is in diagram pixels, so it takes both
        // factors: width 200 with s = 0.5, r = 6 and b = 10 ends at 60 + 202 x 3 = 666.
        const CellArea area = PageCellArea(pages, row, column);
        placement.region = {corner, corner, RoundHalfEven(b * r + (area.width + 2) * s * r),
                            RoundHalfEven(b * r + (area.height + 2) * s * r)};
    } else {
        // Without clipping to the cells the region runs to the far border, two page pixels short
        // of it, and above the legend only when its option is 2.
        const double legend = room.legendOption == 2 ? room.legend() : 0;
        placement.region = {corner, corner, RoundHalfEven(pages.printer.printableWidth - (b + 2) * r),
                            RoundHalfEven(pages.printer.printableHeight - (legend + b + 2) * r)};
    }
    return placement;
}

PagePlacement combinedPlacement(const PreviewPages& pages, int32_t row, int32_t column) {
    const double r = pages.pixelRatio;
    const CombinedTile tile =
        CombinedPageTile(pages.layout.geometry().measures(), pages.layout.printRange(), PreviewRoom(pages),
                         pages.scale(), row, column, pages.layout.PRV_TotalRows, pages.layout.PRV_TotalCols);
    // The margins depend on where the page lies in the grid, so they are asked for per page. Right
    // and bottom are taken off the printable size: a right margin of 5 at ratio 6 leaves 4770 of
    // 4800 printer pixels.
    const PageMargins margins = CombinedPrintMargins(pages, row, column);
    return {tile.xOffset, tile.yOffset,
            Rect{RoundHalfEven(margins.left * r), RoundHalfEven(margins.top * r),
                 pages.printer.printableWidth - RoundHalfEven(margins.right * r),
                 pages.printer.printableHeight - RoundHalfEven(margins.bottom * r)}};
}

using Placement = PagePlacement (*)(const PreviewPages&, int32_t, int32_t);

// One selected page as one print job on the current printer.
class PageJob {
public:
    // Keeps a reference to the pages, which must outlive the job. The placement function is all
    // that differs between Individual and Combined printing.
    PageJob(const PreviewPages& pages, int32_t row, int32_t column, Placement placement)
        : m_pages(pages), m_row(row), m_column(column), m_placement(placement) {}

    // 0 when printed; -1 when the job could not start or a drawing failed,
    // the job then thrown away.
    int32_t print(const PrintHooks& hooks) {
        const QString title = QStringLiteral("Diagram ") + PageText(m_pages, m_row, m_column);
        const int32_t dc = platform::print::startDocument(title);
        // No document was opened, so there is nothing to abort.
        if (dc == 0) return -1;
        // The hook gets the device context before the mapping is set and anything is drawn.
        if (hooks.pageStarted) hooks.pageStarted(dc);
        if (drawOn(dc) != 0) {
            // Throws the job away so that a partly drawn page is not printed.
            platform::print::abortDocument();
            return -1;
        }
        return platform::print::endDocument() ? 0 : -1;
    }

private:
    int32_t drawOn(int32_t dc) {
        const float s = m_pages.scale();
        const float r = m_pages.pixelRatio;
        // An unknown orientation counts as 1.
        const bool portrait = platform::print::orientation().value_or(1) == 1;
        const int32_t ex = portrait ? 800 : 600;
        const int32_t ey = portrait ? 600 : 800;
        // The mode comes first because extents only take effect in a scalable mapping mode, and in
        // the isotropic one the window extent has to be set before the viewport extent.
        platform::gdi::setMapMode(dc, platform::gdi::MM_ISOTROPIC);
        platform::gdi::setWindowOrgEx(dc, 0, 0, nullptr);
        platform::gdi::setViewportOrgEx(dc, 0, 0, nullptr);
        platform::gdi::setWindowExtEx(dc, ex, ey, nullptr);
        // Both axes get the same factor, so one logical unit is s x r printer pixels whichever
        // extents were chosen: with s = 0.5 and r = 6, 800 units map to 2400 pixels, 3 each.
        platform::gdi::setViewportExtEx(dc, RoundHalfEven(ex * s * r), RoundHalfEven(ey * s * r), nullptr);
        if (drawCells(dc) != 0) return -1;
        // Legend and border are measured in page pixels, so the print scale is dropped from the
        // mapping: 800 units now map to 4800 pixels at ratio 6. The cells must be drawn before
        // this.
        platform::gdi::setViewportExtEx(dc, RoundHalfEven(ex * r), RoundHalfEven(ey * r), nullptr);
        // Replaces the cells' narrower clip region, which would cut off the border and the legend
        // in the margins.
        SelectClipRectangle(dc, Rect{0, 0, m_pages.printer.printableWidth, m_pages.printer.printableHeight});
        if (drawLegend(dc) != 0) return -1;
        drawBorder(dc);
        return 0;
    }

    int32_t drawCells(int32_t dc) {
        const PagePlacement placement = m_placement(m_pages, m_row, m_column);
        // The ranges below reach one cell past the page, and this region trims that excess.
        SelectClipRectangle(dc, placement.region);
        PageStartStop side0, side1;
        GetPageDrawRanges(m_pages, m_row, m_column, side0, side1);
        // This clip is in logical units, unlike the region above. One unit is s page pixels here,
        // so a page 800 wide at scale 0.5 is 1600 units wide.
        const PaneRect clip{0, 0, RoundHalfEven(PerScale(m_pages.pageWidth(), m_pages.scale())),
                            RoundHalfEven(PerScale(m_pages.pageHeight(), m_pages.scale()))};
        return DrawPage(dc, side0, side1, clip, placement.xOffset, placement.yOffset, 0, kPrintedDrawing);
    }

    int32_t drawLegend(int32_t dc) {
        // Having no legend counts as success, so that the border is still drawn.
        if (!PageHasLegend(m_pages, m_row, m_column)) return 0;
        const int32_t inset = LegendInset(m_pages);
        return DrawPageLegend(m_pages, dc, kUnclippedPage, inset, inset, PageText(m_pages, m_row, m_column));
    }

    void drawBorder(int32_t dc) {
        const int32_t option = m_pages.layout.inputs().borderOption;
        const int32_t code = GetPRVBorderCode(m_pages.borderType);
        // Half a page pixel in whole printer pixels: a ratio of 6 gives 3.
        const int32_t edge = RoundHalfEven(m_pages.pixelRatio) / 2;
        const int32_t w = m_pages.pageWidth(), h = m_pages.pageHeight();
        // Option 2 puts a complete border on each page, whatever the page usage. Option 1 frames
        // the Combined grid as a whole and draws nothing on Individual pages.
        if (option == 2) PrintBorder(dc, code, 0, 0, w, h, edge, true);
        const bool combined = m_pages.layout.inputs().pageUsage == kCombinedPages;
        if (option != 1 || !combined) return;
        const int32_t lastRow = m_pages.layout.PRV_TotalRows, lastColumn = m_pages.layout.PRV_TotalCols;
        // Sides facing another page are pushed off the paper, so only the outer edges show. In a 2
        // x 2 grid with w = 800, page (1, 1) runs from 0 to 900 across and shows its left and top
        // edges; a single page shows all four.
        PrintBorder(dc, code, m_column == 1 ? 0 : -kBorderOverreach, m_row == 1 ? 0 : -kBorderOverreach,
                    m_column == lastColumn ? w : w + kBorderOverreach, m_row == lastRow ? h : h + kBorderOverreach,
                    edge, true);
    }

    const PreviewPages& m_pages;
    int32_t m_row;
    int32_t m_column;
    Placement m_placement;
};

// The waits before each page, the status, the printer state re-applied, the
// cancel checks; each page printed as PageJob.
int32_t printPages(PreviewPages& pages, const PrintHooks& hooks, Placement placement) {
    // Serves the status text only. The loop also skips selected pages that HasPage does not find.
    const int32_t count = CountSelectedPages(pages.selection);
    if (count > 0) tell(hooks.status, printingStatus(1, count));
    shell::ProcessPendingEvents();
    PrinterState state;
    // Taken once before the first page and applied again before each job, so that the jobs start
    // from the same settings.
    RememberPrinterState(state);
    int32_t printed = 0;
    for (int32_t row = 1; row <= pages.layout.PRV_TotalRows; ++row) {
        for (int32_t column = 1; column <= pages.layout.PRV_TotalCols; ++column) {
            // Cancelling returns 0 like a finished run, so the caller reports no printer error; -1
            // is kept for a job that failed.
            if (pages.cancel != 0) return 0;
            if (!PageIsSelected(pages.selection, row, column) || !HasPage(pages, row, column)) continue;
            ApplyPrinterSettings(state);
            ++printed;
            tell(hooks.status, printingStatus(printed, count));
            // Events are handled during the wait, which lets CancelPrinting run between pages.
            shell::WaitProcessingEventsSince(TIMERDLL(nullptr), printed == 1 ? kFirstPageWait : kNextPageWait,
                                             [&pages] { return pages.cancel != 0; });
            // The flag may have changed during the wait; without this second check one more page
            // would be printed after a cancel.
            if (pages.cancel != 0) return 0;
            // The first failure ends the run. Pages before it were jobs of their own and are
            // already handed over.
            if (PageJob(pages, row, column, placement).print(hooks) != 0) return -1;
        }
    }
    ApplyPrinterSettings(state);
    return 0;
}

} // namespace page_printing

int32_t PrintIndividualPages(PreviewPages& pages, const PrintHooks& hooks) {
    return page_printing::printPages(pages, hooks, page_printing::individualPlacement);
}

int32_t PrintCombinedPages(PreviewPages& pages, const PrintHooks& hooks) {
    return page_printing::printPages(pages, hooks, page_printing::combinedPlacement);
}

int32_t PrintSelectedPages(PreviewPages& pages, const PrintHooks& hooks) {
    if (pages.layout.inputs().pageUsage == kCombinedPages) return PrintCombinedPages(pages, hooks);
    return PrintIndividualPages(pages, hooks);
}

void PrintPreviewPages(PreviewPages& pages, const PrintHooks& hooks) {
    // Comes before any hook is called, so an empty selection leaves the controls and the status
    // panel untouched.
    if (CountSelectedPages(pages.selection) == 0) {
        shell::AppMsgBox("You don't have any pages selected for printing.", platform::user::MB_ICONASTERISK);
        return;
    }
    // CancelPrinting leaves the flag set, and a new run would otherwise stop at its first page.
    pages.cancel = 0;
    // Events are processed while printing, so the controls are switched off first and on again
    // after success, failure and cancel alike.
    page_printing::toggle(hooks.enableControls, false);
    page_printing::toggle(hooks.showStatusPanel, true);
    shell::ProcessPendingEvents();
    if (PrintSelectedPages(pages, hooks) != 0) {
        ReportPrinterError();
    }
    page_printing::toggle(hooks.showStatusPanel, false);
    page_printing::toggle(hooks.enableControls, true);
}

void CancelPrinting(PreviewPages& pages, const PrintHooks& hooks) {
    // Only sets the flag; the print loop stops at its next check, so a page already being drawn is
    // still completed.
    pages.cancel = -1;
    page_printing::tell(hooks.status, QStringLiteral("Canceling printing..."));
    shell::ProcessPendingEvents();
}

} // namespace output
