// A picture box switched to picture drawing: its device context follows the
// mapping, and keeps doing so on the surface a resize renews.

#include "app/base/picture_box.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

namespace picture_box_test {

namespace gdi = platform::gdi;

constexpr int32_t kBlack = 0x000000;
constexpr int32_t kWhite = 0xFFFFFF;

void fillBlack(platform::Handle dc, const gdi::Rect& logical) {
    const platform::Handle brush = gdi::createSolidBrush(gdi::rgb(0, 0, 0));
    gdi::fillRect(dc, logical, brush);
    // The fill does not take over the brush, so it is deleted here.
    gdi::deleteObject(brush);
}

TEST(PictureBoxDrawing, PictureDrawingFollowsTheMappingAndSurvivesAResize) {
    testing_support::ensureWidgetApplication();
    PictureBox box(0, nullptr);
    box.resize(40, 30);
    box.Surface();
    box.UsePictureDrawing();
    const platform::Handle dc = box.hDC();
    gdi::setMapMode(dc, gdi::MM_ISOTROPIC);
    // Ten logical units span twenty pixels, a factor of 2. The rectangle 2 to 5 therefore covers
    // pixels 4 to 9; its right and bottom edges, at 10, stay unpainted.
    gdi::setWindowExtEx(dc, 10, 10, nullptr);
    gdi::setViewportExtEx(dc, 20, 20, nullptr);
    fillBlack(dc, {2, 2, 5, 5});
    EXPECT_EQ(box.Point(4, 4), kBlack);
    EXPECT_EQ(box.Point(9, 9), kBlack);
    EXPECT_EQ(box.Point(10, 10), kWhite);

    box.resize(80, 60);
    // Asking for the surface after the resize renews it. The device context handle and its mapping
    // must outlive that, as callers may hold on to the handle.
    box.Surface();
    EXPECT_EQ(box.hDC(), dc);
    EXPECT_EQ(box.Point(4, 4), kWhite) << "the surface was renewed";
    // Doubled, this covers x 60 to 69 and y 40 to 49, outside the former 40 by 30 surface.
    fillBlack(dc, {30, 20, 35, 25});
    EXPECT_EQ(box.Point(60, 40), kBlack) << "drawn at twice its logical place, beyond the old size";
    EXPECT_EQ(box.Point(70, 50), kWhite);
}

} // namespace picture_box_test
