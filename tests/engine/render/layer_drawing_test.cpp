// The drawing layer drawn through its export: each object placed from its
// grid reference and drawn as DRAWOBJECT draws it, text boxes by status, the
// handles of the selection, the run look's kind filter and the page looks;
// and the legend objects, the preview of a new object and the handles.

#include "tests/support/diagram_fixture.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/temporary_folder.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/page.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace layer_drawing_test {

using namespace testing_support;

namespace {

// Draws objects through the exported layer and legend calls, then compares the back buffer with a
// reference painted by lower-level calls, or probes single pixels. Tests build records with
// objectOf or textBox, install them with setLayer or the legend setters, and paint through drawn.
// The buffer is one shared image, so pixel queries on a saved picture first put that picture back
// into it. The object tables and the pane used last are set through global calls before drawing.
constexpr int32_t kOrange = 0x0080FF;  // none of the standard colours

ColourRef entry(int32_t row, int32_t index) { return static_cast<ColourRef>(schemeEntry(row, index)); }

// Slots not set here stay 0. Their meaning depends on the kind: slot 4 is a corner size here but a
// font number in a text box, so tests overwrite slots afterwards.
DrawingObject objectOf(int32_t kind, std::array<int32_t, 4> points, int32_t status = 0, int32_t fore = kRed,
                       int32_t fill = kBlue) {
    DrawingObject object{};
    object.kind = kind;
    object.status = status;
    std::copy(points.begin(), points.end(), object.values);
    object.values[4] = 12;  // corner size
    object.values[9] = 2;   // line width
    object.color1 = fore;
    object.color2 = fill;
    return object;
}

class LayerDrawing : public ::testing::Test {
protected:
    // With pane 1 used last, drawing pane 0 shows no selection handles. Tests that want handles
    // switch the index to 0 after setLayer.
    void SetUp() override { SETLASTWINDOWUSEDINDEX(1); }

    // The objects become the drawing layer, anchored where they are in pane 0.
    static void setLayer(const std::vector<DrawingObject>& objects) {
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            const auto n = static_cast<int32_t>(i + 1);
            SETDRAWINGOBJECTSTRUCTURE(0, n, &objects[i]);
            // The reference is worked out by object number, so the structure has to be stored
            // first. Numbers start at 1: objects[0] is object 1.
            SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(0, n);
        }
    }

    // Returns a copy because the next call clears and repaints the same buffer, and tests hold an
    // expected and an actual image side by side.
    QImage drawn(const std::function<void(int32_t dc)>& draw) {
        diagram.clearBuffer();
        draw(diagram.bufferContext());
        return diagram.buffer().copy();
    }

    // Output mode 0 is the screen, 1 and 2 are page looks, and filter 10 lets text boxes through
    // alone. A clip whose right edge is 0 stands for the whole pane.
    QImage layer(int32_t outputMode, int32_t outlines = 0, int32_t filter = 0, PaneRect clip = {0, 0, 0, 0},
                 int32_t* laidOut = nullptr) {
        if (clip.right == 0) clip = diagram.paneRect();
        return drawn([&](int32_t dc) {
            const int32_t count = DISPLAYDRAWDRAWINGOBJECTS(dc, 0, &clip, 0, 0, outputMode, outlines, 1.0f, filter);
            if (laidOut) *laidOut = count;
        });
    }

    // pixelsOf reads the diagram's own buffer, so the image replaces its contents until the next
    // drawn call clears it.
    PixelSet pixelsIn(const QImage& image, ColourRef colour) {
        diagram.buffer() = image;
        return diagram.pixelsOf(colour);
    }

    DiagramFixture diagram{{3, 3, 1.0f}};
};

// The reference calls DRAWOBJECT directly at the same coordinates, so a difference in placement,
// colour or style shows as an image mismatch. Text and bitmap kinds 10, 13 and 14 have their own
// tests.
TEST_F(LayerDrawing, EveryKindIsDrawnAsDrawObjectDrawsItInBothLooks) {
    const QImage blank = drawn([](int32_t) {});
    for (const int32_t kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 20}) {
        // Kind 4 is also drawn with status 2; for other kinds both values are 0 and the pass
        // repeats.
        for (const int32_t status : {0, kind == 4 ? 2 : 0}) {
            DrawingObject object = objectOf(kind, {40, 30, 90, 70}, status);
            object.values[4] = 40;  // arc start and corner size
            object.values[5] = 30;
            object.values[6] = 90;
            object.values[7] = 60;
            setLayer({object});
            for (const int32_t mode : {0, 1}) {
                const QImage expected = drawn([&](int32_t dc) {
                    DrawingObject copy = object;
                    DRAWOBJECT(dc, &copy, 0, 0, 1.0f, 0, 0, mode, 1);
                });
                EXPECT_EQ(layer(mode), expected) << "kind " << kind << " status " << status << " mode " << mode;
            }
            EXPECT_EQ(layer(0, 0, 10), blank) << "the run look shows only text boxes, kind " << kind;
        }
    }
}

// Width 5 is asked for, yet pixels may lie on row 20 alone because the dash style is set. The
// emptiness check keeps the loop from passing on nothing.
TEST_F(LayerDrawing, StyledLinesAreThinAndUnknownColoursTakeEntry12) {
    DrawingObject dashed = objectOf(2, {20, 20, 120, 20}, 0, kOrange);
    dashed.values[8] = 1;  // dash
    dashed.values[9] = 5;
    setLayer({dashed});
    const PixelSet drawnPixels = pixelsIn(layer(0), entry(0, 12));
    ASSERT_FALSE(drawnPixels.empty());
    for (const Pixel& p : drawnPixels) EXPECT_EQ(p.second, 20) << "one pixel wide";
}

// The line runs from x 60 back to x 20, so its ends must be ordered before the clip test. With
// line width 2, the grown box meets a clip starting at x 60 but not one starting at x 62.
TEST_F(LayerDrawing, AReversedLineIsDrawnWhenItsOrderedGrownBoxMeetsTheClip) {
    setLayer({objectOf(2, {60, 40, 20, 40}, 1)});
    EXPECT_FALSE(pixelsIn(layer(0, 0, 0, {60, 0, 200, 200}), entry(0, 13 + 4)).empty());
    EXPECT_TRUE(pixelsIn(layer(0, 0, 0, {62, 0, 200, 200}), entry(0, 13 + 4)).empty());
}

// The reference paints the object first and its handles over it. Entry 49 must occur in that
// reference, so that its absence on a page and in another pane proves something.
TEST_F(LayerDrawing, TheSelectionHasHandlesOnlyOnTheScreenOfThePaneUsedLast) {
    for (const int32_t locked : {0, 1}) {
        DrawingObject selected = objectOf(3, {40, 30, 100, 80}, 1);
        selected.optionBits = locked;
        setLayer({selected});
        SETLASTWINDOWUSEDINDEX(0);
        const QImage expected = drawn([&](int32_t dc) {
            DrawingObject copy = selected;
            DRAWOBJECT(dc, &copy, 0, 0, 1.0f, 0, 0, 0, 1);
            ResizeHandles handles{};
            GETRESIZEHANDLEXYS(&handles, 3, 40, 30, 100, 80, 8, 8, 0, locked);
            DrawingObjectShort stored{};
            stored.kind = 3;
            stored.status = 1;
            DRAWRESIZEHANDLES(dc, &stored, &handles, 0, 0, locked);
        });
        EXPECT_EQ(layer(0), expected) << "locked " << locked;
        EXPECT_FALSE(pixelsIn(expected, entry(0, 49)).empty());
        EXPECT_TRUE(pixelsIn(layer(1), entry(0, 49)).empty()) << "never on a page";
        SETLASTWINDOWUSEDINDEX(1);
        EXPECT_TRUE(pixelsIn(layer(0), entry(0, 49)).empty()) << "only in the pane used last";
    }
}

// The member is locked through optionBits while the container has no lock of its own. The handles
// surround the container's box, 40,30 to 100,80, yet must look locked, so the lock state has to
// come from the member.
TEST_F(LayerDrawing, AGroupContainerCarriesTheHandlesOfTheSelection) {
    DrawingObject member = objectOf(3, {40, 30, 60, 50}, 2);
    member.optionBits = 1;
    DrawingObject container = objectOf(3, {40, 30, 100, 80}, 4);
    container.group = -1;
    setLayer({member, container});
    SETLASTWINDOWUSEDINDEX(0);
    const PixelSet fill = pixelsIn(layer(0), entry(0, 51));
    EXPECT_FALSE(fill.empty());
    EXPECT_EQ(pixelsIn(layer(0), entry(0, 49)).size(), 0u);
    // This reference holds handles without the objects, so the entry 51 pixels are compared and
    // not whole images.
    const QImage padlocks = drawn([&](int32_t dc) {
        ResizeHandles handles{};
        GETRESIZEHANDLEXYS(&handles, 3, 40, 30, 100, 80, 8, 8, 1, 1);
        DrawingObjectShort stored{};
        stored.kind = 3;
        stored.status = 4;
        DRAWRESIZEHANDLES(dc, &stored, &handles, 0, 0, 1);
    });
    EXPECT_EQ(pixelsIn(padlocks, entry(0, 51)), fill) << "locked as the selection is";
}

// The clip ends at x 70, inside the rectangle from 40 to 100, so the cutting of edges is compared
// too. The pen comes from scheme row 1, not the screen's row 0.
TEST_F(LayerDrawing, PageModeTwoDrawsPlainRectanglesEdgeByEdge) {
    DrawingObject plain = objectOf(3, {40, 30, 100, 80});
    setLayer({plain});
    const PaneRect clip{0, 0, 70, 200};
    const QImage expected = drawn([&](int32_t dc) {
        RECTANGLEABSWITHLINES(dc, 40, 30, 100, 80, 2000, schemeEntry(1, 13 + 4), 0, 2, &clip);
    });
    EXPECT_EQ(layer(2, 0, 0, clip), expected);
}

class LayerTextBoxes : public LayerDrawing {
protected:
    // The base SetUp must be called by hand because this override replaces it. A box refers to
    // this text as number 1; number 0 means no text.
    void SetUp() override {
        LayerDrawing::SetUp();
        diagram.addFormatTextWindow();
        SIZEDRAWINGTEXTARRAY(0, 1, 0);
        SETDRAWINGTEXT(0, 1, "PUMP 3");
        m_font = ADDFONTNAMETOFONTTABLE("Arial");
    }

    DrawingObject textBox(int32_t status, int32_t text) const {
        DrawingObject box = objectOf(10, {30, 30, 140, 70}, status);
        box.values[4] = m_font;
        box.values[5] = 12;
        box.values[6] = 0;
        box.values[7] = text;
        box.values[8] = 16;
        return box;
    }

    // Legend-bitmap slot 1: a 30 x 20 picture of one colour, released with the test.
    void makeGreenSlot() {
        namespace gdi = platform::gdi;
        m_slotDc = gdi::createCompatibleDC(0);
        m_slotBitmap = gdi::createCompatibleBitmap(m_slotDc, 30, 20);
        // The displaced bitmap is kept because TearDown has to select it back before the new one
        // can be deleted.
        m_slotPrevious = gdi::selectObject(m_slotDc, m_slotBitmap);
        RECTANGLEFILLABS(m_slotDc, 0, 0, 29, 19, kGreen, kGreen, 0, 1);
        const BitmapObject slot{m_slotBitmap, m_slotDc, m_slotPrevious};
        SIZEDLLBITMAPOBJECTARRAY(9);
        SETDLLBITMAPOBJECTARRAY(1, &slot);
    }
    void TearDown() override {
        namespace gdi = platform::gdi;
        // Tests that did not make the slot leave this handle at 0 and have nothing to release.
        if (m_slotDc == 0) return;
        gdi::selectObject(m_slotDc, m_slotPrevious);
        gdi::deleteObject(m_slotBitmap);
        gdi::deleteDC(m_slotDc);
    }

    int32_t m_font = 0;
    int32_t m_slotDc = 0;
    int32_t m_slotBitmap = 0;
    int32_t m_slotPrevious = 0;
};

// Status 1 frames the box in its own mapped colour and status 2 in the outline colour; on a page
// neither status nor outlines give a frame. A box without text is not counted, even when it is
// framed.
TEST_F(LayerTextBoxes, FramesAndTextsFollowTheStatusAndTheLook) {
    const ColourRef mapped = entry(0, 13 + 4), outline = entry(0, 53), editing = entry(0, 48);
    const struct {
        const char* name;
        int32_t status;
        int32_t outlines;
        int32_t mode;
        int32_t text;
        ColourRef frame;  // 0: no frame
        ColourRef textColour;
        int32_t counted;
    } cases[] = {
        {"selected with others", 2, 0, 0, 1, outline, mapped, 1},
        {"selected", 1, 0, 0, 1, mapped, mapped, 1},
        {"normal with outlines", 0, 1, 0, 1, outline, mapped, 1},
        {"normal", 0, 0, 0, 1, 0, mapped, 1},
        {"in edit mode", 16, 1, 0, 1, 0, editing, 1},
        {"empty, with outlines", 0, 1, 0, 0, outline, 0, 0},
        {"empty", 0, 0, 0, 0, 0, 0, 0},
        {"on a page", 1, 1, 1, 1, 0, static_cast<ColourRef>(kRed), 1},
    };
    for (const auto& c : cases) {
        setLayer({textBox(c.status, c.text)});
        // Starting at -1 keeps a count that was not written from passing for 0.
        int32_t counted = -1;
        const QImage image = layer(c.mode, c.outlines, 10, {0, 0, 0, 0}, &counted);
        EXPECT_EQ(counted, c.counted) << c.name;
        diagram.buffer() = image;
        const PixelSet frameArea = diagram.drawnIn({30, 30, 140, 30});
        if (c.frame != 0) {
            EXPECT_EQ(diagram.pixel(80, 30), c.frame) << c.name;
        } else {
            EXPECT_TRUE(frameArea.empty()) << c.name;
        }
        // The area starts one pixel inside the box to exclude the frame. Drawn pixels must match
        // the text colour exactly, which rules out blended edges.
        const PixelSet inside = diagram.drawnIn({31, 31, 139, 69});
        EXPECT_EQ(inside.empty(), c.textColour == 0) << c.name;
        for (const Pixel& p : inside) EXPECT_EQ(diagram.pixel(p.first, p.second), c.textColour) << c.name;
    }
}

// The offsets 10 and 5 are subtracted: the text box at 30,30 to 140,70 lands at 20,25 to 130,65,
// so its inside is 21,26 to 129,64.
TEST_F(LayerTextBoxes, LegendTextsBitmapsAndShapesAreDrawnAtTheOffsets) {
    SIZELEGENDTEXTARRAY(1);
    SETLEGENDTEXT(1, "LEGEND");
    SIZELEGENDFONTTABLEARRAY(1);
    SETLEGENDFONTNAME(1, "Arial");
    DrawingObject text = textBox(0, 1);
    text.values[4] = 1;
    // Kind 14 takes its words from the drawing call's "CALLER" argument. It sits 150 pixels
    // further right to keep clear of the legend text.
    DrawingObject caller = textBox(0, 0);
    caller.kind = 14;
    caller.values[4] = 1;
    caller.values[0] += 150;
    caller.values[2] += 150;
    // Both corners count, so 30 to 59 by 100 to 119 is 30 x 20 pixels, the 600 expected below.
    DrawingObject bitmap = objectOf(13, {30, 100, 59, 119});
    bitmap.values[7] = 1;
    const DrawingObject rectangle = objectOf(3, {200, 100, 240, 130});
    ASSERT_EQ(SIZELEGENDOBJECTARRAY(4), 1);
    for (const auto& [n, object] : {std::pair{1, text}, std::pair{2, caller}, std::pair{3, bitmap},
                                    std::pair{4, rectangle}}) {
        SETLEGENDOBJECTSTRUCTURE(n, &object);
    }
    makeGreenSlot();

    const PaneRect clip = diagram.paneRect();
    const QImage image = drawn([&](int32_t dc) { DISPLAYDRAWLEGENDOBJECTS(dc, &clip, 10, 5, 0, 0, "CALLER", 1.0f); });
    diagram.buffer() = image;
    EXPECT_FALSE(diagram.drawnIn({21, 26, 129, 64}).empty()) << "the legend text";
    EXPECT_FALSE(diagram.drawnIn({171, 26, 279, 64}).empty()) << "the caller's text";
    EXPECT_EQ(diagram.drawnIn({20, 95, 49, 114}).size(), 600u) << "the bitmap fills its box";
    EXPECT_EQ(diagram.pixel(20, 95), static_cast<ColourRef>(kGreen));
    const QImage shape = drawn([&](int32_t dc) {
        DrawingObject copy = rectangle;
        DRAWOBJECT(dc, &copy, 10, 5, 1.0f, 0, 0, 0, 1);
    });
    diagram.buffer() = shape;
    const PixelSet expectedShape = diagram.drawnIn({190, 95, 240, 130});
    diagram.buffer() = image;
    EXPECT_EQ(diagram.drawnIn({190, 95, 240, 130}), expectedShape);
}

// The box is selected and outlines are requested, which would frame it on the screen, so the white
// row at y 30 shows that a page ignores both.
TEST_F(LayerTextBoxes, APageShowsTextsInTheirOwnColourWithoutFramesAndFillsBitmapBoxes) {
    setLayer({textBox(1, 1)});
    makeGreenSlot();
    ASSERT_EQ(SIZELEGENDOBJECTARRAY(1), 1);
    DrawingObject bitmap = objectOf(13, {30, 100, 59, 119});
    bitmap.values[7] = 1;
    SETLEGENDOBJECTSTRUCTURE(1, &bitmap);

    constexpr int kWidth = 200, kHeight = 140;
    testing_support::TemporaryFolder folder;
    const std::string pdf = folder.file("layer.pdf");
    {
        // The writer lives in an inner scope so that it is destroyed, and the file finished,
        // before the rasteriser reads it.
        const auto writer = testing_support::pixelPdfWriter(pdf, kWidth, kHeight);
        const int32_t page = platform::gdi::createPageDC(*writer);
        ASSERT_NE(page, 0);
        const PaneRect clip{0, 0, kWidth, kHeight};
        EXPECT_EQ(DISPLAYDRAWDRAWINGOBJECTS(page, 0, &clip, 0, 0, 1, 1, 1.0f, 0), 1);
        DISPLAYDRAWLEGENDOBJECTS(page, &clip, 0, 0, 1, 0, "", 1.0f);
        platform::gdi::deleteDC(page);
    }
    const QImage printed = testing_support::rasterisePdf(pdf);
    ASSERT_EQ(printed.size(), QSize(kWidth, kHeight)) << "pdftoppm (poppler-utils) must be installed";
    for (int x = 30; x <= 140; ++x) EXPECT_EQ(printed.pixel(x, 30), qRgb(255, 255, 255)) << "no frame at " << x;
    bool redText = false;
    for (int y = 31; y < 70; ++y) {
        for (int x = 31; x < 140; ++x) {
            const QRgb p = printed.pixel(x, y);
            // Thresholds are used because rasterised glyph edges can blend with the white page;
            // one clearly red pixel is enough.
            redText = redText || (qRed(p) > 100 && qGreen(p) < 40 && qBlue(p) < 40);
        }
    }
    EXPECT_TRUE(redText) << "the stored red, not a scheme entry";
    const auto green = [&](int x, int y) {
        const QRgb p = printed.pixel(x, y);
        return qRed(p) < 8 && std::abs(qGreen(p) - 0x80) < 8 && qBlue(p) < 8;
    };
    for (const auto& [x, y] : {std::pair{30, 100}, std::pair{59, 119}, std::pair{44, 110}}) {
        EXPECT_TRUE(green(x, y)) << "the bitmap fills its box at " << x << "," << y;
    }
    // The rasteriser may cover the pixel at the image's far edges too.
    EXPECT_FALSE(green(28, 98));
    EXPECT_FALSE(green(62, 122));
}

// Points are passed unzoomed and scaled by 0.5: 80,60 becomes 40,30 and 200,160 becomes 100,80.
// The corner size 20 becomes 10.
TEST_F(LayerDrawing, TheObjectBeingCreatedIsPreviewedAsItsOutline) {
    const int32_t red = kRed;
    // Kind 1 previews as a filled square 4 pixels to each side of the start point, ignoring the
    // end point. Kind 11 must leave the buffer blank.
    const struct {
        int32_t kind;
        std::function<void(int32_t dc)> expected;
    } cases[] = {
        {1, [&](int32_t dc) { RECTANGLEFILLABS(dc, 36, 26, 44, 34, red, red, 0, 1); }},
        {2, [&](int32_t dc) { LINEABS(dc, 40, 30, 100, 80, red, 1, 1); }},
        {10, [&](int32_t dc) { RECTANGLEABS(dc, 40, 30, 100, 80, red, 1, 1); }},
        {7, [&](int32_t dc) { ELLIPSEABS(dc, 40, 30, 100, 80, red, 1, 1); }},
        {19, [&](int32_t dc) { ROUNDRECTABS(dc, 40, 30, 100, 80, 10, 10, red, 1, 1); }},
        {11, [](int32_t) {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawn([&](int32_t dc) { DRAWCURRENTOBJECT(dc, c.kind, 1, 1, 20, red, 80, 60, 200, 160, 0.5f); }),
                  drawn(c.expected))
            << c.kind;
    }
}

} // namespace

} // namespace layer_drawing_test
