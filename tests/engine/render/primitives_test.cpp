/*
 * Calls the drawing primitives on small canvases and compares the result pixel by pixel with sets
 * built by row, outlineOf and box. The expectations fix which end points and edges belong to a
 * shape, how dashes are counted, and that pens, brushes and handles are left as they were found.
 * One test draws the same lines on a canvas and on a PDF page and compares the two. The rest cover
 * the scheme colour lookup, the text box font and the switch between hollow and filled objects;
 * these work on the library's shared tables, so LIBMAIN runs before tables are filled.
 */
#include "tr10.h"

#include "engine/render/scheme_colours.h"
#include "engine/state/vocabulary.h"
#include "platform/gdi/page.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/user/windows.h"
#include "tests/platform/gdi_canvas.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>

// Its own namespace: the file is compiled in one unit with others.
namespace primitives_test {

namespace {

using namespace gdi_testing;

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kBlack = 0;
constexpr int32_t kRed = 255;  // 0x00BBGGRR
constexpr int32_t kSolid = 0;
constexpr int32_t kDot = 2;

// Both ends of a run are included, so {2, 8} is seven pixels.
PixelSet row(int y, std::initializer_list<std::pair<int, int>> runs) {
    PixelSet pixels;
    for (const auto& [from, to] : runs) {
        for (int x = from; x <= to; ++x) pixels.insert({x, y});
    }
    return pixels;
}

// Right and bottom are exclusive, as in box: outlineOf(5, 5, 11, 11) is the border of the pixels 5
// to 10.
PixelSet outlineOf(int left, int top, int right, int bottom) {
    PixelSet pixels;
    for (const Pixel& pixel : box(left, top, right, bottom)) {
        const auto [x, y] = pixel;
        if (x == left || x == right - 1 || y == top || y == bottom - 1) pixels.insert(pixel);
    }
    return pixels;
}

class Primitives : public ::testing::Test {
protected:
    // Runs before each test of this fixture; the scheme colour test relies on finding the screen
    // row empty after it.
    void SetUp() override { LIBMAIN(0, 1, 0); }
};

TEST_F(Primitives, AdjustRectSizeOrdersTheCornersAndDrawsBothInclusively) {
    // The corners are sorted per axis, then right and bottom move out by one, because a rectangle
    // call leaves those two edges out. (10, 10) and (5, 5) become 5, 5, 11, 11, and a single point
    // still gives a box of one pixel.
    const struct {
        int32_t x1, y1, x2, y2;
        std::array<int32_t, 4> box;
    } cases[] = {
        {10, 10, 5, 5, {5, 5, 11, 11}},
        {1, 8, 6, 2, {1, 2, 7, 9}},
        {-3, 4, -3, 4, {-3, 4, -2, 5}},
    };
    for (const auto& c : cases) {
        std::array<int32_t, 4> box{};
        ADJUSTRECTSIZE(c.x1, c.y1, c.x2, c.y2, &box[0], &box[1], &box[2], &box[3]);
        EXPECT_EQ(box, c.box) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(Primitives, DrawExactlyTheirPixels) {
    // The last two numbers of STRAIGHTLINEABS are dash and gap. With 2 and 1 from y 1 to 6, the
    // pixels 1, 2, 4 and 5 are drawn; the line stands at x1 and the differing x2 is ignored. A
    // dash of 0 draws nothing. The dotted pen runs 3 on, 3 off, which puts pixel 10 in a gap; it
    // is expected all the same, as the line's end point.
    const struct {
        const char* name;
        std::function<void(Handle)> draw;
        PixelSet expected;  // in red, everything else stays white
    } cases[] = {
        {"rectangle outline with corners reversed", [](Handle dc) { RECTANGLEABS(dc, 10, 10, 5, 5, kRed, kSolid, 1); },
         outlineOf(5, 5, 11, 11)},
        {"line without length", [](Handle dc) { LINEABS(dc, 0, 0, 0, 0, kRed, kSolid, 1); }, {{0, 0}}},
        {"line with both ends", [](Handle dc) { LINEABS(dc, 8, 3, 2, 3, kRed, kSolid, 0); }, row(3, {{2, 8}})},
        {"dash 4 gap 4", [](Handle dc) { STRAIGHTLINEABS(dc, 0, 2, 9, 2, kRed, 1, 4, 4); }, row(2, {{0, 3}, {8, 9}})},
        {"dashes from the smaller end", [](Handle dc) { STRAIGHTLINEABS(dc, 9, 2, 0, 2, kRed, 1, 4, 4); },
         row(2, {{0, 3}, {8, 9}})},
        {"solid dash", [](Handle dc) { STRAIGHTLINEABS(dc, 0, 2, 9, 2, kRed, 1, 32000, 0); }, row(2, {{0, 9}})},
        {"vertical dashes at x1", [](Handle dc) { STRAIGHTLINEABS(dc, 4, 1, 9, 6, kRed, 1, 2, 1); },
         {{4, 1}, {4, 2}, {4, 4}, {4, 5}}},
        {"no dash", [](Handle dc) { STRAIGHTLINEABS(dc, 0, 2, 9, 2, kRed, 1, 0, 4); }, {}},
        {"dotted line", [](Handle dc) { LINEABS(dc, 0, 4, 10, 4, kRed, kDot, 0); },
         row(4, {{0, 2}, {6, 8}, {10, 10}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(16, 16);
        // In transparent mode the gaps of a dotted pen leave what is underneath instead of being
        // painted in the background colour.
        setBkMode(canvas.dc, TRANSPARENT);
        c.draw(canvas.dc);
        EXPECT_EQ(canvas.pixelsOf(static_cast<ColorRef>(kRed)), c.expected);
        // Red and white together must make up all 256 pixels, so a pixel in any other colour fails
        // here.
        EXPECT_EQ(canvas.pixelsOf(static_cast<ColorRef>(kWhite)).size(), 16u * 16u - c.expected.size());
    }
}

TEST_F(Primitives, ANegativeFillIsADiagonalCrossHatchOverTheUntouchedBackground) {
    Canvas canvas(20, 20);
    setBkMode(canvas.dc, TRANSPARENT);
    // The sign selects the hatch and 255 is its colour. The far corner (17, 15) is inclusive, so
    // the outline's exclusive bounds are 18 and 16.
    RECTANGLEFILLABS(canvas.dc, 2, 2, 17, 15, kBlack, -255, kSolid, 1);
    EXPECT_EQ(canvas.pixelsOf(static_cast<ColorRef>(kBlack)), outlineOf(2, 2, 18, 16));
    for (const auto& [x, y] : box(3, 3, 17, 15)) {
        // Two sets of diagonals with a period of 8, counted from the canvas origin and not from
        // the rectangle. (3, 3) is on the first, (3, 4) with the sum 7 on the second, and (5, 3)
        // on neither. x - y can be negative, which does no harm as the remainder is compared with
        // 0.
        const bool onDiagonal = (x - y) % 8 == 0 || (x + y) % 8 == 7;
        EXPECT_EQ(canvas.at(x, y), onDiagonal ? static_cast<ColorRef>(kRed) : static_cast<ColorRef>(kWhite))
            << x << "," << y;
    }
}

TEST_F(Primitives, EachLeavesTheDeviceContextAsItFoundItAndFreesWhatItMade) {
    // The shapes mix solid, dotted and hatched drawing so that different pens and brushes are
    // made. Style 99 is no known pen style and must still draw and clean up.
    const struct {
        const char* name;
        std::function<void(Handle)> draw;
    } cases[] = {
        {"RECTANGLEFILLABS", [](Handle dc) { RECTANGLEFILLABS(dc, 1, 1, 9, 9, kBlack, -255, kDot, 1); }},
        {"RECTANGLEABS", [](Handle dc) { RECTANGLEABS(dc, 1, 1, 9, 9, kRed, kSolid, 3); }},
        {"ELLIPSEABS", [](Handle dc) { ELLIPSEABS(dc, 1, 1, 9, 9, kRed, kSolid, 1); }},
        {"ELLIPSEFILLABS", [](Handle dc) { ELLIPSEFILLABS(dc, 1, 1, 9, 9, kRed, kBlack, kSolid, 1); }},
        {"ROUNDRECTABS", [](Handle dc) { ROUNDRECTABS(dc, 1, 1, 9, 9, 4, 4, kRed, kSolid, 1); }},
        {"ROUNDRECTFILLABS", [](Handle dc) { ROUNDRECTFILLABS(dc, 1, 1, 9, 9, 4, 4, kRed, kBlack, kSolid, 1); }},
        {"ARCABS", [](Handle dc) { ARCABS(dc, 1, 1, 9, 9, 9, 5, 5, 1, kRed, kSolid, 1, 0); }},
        {"LINEABS", [](Handle dc) { LINEABS(dc, 1, 1, 9, 9, kRed, kDot, 0); }},
        {"STRAIGHTLINEABS", [](Handle dc) { STRAIGHTLINEABS(dc, 1, 1, 9, 1, kRed, 1, 2, 2); }},
        {"RECTANGLEABSWITHLINES",
         [](Handle dc) {
             const PaneRect clip{0, 0, 12, 12};
             RECTANGLEABSWITHLINES(dc, 1, 1, 9, 9, 3, kRed, kDot, 1, &clip);
         }},
        {"an unknown pen style", [](Handle dc) { RECTANGLEABS(dc, 1, 1, 9, 9, kRed, 99, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(12, 12);
        const Handle pen = currentObject(canvas.dc, ObjectKind::Pen);
        const Handle brush = currentObject(canvas.dc, ObjectKind::Brush);
        // Counted after the canvas exists, so that its own handles are in both counts.
        const size_t objects = platform::handles().size();
        const QImage before = canvas.image().copy();
        c.draw(canvas.dc);
        // Without this a primitive that returned early would pass the checks below by doing
        // nothing.
        EXPECT_NE(canvas.image(), before) << "something is drawn";
        EXPECT_EQ(currentObject(canvas.dc, ObjectKind::Pen), pen);
        EXPECT_EQ(currentObject(canvas.dc, ObjectKind::Brush), brush);
        EXPECT_EQ(platform::handles().size(), objects);
    }
}

TEST_F(Primitives, AnInvertedFilledRectangleDrawnTwiceRestoresThePicture) {
    Canvas canvas(16, 16);
    for (int y = 0; y < 16; ++y) {
        // Red and green differ from pixel to pixel, so no two pixels are alike and a displaced one
        // would show.
        for (int x = 0; x < 16; ++x) canvas.image().setPixel(x, y, qRgb(x * 16, y * 16, 77));
    }
    const QImage before = canvas.image().copy();
    // R2_NOT inverts what is there and ignores the pen and brush colours.
    setROP2(canvas.dc, R2_NOT);
    RECTANGLEFILLABS(canvas.dc, 2, 3, 12, 13, kBlack, kBlack, kSolid, 1);
    // Also shows that frame and fill do not overlap: a pixel inverted twice would be back at its
    // old value and missing from the changed ones.
    EXPECT_EQ(canvas.changedFrom(before), box(2, 3, 13, 14));
    // Given with the corners reversed, the second rectangle must cover the very same pixels to
    // undo the first.
    RECTANGLEFILLABS(canvas.dc, 12, 13, 2, 3, kBlack, kBlack, kSolid, 1);
    EXPECT_EQ(canvas.image(), before);
}

TEST_F(Primitives, SegmentedRectanglesDrawOnlyStepsNearTheClip) {
    // The rectangle spans x 2 to 20 and y 2 to 7, both ends included, and its top and bottom are
    // drawn in steps of 3. Coarse steps may draw beyond the clip, which is why the expected runs
    // reach further than the clip itself.
    const struct {
        const char* name;
        PaneRect clip;
        PixelSet expected;
    } cases[] = {
        {"clip around everything", {0, 0, 30, 12}, outlineOf(2, 2, 21, 8)},
        // Top and bottom: the steps 2-4 and 5-7 meet the clip widened; 8-10
        // starts right of it. The left edge is whole, the right edge away.
        {"clip on the left", {0, 0, 7, 12}, [] {
             PixelSet pixels = row(2, {{2, 7}});
             for (const Pixel& pixel : row(7, {{2, 7}})) pixels.insert(pixel);
             for (int y = 2; y <= 7; ++y) pixels.insert({2, y});
             return pixels;
         }()},
        // A step that is not drawn leaves the current position, so the first
        // step drawn runs from the start of the edge.
        {"clip on the right", {15, 0, 30, 12}, [] {
             PixelSet pixels = row(2, {{2, 20}});
             for (const Pixel& pixel : row(7, {{2, 20}})) pixels.insert(pixel);
             for (int y = 2; y <= 7; ++y) pixels.insert({20, y});
             return pixels;
         }()},
        {"clip elsewhere", {0, 20, 30, 30}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(30, 12);
        RECTANGLEABSWITHLINES(canvas.dc, 2, 2, 20, 7, 3, kRed, kSolid, 1, &c.clip);
        EXPECT_EQ(canvas.pixelsOf(static_cast<ColorRef>(kRed)), c.expected);
    }
}

TEST_F(Primitives, APagePrintsTheSameDashesAsTheScreen) {
    ensureGuiApplication();
    constexpr int kWidth = 120;
    constexpr int kHeight = 20;
    // One function for both targets, so a difference can come only from the canvas or the page.
    const auto drawLines = [](Handle dc) {
        setBkMode(dc, TRANSPARENT);
        STRAIGHTLINEABS(dc, 3, 4, 110, 4, kBlack, 1, 4, 4);
        STRAIGHTLINEABS(dc, 3, 8, 110, 8, kBlack, 1, 32000, 0);
        LINEABS(dc, 3, 12, 110, 12, kBlack, kDot, 0);
        RECTANGLEABS(dc, 2, 2, 115, 16, kBlack, kSolid, 1);
    };
    Canvas screen(kWidth, kHeight);
    drawLines(screen.dc);

    testing_support::TemporaryFolder folder;
    const std::string pdf = folder.file("dashes.pdf");
    {
        const auto writer = testing_support::pixelPdfWriter(pdf, kWidth, kHeight);
        const Handle page = createPageDC(*writer);
        ASSERT_NE(page, 0);
        drawLines(page);
        // The context goes first, then the writer at the end of the block, before the file is
        // read.
        deleteDC(page);
    }
    const QImage printed = testing_support::rasterisePdf(pdf);
    // The size must match exactly, since pixel (x, y) of the one is compared with pixel (x, y) of
    // the other.
    ASSERT_EQ(printed.size(), QSize(kWidth, kHeight)) << "pdftoppm (poppler-utils) must be installed";
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Darker than middle grey counts as black, which allows for blended edges in the
            // rasterised page.
            EXPECT_EQ(qGray(printed.pixel(x, y)) < 128, screen.at(x, y) == static_cast<ColorRef>(kBlack)) << x << "," << y;
        }
    }
}

TEST_F(Primitives, ObjectColoursAreDrawnThroughTheSchemeRow) {
    SchemeInfo page{};
    // Each entry holds 1000 plus its own number, so a result tells which entry it came from: 1029
    // is entry 29.
    for (int32_t entry = 0; entry < 64; ++entry) page.colors[entry] = 1000 + entry;
    SETDLLSCHEMEINFO(1, &page);
    SETDLLQBCOLORS(4, 0x0000AA);
    using namespace tr10;
    using namespace tr10::render;
    EXPECT_EQ(schemeColour(kPageScheme, kBackgroundEntry), 1029);
    EXPECT_EQ(schemeColour(kScreenScheme, kBackgroundEntry), 0) << "the screen row is still empty";
    // A row or entry outside the table gives 0: there are 64 entries, so 64 is one past the last.
    EXPECT_EQ(schemeColour(2, kBackgroundEntry), 0);
    EXPECT_EQ(schemeColour(kPageScheme, 64), 0);
    EXPECT_EQ(objectColourEntry(0x0000AA), kFirstStandardColourEntry + 4);
    // 0x0000AA was set as standard colour 4, so it is found at 13 + 4, entry 17; a colour that
    // matches none is taken from entry 12.
    EXPECT_EQ(objectColour(0x0000AA, kPageScheme), 1017);
    EXPECT_EQ(objectColour(0x123456, kPageScheme), 1012) << "a colour that is no standard colour";
}

} // namespace

TEST(TextBoxFont, IsMadeAtScreenSizeAndGivenToTheWindow) {
    namespace user = platform::user;
    const platform::Handle window =
        user::registerWindow(std::make_unique<user::Window>(user::WindowKind::EditControl));
    // The last three arguments are bold, italic and underline, as the weight 700 and the two flags
    // below show.
    const int32_t font = SETTEXTBOXFONT(window, "Arial", 12.0f, 1, 0, 1);
    ASSERT_NE(font, 0);
    EXPECT_EQ(user::findWindow(window)->font(), font);
    const auto* made = platform::handles().find<platform::gdi::Font>(font);
    ASSERT_NE(made, nullptr);
    // 12 * 96 / 72 = 16; the minus sign asks for a character height rather than a cell height.
    EXPECT_EQ(made->spec.height, -16);  // 12 points at 96 dots per inch
    EXPECT_EQ(made->spec.weight, 700);
    EXPECT_FALSE(made->spec.italic);
    EXPECT_TRUE(made->spec.underline);
    EXPECT_EQ(made->spec.face, "Arial");
    // The font outlives the call and is deleted here by its handle.
    EXPECT_TRUE(platform::gdi::deleteObject(font));
    EXPECT_TRUE(user::unregisterWindow(window));

    // The handle no longer names a window, so the call fails before a font is handed out.
    EXPECT_EQ(SETTEXTBOXFONT(window, "Arial", 12.0f, 0, 0, 0), 0) << "no window, no font";
}

TEST(ConvertFilledKind, SwapsToTheTwinKindAndSetsTheFillOnlyWhenFilling) {
    // These tests do not use the fixture, so the library is set up here.
    LIBMAIN(0, 1, 0);
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, 3), 1);
    const int32_t kinds[] = {tr10::kObjectRectangle, tr10::kObjectFilledEllipse, tr10::kObjectLine};
    // Objects are numbered from 1, the kinds array from 0.
    for (int32_t n = 1; n <= 3; ++n) {
        DrawingObject object{};
        object.kind = kinds[n - 1];
        // A marker value, to tell a fill that was kept from one that was overwritten.
        object.color2 = 77;
        SETDRAWINGOBJECTSTRUCTURE(0, n, &object);
    }
    // Reads the record back from the table; if nothing were read, the zeroed record would give 0
    // and not 77.
    const auto fillOf = [](int32_t n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &object);
        return object.color2;
    };

    // Takes the object's number, whether to fill, and the fill colour; returns the new kind, or 0
    // if nothing was converted.
    EXPECT_EQ(CONVERTDRAWINGOBJECTFILLEDTYPEBYOBJECTNUM(1, 1, 0x00FF00), tr10::kObjectFilledRectangle);
    EXPECT_EQ(GETDRAWINGOBJECTTYPE(0, 1), tr10::kObjectFilledRectangle);
    EXPECT_EQ(fillOf(1), 0x00FF00);

    EXPECT_EQ(CONVERTDRAWINGOBJECTFILLEDTYPEBYOBJECTNUM(2, 0, 0x00FF00), tr10::kObjectEllipse);
    EXPECT_EQ(fillOf(2), 77) << "making an object hollow keeps its fill colour";

    // A refused conversion leaves both kind and fill as they were.
    EXPECT_EQ(CONVERTDRAWINGOBJECTFILLEDTYPEBYOBJECTNUM(3, 1, 5), 0) << "a line has no filled twin";
    EXPECT_EQ(GETDRAWINGOBJECTTYPE(0, 3), tr10::kObjectLine);
    EXPECT_EQ(fillOf(3), 77);
    EXPECT_EQ(CONVERTDRAWINGOBJECTFILLEDTYPEBYOBJECTNUM(4, 1, 5), 0) << "beyond the table";
}

} // namespace primitives_test
