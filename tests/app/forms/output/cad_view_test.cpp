// The CAD view as the user meets it: zoom to extents and by a factor, the
// window zoom by rubber band with its busy notifications, cancelling, and
// presses reported at drawing points.

#include "app/forms/output/cad_view.h"
#include "tests/support/deadline.h"
#include "tests/support/widget_application.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace output;

// A 400 × 100 view of a filled 200 × 100 rectangle at the origin.
class CadViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(400, 100);
        CadEntity box;
        box.geometry = CadRectangle{{0, 0}, {200, 0}, {0, 100}};
        box.fill = {true, 0x0000FF};
        view.document().add(box);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, testing_support::kWaitDeadlineMs));
        // Every test starts from this fit, made once the view is on screen. The width needs 200 /
        // 400 = 0.5 units per pixel and the height 100 / 100 = 1, so the larger value, 1, is the
        // zoom.
        view.zoomExtents();
    }

    QPoint pixelOf(CadPoint p) const {
        // Maps drawing to widget pixels with y turned upwards and the view's centre at pixel (200,
        // 50). At zoom 1 and centre (100, 50), the point (0, 50) lands on pixel (100, 50).
        const QPointF pixel = QTransform(1 / view.zoomValue(), 0, 0, -1 / view.zoomValue(),
                                         200 - view.viewCentre().x / view.zoomValue(),
                                         50 + view.viewCentre().y / view.zoomValue())
                                  .map(QPointF(p.x, p.y));
        return pixel.toPoint();
    }

    // The application comes before the view.
    bool m_application = (testing_support::ensureWidgetApplication(), true);
    CadView view;
};

TEST_F(CadViewTest, ZoomsToExtentsAndByAFactor) {
    EXPECT_DOUBLE_EQ(view.zoomValue(), 1);
    EXPECT_EQ(view.viewCentre(), (CadPoint{100, 50}));
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(200, 50) & 0xFFFFFFu, 0x0000FFu);
    // Pixel 20 is 180 left of the middle, at drawing x = 100 - 180 = -80, outside the rectangle,
    // so the background shows.
    EXPECT_EQ(shown.pixel(20, 50) & 0xFFFFFFu, 0xFFFFFFu);
    view.zoomScale(0.95);
    // The factor divides the units per pixel, so one below 1 shows more of the drawing.
    EXPECT_DOUBLE_EQ(view.zoomValue(), 1 / 0.95);
}

TEST_F(CadViewTest, WindowZoomTakesTheSecondCornerFromThePress) {
    QSignalSpy started(&view, &CadView::actionStarted);
    QSignalSpy ended(&view, &CadView::actionEnded);
    QSignalSpy pressed(&view, &CadView::pressedAt);
    view.zoomWindow({0, 0});
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(view.commandRunning());
    QTest::mouseMove(&view, pixelOf({100, 50}));
    QTest::mouseClick(&view, Qt::LeftButton, {}, pixelOf({100, 50}));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_FALSE(view.commandRunning());
    // The window from (0, 0) to (100, 50) needs 100 / 400 = 0.25 across and 50 / 100 = 0.5 down;
    // the larger value wins.
    EXPECT_DOUBLE_EQ(view.zoomValue(), 0.5);
    EXPECT_EQ(view.viewCentre(), (CadPoint{50, 25}));
}

TEST_F(CadViewTest, EscapeCancelsTheWindowZoom) {
    QSignalSpy ended(&view, &CadView::actionEnded);
    view.zoomWindow({0, 0});
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(view.commandRunning());
    EXPECT_DOUBLE_EQ(view.zoomValue(), 1);
    // With no command running, a second cancel must not send actionEnded again.
    view.cancelCommand();
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(CadViewTest, ReportsPressesAtDrawingPoints) {
    QSignalSpy pressed(&view, &CadView::pressedAt);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 30));
    ASSERT_EQ(pressed.count(), 1);
    const auto point = pressed.at(0).at(0).value<CadPoint>();
    // From the middle pixel (200, 50), x is 100 + (150 - 200) = 50 and y is 50 - (30 - 50) = 70.
    EXPECT_NEAR(point.x, 50, 1);
    EXPECT_NEAR(point.y, 70, 1);
}

} // namespace
