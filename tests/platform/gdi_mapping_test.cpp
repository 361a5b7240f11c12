// Mapping modes on pages and pictures: the isotropic scale and origins, clip
// regions in device pixels, pen widths, font sizes, copies, and a page beside a picture.

#include "gdi_canvas.h"

#include "platform/gdi/blit.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/page.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace gdi_testing;

// A picture device context over a white surface, recording the areas its
// window is told of.
class Picture {
public:
    // The initialisers run in member order, so the device context is made when the surface and the
    // list already exist. QImage leaves its memory unset, hence the fill, without which pixelsOf
    // would read whatever happened to be there.
    Picture(int width, int height)
        : surface(std::make_shared<QImage>(width, height, QImage::Format_RGB32)),
          dc(createPictureDC(surface, [this](const Rect& area) { written.push_back(area); })) {
        surface->fill(toPixel(kWhite));
    }
    // Runs before the members are destroyed, so the device context goes while the surface and the
    // list its callback writes to still exist. That callback holds this object's address, which is
    // why copying is ruled out.
    ~Picture() { deleteDC(dc); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Matches one exact colour, so a blended edge pixel would be left out of the set and show up
    // as a difference in the comparisons below.
    PixelSet pixelsOf(ColorRef colour) const {
        PixelSet found;
        for (int y = 0; y < surface->height(); ++y) {
            for (int x = 0; x < surface->width(); ++x) {
                if (fromPixel(surface->pixel(x, y)) == colour) found.insert({x, y});
            }
        }
        return found;
    }

    std::shared_ptr<QImage> surface;
    // Areas are appended as the callback reports them, unmerged, with the latest at the back.
    std::vector<Rect> written;
    const Handle dc;
};

// The mapping of the tests: isotropic from a window to a viewport extent,
// with origins.
struct Isotropic {
    Size window;
    Size viewport;
    // The logical point that lands on viewportOrigin: a device coordinate is (logical -
    // windowOrigin) * scale + viewportOrigin.
    Point windowOrigin{};
    Point viewportOrigin{};
};

// Selects the mode before the extents, and the window extent before the viewport extent, which is
// the order Win32 asks for in isotropic mode.
void map(Handle dc, const Isotropic& mapping) {
    setMapMode(dc, MM_ISOTROPIC);
    setWindowExtEx(dc, mapping.window.width, mapping.window.height, nullptr);
    setViewportExtEx(dc, mapping.viewport.width, mapping.viewport.height, nullptr);
    setWindowOrgEx(dc, mapping.windowOrigin.x, mapping.windowOrigin.y, nullptr);
    setViewportOrgEx(dc, mapping.viewportOrigin.x, mapping.viewportOrigin.y, nullptr);
}

// fillRect takes the brush as an argument, so nothing stays selected and the brush can be deleted
// straight after the call.
void fillBlack(Handle dc, const Rect& logical) {
    const Handle brush = createSolidBrush(kBlack);
    fillRect(dc, logical, brush);
    deleteObject(brush);
}

PixelSet unite(PixelSet a, const PixelSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Rows of black pixels in one column: the thickness of a horizontal line.
int blackRowsAt(const Picture& picture, int x) {
    // Counts down the whole column, so anything else black that crosses it adds to the result; a
    // caller must pick x with that in mind.
    int rows = 0;
    for (int y = 0; y < picture.surface->height(); ++y) rows += fromPixel(picture.surface->pixel(x, y)) == kBlack;
    return rows;
}

class GdiMapping : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }
};

TEST_F(GdiMapping, IsotropicScaleIsTheSmallerOfTheAxesAndOriginsShift) {
    // The first case has ratios 200/100 = 2 and 50/100 = 0.5; the smaller applies to both axes, so
    // 10 to 30 becomes 5 to 15. With origins, 10 - 10 + 3 = 3 and 30 - 10 + 3 = 23 across. With
    // the negative axis, y 10 becomes -10 + 80 = 70 and y 30 becomes 50, so the edges arrive
    // swapped and the fill must still cover 50 to 70. The last case leaves the device box empty,
    // so no black pixel may appear.
    const struct {
        const char* name;
        Isotropic mapping;
        Rect device;  // where logical (10, 10)-(30, 30) lands
    } cases[] = {
        {"wide viewport shrinks to the height's half", {{100, 100}, {200, 50}}, {5, 5, 15, 15}},
        {"tall viewport keeps the width's double", {{50, 100}, {100, 400}}, {20, 20, 60, 60}},
        {"origins", {{100, 100}, {100, 100}, {10, 10}, {3, 4}}, {3, 4, 23, 24}},
        {"a negative axis keeps its own sign", {{100, -100}, {100, 100}, {0, 0}, {0, 80}}, {10, 50, 30, 70}},
        {"scale above one on both", {{20, 20}, {60, 50}}, {25, 25, 75, 75}},
        {"a huge scale saturates and draws nothing here", {{1, 1}, {INT32_MAX, INT32_MAX}}, {}},
    };
    for (const auto& c : cases) {
        Picture picture(100, 100);
        map(picture.dc, c.mapping);
        fillBlack(picture.dc, {10, 10, 30, 30});
        EXPECT_EQ(picture.pixelsOf(kBlack), box(c.device.left, c.device.top, c.device.right, c.device.bottom)) << c.name;
    }
}

TEST_F(GdiMapping, TextModeIsOneUnitOnePixelWhateverTheExtentsAndScreenBuffersIgnoreTheMapping) {
    Picture picture(60, 60);
    // The mode is left as created, so these extents must have no effect. Were they used, the ratio
    // of 4 would put the fill at (8, 12) to (48, 52).
    setWindowExtEx(picture.dc, 10, 10, nullptr);
    setViewportExtEx(picture.dc, 40, 40, nullptr);
    fillBlack(picture.dc, {2, 3, 12, 13});
    EXPECT_EQ(picture.pixelsOf(kBlack), box(2, 3, 12, 13));

    Canvas screen(60, 60);
    // With this mapping in force the fill would land at (9, 13) to (49, 53), since (2 - 1) * 4 + 5
    // = 9; the expected box is the unmapped one.
    map(screen.dc, {{10, 10}, {40, 40}, {1, 1}, {5, 5}});
    fillBlack(screen.dc, {2, 3, 12, 13});
    EXPECT_EQ(screen.pixelsOf(kBlack), box(2, 3, 12, 13));
}

TEST_F(GdiMapping, ClipRegionsAreDevicePixelsAndTheClipBoxIsLogical) {
    Picture picture(100, 100);
    map(picture.dc, {{50, 50}, {100, 100}});
    const Handle region = createRectRgn(6, 8, 20, 30);
    selectClipRgn(picture.dc, region);
    deleteObject(region);
    // At scale 2 this covers all 100 by 100 device pixels, so what turns black is exactly the
    // clip. The region object is already deleted here, so the clip must live on without it.
    fillBlack(picture.dc, {0, 0, 50, 50});
    EXPECT_EQ(picture.pixelsOf(kBlack), box(6, 8, 20, 30));
    Rect clip;
    EXPECT_EQ(getClipBox(picture.dc, &clip), SIMPLEREGION);
    // The device clip divided by the scale of 2: 6, 8, 20, 30 becomes 3, 4, 10, 15. The bounds are
    // even, so no rounding enters.
    EXPECT_EQ(clip, (Rect{3, 4, 10, 15}));
}

TEST_F(GdiMapping, PenWidthZeroIsOnePixelAndWiderPensAreLogicalUnits) {
    const struct {
        int32_t scale;  // 0: text mode
        int32_t width;
        int thickness;
    } cases[] = {{0, 0, 1}, {0, 1, 1}, {0, 3, 3}, {4, 0, 1}, {4, 1, 4}, {4, 3, 12}};
    for (const auto& c : cases) {
        Picture picture(120, 80);
        if (c.scale) map(picture.dc, {{10, 10}, {10 * c.scale, 10 * c.scale}});
        // Declared after the picture, so it is destroyed first, while the device context still
        // exists.
        Selected pen(picture.dc, createPen(PS_SOLID, c.width, kBlack));
        // Dividing by the scale keeps the line on device row 40 and ending at device x 100,
        // whatever the mapping: at scale 4, y is 10 and the end is 25. Column 50 then lies well
        // clear of both round caps.
        const int32_t units = c.scale ? c.scale : 1;
        moveToEx(picture.dc, 2, 40 / units, nullptr);
        lineTo(picture.dc, 100 / units, 40 / units);
        EXPECT_EQ(blackRowsAt(picture, 50), c.thickness) << "scale " << c.scale << ", width " << c.width;
    }
}

TEST_F(GdiMapping, FontSizesAndTextPositionsAreLogical) {
    Picture mapped(200, 80);
    map(mapped.dc, {{100, 40}, {200, 80}});
    Selected small(mapped.dc, createFont(arial(-12)));
    setBkMode(mapped.dc, TRANSPARENT);
    textOut(mapped.dc, 5, 5, "Hig");

    Picture plain(200, 80);
    Selected large(plain.dc, createFont(arial(-24)));
    setBkMode(plain.dc, TRANSPARENT);
    textOut(plain.dc, 10, 10, "Hig");

    // Two empty sets would be equal, so the comparison below means something only once the plain
    // text is known to have drawn.
    ASSERT_FALSE(plain.pixelsOf(kBlack).empty());
    EXPECT_EQ(mapped.pixelsOf(kBlack), plain.pixelsOf(kBlack)) << "height 12 at scale 2 draws as height 24";
    Size mappedExtent;
    Size plainExtent;
    getTextExtentPoint32(mapped.dc, "Hig", &mappedExtent);
    getTextExtentPoint32(plain.dc, "Hig", &plainExtent);
    // A logical extent is a whole number, so an odd device width such as 45 can come back as 22 or
    // 23, which doubles to 44 or 46; hence the tolerance of one.
    EXPECT_NEAR(mappedExtent.width * 2, plainExtent.width, 1) << "extents are logical";
    EXPECT_NEAR(mappedExtent.height * 2, plainExtent.height, 1);
}

TEST_F(GdiMapping, APictureIsDrawnUnderItsMappingTellsItsWindowAndIsCopiedFromInDevicePixels) {
    Picture picture(80, 80);
    map(picture.dc, {{40, 40}, {80, 80}});
    {
        Selected pen(picture.dc, getStockObject(StockObject::NullPen));
        Selected brush(picture.dc, createSolidBrush(kBlack));
        // Scaled by 2 the rectangle is (10, 10) to (32, 22); the lost pixel is taken after
        // scaling, which leaves (31, 21) and not (30, 20).
        rectangle(picture.dc, 5, 5, 16, 11);  // null pen: one device pixel less right and bottom
    }
    EXPECT_EQ(picture.pixelsOf(kBlack), box(10, 10, 31, 21));
    ASSERT_FALSE(picture.written.empty());
    // Asks just for an overlap with the last reported area, so a larger or partial report also
    // passes.
    EXPECT_FALSE(intersect(picture.written.back(), {10, 10, 31, 21}).isEmpty()) << "the window shows the drawing";
    EXPECT_EQ(getPixel(picture.dc, 5, 5), kBlack) << "pixel reads are logical";
    EXPECT_EQ(getPixel(picture.dc, 16, 11), kWhite);

    Canvas copy(40, 40);
    // The source point (1, 1) is not scaled: device 10 moves to 9. Read as a logical point it
    // would be device (2, 2), and the black would start at 8.
    EXPECT_TRUE(bitBlt(copy.dc, 0, 0, 40, 40, picture.dc, 1, 1, SRCCOPY));
    EXPECT_EQ(copy.pixelsOf(kBlack), box(9, 9, 30, 20)) << "the copy reads the picture's device pixels from (1, 1)";

    Picture stretched(80, 80);
    map(stretched.dc, {{40, 40}, {80, 80}});
    Canvas dot(4, 4, kWhite);
    dot.image().setPixel(1, 2, toPixel(kBlack));
    // The black source pixel (1, 2) goes to logical (11, 12), which at scale 2 is the two by two
    // block from device (22, 24).
    EXPECT_TRUE(bitBlt(stretched.dc, 10, 10, 4, 4, dot.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(stretched.pixelsOf(kBlack), box(22, 24, 24, 26)) << "a copy onto a mapped picture is stretched";

    setROP2(picture.dc, R2_NOT);
    Selected pen(picture.dc, getStockObject(StockObject::NullPen));
    rectangle(picture.dc, 0, 0, 11, 8);  // device (0, 0) to (21, 15) without a pen
    PixelSet inverted = box(10, 10, 31, 21);
    // Builds the symmetric difference: pixels black before and covered again turn white, so they
    // are erased, while the other covered pixels turn black. The overlap here is (10, 10) to (21,
    // 15).
    for (const Pixel& pixel : box(0, 0, 21, 15)) {
        if (!inverted.erase(pixel)) inverted.insert(pixel);
    }
    EXPECT_EQ(picture.pixelsOf(kBlack), inverted) << "R2_NOT inverts a picture's pixels";
}

// Shapes of several kinds under a mapping, painted on a page and on a picture.
void drawMappedScene(Handle dc) {
    map(dc, {{80, 30}, {160, 60}});
    setBkMode(dc, TRANSPARENT);
    {
        Selected pen(dc, createPen(PS_SOLID, 0, kBlack));
        // Without a fill the square stays white inside, and the null brush remains selected after
        // the pen's block has ended.
        selectObject(dc, getStockObject(StockObject::NullBrush));
        rectangle(dc, 2, 2, 20, 20);
        moveToEx(dc, 25, 3, nullptr);
        lineTo(dc, 70, 3);
    }
    {
        Selected pen(dc, createPen(PS_SOLID, 2, kBlack));
        moveToEx(dc, 25, 10, nullptr);
        lineTo(dc, 70, 10);
    }
    {
        Selected pen(dc, getStockObject(StockObject::NullPen));
        Selected brush(dc, createSolidBrush(kBlack));
        // Device (60, 32) to (100, 52), less one pixel for the missing pen. The fillRect below has
        // no such loss and covers (110, 32) to (140, 52) in full.
        rectangle(dc, 30, 16, 50, 26);
    }
    fillBlack(dc, {55, 16, 70, 26});
}

TEST_F(GdiMapping, APageUnderAMappingShowsWhatAPictureDoes) {
    constexpr int kWidth = 160;
    constexpr int kHeight = 60;
    Picture picture(kWidth, kHeight);
    drawMappedScene(picture.dc);

    testing_support::TemporaryFolder folder;
    const std::string pdf = folder.file("mapped.pdf");
    {
        const auto writer = testing_support::pixelPdfWriter(pdf, kWidth, kHeight);
        const Handle page = createPageDC(*writer);
        ASSERT_NE(page, 0);
        drawMappedScene(page);
        // The page goes before its writer, and the writer goes at the end of this block, so the
        // PDF is finished before it is rasterised.
        deleteDC(page);
    }
    const QImage printed = testing_support::rasterisePdf(pdf);
    ASSERT_EQ(printed.size(), QSize(kWidth, kHeight)) << "pdftoppm (poppler-utils) must be installed";
    // Fixed points of the picture are checked first, since a mistake shared by page and picture
    // would pass the comparison at the end.
    const PixelSet black = picture.pixelsOf(kBlack);
    EXPECT_EQ(black.count({62, 40}), 1u) << "the null-pen rectangle from (60, 32) to (99, 51)";
    EXPECT_EQ(black.count({99, 40}), 0u);
    EXPECT_EQ(black.count({40, 40}), 0u) << "the outlined square ends at 39";
    // The round caps of the wide line, from (50, 20) to (140, 20) in device
    // pixels, are rasterised alike but for their rims.
    const PixelSet caps = unite(box(46, 16, 52, 25), box(138, 16, 144, 25));
    // Column 100 crosses the thin line at y 6 and the wide one around y 20, and passes between the
    // two filled boxes, which end before x 99 and start at x 110.
    EXPECT_EQ(blackRowsAt(picture, 100), 4 + 1) << "pen 2 at scale 2 is 4 pixels, pen 0 one";
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (caps.count({x, y})) continue;
            const bool drawn = fromPixel(picture.surface->pixel(x, y)) == kBlack;
            // The printed page may hold grey edge pixels, so it is split at mid grey, while the
            // picture is compared by exact colour.
            EXPECT_EQ(qGray(printed.pixel(x, y)) < 128, drawn) << x << "," << y;
        }
    }
}

} // namespace
