#include "gdi_canvas.h"

#include "platform/gdi/blit.h"
#include "platform/gdi/region.h"

#include <gtest/gtest.h>

namespace {

using namespace gdi_testing;

void paintPattern(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 20, y * 25, (x * 7 + y * 13) % 256));
    }
}

TEST(GdiBlit, AMaskAndThenDotsPutTheDotsOverThePicture) {
    constexpr int kSize = 12;
    const auto isDot = [](int x, int y) { return x % 4 == 0 && y % 3 == 0; };
    constexpr ColorRef kDot = rgb(10, 200, 30);
    Canvas picture(kSize, kSize);
    paintPattern(picture.image());
    const QImage before = picture.image().copy();
    Canvas mask(kSize, kSize, rgb(255, 255, 255));
    Canvas dots(kSize, kSize, rgb(0, 0, 0));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!isDot(x, y)) continue;
            mask.image().setPixel(x, y, toPixel(rgb(0, 0, 0)));
            dots.image().setPixel(x, y, toPixel(kDot));
        }
    }
    ASSERT_TRUE(bitBlt(picture.dc, 0, 0, kSize, kSize, mask.dc, 0, 0, SRCAND));
    ASSERT_TRUE(bitBlt(picture.dc, 0, 0, kSize, kSize, dots.dc, 0, 0, SRCINVERT));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            EXPECT_EQ(picture.image().pixel(x, y), isDot(x, y) ? toPixel(kDot) : before.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(GdiBlit, AnOverlappingCopyWithinOneBitmapActsAsIfCopiedOutFirst) {
    const struct {
        const char* name;
        int dx;
        int dy;
    } shifts[] = {{"down right", 2, 1}, {"up left", -2, -1}, {"down", 0, 3}, {"right", 3, 0}, {"up", 0, -1}};
    for (const auto& shift : shifts) {
        SCOPED_TRACE(shift.name);
        Canvas canvas(12, 10);
        paintPattern(canvas.image());
        const QImage before = canvas.image().copy();
        const int sourceX = 3;
        const int sourceY = 3;
        ASSERT_TRUE(bitBlt(canvas.dc, sourceX + shift.dx, sourceY + shift.dy, 6, 5, canvas.dc, sourceX, sourceY, SRCCOPY));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                const int u = x - shift.dx - sourceX;
                const int v = y - shift.dy - sourceY;
                const bool copied = u >= 0 && u < 6 && v >= 0 && v < 5;
                const QRgb expected = copied ? before.pixel(sourceX + u, sourceY + v) : before.pixel(x, y);
                EXPECT_EQ(canvas.image().pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(GdiBlit, OnlyPixelsThatExistAndLieInTheClipAreCopied) {
    Canvas source(4, 4, rgb(255, 0, 0));
    Canvas target(10, 10);
    const Handle region = createRectRgn(0, 0, 10, 5);
    selectClipRgn(target.dc, region);
    deleteObject(region);
    // The source rectangle starts 2 pixels left of and above the source bitmap.
    ASSERT_TRUE(bitBlt(target.dc, 3, 2, 8, 8, source.dc, -2, -2, SRCCOPY));
    EXPECT_EQ(target.pixelsOf(rgb(255, 0, 0)), box(5, 4, 9, 5));
}

TEST(GdiBlit, UnknownOperationsAndHandlesAreRefused) {
    Canvas canvas(4, 4);
    EXPECT_FALSE(bitBlt(canvas.dc, 0, 0, 2, 2, canvas.dc, 1, 1, 0x00EE0086));
    EXPECT_FALSE(bitBlt(canvas.dc, 0, 0, 2, 2, 0, 1, 1, SRCCOPY));
    EXPECT_FALSE(bitBlt(0, 0, 0, 2, 2, canvas.dc, 1, 1, SRCCOPY));
    EXPECT_TRUE(bitBlt(canvas.dc, 0, 0, 0, 2, canvas.dc, 1, 1, SRCCOPY)) << "nothing to copy";
}

} // namespace
