// One drawing object drawn by its kind, checked against the primitives the
// kind stands for with the pen and colours its fields give; and the outline
// of a text box.

#include "tests/support/diagram_fixture.h"

#include "platform/handles/handle_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace testing_support;

namespace {

constexpr int32_t kSolid = 0;
constexpr int32_t kDash = 1;
// Like kRed and kBlue, held as 0x00BBGGRR.
constexpr int32_t kGrey = 0xC0C0C0;  // standard colour 7
constexpr int32_t kOrange = 0x0080FF;  // none of the standard colours

// Row 0 holds the screen's colours and row 1 the page's. The cast gives the type the sampled
// pixels are compared in.
ColourRef entry(int32_t row, int32_t index) { return static_cast<ColourRef>(schemeEntry(row, index)); }

// Values 0 to 3 are the two corners, 8 the pen style and 9 the pen width. Values 4 to 7 depend on
// the kind: a rounded rectangle takes its corner size from 4, an arc its two further points from 4
// to 7.
DrawingObject objectOf(int32_t kind, std::array<int32_t, 10> values, int32_t fore = kRed, int32_t fill = kBlue) {
    DrawingObject object{};
    object.kind = kind;
    std::copy(values.begin(), values.end(), object.values);
    object.color1 = fore;
    object.color2 = fill;
    return object;
}

// Pictures are compared whole, the object's against one made by calling the primitive directly, so
// a stray pixel anywhere in the buffer fails the test.
class ObjectDrawing : public ::testing::Test {
protected:
    // The buffer after the drawing, from a clear background.
    QImage drawn(const std::function<void(int32_t dc)>& draw) {
        diagram.clearBuffer();
        draw(diagram.bufferContext());
        // A copy, as the next call clears and redraws the same buffer while this picture is still
        // needed.
        return diagram.buffer().copy();
    }
    // Takes the record by value because DRAWOBJECT can write to it; a test that wants to see the
    // write calls DRAWOBJECT with its own record.
    QImage drawnObject(DrawingObject object, int32_t xOffset, int32_t yOffset, float zoom, bool raw, int32_t row,
                       int32_t factor) {
        return drawn([&](int32_t dc) { DRAWOBJECT(dc, &object, xOffset, yOffset, zoom, raw, raw, row, factor); });
    }

    DiagramFixture diagram;
};

TEST_F(ObjectDrawing, EachKindIsDrawnByItsPrimitiveAtItsPointsLessTheOffsets) {
    // Corners (40, 30) and (90, 70) drawn 10 left and 20 up: (30, 10) - (80, 50).
    const std::array<int32_t, 10> values{40, 30, 90, 70, 20, 6, 55, 70, kSolid, 2};
    const int32_t r = kRed, b = kBlue;
    using Expected = std::function<void(int32_t dc)>;
    // Kinds 15 to 20 expect the same pictures as 3, 4, 5, 6, 8 and 9; kinds with an empty function
    // must leave the buffer clear. Six pixels are the width 2 times the factor 3, while kinds 1
    // and 10 use the factor alone. The arc's points move with the offsets, (20, 6) to (10, -14),
    // but the rounded corner is a size and is just scaled, 20 to 10 both ways.
    const struct {
        int32_t kind;
        Expected primitives;  // factor 3, so 6-pixel pens for kinds 2 to 9
    } cases[] = {
        {1, [&](int32_t dc) { LINEABS(dc, 30, 10, 30, 10, r, kSolid, 3); }},
        {2, [&](int32_t dc) { LINEABS(dc, 30, 10, 80, 50, r, kSolid, 6); }},
        {3, [&](int32_t dc) { RECTANGLEABS(dc, 30, 10, 80, 50, r, kSolid, 6); }},
        {4, [&](int32_t dc) { RECTANGLEFILLABS(dc, 30, 10, 80, 50, r, b, kSolid, 6); }},
        {5, [&](int32_t dc) { ELLIPSEABS(dc, 30, 10, 80, 50, r, kSolid, 6); }},
        {6, [&](int32_t dc) { ELLIPSEFILLABS(dc, 30, 10, 80, 50, r, b, kSolid, 6); }},
        {7, [&](int32_t dc) { ARCABS(dc, 30, 10, 80, 50, 10, -14, 45, 50, r, kSolid, 1, 0); }},
        {8, [&](int32_t dc) { ROUNDRECTABS(dc, 30, 10, 80, 50, 10, 10, r, kSolid, 6); }},
        {9, [&](int32_t dc) { ROUNDRECTFILLABS(dc, 30, 10, 80, 50, 10, 10, r, b, kSolid, 6); }},
        {10, [&](int32_t dc) { RECTANGLEABS(dc, 30, 10, 80, 50, r, kSolid, 3); }},
        {15, [&](int32_t dc) { RECTANGLEABS(dc, 30, 10, 80, 50, r, kSolid, 6); }},
        {16, [&](int32_t dc) { RECTANGLEFILLABS(dc, 30, 10, 80, 50, r, b, kSolid, 6); }},
        {17, [&](int32_t dc) { ELLIPSEABS(dc, 30, 10, 80, 50, r, kSolid, 6); }},
        {18, [&](int32_t dc) { ELLIPSEFILLABS(dc, 30, 10, 80, 50, r, b, kSolid, 6); }},
        {19, [&](int32_t dc) { ROUNDRECTABS(dc, 30, 10, 80, 50, 10, 10, r, kSolid, 6); }},
        {20, [&](int32_t dc) { ROUNDRECTFILLABS(dc, 30, 10, 80, 50, 10, 10, r, b, kSolid, 6); }},
        {0, [](int32_t) {}},
        {11, [](int32_t) {}},
        {13, [](int32_t) {}},
        {14, [](int32_t) {}},
        {21, [](int32_t) {}},
    };
    for (const auto& c : cases) {
        // Raw colours, zoom 0.5 halving the corner size 20.
        const QImage object = drawnObject(objectOf(c.kind, values), 10, 20, 0.5f, true, 0, 3);
        EXPECT_TRUE(object == drawn(c.primitives)) << "kind " << c.kind;
    }
}

TEST_F(ObjectDrawing, StoredColoursGoThroughTheSchemeRowUnlessRaw) {
    // Standard colours start at entry 13, so red, number 4, is looked up at 17 and blue, number 1,
    // at 14. A colour outside them falls back to entry 12.
    const struct {
        const char* name;
        int32_t fore, fill;
        bool raw;
        int32_t row;
        ColourRef pen, brush;
    } cases[] = {
        {"raw", kRed, kBlue, true, 0, kRed, kBlue},
        {"standard colours on the screen", kRed, kBlue, false, 0, entry(0, 13 + 4), entry(0, 13 + 1)},
        {"on a page", kRed, kBlue, false, 1, entry(1, 13 + 4), entry(1, 13 + 1)},
        {"the row in the low 24 bits", kRed, kBlue, false, 0x7F000001, entry(1, 13 + 4), entry(1, 13 + 1)},
        {"none of the standard colours", kOrange, kGrey, false, 0, entry(0, 12), entry(0, 13 + 7)},
    };
    for (const auto& c : cases) {
        diagram.clearBuffer();
        DrawingObject object = objectOf(4, {20, 20, 60, 50, 0, 0, 0, 0, kSolid, 1}, c.fore, c.fill);
        DRAWOBJECT(diagram.bufferContext(), &object, 0, 0, 1.0f, c.raw, c.raw, c.row, 1);
        // (20, 35) lies on the left edge, under the one-pixel pen, and (40, 35) well inside, so
        // the two samples tell pen from brush.
        EXPECT_EQ(diagram.pixel(20, 35), c.pen) << c.name;
        EXPECT_EQ(diagram.pixel(40, 35), c.brush) << c.name;
    }

    // A hatched fill keeps its hatch in its colour's scheme entry.
    DrawingObject hatched = objectOf(4, {20, 20, 60, 50, 0, 0, 0, 0, kSolid, 1}, kRed, -kGreen);
    // The minus sign marks the hatch and is no part of the colour: green is looked up as standard
    // colour 2, entry 15, and the result is negated again for the primitive.
    const QImage mapped = drawnObject(hatched, 0, 0, 1.0f, false, 0, 1);
    const int32_t red = schemeEntry(0, 13 + 4), green = schemeEntry(0, 13 + 2);
    EXPECT_TRUE(mapped == drawn([&](int32_t dc) { RECTANGLEFILLABS(dc, 20, 20, 60, 50, red, -green, kSolid, 1); }));
}

TEST_F(ObjectDrawing, AStyledLineIsOnePixelWideAndTheRecordSaysSo) {
    // Width 5 times factor 4 would give 20 pixels; the dash style overrides both.
    DrawingObject dashed = objectOf(2, {10, 40, 200, 40, 0, 0, 0, 0, kDash, 5});
    const QImage drawnDashed = drawn([&](int32_t dc) { DRAWOBJECT(dc, &dashed, 0, 0, 1.0f, 1, 1, 0, 4); });
    EXPECT_EQ(dashed.values[9], 0) << "the caller's record is changed";
    EXPECT_TRUE(drawnDashed == drawn([](int32_t dc) { LINEABS(dc, 10, 40, 200, 40, kRed, kDash, 0); }));

    DrawingObject solid = objectOf(2, {10, 40, 200, 40, 0, 0, 0, 0, kSolid, 5});
    DRAWOBJECT(diagram.bufferContext(), &solid, 0, 0, 1.0f, 1, 1, 0, 0);
    // A solid style leaves the stored width alone.
    EXPECT_EQ(solid.values[9], 5);
    EXPECT_TRUE(diagram.buffer() == drawn([](int32_t dc) { LINEABS(dc, 10, 40, 200, 40, kRed, kSolid, 5); }))
        << "a factor below 1 counts as 1";
}

TEST_F(ObjectDrawing, ATextBoxOutlineIsFilledAndFramedSolidOrDotted) {
    const PaneRect box{20, 10, 60, 30};
    const size_t handles = platform::handles().size();
    for (const int32_t solid : {1, 0}) {
        diagram.clearBuffer();
        DRAWTEXTBOXOUTLINE(diagram.bufferContext(), &box, kRed, solid, kGreen);
        const PixelSet red = diagram.pixelsOf(kRed);
        const PixelSet green = diagram.pixelsOf(kGreen);
        // x 20 to 60 and y 10 to 30 give 2 * 41 + 2 * 21 pixels less the 4 shared corners, 120 in
        // all; the set keeps each corner once.
        PixelSet frame;
        for (int x = 20; x <= 60; ++x) frame.insert({{x, 10}, {x, 30}});
        for (int y = 10; y <= 30; ++y) frame.insert({{20, y}, {60, y}});
        // x 21 to 59 by y 11 to 29. The count is the same for the dotted frame, so the fill does
        // not run into its gaps.
        EXPECT_EQ(green.size(), 39u * 19u) << "filled inside the frame";
        EXPECT_TRUE(std::includes(frame.begin(), frame.end(), red.begin(), red.end())) << "right and bottom included";
        EXPECT_TRUE(red.count({60, 30}));
        if (solid) {
            EXPECT_EQ(red, frame);
        } else {
            EXPECT_LT(red.size(), frame.size()) << "dotted";
            EXPECT_GT(red.size(), frame.size() / 3);
        }
        // Rules out a third colour: the gaps of a dotted frame keep the background.
        EXPECT_EQ(diagram.drawnIn({0, 0, 200, 100}).size(), red.size() + green.size());
    }
    EXPECT_EQ(platform::handles().size(), handles) << "no pen or brush left behind";
}

} // namespace
