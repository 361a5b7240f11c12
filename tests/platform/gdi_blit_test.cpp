/*
 * Checks copies between bitmaps and window surfaces pixel by pixel, against results the tests work
 * out themselves. They write a pattern straight into an image, copy through device contexts, and
 * compare with a snapshot taken before or with the source pixel a formula names. The fixture
 * repeats one copy from a bitmap to the same block of a window while different writes to either
 * happen in between, so a copy that skips unchanged pixels must still notice each of them. A
 * surface with a callback shows which areas the window is told of.
 */
#include "gdi_canvas.h"

#include "platform/gdi/blit.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace gdi_testing;

// Gives every pixel a colour of its own, so that a copy off by one pixel shows. qRgb keeps the low
// 8 bits of each part: 13 * 20 = 260 becomes 4. In that form x * 20 repeats after 64 columns and y
// * 25 after 256 rows, more than any image here has.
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
    // The order matters. AND with the mask keeps the picture where the mask is white and clears it
    // to black at the dots; XOR with the dots then changes nothing where they are black and puts
    // the dot colour on the cleared pixels. The other way round, the AND would wipe out the dots.
    ASSERT_TRUE(bitBlt(picture.dc, 0, 0, kSize, kSize, mask.dc, 0, 0, SRCAND));
    ASSERT_TRUE(bitBlt(picture.dc, 0, 0, kSize, kSize, dots.dc, 0, 0, SRCINVERT));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            EXPECT_EQ(picture.image().pixel(x, y), isDot(x, y) ? toPixel(kDot) : before.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(GdiBlit, AnOverlappingCopyWithinOneBitmapActsAsIfCopiedOutFirst) {
    // The shifts go both ways on both axes, because a copy in one fixed order would, for some of
    // them, read pixels it had already overwritten. For "down" the target covers rows 6 to 10 of a
    // bitmap with 10 rows, so its last row falls outside and is dropped.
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
                // The place within the 6 by 5 block that landed on this pixel. For "down right"
                // the block goes to (5, 4), so that pixel has u = 0 and v = 0 and must show what
                // (3, 3) held before the copy.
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
    // The region is deleted straight after it is selected, so the clip must hold without the
    // region's handle.
    selectClipRgn(target.dc, region);
    deleteObject(region);
    // The source rectangle starts 2 pixels left of and above the source bitmap.
    ASSERT_TRUE(bitBlt(target.dc, 3, 2, 8, 8, source.dc, -2, -2, SRCCOPY));
    // Source pixels 0 to 3 exist, and the start at -2 moves them 2 further on: columns 3 + 2 = 5
    // to 8 and rows 2 + 2 = 4 to 7. The clip ends before row 5, which leaves row 4 alone.
    EXPECT_EQ(target.pixelsOf(rgb(255, 0, 0)), box(5, 4, 9, 5));
}

TEST(GdiBlit, UnknownOperationsAndHandlesAreRefused) {
    Canvas canvas(4, 4);
    EXPECT_FALSE(bitBlt(canvas.dc, 0, 0, 2, 2, canvas.dc, 1, 1, 0x00EE0086));
    EXPECT_FALSE(bitBlt(canvas.dc, 0, 0, 2, 2, 0, 1, 1, SRCCOPY));
    EXPECT_FALSE(bitBlt(0, 0, 0, 2, 2, canvas.dc, 1, 1, SRCCOPY));
    // An empty block succeeds here, while stretchBlt refuses an empty source block.
    EXPECT_TRUE(bitBlt(canvas.dc, 0, 0, 0, 2, canvas.dc, 1, 1, SRCCOPY)) << "nothing to copy";
}

// A bitmap copied again and again to the same block of a window, as a pane
// is: whatever wrote to either in between, each copy leaves the block equal
// to the bitmap and the rest of the window as it was.
class RepeatedWindowCopy : public ::testing::Test {
protected:
    // The block ends at 5 + 40 = 45 of 52 columns and 4 + 30 = 34 of 40 rows, so the window has a
    // margin on all four sides where a stray write would show.
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;
    static constexpr int kLeft = 5;
    static constexpr int kTop = 4;

    void SetUp() override {
        ensureGuiApplication();
        paintPattern(bitmap.image());
        window->fill(qRgb(1, 2, 3));
    }
    void TearDown() override { deleteDC(windowDc); }

    void copyAndCheck(const char* step) {
        SCOPED_TRACE(step);
        // Taken after the step's own write, so what that write did outside the block is part of
        // what the copy must leave alone.
        const QImage before = window->copy();
        ASSERT_TRUE(bitBlt(windowDc, kLeft, kTop, kWidth, kHeight, bitmap.dc, 0, 0, SRCCOPY));
        for (int y = 0; y < window->height(); ++y) {
            for (int x = 0; x < window->width(); ++x) {
                const bool inBlock = x >= kLeft && x < kLeft + kWidth && y >= kTop && y < kTop + kHeight;
                const QRgb expected = inBlock ? bitmap.image().pixel(x - kLeft, y - kTop) : before.pixel(x, y);
                // Stops at the first wrong pixel instead of reporting up to 2080 of them. It
                // leaves only this helper, so the steps that follow still run.
                ASSERT_EQ(window->pixel(x, y), expected) << x << "," << y;
            }
        }
    }

    Canvas bitmap{kWidth, kHeight};
    // Shared between the fixture and the device context, so a test can write pixels straight into
    // the image the context draws on. It must be declared before windowDc, which is made from it.
    std::shared_ptr<QImage> window = std::make_shared<QImage>(52, 40, QImage::Format_RGB32);
    Handle windowDc = createSurfaceDC(window);
};

TEST_F(RepeatedWindowCopy, LeavesTheBlockEqualToTheBitmapWhateverWroteInBetween) {
    Canvas other(kWidth, kHeight, rgb(9, 90, 200));
    auto otherWindow = std::make_shared<QImage>(52, 40, QImage::Format_RGB32);
    const Handle otherWindowDc = createSurfaceDC(otherWindow);
    // The steps share one window and one bitmap and run in order, so each copy starts from the
    // state the one before it left.
    const struct {
        const char* name;
        std::function<void()> write;
    } steps[] = {
        {"nothing yet", [] {}},
        {"nothing changed", [] {}},
        {"a line", [&] { moveToEx(bitmap.dc, 2, 3, nullptr); lineTo(bitmap.dc, 30, 12); }},
        {"a filled box", [&] {
             const Handle brush = createSolidBrush(rgb(200, 10, 10));
             // The box reaches to column 60 in a bitmap 40 wide, so the part past the edge must be
             // ignored.
             fillRect(bitmap.dc, {20, 20, 60, 26}, brush);
             deleteObject(brush);
         }},
        {"two pixels far apart", [&] {
             // Opposite corners: a single rectangle around both changes would cover the whole
             // bitmap.
             setPixel(bitmap.dc, 0, 29, rgb(1, 1, 1));
             setPixel(bitmap.dc, 39, 0, rgb(2, 2, 2));
         }},
        {"text", [&] { textOut(bitmap.dc, 3, 8, "Ab"); }},
        {"a flood", [&] { floodFill(bitmap.dc, 1, 1, rgb(0, 0, 0)); }},
        {"a block from another bitmap", [&] { bitBlt(bitmap.dc, 10, 5, 8, 8, other.dc, 0, 0, SRCCOPY); }},
        {"a block moved within the bitmap", [&] { bitBlt(bitmap.dc, 2, 2, 10, 10, bitmap.dc, 20, 15, SRCCOPY); }},
        {"the bitmap's image written directly", [&] { bitmap.image().setPixel(33, 17, qRgb(7, 7, 7)); }},
        {"the window written directly", [&] { window->setPixel(kLeft + 6, kTop + 6, qRgb(8, 8, 8)); }},
        {"the window drawn on", [&] { setPixel(windowDc, kLeft + 7, kTop + 2, rgb(5, 5, 5)); }},
        {"the window painted on by Qt", [&] { QPainter(window.get()).fillRect(kLeft + 9, kTop + 9, 3, 2, Qt::red); }},
        {"the bitmap painted on by Qt", [&] { QPainter(&bitmap.image()).fillRect(1, 20, 4, 3, Qt::blue); }},
        {"the window's image replaced", [&] { *window = window->copy(); window->fill(qRgb(4, 4, 4)); }},
        {"a part copied first, then a change", [&] {
             // Copies an unrelated corner of the block before the change at (30, 25), so a copy of
             // a part must not make the next full copy miss that pixel.
             bitBlt(windowDc, kLeft + 2, kTop + 2, 5, 5, bitmap.dc, 2, 2, SRCCOPY);
             setPixel(bitmap.dc, 30, 25, rgb(6, 6, 6));
         }},
        {"a part copied elsewhere first", [&] {
             setPixel(bitmap.dc, 12, 12, rgb(3, 30, 3));
             // The changed pixel (12, 12) is copied, but to (0, 2) in the window, outside the
             // block. The block still shows the old colour, so the change must not count as
             // delivered.
             bitBlt(windowDc, 0, 0, 4, 4, bitmap.dc, 12, 10, SRCCOPY);
         }},
        {"copied to another window in between", [&] {
             setPixel(bitmap.dc, 14, 14, rgb(30, 3, 3));
             // Brings the change at (14, 14) to the other window only. What has been copied must
             // be known for each window, or the next copy here would bring just (15, 15).
             bitBlt(otherWindowDc, kLeft, kTop, kWidth, kHeight, bitmap.dc, 0, 0, SRCCOPY);
             setPixel(bitmap.dc, 15, 15, rgb(3, 3, 30));
         }},
        {"copied under a clip in between", [&] {
             const Handle region = createRectRgn(kLeft, kTop, kLeft + 10, kTop + 10);
             selectClipRgn(windowDc, region);
             deleteObject(region);
             bitBlt(windowDc, kLeft, kTop, kWidth, kHeight, bitmap.dc, 0, 0, SRCCOPY);
             // Handle 0 takes the clip away; left in place, it would also cut the copy that is
             // checked next. The two writes after it lie outside the 10 by 10 corner that the clip
             // let through.
             selectClipRgn(windowDc, 0);
             setPixel(bitmap.dc, 36, 26, rgb(9, 9, 9));
             window->setPixel(kLeft + 30, kTop + 20, qRgb(1, 1, 1));
         }},
    };
    for (const auto& step : steps) {
        step.write();
        copyAndCheck(step.name);
    }
    deleteDC(otherWindowDc);
}

// A window is told of every write to its surface, so that it can show it: a
// copy of the bitmap names the block, a copy after one change only that
// change, a copy with nothing changed nothing, a write to a bitmap no window.
TEST_F(RepeatedWindowCopy, TellsTheWindowWhatEachWriteToItsSurfaceChanged) {
    std::vector<Rect> told;
    // A second device context on the same window image, this one with a callback that collects the
    // reported areas in window coordinates.
    const Handle watchedDc = createSurfaceDC(window, [&told](const Rect& area) { told.push_back(area); });
    const struct {
        const char* name;
        std::function<void()> write;
        std::vector<Rect> expected;
    } steps[] = {
        {"the block copied", [&] { bitBlt(watchedDc, kLeft, kTop, kWidth, kHeight, bitmap.dc, 0, 0, SRCCOPY); },
         {{kLeft, kTop, kLeft + kWidth, kTop + kHeight}}},
        {"copied again unchanged", [&] { bitBlt(watchedDc, kLeft, kTop, kWidth, kHeight, bitmap.dc, 0, 0, SRCCOPY); },
         {}},
        {"copied after one pixel changed", [&] {
             // Bitmap pixel (7, 3) lies at (12, 7) in the window, so the expected area is 12, 7 to
             // 13, 8, with right and bottom one past the last pixel.
             setPixel(bitmap.dc, 7, 3, rgb(1, 1, 1));
             bitBlt(watchedDc, kLeft, kTop, kWidth, kHeight, bitmap.dc, 0, 0, SRCCOPY);
         },
         {{kLeft + 7, kTop + 3, kLeft + 8, kTop + 4}}},
        {"a pixel set on the window", [&] { setPixel(watchedDc, 50, 39, rgb(2, 2, 2)); }, {{50, 39, 51, 40}}},
        {"a box filled on the window, clipped by its edge", [&] {
             const Handle brush = createSolidBrush(rgb(3, 3, 3));
             // The box is asked for up to (60, 50), but the window is 52 by 40, so the reported
             // area must be cut to end there.
             fillRect(watchedDc, {48, 36, 60, 50}, brush);
             deleteObject(brush);
         },
         {{48, 36, 52, 40}}},
    };
    for (const auto& step : steps) {
        // Leaves only the areas of the coming step in the list. The steps still depend on their
        // order: the second copy reports nothing because the first has already put the block
        // there.
        told.clear();
        step.write();
        EXPECT_EQ(told, step.expected) << step.name;
    }
    deleteDC(watchedDc);
}

TEST(GdiStretchBlt, EachTargetPixelTakesTheNearestSourcePixelAtOrBeforeIt) {
    const struct {
        const char* name;
        // The largest target, 30 by 20 placed at (1, 1), still leaves a border of the background
        // colour in the 32 by 22 canvas, so writes outside the block show.
        int width;
        int height;
    } sizes[] = {{"ten times, whole factor", 30, 20}, {"three to seven, not whole", 7, 5}, {"shrunk", 2, 1}};
    Canvas source(3, 2);
    paintPattern(source.image());
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        Canvas target(32, 22, rgb(1, 2, 3));
        ASSERT_TRUE(stretchBlt(target.dc, 1, 1, size.width, size.height, source.dc, 0, 0, 3, 2, SRCCOPY));
        for (int y = 0; y < 22; ++y) {
            for (int x = 0; x < 32; ++x) {
                const bool inside = x >= 1 && y >= 1 && x < 1 + size.width && y < 1 + size.height;
                // Integer division picks the source pixel. Across 7 target columns, x * 3 / 7
                // gives 0, 0, 0, 1, 1, 2, 2; shrunk to 2 columns, x * 3 / 2 gives 0 and 1, and
                // source column 2 is left out.
                const QRgb expected = inside ? source.image().pixel((x - 1) * 3 / size.width, (y - 1) * 2 / size.height)
                                             : toPixel(rgb(1, 2, 3));
                ASSERT_EQ(target.image().pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(GdiStretchBlt, KeepsToTheClipAndTheSourceAndRefusesAnEmptyBlockOrUnknownOperation) {
    Canvas source(2, 2, rgb(255, 0, 0));
    Canvas target(20, 20);
    const Handle region = createRectRgn(0, 0, 20, 5);
    selectClipRgn(target.dc, region);
    deleteObject(region);
    // The block reaches one source pixel past the right edge.
    ASSERT_TRUE(stretchBlt(target.dc, 0, 0, 15, 10, source.dc, 0, 0, 3, 2, SRCCOPY));
    // Each source pixel becomes 15 / 3 = 5 wide and 10 / 2 = 5 high. The two columns that exist
    // fill x from 0 to 9, the third has no source and leaves 10 to 14 untouched, and the clip
    // keeps rows 0 to 4.
    PixelSet red;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 10; ++x) red.insert({x, y});
    }
    EXPECT_EQ(target.pixelsOf(rgb(255, 0, 0)), red);
    EXPECT_FALSE(stretchBlt(target.dc, 0, 0, 4, 4, source.dc, 0, 0, 0, 2, SRCCOPY));
    EXPECT_FALSE(stretchBlt(target.dc, 0, 0, 4, 4, source.dc, 0, 0, 2, 2, 0x12345678));
}

} // namespace
