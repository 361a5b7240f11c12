/*
 * Draws one scene of horizontal and vertical lines, boxes and a single pixel on a bitmap and on a
 * PDF page, rasterises the PDF at the page's own size and compares the two pixel by pixel. The
 * page device context must be deleted and its writer gone before the file is read. A second test
 * covers what a page refuses: raster operations other than a plain copy, and serving as a source.
 */
#include "gdi_canvas.h"

#include "platform/gdi/blit.h"
#include "platform/gdi/page.h"
#include "platform/gdi/shapes.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace gdi_testing;

// Shared by the bitmap and the page, so that one page unit becomes one pixel of the raster.
constexpr int kWidth = 160;
constexpr int kHeight = 60;

// Axis-aligned drawing, which a page rasterised at its own resolution must
// show pixel for pixel as a bitmap does.
void drawScene(Handle dc) {
    const struct {
        int32_t style;
        int32_t y;
    } lines[] = {{PS_DASH, 3}, {PS_DOT, 7}, {PS_DASHDOTDOT, 11}, {PS_SOLID, 15}};
    for (const auto& line : lines) {
        Selected pen(dc, createPen(line.style, 1, rgb(0, 0, 0)));
        moveToEx(dc, 2, line.y, nullptr);
        lineTo(dc, 150, line.y);
    }
    {
        Selected pen(dc, createPen(PS_SOLID, 1, rgb(0, 0, 0)));
        selectObject(dc, getStockObject(StockObject::NullBrush));
        rectangle(dc, 4, 20, 40, 50);
        const Point zigzag[] = {{50, 20}, {70, 20}, {70, 40}, {90, 40}};
        polyline(dc, zigzag);
    }
    {
        Selected pen(dc, getStockObject(StockObject::NullPen));
        Selected brush(dc, createSolidBrush(rgb(0, 0, 0)));
        rectangle(dc, 100, 20, 130, 45);
    }
    // A lone pixel clear of the other shapes; the page test later tries to read this very point
    // back.
    setPixel(dc, 140, 50, rgb(0, 0, 0));
}

TEST(GdiPage, APageRasterisedAtItsResolutionShowsTheBitmapsPixels) {
    ensureGuiApplication();
    Canvas bitmap(kWidth, kHeight);
    setBkMode(bitmap.dc, TRANSPARENT);
    drawScene(bitmap.dc);

    testing_support::TemporaryFolder folder;
    const std::string pdf = folder.file("page.pdf");
    {
        const auto writer = testing_support::pixelPdfWriter(pdf, kWidth, kHeight);
        const Handle page = createPageDC(*writer);
        ASSERT_NE(page, 0);
        setBkMode(page, TRANSPARENT);
        drawScene(page);
        const Handle picture = createCompatibleBitmap(page, 2, 2);
        EXPECT_EQ(selectObject(page, picture), 0) << "pages take no bitmaps";
        deleteObject(picture);
        EXPECT_EQ(getPixel(page, 140, 50), CLR_INVALID) << "pages cannot be read back";
        EXPECT_TRUE(deleteDC(page));
    }
    const QImage printed = testing_support::rasterisePdf(pdf);
    // Stops here on a wrong size, since the loops below index the raster with the bitmap's
    // coordinates.
    ASSERT_EQ(printed.size(), QSize(kWidth, kHeight)) << "pdftoppm (poppler-utils) must be installed";
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Black in the bitmap is matched exactly, whereas the raster counts as drawn below mid
            // grey.
            const bool drawn = bitmap.at(x, y) == rgb(0, 0, 0);
            EXPECT_EQ(qGray(printed.pixel(x, y)) < 128, drawn) << x << "," << y;
        }
    }
}

TEST(GdiPage, PagesTakeOnlyCopiesOfBitmapsAndTurnOver) {
    ensureGuiApplication();
    testing_support::TemporaryFolder folder;
    const auto writer = testing_support::pixelPdfWriter(folder.file("copy.pdf"), 20, 20);
    const Handle page = createPageDC(*writer);
    Canvas source(4, 4, rgb(0, 0, 0));
    EXPECT_TRUE(bitBlt(page, 2, 2, 4, 4, source.dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(bitBlt(page, 2, 2, 4, 4, source.dc, 0, 0, SRCAND));
    EXPECT_FALSE(bitBlt(source.dc, 0, 0, 4, 4, page, 0, 0, SRCCOPY)) << "a page is no source";
    EXPECT_TRUE(startNewPage(page));
    // Turning over is for pages, so a bitmap's device context must refuse it.
    EXPECT_FALSE(startNewPage(source.dc));
    deleteDC(page);
}

} // namespace
