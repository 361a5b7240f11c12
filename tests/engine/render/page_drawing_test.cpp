// The cells on a printed page: connecting lines and wires as plain lines with
// both ends, dashes of 4 and gaps of 4 at any zoom, the colours of each power
// state, the range held to the used grid only with the power on, and the
// outlines of the pages. The lines are checked pixel by pixel on a bitmap and
// once on a real page, rasterised.

#include "platform/gdi/device_context.h"
#include "platform/gdi/page.h"
#include "tests/support/diagram_fixture.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace testing_support;

namespace {

constexpr int32_t kDashedBits = 1 << 4;  // the left/top line's dash bit
// Bits of the line code passed to DRAWPRBCONNECTINGLINE. The shortened bit has an effect only
// together with the present bit.
constexpr int32_t kLinePresent = 1;
constexpr int32_t kShortened = 1 << 3;

// The pixels from (x1, y1) to (x2, y2), both ends, of a horizontal or
// vertical line; with dashes only the first 4 of every 8 from the smaller end.
PixelSet linePixels(int x1, int y1, int x2, int y2, bool dashed = false) {
    PixelSet pixels;
    // Equal x values mean a vertical line, and a single point counts as one too. Taking the
    // smaller end first makes the dashes start there whichever way round the ends are given: from
    // 0 to 9 the dashed pixels are 0 to 3 and 8 to 9.
    const int from = std::min(x1 == x2 ? y1 : x1, x1 == x2 ? y2 : x2);
    const int to = std::max(x1 == x2 ? y1 : x1, x1 == x2 ? y2 : x2);
    for (int at = from; at <= to; ++at) {
        if (dashed && (at - from) % 8 >= 4) continue;
        // A horizontal line lies at y1; y2 is not looked at.
        pixels.insert(x1 == x2 ? Pixel{x1, at} : Pixel{at, y1});
    }
    return pixels;
}

// Calls the line exports directly on the fixture's buffer, with no cells placed, so that the exact
// pixels of one line can be compared.
class PageLines : public ::testing::Test {
protected:
    DiagramFixture diagram;
    // Initialised from diagram, which must therefore stay declared before it.
    const SymbolSizeStructure sizes = diagram.sizes();
};

// The second argument of symbolBox is the side: 1 for a box whose lines run left and right, 0 for
// an upright one with lines at top and bottom.
TEST_F(PageLines, ConnectingLinesReachTheLineLengthPlusTheExtensionLess16Or1) {
    const PaneRect box = diagram.symbolBox(2, 1, 2);
    const PaneRect upright = diagram.symbolBox(2, 0, 3);
    const int w = sizes.wireOffset;
    const int h = sizes.horizontalLineLength;
    const int v = sizes.verticalLineLength;
    // The far end lies length + extension - 1 from the box edge, or length + extension - 16 when
    // shortened. With a length of 40 and extension 9 the right line ends at box.right + 48; with
    // extension 1 a shortened left line ends at box.left - 25. Left and top lines start one pixel
    // outside the box, right and bottom lines on box.right or box.bottom itself, so these have one
    // pixel more for the same values.
    const struct {
        const char* name;
        bool leftTop;
        int32_t side;
        int32_t extension;
        bool shortened;
        PixelSet expected;
    } cases[] = {
        {"left, side 1", true, 1, 1, false, linePixels(box.left - 1, box.top + w, box.left - h, box.top + w)},
        {"left, side 1, shortened", true, 1, 1, true,
         linePixels(box.left - 1, box.top + w, box.left - h + 15, box.top + w)},
        {"right, side 1, extension 9", false, 1, 9, false,
         linePixels(box.right, box.top + w, box.right + h + 8, box.top + w)},
        {"top, side 0", true, 0, 1, false,
         linePixels(upright.left + w, upright.top - 1, upright.left + w, upright.top - v)},
        {"bottom, side 0, shortened", false, 0, 1, true,
         linePixels(upright.left + w, upright.bottom, upright.left + w, upright.bottom + v - 15)},
    };
    for (const auto& c : cases) {
        diagram.clearBuffer();
        const PaneRect& at = c.side == 1 ? box : upright;
        (c.leftTop ? DRAWPLTSOLIDCONNECTINGLINE : DRAWPRBSOLIDCONNECTINGLINE)(
            diagram.bufferContext(), &sizes, c.side, &at, kRed, 0, c.extension, c.shortened ? 1 : 0);
        // The first check finds the red pixels, the second any changed pixel in the pane, so a
        // line that also paints in another colour fails.
        EXPECT_EQ(diagram.pixelsOf(kRed), c.expected) << c.name;
        EXPECT_EQ(diagram.drawnIn(diagram.paneRect()), c.expected) << c.name;
    }
}

TEST_F(PageLines, TheLineCodeSaysWhetherAndHowLongALineIsDrawn) {
    const PaneRect box = diagram.symbolBox(2, 1, 2);
    const int w = sizes.wireOffset;
    // Codes 0 and 8 draw nothing: without the present bit the shortened bit is ignored. Code 1
    // ends at length - 1 from box.right and code 9 at length - 16, 15 pixels earlier. The dashes
    // count from box.right, the smaller end.
    const struct {
        int32_t code;
        PixelSet expected;
    } cases[] = {{0, {}},
                 {kShortened, {}},
                 {kLinePresent, linePixels(box.right, box.top + w, box.right + sizes.horizontalLineLength - 1,
                                           box.top + w, true)},
                 {kLinePresent | kShortened,
                  linePixels(box.right, box.top + w, box.right + sizes.horizontalLineLength - 16, box.top + w, true)}};
    for (const auto& c : cases) {
        diagram.clearBuffer();
        DRAWPRBCONNECTINGLINE(diagram.bufferContext(), &sizes, 1, &box, kRed, 1, c.code, 1);
        EXPECT_EQ(diagram.drawnIn(diagram.paneRect()), c.expected) << "code " << c.code;
    }
}

TEST_F(PageLines, AWireRunsThroughItsBoxWithBothEndsSolidOrDashed) {
    const PaneRect box = diagram.symbolBox(2, 1, 2);
    const PaneRect upright = diagram.symbolBox(2, 0, 3);
    const int w = sizes.wireOffset;
    for (const int32_t dashed : {0, 1}) {
        // Cleared for each style, since the solid line would otherwise fill the gaps of the dashed
        // one.
        diagram.clearBuffer();
        DRAWPLINE(diagram.bufferContext(), &sizes, 1, &box, kBlue, dashed);
        DRAWPLINE(diagram.bufferContext(), &sizes, 0, &upright, kBlue, dashed);
        PixelSet expected = linePixels(box.left, box.top + w, box.right, box.top + w, dashed != 0);
        // Both wires are drawn into one buffer, so the expected pixels are the union of the two;
        // merge keeps a pixel they might share once.
        expected.merge(linePixels(upright.left + w, upright.top, upright.left + w, upright.bottom, dashed != 0));
        EXPECT_EQ(diagram.drawnIn(diagram.paneRect()), expected) << "dashed " << dashed;
    }
}

// A dashed disabled wire cell fed by power point 1 of colour index 4, a
// power-point cell below it and, beyond the used grid, an empty cell with its
// lines.
class PageCells : public ::testing::Test {
protected:
    PageCells() {
        // cellOf takes -1 for a wire, a positive number for a power point and 0 for an empty cell.
        LadIndexCell wire = cellOf(-1);
        wire.enabled = 0;
        wire.lineStyleBits = kDashedBits;
        diagram.placeCell(2, 1, 2, wire);
        diagram.placeCell(3, 1, 2, cellOf(1));
        diagram.addPowerPoint(1, 3, 1, 2, 4);
        // Set without recounting the grid's usage, so that it lies beyond it.
        const LadIndexCell linesOnly = cellOf(0);
        SETLADINDEX(4, 1, 3, &linesOnly);
        // Bit 1 in the last two words stands for power point 1, added just above with colour index
        // 4. This is what gives the wire its colour when the power state is not 0.
        power.flows[{2, 1, 2}] = tr10::render::CellFlowWords{0, 0, 0, 0, 1u << 1, 1u << 1};
    }

    // The state reaches the drawing twice, as an argument here and through power.state, so a test
    // sets power.state to the same value before calling. Both ranges reach past the placed cells
    // and take in the cell at (4, 1, 3), which leaves any cut to the drawing itself.
    void print(int32_t state) {
        diagram.clearBuffer();
        const int16_t vertical[4] = {1, 4, 1, 5};
        const int16_t horizontal[4] = {1, 4, 1, 5};
        const PaneRect clip = diagram.paneRect();
        DISPLAYPDRAWSYMBOLS(diagram.bufferContext(), 0, &clip, vertical, horizontal, 0, 0, state, 1);
    }

    DiagramFixture diagram;
    FixturePower power;
};

TEST_F(PageCells, WiresTakeTheColourOfEachPowerStateAndPowerPointsPrintAsLines) {
    const PaneRect wireBox = diagram.symbolBox(2, 1, 2);
    const PaneRect pointBox = diagram.symbolBox(3, 1, 2);
    const int w = diagram.sizes().wireOffset;
    // Row 1, the page's colours, though the target is a bitmap: the printing export looks its flow
    // colours up there. Entry 17 is the first standard colour entry, 13, plus the power point's
    // colour index 4.
    const auto flowColour = static_cast<ColourRef>(schemeEntry(1, 13 + 4));
    const struct {
        int32_t state;
        ColourRef wire;
    } cases[] = {{0, 0}, {1, flowColour}, {2, flowColour}};
    for (const auto& c : cases) {
        power.state = c.state;
        print(c.state);
        // The first pixel of the first dash. Five pixels further on is inside the first gap,
        // offsets 4 to 7, and must show the background, entry 29.
        const Pixel onWire{wireBox.left, wireBox.top + w};
        EXPECT_EQ(diagram.pixel(onWire.first, onWire.second), c.wire) << "state " << c.state;
        EXPECT_EQ(diagram.pixel(wireBox.left + 5, wireBox.top + w), screenEntry(29)) << "dashed, state " << c.state;
        // The power point leaves nothing in its box but the line a wire would draw, both ends
        // included.
        const PixelSet pointPixels = diagram.drawnIn(pointBox);
        EXPECT_EQ(pointPixels, linePixels(pointBox.left, pointBox.top + w, pointBox.right, pointBox.top + w))
            << "a plain line, state " << c.state;
    }
}

TEST_F(PageCells, OnlyWithThePowerOnIsTheRangeHeldToTheUsedGrid) {
    const PaneRect beyond = diagram.symbolBox(4, 1, 3);
    // The strip left of the cell, as wide as its left connecting line is long. The cell itself is
    // empty, so the line is what shows whether it was visited.
    const PaneRect leftLine{beyond.left - diagram.sizes().horizontalLineLength, beyond.top, beyond.left - 1,
                            beyond.bottom};
    for (const int32_t state : {1, 2}) {
        power.state = state;
        print(state);
        // State 1 stops at the used grid and leaves the strip blank; state 2 draws the line
        // although the cell lies beyond it.
        EXPECT_EQ(diagram.drawnIn(leftLine).empty(), state == 1) << "state " << state;
    }
}

TEST(PageOutlines, PagesAreLaidFromTheOriginOverTheDiagram) {
    DiagramFixture diagram;
    DisplayStructure display{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    const int32_t origin = 95;  // pane 0 at 100 %
    // One more than half the diagram, so two pages cover it in each direction and one does not: a
    // total of 1001 gives pages of 501, together 1002.
    const int32_t width = display.totalWidth / 2 + 1;
    const int32_t height = display.totalHeight / 2 + 1;
    const int32_t hs = 4;
    const int32_t vs = 6;
    const PaneRect clip = diagram.paneRect();
    const int32_t page[4] = {0, 0, width, height};
    DISPLAYDRAWPAGEOUTLINES2(diagram.bufferContext(), &clip, hs, vs, page);
    PixelSet expected;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const int x = origin + column * width;
            const int y = origin + row * height;
            const int a = row + column > 0 ? 1 : 0;  // not reset at the start of the second row
            const int b = row > 0 ? 1 : 0;
            // Neighbouring pages share an edge. The first page's right edge is at 95 + width - 4 -
            // 1, or 90 + width, and the second's left edge at 95 + width - 4 - 1, the same column.
            // The first page itself starts at 91, while the page below it starts at 90, because a
            // is already 1 there.
            const int left = x - hs - a, top = y - vs - b, right = x + width - hs - 1, bottom = y + height - vs - 1;
            for (const Pixel& p : linePixels(left, top, right, top)) expected.insert(p);
            for (const Pixel& p : linePixels(left, bottom, right, bottom)) expected.insert(p);
            for (const Pixel& p : linePixels(left, top, left, bottom)) expected.insert(p);
            for (const Pixel& p : linePixels(right, top, right, bottom)) expected.insert(p);
        }
    }
    // Outlines reach beyond the bitmap, where no pixel can be read back, so those are taken out of
    // the expectation.
    std::erase_if(expected, [&](const Pixel& p) {
        return p.first < 0 || p.second < 0 || p.first >= diagram.width() || p.second >= diagram.height();
    });
    EXPECT_EQ(diagram.pixelsOf(screenEntry(28)), expected);

    // A page without width or without height draws nothing.
    for (const std::array<int32_t, 4> empty : {std::array<int32_t, 4>{0, 0, 0, height}, {0, 0, width, 0}}) {
        diagram.clearBuffer();
        DISPLAYDRAWPAGEOUTLINES2(diagram.bufferContext(), &clip, hs, vs, empty.data());
        EXPECT_TRUE(diagram.drawnIn(clip).empty());
    }
}

TEST(PagePrinting, DashesStayFourPixelsOnAPageAtAnyZoom) {
    for (const float zoom : {1.0f, 0.5f}) {
        DiagramFixture diagram({4, 5, zoom});
        LadIndexCell wire = cellOf(-1);
        wire.lineStyleBits = kDashedBits;
        diagram.placeCell(2, 1, 2, wire);
        TemporaryFolder folder;
        const std::string pdf = folder.file("cells.pdf");
        {
            // The writer lives only in this block and is gone before the file is rasterised; the
            // device context is deleted before it.
            const auto writer = pixelPdfWriter(pdf, diagram.width(), diagram.height());
            const platform::Handle page = platform::gdi::createPageDC(*writer);
            ASSERT_NE(page, 0);
            const int16_t range[4] = {1, 4, 1, 5};
            const PaneRect clip = diagram.paneRect();
            DISPLAYPDRAWSYMBOLS(page, 0, &clip, range, range, 0, 0, 0, 1);
            platform::gdi::deleteDC(page);
        }
        const QImage printed = rasterisePdf(pdf);
        ASSERT_GE(printed.width(), diagram.width()) << "pdftoppm (poppler-utils) must be installed";
        ASSERT_GE(printed.height(), diagram.height());
        const PaneRect box = diagram.symbolBox(2, 1, 2);
        const int y = box.top + diagram.sizes().wireOffset;
        // The line runs from box.left - length to box.left - 1, and its dashes count from the far,
        // smaller end.
        const int start = box.left - 1 - diagram.sizes().horizontalLineLength + 1;  // the left line's far end
        for (int dash = 0; dash < 2; ++dash) {
            const int x = start + 8 * dash;
            // Samples offsets 1, 2 and 5, 6 of each period of 8, keeping off the borders between
            // dash and gap, where a rasteriser may blend. The last sample is at offset 14, so the
            // line must be at least 15 pixels long at both zooms.
            EXPECT_LT(qGray(printed.pixel(x + 1, y)), 128) << "zoom " << zoom << " dash " << dash;
            EXPECT_LT(qGray(printed.pixel(x + 2, y)), 128) << "zoom " << zoom << " dash " << dash;
            EXPECT_GT(qGray(printed.pixel(x + 5, y)), 128) << "zoom " << zoom << " gap " << dash;
            EXPECT_GT(qGray(printed.pixel(x + 6, y)), 128) << "zoom " << zoom << " gap " << dash;
        }
    }
}

} // namespace
