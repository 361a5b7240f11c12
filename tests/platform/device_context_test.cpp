#include "platform/gdi/device_context.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::gdi;

TEST(DeviceContext, SelectingReturnsThePreviousObjectAndPinsTheBitmap) {
    const platform::Handle dc = createCompatibleDC(0);
    const platform::Handle bitmap = createCompatibleBitmap(dc, 8, 4);
    ASSERT_NE(dc, 0);
    ASSERT_NE(bitmap, 0);
    EXPECT_NE(dc, bitmap);

    const platform::Handle original = selectObject(dc, bitmap);
    EXPECT_EQ(original, stockObject(ObjectKind::Bitmap));
    EXPECT_EQ(selectedBitmap(dc)->image.size(), QSize(8, 4));
    EXPECT_FALSE(deleteObject(bitmap)) << "a selected bitmap cannot be deleted";

    // A bitmap lives in one device context at a time.
    const platform::Handle other = createCompatibleDC(dc);
    EXPECT_EQ(selectObject(other, bitmap), 0);

    EXPECT_EQ(selectObject(dc, original), bitmap);
    EXPECT_TRUE(deleteObject(bitmap));
    EXPECT_FALSE(deleteObject(original)) << "stock objects stay";
    EXPECT_TRUE(deleteDC(dc));
    EXPECT_TRUE(deleteDC(other));
    EXPECT_FALSE(deleteDC(dc));
}

TEST(DeviceContext, DeletingTheContextReleasesItsBitmap) {
    const platform::Handle dc = createCompatibleDC(0);
    const platform::Handle bitmap = createCompatibleBitmap(dc, 2, 2);
    selectObject(dc, bitmap);
    EXPECT_TRUE(deleteDC(dc));
    EXPECT_TRUE(deleteObject(bitmap));
}

TEST(DeviceContext, InvalidRequestsAreRefused) {
    const platform::Handle dc = createCompatibleDC(0);
    EXPECT_EQ(createCompatibleBitmap(dc, 0, 5), 0);
    EXPECT_EQ(createCompatibleBitmap(dc, 5, -1), 0);
    EXPECT_EQ(createCompatibleBitmap(dc, 40000, 40000), 0);
    EXPECT_EQ(selectObject(dc, 0), 0);
    EXPECT_EQ(selectObject(0, stockObject(ObjectKind::Bitmap)), 0);
    EXPECT_EQ(selectObject(dc, dc), 0) << "a device context is not a drawing object";
    EXPECT_FALSE(deleteObject(dc));
    EXPECT_TRUE(deleteDC(dc));
}

} // namespace
