// Thumbnails drawn into a picture as the overview draws them: the page's
// cells and its border, by page usage and border option.

#include "app/output/page_thumbnails.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/surfaces.h"
#include "tests/app/output/pages_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace page_thumbnails_test {

using testing_support::isDark;

class PageThumbnailsTest : public testing_support::PagesTest {
protected:
    // The thumbnail of the page in a picture of W x zoom by H x zoom pixels.
    QImage thumbnail(const output::PreviewPages& pages, int32_t row, int32_t column, float zoom) {
        // The picture has the page's size at this zoom, rounded half to even, so the border is
        // looked for at the picture's own edges.
        const int w = output::RoundHalfEven(pages.pageWidth() * zoom);
        const int h = output::RoundHalfEven(pages.pageHeight() * zoom);
        // Ownership is shared with this function, so the picture can still be read after deleteDC.
        auto surface = std::make_shared<QImage>(w, h, QImage::Format_RGB32);
        // This pale yellow has a grey value of about 246, far above the limit of 128 in isDark, so
        // untouched background does not count as drawn.
        surface->fill(qRgb(255, 255, 200));
        const platform::Handle dc = platform::gdi::createPictureDC(surface);
        const bool combined = pages.layout.inputs().pageUsage == output::kCombinedPages;
        const auto draw = combined ? output::DrawCombinedThumbnail : output::DrawIndividualThumbnail;
        draw(pages, dc, row, column, pages.pageWidth(), pages.pageHeight(), 0, 0, pages.scale(), zoom);
        platform::gdi::deleteDC(dc);
        return *surface;
    }
};

TEST_F(PageThumbnailsTest, ThumbnailsShowTheCellsAndTheBorderWhereThePageHasIt) {
    // The paper has to be set before setUpPreview, which reads the printer's page size while it
    // builds the record.
    platform::print::setPaperSize(testing_support::kA5);
    fillWires(2, 15);
    const struct {
        const char* name;
        int32_t usage;
        int32_t border;
        int32_t column;
        float zoom;
        bool left, right;
    } cases[] = {
        {"Individual, a border on each page", output::kIndividualPages, 2, 1, 1.0f, true, true},
        {"Combined, a border on each page", output::kCombinedPages, 2, 2, 1.0f, true, true},
        {"Combined, the first page of a border around all", output::kCombinedPages, 1, 1, 1.0f, true, false},
        {"Combined, the middle page of a border around all", output::kCombinedPages, 1, 2, 1.0f, false, false},
        {"Combined, the last page of a border around all", output::kCombinedPages, 1, 3, 1.0f, false, true},
        {"Individual at half size", output::kIndividualPages, 2, 1, 0.5f, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Replaces the fixture's preview record, so the reference from the pass before is no
        // longer valid here. The 7 is the border type, whose width counts only while the border
        // option is not 0.
        const output::PreviewPages& pages = setUpPreview({1.0f, row.usage, row.border, 7});
        // The columns in the cases rest on this count: column 3 is the last page of the Combined
        // grid, and column 2 has a neighbour on both sides.
        ASSERT_EQ(pages.layout.PRV_TotalCols, row.usage == output::kCombinedPages ? 3 : 4);
        const QImage picture = thumbnail(pages, 1, row.column, row.zoom);
        const int w = picture.width(), h = picture.height();
        // The border's second line, one pixel inside the picture's edges.
        const int inset = row.zoom < 1.0f ? 0 : 1;
        EXPECT_TRUE(isDark(picture.pixel(w / 2, inset))) << "top line";
        EXPECT_EQ(isDark(picture.pixel(inset, h * 3 / 4)), row.left) << "left line";
        // The two terms that depend on the zoom give x = w - 2 either way: w - 1 - 1 at full size
        // and w - 1 - 0 - 1 at half size.
        EXPECT_EQ(isDark(picture.pixel(w - 1 - inset - (row.zoom < 1.0f ? 1 : 0), h * 3 / 4)), row.right)
            << "right line";
        int cellPixels = 0;
        // The middle half of the width leaves out the border's side lines.
        for (int x = w / 4; x < w * 3 / 4; ++x) {
            for (int y = 0; y < h / 2; ++y) cellPixels += isDark(picture.pixel(x, y)) ? 1 : 0;
        }
        EXPECT_GT(cellPixels, w / 4) << "the wires of the two rungs";
    }
}

TEST_F(PageThumbnailsTest, APageOutsideTheGridDrawsNothing) {
    fillWires(2, 3);
    const output::PreviewPages& pages = setUpPreview({});
    // Row 2 lies below the last row of pages, so the background colour must still be there at the
    // picture's centre.
    const QImage picture = thumbnail(pages, 2, 1, 0.5f);
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), qRgb(255, 255, 200));
}

} // namespace page_thumbnails_test
