/*
 * Checks the rules for handles of device contexts and the objects selected into them. Selecting an
 * object returns the one it replaces, and that handle is what puts the context back; until then
 * the selected object can't be deleted. Refused requests return 0 or false and leave the state as
 * it was. A context made for a window surface draws straight into the shared image and takes no
 * other bitmap.
 */
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/surfaces.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform::gdi;

TEST(DeviceContext, SelectingReturnsThePreviousObjectAndPinsTheBitmap) {
    const platform::Handle dc = createCompatibleDC(0);
    const platform::Handle bitmap = createCompatibleBitmap(dc, 8, 4);
    ASSERT_NE(dc, 0);
    ASSERT_NE(bitmap, 0);
    EXPECT_NE(dc, bitmap);

    // A new context already holds the stock bitmap, so even the first selection has something to
    // return. The handle is kept to take the bitmap out again below.
    const platform::Handle original = selectObject(dc, bitmap);
    EXPECT_EQ(original, stockObject(ObjectKind::Bitmap));
    EXPECT_EQ(selectedBitmap(dc)->image.size(), QSize(8, 4));
    EXPECT_FALSE(deleteObject(bitmap)) << "a selected bitmap cannot be deleted";

    // A bitmap lives in one device context at a time.
    const platform::Handle other = createCompatibleDC(dc);
    EXPECT_EQ(selectObject(other, bitmap), 0);

    // Putting the stock bitmap back frees the other one, and only then does its deletion succeed.
    EXPECT_EQ(selectObject(dc, original), bitmap);
    EXPECT_TRUE(deleteObject(bitmap));
    EXPECT_FALSE(deleteObject(original)) << "stock objects stay";
    EXPECT_TRUE(deleteDC(dc));
    EXPECT_TRUE(deleteDC(other));
    // The handle is no longer valid after the first deletion, so a second one reports false.
    EXPECT_FALSE(deleteDC(dc));
}

TEST(DeviceContext, DeletingTheContextReleasesItsBitmap) {
    const platform::Handle dc = createCompatibleDC(0);
    const platform::Handle bitmap = createCompatibleBitmap(dc, 2, 2);
    selectObject(dc, bitmap);
    EXPECT_TRUE(deleteDC(dc));
    // No selection back is needed here: the bitmap outlives the context that held it and becomes
    // free to delete.
    EXPECT_TRUE(deleteObject(bitmap));
}

TEST(DeviceContext, InvalidRequestsAreRefused) {
    const platform::Handle dc = createCompatibleDC(0);
    EXPECT_EQ(createCompatibleBitmap(dc, 0, 5), 0);
    EXPECT_EQ(createCompatibleBitmap(dc, 5, -1), 0);
    // Both sides are positive, but together they ask for 1.6 billion pixels.
    EXPECT_EQ(createCompatibleBitmap(dc, 40000, 40000), 0);
    EXPECT_EQ(selectObject(dc, 0), 0);
    EXPECT_EQ(selectObject(0, stockObject(ObjectKind::Bitmap)), 0);
    EXPECT_EQ(selectObject(dc, dc), 0) << "a device context is not a drawing object";
    EXPECT_FALSE(deleteObject(dc));
    EXPECT_TRUE(deleteDC(dc));
}

TEST(DeviceContext, ANewContextStartsWithTheStockObjectsAndDefaultState) {
    const platform::Handle dc = createCompatibleDC(0);
    EXPECT_EQ(currentObject(dc, ObjectKind::Pen), getStockObject(StockObject::BlackPen));
    EXPECT_EQ(currentObject(dc, ObjectKind::Brush), getStockObject(StockObject::WhiteBrush));
    EXPECT_EQ(currentObject(dc, ObjectKind::Font), getStockObject(StockObject::SystemFont));
    // Each setter returns the value it replaces, so this one call both reads the default and
    // changes it.
    EXPECT_EQ(setBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(setBkColor(dc, rgb(1, 2, 3)), rgb(255, 255, 255));
    EXPECT_EQ(setTextColor(dc, rgb(1, 2, 3)), rgb(0, 0, 0));
    EXPECT_EQ(setROP2(dc, R2_NOT), R2_COPYPEN);
    // Unknown values change nothing.
    EXPECT_EQ(setBkMode(dc, 3), 0);
    EXPECT_EQ(setROP2(dc, 4), 0);
    // Returns the R2_NOT set earlier, which shows that the refused value 4 didn't overwrite it.
    EXPECT_EQ(setROP2(dc, R2_COPYPEN), R2_NOT);
    EXPECT_EQ(createPen(PS_NULL + 1, 1, 0), 0);
    EXPECT_TRUE(deleteDC(dc));
}

TEST(DeviceContext, DrawingObjectsCannotBeDeletedWhileSelected) {
    const platform::Handle dc = createCompatibleDC(0);
    const platform::Handle pen = createPen(PS_DOT, 1, rgb(255, 0, 0));
    const platform::Handle brush = createSolidBrush(rgb(0, 0, 255));
    const platform::Handle font = createFont(FontSpec{});
    for (const platform::Handle object : {pen, brush, font}) {
        // The handle alone decides which place in the context is filled, so the same steps serve
        // pen, brush and font.
        const platform::Handle stock = selectObject(dc, object);
        ASSERT_NE(stock, 0);
        EXPECT_FALSE(deleteObject(object));
        // The stock object goes back first; deleting before this would be refused, as the line
        // above shows.
        EXPECT_EQ(selectObject(dc, stock), object);
        EXPECT_TRUE(deleteObject(object));
        EXPECT_FALSE(deleteObject(stock)) << "stock objects stay";
    }
    EXPECT_TRUE(deleteDC(dc));
}

TEST(DeviceContext, AWindowSurfaceIsDrawnIntoInPlace) {
    // The image is shared with the context, so a drawn pixel can be read from it at once, with no
    // copy back.
    auto surface = std::make_shared<QImage>(8, 6, QImage::Format_RGB32);
    surface->fill(Qt::white);
    const platform::Handle dc = createSurfaceDC(surface);
    ASSERT_NE(dc, 0);
    EXPECT_EQ(setPixel(dc, 2, 3, rgb(255, 0, 0)), rgb(255, 0, 0));
    // rgb and qRgb pack their channels in different orders, so each side is built with its own
    // helper.
    EXPECT_EQ(surface->pixel(2, 3), qRgb(255, 0, 0));
    const platform::Handle bitmap = createCompatibleBitmap(dc, 2, 2);
    EXPECT_EQ(selectObject(dc, bitmap), 0) << "a window draws into its own surface";
    EXPECT_TRUE(deleteObject(bitmap));
    EXPECT_TRUE(deleteDC(dc));
    // A surface needs an image, and one with an alpha channel is refused where the RGB32 image
    // above was accepted.
    EXPECT_EQ(createSurfaceDC(nullptr), 0);
    EXPECT_EQ(createSurfaceDC(std::make_shared<QImage>(4, 4, QImage::Format_ARGB32)), 0);
}

} // namespace
