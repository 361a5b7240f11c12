// A cell's test spots: placed from the test-spot table by zoom, coloured by
// the power reaching them, and repainted in that colour up to the background
// border within each spot's dot; the pane's pass over the symbols
// only at 100 %.

#include "engine/state/data_file_tables.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"
#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <utility>

namespace {

namespace gdi = platform::gdi;

// Checks how a cell's test spots get their places, their colours and their paint. Black blocks
// stand in for the drawn dots; the repaint must recolour them from the spot's point outward and
// leave the black that reaches further. Spots are numbered 1 to 6, so their arrays have seven
// entries and index 0 is unused, while the flow words that give the colours start at 0 for spot 1.
// The last tests run the whole pass over a pane, which needs the spot table, the power points and
// the flows set beforehand.
void blackBlock(int32_t deviceContext, gdi::Rect area) {
    const platform::Handle brush = gdi::createSolidBrush(0);
    // The right and bottom edges are left out, so {14, 14, 17, 17} blackens the 3 by 3 pixels
    // around (15, 15).
    gdi::fillRect(deviceContext, area, brush);
    gdi::deleteObject(brush);
}

// A spot's fill stays within its dot (two pixels round at 100 %): the dot
// touches its lead and the symbol's body, which keep their colours.
TEST(TestSpots, PresentSpotsAreFilledInTheirColourWithinTheirDots) {
    testing_support::DiagramFixture fixture;
    const int32_t dc = fixture.bufferContext();
    const PaneRect box{10, 10, 40, 40};
    std::array<SymbolTestSpot, 7> spots{};
    spots[1] = {15, 15, 12};  // stub bit 0
    spots[3] = {20, 30, 4};   // stub bit 4, absent
    spots[5] = {36, 20, 9};   // left/top line
    spots[6] = {25, 25, 4};   // right/bottom line, absent
    LadIndexCell cell = testing_support::cellOf(7);
    cell.lineShortBits = 0x01;
    cell.rightBottomLine = 0;

    for (const int32_t clip : {1, 0}) {
        gdi::selectClipRgn(dc, 0);
        gdi::Rect whole{};
        gdi::getClipBox(dc, &whole);
        fixture.clearBuffer();
        blackBlock(dc, {14, 14, 17, 17});
        blackBlock(dc, {19, 29, 22, 32});
        blackBlock(dc, {24, 24, 27, 27});
        // Spot 5 lies at x = 36 and its dot reaches two pixels further, to 38. The bar runs on to
        // 45, so black from 39 on shows that the dot, not the bar's end, stopped the fill.
        blackBlock(dc, {35, 20, 46, 21});  // a bar from the dot through the right edge of the clip
        REPAINTSYMBOLTESTSPOTSBYAREA(dc, &box, &cell, spots.data(), clip);

        const testing_support::ColourRef spot1 = testing_support::schemeEntry(0, 13 + 12);
        const testing_support::ColourRef spot5 = testing_support::schemeEntry(0, 13 + 9);
        EXPECT_EQ(fixture.pixel(14, 14), spot1);
        EXPECT_EQ(fixture.pixel(16, 16), spot1);
        EXPECT_EQ(fixture.pixel(20, 30), 0u) << "absent spot";
        EXPECT_EQ(fixture.pixel(25, 25), 0u) << "absent spot";
        EXPECT_EQ(fixture.pixel(35, 20), spot5);
        EXPECT_EQ(fixture.pixel(38, 20), spot5);
        EXPECT_EQ(fixture.pixel(39, 20), 0u) << "past the dot, clip " << clip;
        EXPECT_EQ(fixture.pixel(42, 20), 0u) << "past the dot, clip " << clip;
        // Within two pixels of spot 1 but outside its black block: here the background colour is
        // what holds the fill back.
        EXPECT_EQ(fixture.pixel(13, 13), testing_support::schemeEntry(0, 29)) << "background";
        gdi::Rect clipBox{};
        gdi::getClipBox(dc, &clipBox);
        // With clip set, the call leaves the box grown by one pixel selected; the right and bottom
        // edges are exclusive, hence 40 + 2 = 42. Without it the clip stays as it was.
        EXPECT_EQ(clipBox, clip ? (gdi::Rect{9, 9, 42, 42}) : whole) << "the clip left, clip " << clip;
    }
    gdi::selectClipRgn(dc, 0);
}

// A table for panes 0..1 and sides 0..1 whose offsets tell pane, side and
// spot apart: spot k of (pane, side) lies at (4k + side, 3k + 10 pane).
void setSpotTable() {
    tr10::state::TestSpotTable& table = tr10::state::dataFile().testSpots;
    table.lastPane = 1;
    table.lastSide = 1;
    table.lastPoint = 6;
    // The pairs carry no key, so their order is what ties them to a spot: pane outermost, then
    // side, then spot. Spot 3 of (1, 1) is pair (1 * 2 + 1) * 6 + 2 = 20, counted from 0.
    table.pairs.clear();
    for (int16_t pane = 0; pane <= 1; ++pane)
        for (int16_t side = 0; side <= 1; ++side)
            for (int16_t spot = 1; spot <= 6; ++spot)
                table.pairs.push_back(
                    {static_cast<int16_t>(4 * spot + side), static_cast<int16_t>(3 * spot + 10 * pane)});
}

TEST(TestSpots, SpotsThatTheCellHasArePlacedFromTheTableByZoom) {
    testing_support::DiagramFixture fixture;
    setSpotTable();
    LadIndexCell cell = testing_support::cellOf(7);
    cell.lineShortBits = 0x10;  // stub 3
    cell.rightBottomLine = 0;
    const PaneRect box{100, 50, 130, 80};
    std::array<SymbolTestSpot, 7> spots{};
    // Marks each entry, so that a place or colour the call should not touch can be recognised
    // afterwards.
    for (SymbolTestSpot& spot : spots) spot = {-1, -1, 7};
    GETSYMBOLTESTSPOTS(1, 1, &box, &cell, spots.data(), 0.5f);
    // Spot 3 of (1, 1) at (13, 19) and spot 5 at (21, 25), halved and rounded to even.
    EXPECT_EQ(spots[3].x, 100 + 6);
    EXPECT_EQ(spots[3].y, 50 + 10);
    EXPECT_EQ(spots[5].x, 100 + 10);
    EXPECT_EQ(spots[5].y, 50 + 12);
    for (const int spot : {1, 2, 4, 6}) EXPECT_EQ(spots[spot].x, -1) << "absent spot " << spot;
    for (const SymbolTestSpot& spot : spots) EXPECT_EQ(spot.colorIndex, 7);

    GETSYMBOLTESTSPOTS(2, 1, &box, &cell, spots.data(), 1.0f);
    EXPECT_EQ(spots[3].x, 106) << "no pane 2 in the table: left as it was";
}

TEST(TestSpots, EachSpotTakesTheColourOfItsHighestPowerPoint) {
    testing_support::DiagramFixture fixture;
    for (const auto& [entry, colour] : {std::pair{1, 9}, {2, 12}}) {
        PowerPoint point{};
        point.colorIndex = colour;
        SETPOWERPOINTSTRUCTURE(entry, &point);
    }
    std::array<SymbolTestSpot, 7> spots{};
    // Bit n stands for power point n, and word k - 1 belongs to spot k. 0x6 holds points 1 and 2
    // and takes the colour of 2, the higher. Bit 0 names no point, and point 3 (0x8) was given no
    // colour here, so both end at 0.
    const int32_t words[6] = {0x2, 0x4, 0x6, 0, 0x1, 0x8};
    SETREPAINTARRAYCOLORINDEXS(spots.data(), words);
    const int16_t expected[7] = {0, 9, 12, 12, 0, 0, 0};
    for (int spot = 1; spot <= 6; ++spot) EXPECT_EQ(spots[spot].colorIndex, expected[spot]) << "spot " << spot;
}

// A cell whose spots 1, 2, 5 and 6 are blotted black where the table puts
// them, powered by points 1 (colour 9) on spots 1 and 5 and 2 (colour 12) on
// spots 2 and 6.
struct SpotDiagram {
    testing_support::DiagramFixture fixture;
    testing_support::FixturePower power;
    int32_t commonPoint = 0;
    explicit SpotDiagram(float zoom) : fixture({4, 5, zoom}) {
        setSpotTable();
        commonPoint = fixture.addSymbol({5, 6, {{}}});
        for (const auto& [entry, colour] : {std::pair{1, 9}, {2, 12}}) {
            PowerPoint point{};
            point.colorIndex = colour;
            SETPOWERPOINTSTRUCTURE(entry, &point);
        }
        power.state = 1;
        power.flows[{2, 1, 2}] = {0x2, 0x4, 0, 0, 0x2, 0x4};
    }
    void place(int32_t rotation) {
        LadIndexCell cell = testing_support::cellOf(commonPoint);
        // Bits 0 and 2 give the cell spots 1 and 2.
        cell.lineShortBits = 0x05;
        cell.rotation = static_cast<uint8_t>(rotation);
        fixture.placeCell(2, 1, 2, cell);
    }
    void blot(const PaneRect& box) {
        fixture.clearBuffer();
        for (const int spot : {1, 2, 5, 6}) {
            // The table's offsets for pane 0, side 1 at full zoom. Neighbouring spots are 4 apart
            // in x and the blocks 3 wide, so a column of background keeps the blots separate.
            const int x = box.left + 4 * spot + 1, y = box.top + 3 * spot;
            blackBlock(fixture.bufferContext(), {x - 1, y - 1, x + 2, y + 2});
        }
    }
    void update(const PaneRect& clip) {
        DisplayStructure display{};
        GETDLLDISPLAYSTRUCTURE(&display, 0);
        const SymbolSizeStructure sizes = fixture.sizes();
        DISPLAYUPDATESYMBOLTESTSPOTS(fixture.bufferContext(), 0, &clip, &display, &sizes, 0, 0, 1);
        // Drops any clip the pass left, so that the next blot reaches the whole buffer.
        gdi::selectClipRgn(fixture.bufferContext(), 0);
    }
};

TEST(TestSpots, ThePanePassPaintsEverySymbolsSpotsInItsPowerColour) {
    SpotDiagram diagram(1.0f);
    testing_support::DiagramFixture& fixture = diagram.fixture;
    const PaneRect box = fixture.symbolBox(2, 1, 2);
    const auto colourOf = [&](int spot) { return fixture.pixel(box.left + 4 * spot + 1, box.top + 3 * spot); };
    const struct {
        int32_t rotation;
        // In the turned cell spot 1 shows the colour of point 2, although its own flow word names
        // point 1; the other three spots look the same in both cases.
        int32_t spot1Colour;
    } cases[] = {{0, 9}, {1, 12}};
    for (const auto& c : cases) {
        diagram.place(c.rotation);
        diagram.blot(box);
        const PaneRect clip{box.left - 3, box.top - 3, box.right + 3, box.bottom + 3};
        diagram.update(clip);
        EXPECT_EQ(colourOf(1), testing_support::schemeEntry(0, 13 + c.spot1Colour)) << "rotation " << c.rotation;
        EXPECT_EQ(colourOf(2), testing_support::schemeEntry(0, 13 + 12));
        EXPECT_EQ(colourOf(5), testing_support::schemeEntry(0, 13 + 9));
        EXPECT_EQ(colourOf(6), testing_support::schemeEntry(0, 13 + 12));

        DisplayStartStop expected{};
        GETDISPLAYSTARTEND(0, 0, 0, 0, &clip, &expected, 1.0f);
        DisplayStartStop recorded{};
        GETDISPLAYSTARTSTOPSTRUCTURE(0, &recorded);
        EXPECT_EQ(std::memcmp(&recorded, &expected, sizeof recorded), 0) << "the pane's visible range is the clip's";
    }
}

TEST(TestSpots, NoSpotsArePaintedBelowFullZoom) {
    SpotDiagram diagram(0.9f);
    diagram.place(0);
    const PaneRect box = diagram.fixture.symbolBox(2, 1, 2);
    diagram.blot(box);
    // A deep copy, since the pass draws into the same buffer. Equality means that the blots are
    // still black.
    const QImage before = diagram.fixture.buffer().copy();
    diagram.update(diagram.fixture.paneRect());
    EXPECT_TRUE(before == diagram.fixture.buffer());
}

} // namespace
