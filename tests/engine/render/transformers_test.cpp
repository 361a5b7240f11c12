// Transformers: which cells of the block a range holds, jumper links at
// their table points, the terminal labels the type and jumper setting call
// for, the connecting lines in disabled, wire-style or power colours, the
// flood fill of the winding only on the screen with the power on at 100 %,
// the orientation letters while editing, and the printed transformer.

#include "engine/render/power_view.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/page.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"
#include "tests/support/diagram_fixture.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace {

namespace gdi = platform::gdi;
using testing_support::cellOf;
using testing_support::ColourRef;
using testing_support::DiagramFixture;
using testing_support::screenEntry;
using testing_support::Pixel;
using testing_support::PixelSet;

// Checks where transformers draw their jumpers, labels, connecting lines and orientation letters,
// and in which colours. Records made here are either passed straight to a drawing call or stored
// in the transformer table, which the passes over a pane or page and the lookup by location read.
// Expected places are worked out again in the tests from the symbol's box and the diagram's sizes,
// then compared with the buffer's pixels. Power, wire styles and schemes are set before the
// drawing that depends on them; the printed case goes through a PDF turned back into an image.
Xfmr transformerAt(int32_t rung, int32_t side, int32_t column, int32_t type = 5) {
    Xfmr record{};
    record.rung = rung;
    record.side = side;
    record.column = column;
    record.type = type;
    record.enabled = 1;
    // Two characters without a closing zero.
    for (int n = 0; n < 7; ++n) std::memcpy(record.terminalLabels[n], "88", 2);
    return record;
}

// A transformer on each side: side 1 with middle (3, 1, 2), side 0 with
// middle (5, 0, 3); their middle cells hold an empty symbol.
struct TransformerDiagram {
    DiagramFixture fixture;
    // Initialised by a call on fixture, so it has to stay declared after it.
    int32_t winding = fixture.addSymbol({1, 1, {{}}});
    explicit TransformerDiagram(float zoom = 1.0f) : fixture({7, 5, zoom}) {
        SIZEXFMRARRAY(2);
        store(1, transformerAt(3, 1, 2));
        store(2, transformerAt(5, 0, 3));
        fixture.placeCell(3, 1, 2, cellOf(winding));
        fixture.placeCell(5, 0, 3, cellOf(winding));
    }
    // The record is taken by value because the accessor wants its address; the final 1 makes it
    // store rather than read.
    static void store(int32_t n, Xfmr record) { ACCESSXFMRSTRUCTURE(n, &record, 1); }
    // Power on, with point 1 (standard colour 9) feeding the vertical
    // transformer's upper end cell at its primary.
    static void feedPrimary(testing_support::FixturePower& power) {
        PowerPoint point{};
        point.colorIndex = 9;
        SETPOWERPOINTSTRUCTURE(1, &point);
        power.state = 1;
        // (2, 1, 2) is the cell above the middle (3, 1, 2), and 0x2 is bit 1, that is point 1.
        power.setUnitFlow(tr10::render::kLeftTopEndUnit, 2, 1, 2, tr10::render::kSameUnit, 0x2);
    }
};

// A black area standing for a winding picture (right and bottom outside).
void paintBlack(DiagramFixture& fixture, const gdi::Rect& area) {
    const platform::Handle black = gdi::createSolidBrush(0);
    gdi::fillRect(fixture.bufferContext(), area, black);
    gdi::deleteObject(black);
}

// Axis-parallel segments through the points without the last one.
PixelSet polylinePixels(const std::vector<Pixel>& points) {
    PixelSet pixels;
    for (size_t n = 0; n + 1 < points.size(); ++n) {
        Pixel at = points[n];
        const Pixel to = points[n + 1];
        const int dx = (to.first > at.first) - (to.first < at.first);
        const int dy = (to.second > at.second) - (to.second < at.second);
        // Each segment leaves out its end, which the next one then adds as its start, so just the
        // very last point is left out. The step is the sign of each difference, so the walk ends
        // only if it meets the target exactly: from (0, 0) to (4, 2) it would pass through (2, 2),
        // miss the target and never stop.
        for (; at != to; at = {at.first + dx, at.second + dy}) pixels.insert(at);
    }
    return pixels;
}

// Bit 0 is the upper or left end cell, bit 1 the middle, bit 2 the lower or right end. With rungs
// 4 to 7 in range, only rung 4 of the vertical transformer's 2, 3 and 4 is visible, giving 4. A
// range that misses its column gives 0.
TEST(Transformers, VisibilityHasABitForEachCellOfTheBlockInTheRange) {
    const Xfmr vertical = transformerAt(3, 1, 2);   // rungs 2, 3, 4 of column 2
    const Xfmr horizontal = transformerAt(5, 0, 3);  // columns 2, 3, 4 of rung 5
    const struct {
        const Xfmr* transformer;
        int32_t firstRung, lastRung, firstColumn, lastColumn;
        int32_t bits;
    } cases[] = {
        {&vertical, 1, 7, 1, 5, 7},   {&vertical, 4, 7, 1, 5, 4},   {&vertical, 1, 2, 1, 5, 1},
        {&vertical, 3, 3, 2, 2, 2},   {&vertical, 1, 7, 3, 5, 0},   {&horizontal, 5, 5, 4, 5, 4},
        {&horizontal, 1, 7, 1, 2, 1}, {&horizontal, 1, 4, 1, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ISXFMRVISIBLE(c.transformer, c.firstRung, c.lastRung, c.firstColumn, c.lastColumn), c.bits)
            << c.firstRung << ".." << c.lastRung << ", " << c.firstColumn << ".." << c.lastColumn;
    }
    TransformerDiagram diagram;
    EXPECT_EQ(GETXFMRINDEXFROMLOCATION(3, 1, 2), 1);
    EXPECT_EQ(GETXFMRINDEXFROMLOCATION(5, 0, 3), 2);
    EXPECT_EQ(GETXFMRINDEXFROMLOCATION(2, 1, 2), 0) << "an end cell";
}

TEST(Transformers, JumpersLieAtTheirTablePoints) {
    DiagramFixture fixture;
    // One pixel less high than wide, so that offsets from the top and from the bottom can be told
    // apart: t + 26 is 86 while b - 4 is 85.
    const PaneRect box{60, 60, 90, 89};
    const auto [l, t, r, b] = box;
    struct Case {
        int32_t side;
        bool rotated;
        int32_t setting;
        std::vector<std::vector<Pixel>> jumpers;
    };
    // Setting 2 is one jumper beside the box, setting 1 two jumpers that reach 28 pixels beyond
    // it, setting 0 none. Side 1 has them on the left and, when rotated, on the right; side 0
    // above and below. The first one listed starts at (58, 64), goes out to x = 54, down to y = 86
    // and back to x = 59 - 2 = 57, as its last point is not drawn.
    const Case cases[] = {
        {1, false, 0, {}},
        {1, false, 2, {{{l - 2, t + 4}, {l - 6, t + 4}, {l - 6, t + 26}, {l - 2, t + 26}}}},
        {1, false, 1, {{{l - 2, t + 4}, {l - 6, t + 4}, {l - 6, t - 28}, {l - 2, t - 28}},
                       {{l - 2, b - 4}, {l - 6, b - 4}, {l - 6, b + 28}, {l - 2, b + 28}}}},
        {1, true, 2, {{{r + 2, t + 4}, {r + 6, t + 4}, {r + 6, t + 26}, {r + 2, t + 26}}}},
        {1, true, 1, {{{r + 2, t + 4}, {r + 6, t + 4}, {r + 6, t - 28}, {r + 2, t - 28}},
                      {{r + 2, b - 4}, {r + 6, b - 4}, {r + 6, b + 28}, {r + 2, b + 28}}}},
        {0, false, 2, {{{l + 4, t - 2}, {l + 4, t - 5}, {l + 26, t - 5}, {l + 26, t - 2}}}},
        {0, false, 1, {{{l + 4, t - 2}, {l + 4, t - 5}, {l - 28, t - 5}, {l - 28, t - 2}},
                       {{r - 4, t - 2}, {r - 4, t - 5}, {r + 28, t - 5}, {r + 28, t - 2}}}},
        {0, true, 2, {{{l + 4, b + 2}, {l + 4, b + 5}, {l + 26, b + 5}, {l + 26, b + 2}}}},
        {0, true, 1, {{{l + 4, b + 2}, {l + 4, b + 5}, {l - 28, b + 5}, {l - 28, b + 2}},
                      {{r - 4, b + 2}, {r - 4, b + 5}, {r + 28, b + 5}, {r + 28, b + 2}}}},
    };
    for (const Case& c : cases) {
        for (const int32_t enabled : {1, 0}) {
            fixture.clearBuffer();
            DRAWXFMRJUMPERLINES(fixture.bufferContext(), 0, c.side, &box, enabled, c.setting, c.rotated ? 1 : 0, 0,
                                0);
            PixelSet expected;
            for (const auto& jumper : c.jumpers) expected.merge(polylinePixels(jumper));
            EXPECT_EQ(fixture.drawnIn(fixture.paneRect()), expected)
                << "side " << c.side << " rotated " << c.rotated << " setting " << c.setting;
            if (!expected.empty()) {
                EXPECT_EQ(fixture.pixelsOf(screenEntry(enabled ? 45 : 48)), expected);
            }
        }
    }
}

// Where label k of a transformer of that kind lies (its box's top-left
// corner and alignment), or nothing when it is not drawn.
struct LabelBox {
    int x;
    int y;
    bool right;
};
// A second statement of the label layout for the test to compare with. Labels 1 to 4 belong to the
// primary and 5 to 7 to the secondary; rotation swaps the sides these two lie on. Labels 2 and 3
// depend on the jumper setting, except that type 6 has its own label 2 and no label 3. Type 4 has
// no label 6.
std::optional<LabelBox> expectedLabel(int label, const Xfmr& t, const PaneRect& box) {
    const auto [l, top, r, b] = box;
    const bool ownSecond = t.type == 6;
    const bool second = ownSecond || t.labelled != 0;
    const bool third = !ownSecond && t.labelled != 0;
    const bool sixth = t.type != 4;
    if ((label == 2 && !second) || (label == 3 && !third) || (label == 6 && !sixth)) return std::nullopt;
    if (t.side == 1) {
        const LabelBox primary = t.rotated ? LabelBox{r + 2, 0, false} : LabelBox{l - 21, 0, true};
        LabelBox secondary = t.rotated ? LabelBox{l - 21, 0, true} : LabelBox{r + 4, 0, false};
        if (label == 6 && !t.rotated) secondary.x = r + 2;
        const int secondY = ownSecond ? 4 : (t.labelled == 1 ? 5 : -7);
        // Offsets from the box's top, indexed by label, with entry 0 unused. For type 5 and top
        // 100, label 2 lies at 105 with setting 1 and at 93 with setting 2, while label 3 moves
        // from 115 to 127.
        const int rows[8] = {0, -39, secondY, t.labelled == 1 ? 15 : 27, 60, -39, 4, 60};
        LabelBox at = label <= 4 ? primary : secondary;
        at.y = top + rows[label];
        return at;
    }
    const int primaryY = t.rotated ? b + (ownSecond ? 4 : 6) : top - 16;
    const int secondaryY = t.rotated ? top - 16 : b + 4;
    // On side 0 the labels of one winding share a row, so the label picks x and the winding picks
    // y. Type 6 moves label 2 two pixels left and aligns it right.
    const int xs[8] = {0, l - 35, ownSecond ? l - 4 : l - 2, l + 20, l + 54, l - 35, l - 4, l + 54};
    const bool rights[8] = {false, false, ownSecond, false, false, false, true, false};
    return LabelBox{xs[label], label <= 4 ? primaryY : secondaryY, rights[label]};
}

TEST(Transformers, LabelsFollowTheTypeJumperSettingRotationAndSide) {
    DiagramFixture fixture;
    const PaneRect box{100, 100, 130, 129};
    // The middle cells' enabled flags give the labels their colour.
    for (const int32_t side : {0, 1}) fixture.placeCell(3, side, 2, cellOf(-1));
    for (const int32_t side : {0, 1})
        for (const int32_t type : {4, 5, 6})
            for (const int32_t setting : {0, 1, 2})
                for (const int32_t rotated : {0, 1})
                    for (int label = 1; label <= 7; ++label) {
                        Xfmr t = transformerAt(3, side, 2, type);
                        t.labelled = setting;
                        t.rotated = rotated;
                        for (int n = 0; n < 7; ++n) {
                            // The other labels are two blanks, which leave no pixels, so whatever
                            // is drawn belongs to the label under test.
                            std::memcpy(t.terminalLabels[n], n + 1 == label ? "88" : "  ", 2);
                        }
                        fixture.clearBuffer();
                        DRAWXFMRCONNECTIONLABELS(fixture.bufferContext(), 0, &box, &t, 0);
                        const PixelSet drawn = fixture.drawnIn(fixture.paneRect());
                        const std::optional<LabelBox> at = expectedLabel(label, t, box);
                        const std::string what = "side " + std::to_string(side) + " type " + std::to_string(type) +
                                                 " setting " + std::to_string(setting) + " rotated " +
                                                 std::to_string(rotated) + " label " + std::to_string(label);
                        // Stops the test when a label is expected but nothing was drawn; the
                        // minimum and maximum below would otherwise keep their starting values.
                        ASSERT_EQ(drawn.empty(), !at) << what;
                        if (!at) continue;
                        int minX = 1 << 20, maxX = -1;
                        for (const auto& [x, y] : drawn) {
                            ASSERT_TRUE(x >= at->x && x < at->x + 18 && y >= at->y && y < at->y + 12)
                                << what << " at " << x << ", " << y;
                            minX = std::min(minX, x);
                            maxX = std::max(maxX, x);
                        }
                        // Compares the free space on both sides of the ink within the 18 pixel
                        // wide box. With x = 79 and ink from 86 to 95, 95 - 79 = 16 is more than
                        // 96 - 86 = 10, so the text sits right; ink from 80 to 89 gives 10 against
                        // 16, so left.
                        EXPECT_EQ(at->right, maxX - at->x > at->x + 17 - minX) << what << " alignment";
                        EXPECT_FALSE(fixture.pixelsOf(screenEntry(45)).empty()) << what << " colour";
                    }
}

// The first line of a winding: side 1 upward from x = L (primary) or R.
struct LinePoints {
    Pixel inner;
    Pixel outerIncluded;
};
// The line runs upward from 15 pixels above the wire offset. Its far end is not drawn, and y
// shrinks upward, so the + 1 gives the last pixel that is. The 15 holds at full zoom only.
LinePoints upperLine(DiagramFixture& fixture, const PaneRect& box, bool primary, int extension) {
    const SymbolSizeStructure sizes = fixture.sizes();
    const int x = primary ? box.left : box.right;
    return {{x, box.top - sizes.wireOffset - 15},
            {x, box.top - sizes.wireOffset - 2 * sizes.verticalLineLength - extension + 1}};
}

TEST(Transformers, LinesTakeTheDisabledWireStyleOrPowerColourOfTheirEndCell) {
    TransformerDiagram diagram;
    DiagramFixture& fixture = diagram.fixture;
    for (int32_t entry = 1; entry <= 2; ++entry) {
        PowerPoint point{};
        point.colorIndex = entry == 1 ? 9 : 12;
        SETPOWERPOINTSTRUCTURE(entry, &point);
    }
    ACCESSDIAGRAMWIRESTYLEARRAY(1, 2);
    for (const auto& [n, colour] : {std::pair{1, 0x0000C0}, {2, 0x00C000}}) {
        DiagramWireStyle style{};
        style.color = colour;
        ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, n, &style);
    }
    LadIndexCell above = cellOf(-1);
    // The style is read from the end cell the line leads to, not from the transformer's middle
    // cell.
    above.wireStyles[4] = 1;  // primary
    above.wireStyles[5] = 2;  // secondary
    fixture.placeCell(2, 1, 2, above);
    const PaneRect box = fixture.symbolBox(3, 1, 2);
    const SymbolSizeStructure sizes = fixture.sizes();

    struct Case {
        const char* what;
        int32_t powerState;
        bool enabled;
        bool wireColours;
        ColourRef primary;
        ColourRef secondary;
    };
    // The disabled colour wins over both power and wire styles, and power wins over wire styles.
    // The flows below are set in each case, so the plain and tripped rows also show that flows
    // count for nothing unless the power state is 1.
    const Case cases[] = {
        {"plain", 0, true, false, screenEntry(45), screenEntry(45)},
        {"disabled", 1, false, true, screenEntry(48), screenEntry(48)},
        {"wire styles", 0, true, true, 0x0000C0, 0x00C000},
        {"tripped", 2, true, false, screenEntry(45), screenEntry(45)},
        {"powered", 1, true, true, screenEntry(13 + 9), screenEntry(13 + 12)},
    };
    for (const Case& c : cases) {
        testing_support::FixturePower power;
        power.state = c.powerState;
        // Both lines lead to the same end cell, and the unit tells them apart: the left/top one
        // feeds the primary from point 1, the right/bottom one the secondary from point 2.
        power.setUnitFlow(tr10::render::kLeftTopEndUnit, 2, 1, 2, tr10::render::kSameUnit, 0x2);
        power.setUnitFlow(tr10::render::kRightBottomEndUnit, 2, 1, 2, tr10::render::kSameUnit, 0x4);
        ACCESSGLBWIRECOLORSENABLED(1, c.wireColours ? -1 : 0);
        fixture.clearBuffer();
        for (const auto draw : {DRAWXFMRPRIMARYCONNECTINGLINES, DRAWXFMRSECONDARYCONNECTINGLINES}) {
            draw(fixture.bufferContext(), 0, &sizes, 3, 1, 2, &box, c.powerState, c.enabled ? 1 : 0, 1, 0);
        }
        for (const bool primary : {true, false}) {
            const LinePoints line = upperLine(fixture, box, primary, 1);
            const ColourRef expected = primary ? c.primary : c.secondary;
            EXPECT_EQ(fixture.pixel(line.inner.first, line.inner.second), expected) << c.what;
            EXPECT_EQ(fixture.pixel(line.outerIncluded.first, line.outerIncluded.second), expected) << c.what;
            EXPECT_EQ(fixture.pixel(line.outerIncluded.first, line.outerIncluded.second - 1), screenEntry(29));
            // One pixel below the inner end, where the space between line and winding must stay
            // background.
            EXPECT_EQ(fixture.pixel(line.inner.first, line.inner.second + 1), screenEntry(29)) << "the gap";
        }
    }
}

TEST(Transformers, TheWindingIsFloodFilledOnlyOnTheScreenWithPowerOnAtFullZoom) {
    for (const float zoom : {1.0f, 0.9f}) {
        TransformerDiagram diagram(zoom);
        DiagramFixture& fixture = diagram.fixture;
        testing_support::FixturePower power;
        TransformerDiagram::feedPrimary(power);
        const PaneRect box = fixture.symbolBox(3, 1, 2);
        const SymbolSizeStructure sizes = fixture.sizes();
        // The gap of 15 scaled by 0.9 is 13.5, drawn as 14.
        const int gap = zoom == 1.0f ? 15 : 14;
        const int innerY = box.top - sizes.wireOffset - gap;
        for (const int32_t page : {0, 1}) {
            // A black winding wider than the fill strip, touching the primary's upper line.
            fixture.clearBuffer();
            // Starts one pixel below the line's inner end, so line and winding touch. It reaches
            // 10 pixels beyond the box on either side, while the fill may go only 6 to the left;
            // the black left at 7 shows that the strip, not the picture's edge, ended the fill.
            paintBlack(fixture, {box.left - 10, innerY + 1, box.right + 10, box.top + 5});
            gdi::Rect clipBefore{};
            gdi::getClipBox(fixture.bufferContext(), &clipBefore);
            DRAWXFMRPRIMARYCONNECTINGLINES(fixture.bufferContext(), 0, &sizes, 3, 1, 2, &box, 1, 1, 1, page);
            const bool filled = zoom == 1.0f && page == 0;
            const ColourRef power9 = screenEntry(13 + 9);
            EXPECT_EQ(fixture.pixel(box.left + 3, box.top), filled ? power9 : 0u)
                << "zoom " << zoom << " page " << page;
            EXPECT_EQ(fixture.pixel(box.left - 6, box.top), filled ? power9 : 0u);
            EXPECT_EQ(fixture.pixel(box.left - 7, box.top), 0u) << "outside the strip";
            gdi::Rect clipAfter{};
            gdi::getClipBox(fixture.bufferContext(), &clipAfter);
            EXPECT_EQ(clipAfter, clipBefore) << "the clip is restored";
        }
    }
}

TEST(Transformers, AFillKeepsToTheClipAlreadySelected) {
    TransformerDiagram diagram;
    DiagramFixture& fixture = diagram.fixture;
    testing_support::FixturePower power;
    TransformerDiagram::feedPrimary(power);
    const PaneRect box = fixture.symbolBox(3, 1, 2);
    const SymbolSizeStructure sizes = fixture.sizes();
    paintBlack(fixture, {box.left - 10, box.top - sizes.wireOffset - 14, box.right + 10, box.top + 5});
    // A scroll strip that ends left of the middle of the box.
    const platform::Handle strip = gdi::createRectRgn(0, 0, box.left + 10, fixture.height());
    gdi::selectClipRgn(fixture.bufferContext(), strip);
    // The selected clip outlasts the region handle, as the clip box read at the end shows.
    gdi::deleteObject(strip);
    DRAWXFMRPRIMARYCONNECTINGLINES(fixture.bufferContext(), 0, &sizes, 3, 1, 2, &box, 1, 1, 1, 0);
    EXPECT_EQ(fixture.pixel(box.left + 9, box.top), screenEntry(13 + 9));
    // Still inside the fill's own strip, so only the caller's clip can have kept it black: the two
    // are intersected, not replaced.
    EXPECT_EQ(fixture.pixel(box.left + 10, box.top), 0u) << "past the strip";
    gdi::Rect clip{};
    gdi::getClipBox(fixture.bufferContext(), &clip);
    EXPECT_EQ(clip, (gdi::Rect{0, 0, box.left + 10, fixture.height()}));
    gdi::selectClipRgn(fixture.bufferContext(), 0);
}

TEST(Transformers, OrientationLettersShowOnlyWhileEditing) {
    TransformerDiagram diagram;
    DiagramFixture& fixture = diagram.fixture;
    const PaneRect vertical = fixture.symbolBox(3, 1, 2);
    const PaneRect horizontal = fixture.symbolBox(5, 0, 3);
    for (const int32_t state : {0, 1, 2, 3}) {
        testing_support::FixturePower power;
        power.state = state;
        fixture.clearBuffer();
        DISPLAYDRAWXFMRORIENTATIONLABELS(fixture.bufferContext(), 0, 1, 7, 1, 5, 0, 0);
        // States 1 and 2 must leave the buffer empty; 0 and 3 show the letters.
        const bool shown = state == 0 || state == 3;
        const PaneRect letters[] = {
            {vertical.left + 5, vertical.top - 40, vertical.left + 10, vertical.top - 33},
            {vertical.left + 20, vertical.top - 40, vertical.left + 25, vertical.top - 33},
            {horizontal.left - 37, horizontal.top + 1, horizontal.left - 26, horizontal.top + 8},
            {horizontal.left - 37, horizontal.top + 20, horizontal.left - 26, horizontal.top + 27},
        };
        size_t inLetters = 0;
        for (const PaneRect& letter : letters) {
            const size_t drawn = fixture.drawnIn(letter).size();
            EXPECT_EQ(drawn > 0, shown) << "state " << state;
            inLetters += drawn;
        }
        // The four boxes do not overlap, so their counts may be added; a total above the sum would
        // mean ink elsewhere.
        EXPECT_EQ(fixture.drawnIn(fixture.paneRect()).size(), inLetters) << "only in the letters' boxes";
    }
}

TEST(Transformers, APaneDrawsEveryTransformerWhoseReachMeetsTheClip) {
    TransformerDiagram diagram;
    DiagramFixture& fixture = diagram.fixture;
    const PaneRect vertical = fixture.symbolBox(3, 1, 2);
    const SymbolSizeStructure sizes = fixture.sizes();
    const int reach = sizes.wireOffset + 2 * sizes.verticalLineLength;
    // A clip that only the vertical transformer's upper reach meets.
    const PaneRect clip{vertical.left, vertical.top - reach, vertical.right, vertical.top - reach + 2};
    DISPLAYDRAWXFMRCONNECTINGLINES(fixture.bufferContext(), 0, &clip, 0, 0, 0, 0, 0, 0);
    const LinePoints line = upperLine(fixture, vertical, true, 1);
    EXPECT_EQ(fixture.pixel(line.outerIncluded.first, line.outerIncluded.second), screenEntry(45));
    const PaneRect horizontal = fixture.symbolBox(5, 0, 3);
    EXPECT_TRUE(fixture.drawnIn({horizontal.left - 60, horizontal.top - 20, horizontal.right + 60,
                                 horizontal.bottom + 20}).empty());
}

TEST(Transformers, ATransformerWithOneEndCellInTheRangeIsPrintedInPageColours) {
    TransformerDiagram diagram;
    DiagramFixture& fixture = diagram.fixture;
    // Each range is first rung, last rung, first column, last column; 1 to 0 is empty. The first
    // array passed is for side 0 and the second for side 1. Rung 5 lies within rungs 4 to 7, so
    // the horizontal transformer stays unprinted only because its own side's range is empty.
    const int16_t noCells[4] = {1, 0, 1, 0};
    const int16_t lastRungOnly[4] = {4, 7, 1, 5};  // holds the lower end cell of the vertical transformer
    SchemeInfo pageScheme = testing_support::fixtureScheme(1);
    pageScheme.colors[45] = 0x0000FF;  // a red page wire colour, unmistakable once rasterised
    SETDLLSCHEMEINFO(1, &pageScheme);
    testing_support::TemporaryFolder folder;
    const std::string pdf = folder.file("transformer.pdf");
    {
        // The block destroys the writer before the PDF is read back, and the device context is
        // deleted before the writer it draws on.
        const auto writer = testing_support::pixelPdfWriter(pdf, fixture.width(), fixture.height());
        const platform::Handle page = gdi::createPageDC(*writer);
        ASSERT_NE(page, 0);
        DISPLAYPDRAWXFMRCONNECTINGLINES(page, noCells, lastRungOnly, 0, 0, 0, 1);
        gdi::deleteDC(page);
    }
    const QImage printed = testing_support::rasterisePdf(pdf);
    // One image pixel per buffer pixel, which lets the places worked out for the screen be looked
    // up in the print. It has to be an assertion, as those lookups need the full size.
    ASSERT_EQ(printed.size(), QSize(fixture.width(), fixture.height()))
        << "pdftoppm (poppler-utils) must be installed";
    const PaneRect vertical = fixture.symbolBox(3, 1, 2);
    const LinePoints line = upperLine(fixture, vertical, true, 1);
    // Limits instead of an exact colour, because rasterising may blend a line's edge with the
    // white paper.
    const auto isRed = [](QRgb pixel) { return qRed(pixel) > 160 && qGreen(pixel) < 120 && qBlue(pixel) < 120; };
    const int middleY = (line.inner.second + line.outerIncluded.second) / 2;
    // The upper line leads to rung 2, outside the printed rungs: one visible cell is enough for
    // the whole transformer to be drawn.
    EXPECT_TRUE(isRed(printed.pixel(line.inner.first, middleY)))
        << "the primary's upper line in the page's wire colour";
    const PaneRect horizontal = fixture.symbolBox(5, 0, 3);
    const int leftLineX = horizontal.left - fixture.sizes().wireOffset - 30;
    EXPECT_EQ(printed.pixel(leftLineX, horizontal.top), qRgb(255, 255, 255)) << "the side-0 transformer is not printed";
}

} // namespace
