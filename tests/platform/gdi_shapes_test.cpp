/*
 * Checks lines, outlines, fills, clips and floods by reading back the pixels of small canvases.
 * Some tests compare with sets worked out by hand, some with properties such as symmetry or a
 * one-pixel boundary, and some with a second canvas drawn another way. The last group draws large
 * mixed scenes and compares a digest of the whole image with a recorded one, so a single differing
 * pixel shows up without saying where. A table of primitives is shared by the inversion and
 * clipping tests.
 */
#include "gdi_canvas.h"

#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

namespace {

using namespace gdi_testing;

constexpr ColorRef kRed = rgb(255, 0, 0);

// Pixels of a set with a 4-neighbour outside the set.
PixelSet boundaryOf(const PixelSet& pixels) {
    // Diagonal neighbours do not count, so a solid 3 by 3 block gives its eight outer pixels and a
    // lone pixel is its own boundary.
    PixelSet boundary;
    for (const auto& [x, y] : pixels) {
        for (const Pixel& next : {Pixel{x - 1, y}, Pixel{x + 1, y}, Pixel{x, y - 1}, Pixel{x, y + 1}}) {
            if (!pixels.count(next)) boundary.insert({x, y});
        }
    }
    return boundary;
}

// Takes the first set by value, so the caller's set is left as it was; pixels not in it are passed
// over.
PixelSet without(PixelSet pixels, const PixelSet& removed) {
    for (const Pixel& pixel : removed) pixels.erase(pixel);
    return pixels;
}

TEST(GdiLines, ALineCoversItsFirstPixelAndNotItsLast) {
    const struct {
        const char* name;
        Point from;
        Point to;
    } cases[] = {
        {"right", {2, 5}, {12, 5}},   {"left", {12, 5}, {2, 5}},     {"down", {4, 1}, {4, 15}},
        {"up", {4, 15}, {4, 1}},      {"diagonal", {2, 2}, {10, 10}}, {"shallow", {1, 1}, {16, 6}},
        {"steep", {13, 1}, {9, 17}},  {"one step", {4, 4}, {5, 4}},
    };
    for (const auto& line : cases) {
        SCOPED_TRACE(line.name);
        Canvas canvas(20, 20);
        moveToEx(canvas.dc, line.from.x, line.from.y, nullptr);
        ASSERT_TRUE(lineTo(canvas.dc, line.to.x, line.to.y));
        const PixelSet drawn = canvas.pixelsOf(kBlack);
        const int dx = line.to.x - line.from.x;
        const int dy = line.to.y - line.from.y;
        // The shallow case from (1, 1) to (16, 6) has dx 15 and dy 5, hence 15 pixels: one for
        // each x from 1 to 15.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        EXPECT_EQ(drawn.size(), static_cast<size_t>(steps));
        EXPECT_TRUE(drawn.count({line.from.x, line.from.y}));
        EXPECT_FALSE(drawn.count({line.to.x, line.to.y}));
        // One pixel per step along the longer axis, within half a pixel of the line.
        for (const auto& [x, y] : drawn) {
            const bool alongX = std::abs(dx) >= std::abs(dy);
            // The longer axis is the divisor, and it is never zero because every case has some
            // length. Since t is 0 at the first pixel and 1 at the end point, the bounds below
            // also rule out pixels behind the start or at the end.
            const double t = alongX ? double(x - line.from.x) / dx : double(y - line.from.y) / dy;
            const double exact = alongX ? line.from.y + t * dy : line.from.x + t * dx;
            EXPECT_LE(std::abs((alongX ? y : x) - exact), 0.5) << x << "," << y;
            EXPECT_GE(t, 0.0);
            EXPECT_LT(t, 1.0);
        }
        Point position;
        // moveToEx hands back the position it replaces, which shows that lineTo moved to the end
        // point even though it left that pixel undrawn. The next line of a chain then draws it as
        // its own first pixel.
        moveToEx(canvas.dc, 0, 0, &position);
        EXPECT_EQ(position, line.to);
    }
}

TEST(GdiLines, ALineWithoutLengthDrawsNothing) {
    Canvas canvas(4, 4);
    moveToEx(canvas.dc, 1, 1, nullptr);
    lineTo(canvas.dc, 1, 1);
    EXPECT_TRUE(canvas.pixelsOf(kBlack).empty());
}

TEST(GdiLines, PatternedPensRepeatTheirRunsAndFillGapsOnlyWhenOpaque) {
    const struct {
        const char* name;
        int32_t style;
        std::vector<int> runs;
    } cases[] = {
        {"dash", PS_DASH, {18, 6}},
        {"dot", PS_DOT, {3, 3}},
        {"dash dot", PS_DASHDOT, {9, 6, 3, 6}},
        {"dash dot dot", PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3}},
    };
    for (const auto& pattern : cases) {
        for (const int32_t mode : {TRANSPARENT, OPAQUE}) {
            SCOPED_TRACE(std::string(pattern.name) + (mode == OPAQUE ? " opaque" : " transparent"));
            Canvas canvas(64, 3);
            Selected pen(canvas.dc, createPen(pattern.style, 1, kRed));
            setBkMode(canvas.dc, mode);
            setBkColor(canvas.dc, kGreen);
            moveToEx(canvas.dc, 0, 1, nullptr);
            lineTo(canvas.dc, 60, 1);
            std::vector<bool> drawn;
            // Even runs are drawn and odd ones are gaps, which holds on wrapping round because
            // each list has an even number of runs. The dash pattern overshoots to 66 entries (18,
            // 24, 42, 48, 66); the loop below reads the first 60.
            for (size_t run = 0; drawn.size() < 60; run = (run + 1) % pattern.runs.size()) {
                drawn.insert(drawn.end(), static_cast<size_t>(pattern.runs[run]), run % 2 == 0);
            }
            for (int x = 0; x < 60; ++x) {
                const ColorRef gap = mode == OPAQUE ? kGreen : kWhite;
                EXPECT_EQ(canvas.at(x, 1), drawn[static_cast<size_t>(x)] ? kRed : gap) << "x " << x;
            }
            // The end pixel belongs to neither a run nor a gap, so even an opaque line leaves it
            // white.
            EXPECT_EQ(canvas.at(60, 1), kWhite);
        }
    }
}

TEST(GdiLines, WidePensAreRoundCappedAndDrawPatternsSolid) {
    const struct {
        const char* name;
        int32_t style;
        int32_t width;
        PixelSet expected;
    } cases[] = {
        // Width 3: three rows, and the caps reach one pixel past both ends.
        {"width 3", PS_SOLID, 3, [] {
             // The band is x 5 to 15 on rows 9 to 11. Unlike a one-pixel line, a wide one includes
             // its end point at x 15, and the caps then add columns 4 and 16.
             PixelSet pixels = box(5, 9, 16, 12);
             pixels.insert({4, 10});
             pixels.insert({16, 10});
             for (const int x : {4, 16}) {
                 pixels.insert({x, 9});
                 pixels.insert({x, 11});
             }
             return pixels;
         }()},
        // Width 2: exactly two rows; the round cap adds one pixel.
        {"width 2", PS_SOLID, 2, [] {
             // An even width cannot be centred on row 10, so the band takes rows 9 and 10.
             PixelSet pixels = box(5, 9, 16, 11);
             pixels.insert({4, 10});
             return pixels;
         }()},
        {"dotted width 3", PS_DOT, 3, {}},
    };
    for (const auto& line : cases) {
        SCOPED_TRACE(line.name);
        Canvas canvas(24, 20);
        Selected pen(canvas.dc, createPen(line.style, line.width, kRed));
        moveToEx(canvas.dc, 5, 10, nullptr);
        lineTo(canvas.dc, 15, 10);
        const PixelSet drawn = canvas.pixelsOf(kRed);
        // An empty set means that no exact shape is given; the dotted pen is held just to the
        // checks below.
        if (!line.expected.empty()) {
            EXPECT_EQ(drawn, line.expected);
        }
        // A gap in the pattern would leave one of these pixels white, so this is what shows that a
        // wide dotted pen draws solid. Rows 8 and 12 then bound the thickness.
        for (int x = 5; x <= 15; ++x) EXPECT_TRUE(drawn.count({x, 10})) << "x " << x;
        EXPECT_FALSE(drawn.count({5, 8}));
        EXPECT_FALSE(drawn.count({5, 12}));
    }
}

TEST(GdiLines, PolylinePatternsRunOnAcrossCorners) {
    Canvas canvas(20, 20);
    Selected pen(canvas.dc, createPen(PS_DOT, 1, kRed));
    setBkMode(canvas.dc, TRANSPARENT);
    const Point corner[] = {{0, 0}, {4, 0}, {4, 8}};
    // The corner (4, 0) is step 4 of the path and falls in a gap. If the pattern started afresh
    // there, (4, 0) and (4, 1) would be drawn as well.
    ASSERT_TRUE(polyline(canvas.dc, corner));
    // Steps 0..2 drawn, 3..5 left, 6..8 drawn, 9..11 left: x 0..3 then y 0..7 on x 4.
    EXPECT_EQ(canvas.pixelsOf(kRed), (PixelSet{{0, 0}, {1, 0}, {2, 0}, {4, 2}, {4, 3}, {4, 4}}));
}

TEST(GdiShapes, RectangleOutlinesWithThePenAndFillsInsideWithTheBrush) {
    Canvas canvas(16, 16);
    Selected brush(canvas.dc, createSolidBrush(kRed));
    // The corners are given in reverse, right and bottom first, and must be put in order before
    // the right and bottom edges are left out.
    ASSERT_TRUE(rectangle(canvas.dc, 12, 10, 3, 2));
    const PixelSet shape = box(3, 2, 12, 10);
    EXPECT_EQ(canvas.pixelsOf(kBlack), boundaryOf(shape));
    EXPECT_EQ(canvas.pixelsOf(kRed), box(4, 3, 11, 9));
    // Counts the untouched pixels, so a stray pixel of a third colour outside the shape would also
    // be noticed.
    EXPECT_EQ(canvas.pixelsOf(kWhite).size(), 16u * 16u - shape.size());
}

TEST(GdiShapes, WithoutAPenTheBrushCoversOnePixelLessRightAndBottom) {
    const struct {
        const char* name;
        std::function<void(Handle)> draw;
    } cases[] = {
        {"rectangle", [](Handle dc) { rectangle(dc, 3, 2, 12, 10); }},
        {"ellipse", [](Handle dc) { ellipse(dc, 3, 2, 12, 10); }},
        {"round rect", [](Handle dc) { roundRect(dc, 3, 2, 12, 10, 4, 4); }},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        Canvas canvas(16, 16);
        Selected brush(canvas.dc, createSolidBrush(kRed));
        selectObject(canvas.dc, getStockObject(StockObject::NullPen));
        shape.draw(canvas.dc);
        // Compares bounding boxes and not pixel sets, because the ellipse and the round rect leave
        // their corners open. The box given ends at (12, 10), so the fill ends one short of that,
        // at (11, 9).
        EXPECT_EQ(extentOf(canvas.pixelsOf(kRed)), (Rect{3, 2, 11, 9}));
    }
}

TEST(GdiShapes, EllipsesAndRoundRectsFillTheirBoxExceptRightAndBottom) {
    const struct {
        const char* name;
        Rect box;
        int corner;  // 0: an ellipse
    } cases[] = {
        {"wide ellipse", {2, 2, 14, 8}, 0},   {"odd circle", {1, 1, 14, 14}, 0},   {"even circle", {2, 2, 12, 12}, 0},
        {"thin ellipse", {5, 1, 6, 9}, 0},    {"flat ellipse", {2, 4, 18, 6}, 0},  {"one pixel", {3, 3, 4, 4}, 0},
        {"round rect", {2, 2, 16, 12}, 6},    {"round rect odd corner", {1, 3, 18, 14}, 5},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        Canvas canvas(20, 20);
        Selected brush(canvas.dc, createSolidBrush(kRed));
        const Rect& b = shape.box;
        if (shape.corner == 0) ellipse(canvas.dc, b.left, b.top, b.right, b.bottom);
        else roundRect(canvas.dc, b.left, b.top, b.right, b.bottom, shape.corner, shape.corner);
        const PixelSet outline = canvas.pixelsOf(kBlack);
        PixelSet covered = outline;
        // Outline and fill are joined first, since the thin shapes may have no inside and consist
        // of outline alone.
        for (const Pixel& pixel : canvas.pixelsOf(kRed)) covered.insert(pixel);
        EXPECT_EQ(extentOf(covered), b);
        // The pen draws exactly the pixels at the edge of the covered shape.
        EXPECT_EQ(outline, boundaryOf(covered));
        for (const auto& [x, y] : covered) {
            // Right and bottom are exclusive, hence the -1: in a box from 2 to 14, column 2
            // mirrors to 2 + 14 - 1 - 2 = 13.
            EXPECT_TRUE(covered.count({b.left + b.right - 1 - x, y})) << "mirror of " << x << "," << y;
            EXPECT_TRUE(covered.count({x, b.top + b.bottom - 1 - y})) << "mirror of " << x << "," << y;
        }
        // Every row of the box is covered, so the outline never opens.
        for (int y = b.top; y < b.bottom; ++y) {
            EXPECT_TRUE(std::any_of(covered.begin(), covered.end(), [y](const Pixel& p) { return p.second == y; }));
        }
    }
}

TEST(GdiShapes, RoundRectCornersRangeFromRectangleToEllipse) {
    const auto drawn = [](const std::function<void(Handle)>& draw) {
        Canvas canvas(20, 20);
        draw(canvas.dc);
        return canvas.pixelsOf(kBlack);
    };
    EXPECT_EQ(drawn([](Handle dc) { roundRect(dc, 2, 3, 17, 15, 0, 0); }),
              drawn([](Handle dc) { rectangle(dc, 2, 3, 17, 15); }));
    // A corner of 40 is larger than the 15 by 12 box, so it has to be limited to the box, at which
    // point the four corner arcs meet and form the ellipse.
    EXPECT_EQ(drawn([](Handle dc) { roundRect(dc, 2, 3, 17, 15, 40, 40); }),
              drawn([](Handle dc) { ellipse(dc, 2, 3, 17, 15); }));
    const PixelSet rounded = drawn([](Handle dc) { roundRect(dc, 2, 3, 17, 15, 8, 8); });
    EXPECT_FALSE(rounded.count({2, 3})) << "the corner is cut";
    // A corner size is the full width of its ellipse, so 8 takes about 4 pixels from either side,
    // and x 9 lies between them.
    EXPECT_TRUE(rounded.count({9, 3})) << "the edge is straight between the corners";
}

TEST(GdiShapes, ArcsRunCounterClockwiseFromTheStartRayToTheEndRay) {
    const auto arcPixels = [](Point start, Point end) {
        Canvas canvas(24, 24);
        // The box of 21 has its centre on pixel (10, 10), so the start and end points lie straight
        // to the right of it and straight above it.
        arc(canvas.dc, 0, 0, 21, 21, start.x, start.y, end.x, end.y);
        return canvas.pixelsOf(kBlack);
    };
    const Point right{20, 10};
    const Point top{10, 0};
    const PixelSet quarter = arcPixels(right, top);
    ASSERT_FALSE(quarter.empty());
    // Device y grows downwards, so counter-clockwise as seen on screen leads from the right
    // through the upper right quarter to the top.
    for (const auto& [x, y] : quarter) EXPECT_TRUE(x >= 10 && y <= 10) << x << "," << y;
    const PixelSet rest = arcPixels(top, right);
    // The comparisons are strict because the pixels on the two rays may belong to either arc.
    for (const auto& [x, y] : rest) EXPECT_FALSE(x > 10 && y < 10) << x << "," << y;
    PixelSet whole = quarter;
    whole.insert(rest.begin(), rest.end());
    Canvas canvas(24, 24);
    // With a null brush the ellipse leaves just its outline, which the two arcs together must
    // reproduce without a gap or an extra pixel.
    selectObject(canvas.dc, getStockObject(StockObject::NullBrush));
    ellipse(canvas.dc, 0, 0, 21, 21);
    EXPECT_EQ(whole, canvas.pixelsOf(kBlack));
    EXPECT_EQ(arcPixels(top, top), whole) << "equal rays give the whole ellipse";
}

// Every primitive, with its pen and brush made in one colour.
struct Primitive {
    const char* name;
    std::function<void(Handle, ColorRef)> draw;
};

// Drawn by the inversion test and by two clipping tests on 24 by 24 canvases, with coordinates
// from 1 to 22. A new entry should use the given colour for both its pen and its brush, since the
// tests find its pixels by that one colour.
const Primitive kPrimitives[] = {
    {"hatched rectangle with a dotted pen",
     [](Handle dc, ColorRef colour) {
         Selected pen(dc, createPen(PS_DOT, 1, colour));
         Selected brush(dc, createHatchBrush(HS_DIAGCROSS, colour));
         rectangle(dc, 2, 2, 21, 15);
     }},
    {"ellipse with a wide pen",
     [](Handle dc, ColorRef colour) {
         Selected pen(dc, createPen(PS_SOLID, 3, colour));
         Selected brush(dc, createSolidBrush(colour));
         ellipse(dc, 3, 4, 20, 19);
     }},
    {"round rect",
     [](Handle dc, ColorRef colour) {
         Selected pen(dc, createPen(PS_DASH, 1, colour));
         Selected brush(dc, createSolidBrush(colour));
         roundRect(dc, 1, 1, 22, 20, 9, 7);
     }},
    {"wide arc",
     [](Handle dc, ColorRef colour) {
         Selected pen(dc, createPen(PS_SOLID, 4, colour));
         arc(dc, 2, 2, 22, 22, 22, 12, 2, 2);
     }},
    {"self-crossing dashed polyline",
     [](Handle dc, ColorRef colour) {
         Selected pen(dc, createPen(PS_DASHDOT, 1, colour));
         const Point path[] = {{1, 1}, {22, 22}, {22, 1}, {1, 22}, {1, 1}};
         polyline(dc, path);
     }},
    {"wide polyline",
     [](Handle dc, ColorRef colour) {
         Selected pen(dc, createPen(PS_SOLID, 5, colour));
         const Point path[] = {{3, 3}, {20, 5}, {4, 20}, {3, 3}};
         polyline(dc, path);
     }},
};

TEST(GdiShapes, InvertingDrawsTouchEachPixelOnceAndTwiceRestoreThePicture) {
    for (const Primitive& primitive : kPrimitives) {
        SCOPED_TRACE(primitive.name);
        // The pixels the primitive covers, drawn in black with black gaps.
        Canvas reference(24, 24);
        // An inverting pen flips the gaps of its pattern too, so the gaps have to count as
        // covered; in any other colour pixelsOf would miss them.
        setBkColor(reference.dc, kBlack);
        primitive.draw(reference.dc, kBlack);
        const PixelSet covered = reference.pixelsOf(kBlack);
        ASSERT_FALSE(covered.empty());

        Canvas canvas(24, 24);
        for (int y = 0; y < 24; ++y) {
            // Gives neighbouring pixels different values, so a pixel restored from the wrong place
            // would show. The channels peak at 230, 207 and 217 and so stay within a byte.
            for (int x = 0; x < 24; ++x) canvas.image().setPixel(x, y, qRgb(x * 10, y * 9, (x ^ y) * 7));
        }
        // copy() makes a separate image at once, so the drawing below cannot reach the snapshot.
        const QImage before = canvas.image().copy();
        setROP2(canvas.dc, R2_NOT);
        primitive.draw(canvas.dc, kRed);
        PixelSet inverted;
        for (const Pixel& pixel : canvas.changedFrom(before)) {
            const auto [x, y] = pixel;
            // The complement also clears the alpha byte, which the OR sets back to opaque.
            EXPECT_EQ(canvas.image().pixel(x, y), ~before.pixel(x, y) | 0xFF000000u) << x << "," << y;
            inverted.insert(pixel);
        }
        // A pixel touched twice within one draw would be inverted back and be absent from the
        // changed ones. This is what catches strokes that overlap where a wide polyline turns or
        // closes.
        EXPECT_EQ(inverted, covered);
        // Inversion is its own undo, so the second draw must restore the picture exactly.
        primitive.draw(canvas.dc, kRed);
        EXPECT_EQ(canvas.image(), before);
    }
}

TEST(GdiShapes, HatchedBrushesDrawTwoDiagonalsAndFillTheGapsOnlyWhenOpaque) {
    for (const int32_t mode : {TRANSPARENT, OPAQUE}) {
        Canvas canvas(16, 16);
        setBkMode(canvas.dc, mode);
        setBkColor(canvas.dc, kGreen);
        const Handle hatch = createHatchBrush(HS_DIAGCROSS, kRed);
        ASSERT_TRUE(fillRect(canvas.dc, {0, 0, 16, 16}, hatch));
        deleteObject(hatch);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // One diagonal runs down-right through (0, 0), the other down-left through (7, 0).
                const bool onDiagonal = (x - y) % 8 == 0 || (x + y) % 8 == 7;
                const ColorRef gap = mode == OPAQUE ? kGreen : kWhite;
                EXPECT_EQ(canvas.at(x, y), onDiagonal ? kRed : gap) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(createHatchBrush(HS_DIAGCROSS + 1, kRed), 0) << "only the diagonal cross is offered";
}

TEST(GdiShapes, TheBrushOriginMovesTheHatchPattern) {
    // A fill drawn with the origin at (-dx, -dy) shows the pattern as it lies
    // (dx, dy) further on, as a picture scrolled by that much does.
    for (const Point shift : {Point{3, 0}, Point{0, 5}, Point{-7, 13}}) {
        Canvas plain(24, 24);
        Canvas moved(24, 24);
        Point previous{};
        // Zero is the origin of a new device context, and the call returns it as the previous one.
        ASSERT_TRUE(setBrushOrgEx(moved.dc, -shift.x, -shift.y, &previous));
        EXPECT_EQ(previous, (Point{0, 0}));
        for (Canvas* canvas : {&plain, &moved}) {
            const Handle hatch = createHatchBrush(HS_DIAGCROSS, kRed);
            ASSERT_TRUE(fillRect(canvas->dc, {0, 0, 24, 24}, hatch));
            deleteObject(hatch);
        }
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The pattern repeats every 8 pixels, so the first cell of the plain canvas is
                // enough to look it up. Adding 8 keeps the sum from going below zero: for a shift
                // of -7, x 0 gives 1. A shift of 13 down gives 21 % 8 = 5 for y 0.
                const int sx = (x + shift.x + 8) % 8;
                const int sy = (y + shift.y + 8) % 8;
                EXPECT_EQ(moved.at(x, y), plain.at(sx, sy)) << shift.x << "," << shift.y << " at " << x << "," << y;
            }
        }
    }
    // A zero handle names no device context, so the call must fail.
    EXPECT_FALSE(setBrushOrgEx(0, 1, 1, nullptr));
}

TEST(GdiClipping, NothingChangesOutsideTheClipRegion) {
    for (const Primitive& primitive : kPrimitives) {
        SCOPED_TRACE(primitive.name);
        Canvas canvas(24, 24);
        // The corners are reversed on purpose: the clip box below must come back in order, as (4,
        // 2) to (18, 14).
        const Handle region = createRectRgn(18, 14, 4, 2);
        ASSERT_EQ(selectClipRgn(canvas.dc, region), SIMPLEREGION);
        EXPECT_TRUE(deleteObject(region)) << "the clip is a copy";
        Rect clipBox;
        EXPECT_EQ(getClipBox(canvas.dc, &clipBox), SIMPLEREGION);
        EXPECT_EQ(clipBox, (Rect{4, 2, 18, 14}));
        const QImage before = canvas.image().copy();
        primitive.draw(canvas.dc, kRed);
        const PixelSet changed = canvas.changedFrom(before);
        // A primitive that drew nothing at all would pass the loop below, so some change is
        // required first.
        EXPECT_FALSE(changed.empty());
        for (const auto& [x, y] : changed) EXPECT_TRUE(x >= 4 && x < 18 && y >= 2 && y < 14) << x << "," << y;
    }
}

TEST(GdiClipping, AClipBoxClipsAsARegionOfItDoes) {
    // An ordinary box, the same box with its corners reversed, and one wholly to the right of the
    // 24-pixel canvas.
    const Rect boxes[] = {{4, 2, 18, 14}, {18, 14, 4, 2}, {30, 2, 40, 14}};
    for (const Rect& box : boxes) {
        SCOPED_TRACE(box.left * 100 + box.top);
        Canvas byRegion(24, 24);
        Canvas byBox(24, 24);
        const Handle region = createRectRgn(box.left, box.top, box.right, box.bottom);
        const int32_t regionResult = selectClipRgn(byRegion.dc, region);
        deleteObject(region);
        EXPECT_EQ(selectClipBox(byBox.dc, box), regionResult);
        Rect regionClip;
        Rect boxClip;
        // The return codes are compared with each other and not with a fixed value, so the box
        // outside the canvas needs no case of its own.
        EXPECT_EQ(getClipBox(byBox.dc, &boxClip), getClipBox(byRegion.dc, &regionClip));
        EXPECT_EQ(boxClip, regionClip);
        // The primitives pile up on both canvases without a reset, and one comparison at the end
        // covers them all.
        for (const Primitive& primitive : kPrimitives) {
            primitive.draw(byRegion.dc, kRed);
            primitive.draw(byBox.dc, kRed);
        }
        EXPECT_EQ(byBox.image(), byRegion.image());
    }
    EXPECT_EQ(selectClipBox(0, {0, 0, 1, 1}), RGN_ERROR);
}

TEST(GdiClipping, APatternedOutlineKeepsItsDotsWhereverItIsClipped) {
    // A scrolled picture is completed by drawing the same shapes again under
    // a clip: the dots must fall where the unclipped outline has them.
    const Rect clips[] = {{0, 0, 9, 30}, {7, 3, 30, 12}, {13, 0, 22, 30}, {0, 17, 30, 30}};
    for (const Rect& clip : clips) {
        SCOPED_TRACE(clip.left * 100 + clip.top);
        Canvas whole(30, 30);
        Canvas part(30, 30);
        for (Canvas* canvas : {&whole, &part}) {
            // The clip is set before anything is drawn, and on one canvas alone. A rasteriser that
            // skips clipped pixels must still count them as steps of the pattern, or the dots
            // inside the clip would shift.
            if (canvas == &part) {
                const Handle region = createRectRgn(clip.left, clip.top, clip.right, clip.bottom);
                selectClipRgn(canvas->dc, region);
                deleteObject(region);
            }
            Selected pen(canvas->dc, createPen(PS_DOT, 1, kRed));
            Selected brush(canvas->dc, createSolidBrush(kGreen));
            ASSERT_TRUE(rectangle(canvas->dc, 2, 3, 26, 25));
            ASSERT_TRUE(roundRect(canvas->dc, 4, 5, 24, 22, 8, 8));
        }
        // Compares inside the clip alone, as the clipped canvas stays white elsewhere.
        for (int y = clip.top; y < clip.bottom; ++y) {
            for (int x = clip.left; x < clip.right; ++x) EXPECT_EQ(part.at(x, y), whole.at(x, y)) << x << "," << y;
        }
    }
}

TEST(GdiClipping, RemovingTheClipRegionFreesTheWholeBitmap) {
    Canvas canvas(10, 8);
    const Handle region = createRectRgn(2, 2, 4, 4);
    selectClipRgn(canvas.dc, region);
    deleteObject(region);
    // The pixel (5, 5) is on the bitmap but outside the clip, and both writing and reading report
    // it as invalid.
    EXPECT_EQ(setPixel(canvas.dc, 5, 5, kRed), CLR_INVALID);
    EXPECT_EQ(getPixel(canvas.dc, 5, 5), CLR_INVALID);
    // A zero region removes the clip, after which the clip box is the whole bitmap again.
    EXPECT_EQ(selectClipRgn(canvas.dc, 0), SIMPLEREGION);
    Rect clipBox;
    getClipBox(canvas.dc, &clipBox);
    EXPECT_EQ(clipBox, (Rect{0, 0, 10, 8}));
    EXPECT_EQ(setPixel(canvas.dc, 5, 5, kRed), kRed);
    EXPECT_EQ(selectObject(canvas.dc, createRectRgn(0, 0, 1, 1)), 0) << "regions are not selected as objects";
}

TEST(GdiPixels, ColoursAreStoredBlueGreenRedAndReadBack) {
    Canvas canvas(4, 4);
    EXPECT_EQ(setPixel(canvas.dc, 1, 2, rgb(1, 2, 3)), rgb(1, 2, 3));
    // Red sits in the lowest byte of a ColorRef, whereas Qt keeps it in the third, so storing a
    // colour has to swap red and blue.
    EXPECT_EQ(rgb(1, 2, 3), 0x030201u);
    EXPECT_EQ(canvas.image().pixel(1, 2), qRgb(1, 2, 3));
    EXPECT_EQ(getPixel(canvas.dc, 1, 2), rgb(1, 2, 3));
    // Column 4 is the first past the right edge, and column -1 the first before the left.
    EXPECT_EQ(setPixel(canvas.dc, 4, 0, kRed), CLR_INVALID);
    EXPECT_EQ(getPixel(canvas.dc, -1, 0), CLR_INVALID);
    // Pixels ignore the mix mode.
    setROP2(canvas.dc, R2_NOT);
    setPixel(canvas.dc, 0, 0, kRed);
    EXPECT_EQ(getPixel(canvas.dc, 0, 0), kRed);
}

TEST(GdiFloodFill, FillsUpToTheBorderColourAndTheClip) {
    const struct {
        const char* name;
        // A default Rect is empty, which the loop takes as leave unclipped.
        Rect clip;  // empty: no clip
        Point start;
        bool fills;
        PixelSet filled;
    } cases[] = {
        {"inside", {}, {8, 8}, true, box(3, 3, 14, 14)},
        {"within a clip", {0, 0, 8, 20}, {5, 5}, true, box(3, 3, 8, 14)},
        {"outside", {}, {0, 0}, true, without(box(0, 0, 20, 20), box(2, 2, 15, 15))},
        {"on the border", {}, {2, 5}, false, {}},
        {"outside the clip", {0, 0, 8, 20}, {10, 5}, false, {}},
    };
    for (const auto& flood : cases) {
        SCOPED_TRACE(flood.name);
        Canvas canvas(20, 20);
        // The null brush keeps the inside white. The outline lies on 2 and 14, so the flood has 3
        // to 13 to fill, and a clip ending at 8 cuts that to 3 to 7.
        selectObject(canvas.dc, getStockObject(StockObject::NullBrush));
        rectangle(canvas.dc, 2, 2, 15, 15);
        Selected brush(canvas.dc, createSolidBrush(kRed));
        if (!flood.clip.isEmpty()) {
            const Handle region = createRectRgn(flood.clip.left, flood.clip.top, flood.clip.right, flood.clip.bottom);
            selectClipRgn(canvas.dc, region);
            deleteObject(region);
        }
        // A start on the border colour or outside the clip returns false and fills nothing.
        EXPECT_EQ(floodFill(canvas.dc, flood.start.x, flood.start.y, kBlack), flood.fills);
        EXPECT_EQ(canvas.pixelsOf(kRed), flood.filled);
        EXPECT_EQ(canvas.pixelsOf(kBlack), boundaryOf(box(2, 2, 15, 15)));
    }
}

// A flood over the drawn pixels of a one-pixel diagonal: four-way it stops at
// the first pixel, eight-way it follows the whole line.
TEST(GdiFloodFill, AnEightWayFloodFollowsADiagonal) {
    PixelSet diagonal;
    for (int32_t k = 0; k < 6; ++k) diagonal.insert({k, k});
    for (const FloodReach reach : {FloodReach::FourWay, FloodReach::EightWay}) {
        Canvas canvas(8, 8);
        for (const Pixel& pixel : diagonal) setPixel(canvas.dc, pixel.first, pixel.second, kBlack);
        Selected brush(canvas.dc, createSolidBrush(kRed));
        // The border colour is the white background, so the flood runs over whatever is not white,
        // here the black diagonal. Its pixels touch by their corners alone.
        EXPECT_TRUE(floodFill(canvas.dc, 0, 0, kWhite, reach));
        const PixelSet corner = {{0, 0}};
        EXPECT_EQ(canvas.pixelsOf(kRed), reach == FloodReach::EightWay ? diagonal : corner);
    }
}

// Patterned outlines, arcs and lines of many sizes, some cut by a clip and
// the canvas edges, opaque and transparent: each canvas's digest was taken
// from the straightforward rasteriser that ordered outline pixels by atan2
// and looked up the pattern step by step, so the fast one must match it.
struct PatternedCase {
    int32_t penStyle;
    int32_t backgroundMode;
    // Draws under a region inside the canvas, so that outlines are cut in mid-pattern.
    bool clipped;
    // The standard leaves the values of std::hash to the library, so a recorded digest belongs to
    // the library it was taken with.
    size_t expectedDigest;
};

void drawPatternedShapes(Handle dc) {
    for (int32_t w = 1; w <= 16; ++w) {
        for (int32_t h = 1; h <= 11; ++h) {
            // Cells of 20 by 14 hold shapes of at most 16 by 11, so these small ones do not touch
            // each other. The offsets start at -3 and -2, which puts the first row and column
            // partly or wholly off the canvas.
            const int32_t x = (w - 1) * 20 - 3;
            const int32_t y = (h - 1) * 14 - 2;
            // The sum runs through the three kinds along both rows and columns, so each kind meets
            // many widths and heights. At 1 by 1 the round rect gets a corner of 1 by 0.
            switch ((w + h) % 3) {
            case 0: rectangle(dc, x, y, x + w, y + h); break;
            case 1: ellipse(dc, x, y, x + w, y + h); break;
            default: roundRect(dc, x, y, x + w, y + h, w / 2 + 1, h - 1); break;
            }
        }
    }
    rectangle(dc, 5, 160, 317, 197);
    // Reaches past the left and bottom edges of the 320 by 240 canvas; one of the ellipses below
    // passes the right and bottom edges.
    rectangle(dc, -9, 150, 40, 251);
    ellipse(dc, 30, 152, 301, 238);
    ellipse(dc, 250, 120, 341, 263);
    roundRect(dc, 60, 165, 200, 230, 40, 25);
    roundRect(dc, 210, 170, 290, 236, 81, 9);
    arc(dc, 100, 60, 220, 150, 220, 100, 100, 61);
    arc(dc, 40, 40, 91, 81, 60, 90, 90, 40);
    // Start and end rays are the same here, which asks for the whole ellipse.
    arc(dc, 230, 30, 300, 95, 265, 30, 265, 30);
    const Point centre{160, 120};
    for (int32_t i = 0; i < 24; ++i) {
        // 24 steps of 0.2618 make one full turn, and the 0.05 keeps the spokes off the exact axes.
        // They lengthen from 90 to 251 across and from 70 to 185 down, so the later ones can run
        // off the canvas.
        const double angle = i * 0.2618 + 0.05;
        moveToEx(dc, centre.x, centre.y, nullptr);
        lineTo(dc, centre.x + static_cast<int32_t>(std::lround(std::cos(angle) * (90 + i * 7))),
               centre.y + static_cast<int32_t>(std::lround(std::sin(angle) * (70 + i * 5))));
    }
    const Point path[] = {{3, 235}, {317, 200}, {300, 238}, {-20, 5}, {150, -30}};
    polyline(dc, path);
}

size_t digestOfCanvas(const QImage& image) {
    // Views the image's own memory without copying it, so the image must stay alive until the hash
    // is taken. The bytes are hashed raw, which ties the digest to the pixel format and size as
    // well as to the drawing.
    const std::string_view bytes(reinterpret_cast<const char*>(image.constBits()),
                                 static_cast<size_t>(image.sizeInBytes()));
    return std::hash<std::string_view>{}(bytes);
}

TEST(GdiShapes, PatternedOutlinesArcsAndLinesKeepTheirRecordedPixels) {
    // Each pen style comes once unclipped and once clipped, with the other background mode the
    // second time. Changing the shapes, their order, the colours or the canvas size calls for new
    // digests.
    const PatternedCase cases[] = {
        {PS_DOT, TRANSPARENT, false, 8759065564593445845ull},
        {PS_DOT, OPAQUE, true, 14803255748120996291ull},
        {PS_DASH, OPAQUE, false, 12737088594236821285ull},
        {PS_DASH, TRANSPARENT, true, 16006687777510579581ull},
        {PS_DASHDOT, TRANSPARENT, false, 7495912921632233046ull},
        {PS_DASHDOT, OPAQUE, true, 14735784292121022455ull},
        {PS_DASHDOTDOT, OPAQUE, false, 9242283578885483837ull},
        {PS_DASHDOTDOT, TRANSPARENT, true, 16058652656501881965ull},
    };
    for (const PatternedCase& patterned : cases) {
        SCOPED_TRACE(patterned.penStyle * 10 + patterned.backgroundMode + (patterned.clipped ? 100 : 0));
        Canvas canvas(320, 240);
        setBkMode(canvas.dc, patterned.backgroundMode);
        setBkColor(canvas.dc, kGreen);
        if (patterned.clipped) {
            const Handle region = createRectRgn(37, 21, 283, 219);
            selectClipRgn(canvas.dc, region);
            deleteObject(region);
        }
        // Pen, gap and brush colours all differ, so a dot, an opaque gap and the fill cannot be
        // mistaken for one another in the digest.
        Selected pen(canvas.dc, createPen(patterned.penStyle, 1, kRed));
        Selected brush(canvas.dc, createSolidBrush(kBlack));
        drawPatternedShapes(canvas.dc);
        EXPECT_EQ(digestOfCanvas(canvas.image()), patterned.expectedDigest);
    }
}

// Clips through a region object, selected and deleted.
void clipByRegion(Handle dc, const Rect& clip) {
    const Handle region = createRectRgn(clip.left, clip.top, clip.right, clip.bottom);
    selectClipRgn(dc, region);
    deleteObject(region);
}

// Solid one-pixel lines along the axes and across them, of every length up to
// a cell's, each way, some running off the canvas or cut by a clip, copied
// and inverted: each canvas's digest was taken from the rasteriser that
// stepped every line pixel by pixel through the pen's pattern.
TEST(GdiLines, SolidLinesKeepTheirRecordedPixels) {
    const struct {
        int32_t rasterOp;
        bool clipped;
        size_t expectedDigest;
    } cases[] = {
        {R2_COPYPEN, false, 16899884671940262121ull},
        {R2_COPYPEN, true, 7840891146705049898ull},
        {R2_NOT, false, 8523065628549720851ull},
        {R2_NOT, true, 14694216677543510064ull},
    };
    for (const auto& solid : cases) {
        SCOPED_TRACE(solid.rasterOp * 10 + (solid.clipped ? 1 : 0));
        Canvas canvas(160, 120);
        setROP2(canvas.dc, solid.rasterOp);
        if (solid.clipped) clipByRegion(canvas.dc, {23, 17, 141, 103});
        Selected pen(canvas.dc, createPen(PS_SOLID, 1, kRed));
        // Six lengths go to a row, 27 pixels apart, with rows 21 apart. Length 0 starts at (-5,
        // -4), off the canvas, and the longest lines reach into the next cell, where an inverting
        // pen flips shared pixels back.
        for (int32_t length = 0; length <= 33; ++length) {
            const int32_t x = (length % 6) * 27 - 5;
            const int32_t y = (length / 6) * 21 - 4;
            // One line across, one down and one at a slope of about a third. At length 0 all three
            // are the start point, so the first lineTo draws nothing.
            const Point ends[] = {{x + length, y}, {x, y + length}, {x + length, y + length / 3}};
            for (const Point& end : ends) {
                moveToEx(canvas.dc, x, y, nullptr);
                lineTo(canvas.dc, end.x, end.y);
                // Goes back from the end to one pixel inside the start, which covers the leftward
                // and upward directions too.
                lineTo(canvas.dc, x + 1, y + 1);
            }
        }
        // Crosses the whole width from outside to outside, returns one row lower, and ends with a
        // nearly vertical line that shifts by one column over 137 rows.
        const Point path[] = {{-10, 60}, {170, 60}, {170, 61}, {80, 61}, {80, -7}, {81, 130}};
        polyline(canvas.dc, path);
        EXPECT_EQ(digestOfCanvas(canvas.image()), solid.expectedDigest);
    }
}

// Floods with a solid and a hatched brush, opaque and transparent, with the
// brush origin moved, into shapes with holes and under a clip: each canvas's
// digest was taken from the fill that marked the runs on a coverage first.
TEST(GdiFloodFill, FillsKeepTheirRecordedPixels) {
    const struct {
        bool hatched;
        int32_t backgroundMode;
        bool clipped;
        size_t expectedDigest;
    } cases[] = {
        {false, OPAQUE, false, 2499508336391926990ull},
        {false, TRANSPARENT, true, 15241441192935258310ull},
        {true, OPAQUE, false, 3800586978241979688ull},
        {true, TRANSPARENT, false, 3939339311084211720ull},
        {true, OPAQUE, true, 1431044381211981363ull},
    };
    for (const auto& fill : cases) {
        SCOPED_TRACE((fill.hatched ? 100 : 0) + fill.backgroundMode * 10 + (fill.clipped ? 1 : 0));
        Canvas canvas(120, 90);
        {
            // The block ends before the floods, so the pen and brush of the scene are out of the
            // way when the flood's own brush is selected.
            Selected pen(canvas.dc, createPen(PS_SOLID, 1, kBlack));
            Selected brush(canvas.dc, createSolidBrush(kWhite));
            // The frame with three closed shapes inside it; their black outlines are the border
            // colour that stops the floods.
            rectangle(canvas.dc, 4, 3, 115, 86);
            ellipse(canvas.dc, 20, 15, 60, 50);
            roundRect(canvas.dc, 70, 10, 100, 70, 12, 9);
            rectangle(canvas.dc, 30, 60, 50, 80);
        }
        setBkMode(canvas.dc, fill.backgroundMode);
        setBkColor(canvas.dc, kGreen);
        // Moves the hatch away from its default place, so a fill that ignored the origin would
        // change the hatched digests.
        setBrushOrgEx(canvas.dc, 3, 5, nullptr);
        if (fill.clipped) clipByRegion(canvas.dc, {10, 8, 90, 75});
        Selected brush(canvas.dc, fill.hatched ? createHatchBrush(HS_DIAGCROSS, kRed) : createSolidBrush(kRed));
        // One start in the frame around the shapes, then one inside the ellipse, the round rect
        // and the small rectangle. Under the clip, which begins at x 10, the first start at x 8
        // lies outside, so the frame area stays unfilled there.
        for (const Point& start : {Point{8, 8}, Point{40, 30}, Point{85, 40}, Point{40, 70}}) {
            floodFill(canvas.dc, start.x, start.y, kBlack);
        }
        EXPECT_EQ(digestOfCanvas(canvas.image()), fill.expectedDigest);
    }
}

} // namespace
