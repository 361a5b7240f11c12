// Repainting a cell's test spots: the present spots filled in their colour up
// to the background border, within the box's clip when asked.

#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"
#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>

namespace {

namespace gdi = platform::gdi;

void blackBlock(int32_t deviceContext, gdi::Rect area) {
    const platform::Handle brush = gdi::createSolidBrush(0);
    gdi::fillRect(deviceContext, area, brush);
    gdi::deleteObject(brush);
}

TEST(TestSpots, PresentSpotsAreFilledInTheirColourWithinTheClip) {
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
        fixture.clearBuffer();
        blackBlock(dc, {14, 14, 17, 17});
        blackBlock(dc, {19, 29, 22, 32});
        blackBlock(dc, {24, 24, 27, 27});
        blackBlock(dc, {35, 20, 46, 21});  // a bar through the right edge of the clip
        REPAINTSYMBOLTESTSPOTSBYAREA(dc, &box, &cell, spots.data(), clip);

        const testing_support::ColourRef spot1 = testing_support::schemeEntry(0, 13 + 12);
        const testing_support::ColourRef spot5 = testing_support::schemeEntry(0, 13 + 9);
        EXPECT_EQ(fixture.pixel(14, 14), spot1);
        EXPECT_EQ(fixture.pixel(16, 16), spot1);
        EXPECT_EQ(fixture.pixel(20, 30), 0u) << "absent spot";
        EXPECT_EQ(fixture.pixel(25, 25), 0u) << "absent spot";
        EXPECT_EQ(fixture.pixel(41, 20), spot5);
        EXPECT_EQ(fixture.pixel(42, 20), clip ? 0u : spot5) << "clip " << clip;
        EXPECT_EQ(fixture.pixel(13, 13), testing_support::schemeEntry(0, 29)) << "background";
        if (clip) {
            gdi::Rect clipBox{};
            gdi::getClipBox(dc, &clipBox);
            EXPECT_EQ(clipBox, (gdi::Rect{9, 9, 42, 42})) << "the clip stays";
        }
    }
    gdi::selectClipRgn(dc, 0);
}

} // namespace
