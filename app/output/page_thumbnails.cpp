// The two thumbnail routines: one page drawn W x zoom by H x zoom into a
// picture, positioned by its first cells (Individual) or its tile (Combined).

#include "app/output/page_thumbnails.h"

#include "app/output/page_drawing.h"
#include "app/output/print_borders.h"
#include "platform/gdi/mapping.h"
#include "tr10.h"
#include "app/base/standard_colors.h"

namespace output {
namespace page_thumbnails {

using platform::gdi::Rect;

// Draws one preview page into a picture device context, by one path for both page usages. The
// public functions pack their arguments into a Thumbnail and pair it with a ThumbnailKind, whose
// four functions supply the clip region, the two drawing offsets and the border. drawThumbnail
// sets the mapping and the white background, and drawContents then draws page, legend and border.
// The extents and clip of the device context are shared state that each step sets for the next, so
// the order of the calls matters.
constexpr int32_t kSolidPen = 0;
// Connecting lines are drawn a pixel longer below this scale: always.
constexpr float kLongLinesBelowScale = 1.3f;

// One call of a thumbnail routine.
struct Thumbnail {
    const PreviewPages& pages;
    int32_t dc;
    int32_t row;
    int32_t column;
    int32_t w;
    int32_t h;
    int32_t left;
    int32_t top;
    float s;
    float z;

    int32_t b() const { return PreviewRoom(pages).b(); }
    // Halves go to the even neighbour: at zoom 0.5, 5 gives 2 and 7 gives 4.
    int32_t zoomed(double value) const { return RoundHalfEven(value * z); }
};

// What differs by page usage: the clip region in picture pixels, where the
// picture starts, and the border.
struct ThumbnailKind {
    Rect (*region)(const Thumbnail&);
    int32_t (*xOffset)(const Thumbnail&);
    int32_t (*yOffset)(const Thumbnail&);
    void (*border)(const Thumbnail&);
};

// With clip drawing on, the region ends one diagram pixel past the page's cells; otherwise it ends
// at the page's edge less border, legend and two pixels. With b 4, left 0, z 0.5, s 1 and cells
// 200 wide, it runs from 2 to 2 + 201 * 0.5 = 102.5, rounded to 102.
Rect individualRegion(const Thumbnail& t) {
    const int32_t b = t.b();
    const int32_t x = t.zoomed(b - t.left), y = t.zoomed(b - t.top);
    if (t.pages.clipDrawing != 0) {
        const CellArea area = PageCellArea(t.pages, t.row, t.column);
        const double z = t.z;
        return {x, y, RoundHalfEven((b - t.left) * z + (area.width + 1) * t.s * z),
                RoundHalfEven((b - t.top) * z + (area.height + 1) * t.s * z)};
    }
    const PageRoom room = PreviewRoom(t.pages);
    // Only a legend on each page (option 2) takes height from the region here.
    const int32_t legend = room.legendOption == 2 ? room.legend() : 0;
    return {x, y, t.zoomed(t.w - t.left - b - 2), t.zoomed(t.h - t.top - legend - b - 2)};
}

int32_t individualX(const Thumbnail& t) {
    return RoundHalfEven(PageXOffset(t.pages, t.row, t.column) - 1 + t.left / t.s - t.b() / t.s * t.z);
}

int32_t individualY(const Thumbnail& t) {
    return RoundHalfEven(PageYOffset(t.pages, t.row, t.column) - 1 + t.top / t.s - t.b() / t.s * t.z);
}

void pageBorder(const Thumbnail& t) {
    if (t.pages.layout.inputs().borderOption != 2) return;
    PrintBorder(t.dc, GetPRVBorderCode(t.pages.borderType), t.left, t.top, t.w, t.h, 0, false);
}

CombinedTile tileOf(const Thumbnail& t) {
    return CombinedPageTile(t.pages.layout.geometry().measures(), t.pages.layout.printRange(), PreviewRoom(t.pages),
                            t.s, t.row, t.column, t.pages.layout.PRV_TotalRows, t.pages.layout.PRV_TotalCols);
}

// The page less its margins, with each edge rounded once after zooming: width 600, right margin 10
// and zoom 0.5 put the right edge at 295.
Rect combinedRegion(const Thumbnail& t) {
    const PageMargins m = CombinedPrintMargins(t.pages, t.row, t.column);
    const double z = t.z;
    return {RoundHalfEven(m.left * z - t.left * z), RoundHalfEven(m.top * z - t.top * z),
            RoundHalfEven(t.w * z - t.left * z - m.right * z), RoundHalfEven(t.h * z - t.top * z - m.bottom * z)};
}

// The tile's offsets already hold the overlap and the border's shift.
int32_t combinedX(const Thumbnail& t) { return tileOf(t).xOffset + RoundHalfEven(t.left / t.s); }
int32_t combinedY(const Thumbnail& t) { return tileOf(t).yOffset + RoundHalfEven(t.top / t.s); }

void combinedBorder(const Thumbnail& t) {
    // Replaces the clip left by drawContents with one that stops a pixel short of the zoomed page:
    // 600 by 800 at zoom 0.5 gives 299 by 399.
    SelectClipRectangle(t.dc, Rect{0, 0, RoundHalfEven(t.w * t.z - 1.0), RoundHalfEven(t.h * t.z - 1.0)});
    pageBorder(t);
    if (t.pages.layout.inputs().borderOption != 1) return;
    const int32_t rows = t.pages.layout.PRV_TotalRows, columns = t.pages.layout.PRV_TotalCols;
    PrintBorder(t.dc, GetPRVBorderCode(t.pages.borderType), t.left + t.w * (t.column - 1), t.top + t.h * (t.row - 1),
                t.w * columns, t.h * rows, 0, false);
}

// The window extents go first, because in MM_ISOTROPIC the system fits the viewport extents to the
// window extents in force when they are set.
void setExtents(int32_t dc, int32_t windowWidth, int32_t windowHeight, int32_t viewportWidth, int32_t viewportHeight) {
    platform::gdi::setWindowExtEx(dc, windowWidth, windowHeight, nullptr);
    platform::gdi::setViewportExtEx(dc, viewportWidth, viewportHeight, nullptr);
}

// The page, then its legend and border at page-pixel scale; false when a
// drawing failed (reported).
bool drawContents(const Thumbnail& t, const ThumbnailKind& kind) {
    SelectClipRectangle(t.dc, kind.region(t));
    // The window extents stay w by h, so one logical unit now covers s * z picture pixels and the
    // page can be drawn in diagram pixels: at s 0.5 and z 0.5, 600 units cover 150 pixels.
    platform::gdi::setViewportExtEx(t.dc, RoundHalfEven(t.w * t.s * t.z), RoundHalfEven(t.h * t.s * t.z), nullptr);
    PageStartStop side0, side1;
    GetPageDrawRanges(t.pages, t.row, t.column, side0, side1);
    const int32_t lineFlag = t.s < kLongLinesBelowScale ? 1 : 0;
    if (DrawPage(t.dc, side0, side1, kUnclippedPage, kind.xOffset(t), kind.yOffset(t), lineFlag,
                 kThumbnailDrawing) != 0) {
        return false;
    }
    // Takes the print scale out again, since legend and border are measured in page pixels.
    platform::gdi::setViewportExtEx(t.dc, t.zoomed(t.w), t.zoomed(t.h), nullptr);
    SelectClipRectangle(t.dc, Rect{0, 0, t.w, t.h});
    if (PageHasLegend(t.pages, t.row, t.column)) {
        const int32_t inset = LegendInset(t.pages);
        if (DrawPageLegend(t.pages, t.dc, kUnclippedPage, t.left + inset, t.top + inset,
                           t.pages.legendPageText) != 0) {
            return false;
        }
    }
    kind.border(t);
    return true;
}

void drawThumbnail(const Thumbnail& t, const ThumbnailKind& kind) {
    if (!HasPage(t.pages, t.row, t.column)) return;
    // The extents only take effect in a scalable mapping mode, so this has to precede setExtents.
    platform::gdi::setMapMode(t.dc, platform::gdi::MM_ISOTROPIC);
    setExtents(t.dc, t.w, t.h, t.zoomed(t.w), t.zoomed(t.h));
    RECTANGLEFILLABS(t.dc, -t.left, -t.top, t.w - t.left - 2, t.h - t.top - 2, shell::kWhiteRgb, shell::kWhiteRgb, kSolidPen, 1);
    // A failure is reported without leaving early, so the extents below are set back in that case
    // too.
    if (!drawContents(t, kind)) ReportPrinterError();
    setExtents(t.dc, t.w, t.h, t.w, t.h);
}

// Filled by position: the two offset functions have the same type, so swapping them would still
// compile.
constexpr ThumbnailKind kIndividual{individualRegion, individualX, individualY, pageBorder};
constexpr ThumbnailKind kCombined{combinedRegion, combinedX, combinedY, combinedBorder};

} // namespace page_thumbnails

void DrawIndividualThumbnail(const PreviewPages& pages, int32_t deviceContext, int32_t row, int32_t column,
                             int32_t pageWidth, int32_t pageHeight, int32_t left, int32_t top, float scale,
                             float zoom) {
    page_thumbnails::drawThumbnail({pages, deviceContext, row, column, pageWidth, pageHeight, left, top, scale, zoom},
                                   page_thumbnails::kIndividual);
}

void DrawCombinedThumbnail(const PreviewPages& pages, int32_t deviceContext, int32_t row, int32_t column,
                           int32_t pageWidth, int32_t pageHeight, int32_t left, int32_t top, float scale, float zoom) {
    page_thumbnails::drawThumbnail({pages, deviceContext, row, column, pageWidth, pageHeight, left, top, scale, zoom},
                                   page_thumbnails::kCombined);
}

} // namespace output
