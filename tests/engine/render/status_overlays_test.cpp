// Status overlays of a running diagram: the overlay box beside a cell, the
// remaining-time and count texts drawn only when they change or when the
// cell has no fault, the fault and lock labels, and the copy of only the
// drawn box to the window.

#include "engine/render/status_overlays.h"
#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace status_overlays_test {
namespace {

using testing_support::cellOf;
using testing_support::ColourRef;
using testing_support::DiagramFixture;
using testing_support::screenEntry;
using testing_support::PixelSet;
using testing_support::changedPixels;

// In the default rounding mode nearbyint takes halves to the even number: at zoom 0.5, 21 units
// are 10.5 and give 10, while 3 units are 1.5 and give 2. Expected boxes built with another
// rounding could be a pixel off.
int z(float zoom, int units) { return static_cast<int>(std::nearbyint(zoom * static_cast<float>(units))); }

// Side 0 puts the box to the right of the cell and side 1 above it. At zoom 1 the right-hand box
// runs from 2 to 36 pixels past the cell's right edge; the upper one ends 3 pixels above the cell
// and overhangs it by 2 on either side.
PaneRect expectedStatusBox(int32_t side, const PaneRect& cell, float zoom) {
    if (side == 0) return {cell.right + z(zoom, 2), cell.top + z(zoom, 10), cell.right + z(zoom, 36),
                           cell.top + z(zoom, 21)};
    return {cell.left - z(zoom, 2), cell.top - z(zoom, 14), cell.right + z(zoom, 2), cell.top - z(zoom, 3)};
}

// True for an empty set as well, so the tests also check that something was drawn. The edges count
// as inside.
bool within(const PixelSet& pixels, const PaneRect& area) {
    for (const auto& [x, y] : pixels) {
        if (x < area.left || x > area.right || y < area.top || y > area.bottom) return false;
    }
    return true;
}

// A contact (class type 10) in cell (2, 1, 2) and a lamp in (2, 0, 3).
struct OverlayDiagram {
    // Has to stay the first member, since the initialisers of contact and lamp below already call
    // it.
    DiagramFixture fixture;
    int32_t contact = fixture.addSymbol({10, 24, {{}}});
    int32_t lamp = fixture.addSymbol({4, 5, {{}}});
    OverlayDiagram() {
        fixture.placeCell(2, 1, 2, cellOf(contact));
        fixture.placeCell(2, 0, 3, cellOf(lamp));
    }
};

TEST(StatusOverlays, TheStatusBoxLiesAboveOrBesideTheCellFilledAndOutlined) {
    for (const float zoom : {1.0f, 0.5f}) {
        DiagramFixture fixture({4, 5, zoom});
        for (const int32_t side : {0, 1}) {
            // Both sides share one buffer, and the box of side 0 would otherwise still be in it
            // for side 1.
            fixture.clearBuffer();
            const PaneRect cell = fixture.symbolBox(2, side, 2);
            PaneRect box{};
            DRAWRUNNINGSTATUSBOX(fixture.bufferContext(), side, &box, &cell, zoom);
            const PaneRect expected = expectedStatusBox(side, cell, zoom);
            EXPECT_EQ(std::tie(box.left, box.top, box.right, box.bottom),
                      std::tie(expected.left, expected.top, expected.right, expected.bottom));
            // The corner at right and bottom is expected to be painted too, so the box includes
            // those edges.
            EXPECT_EQ(fixture.pixel(box.left, box.top), 0u);
            EXPECT_EQ(fixture.pixel(box.right, box.bottom), 0u);
            EXPECT_EQ(fixture.pixel(box.left + 1, box.top + 1), screenEntry(28));
            // Looking one pixel further out on each side must find nothing more, so the drawing
            // keeps to the box.
            EXPECT_EQ(fixture.drawnIn({box.left - 1, box.top - 1, box.right + 1, box.bottom + 1}),
                      fixture.drawnIn(box));
        }
    }
}

TEST(StatusOverlays, RemainingTimesAreShownInTheirFormRounded) {
    // The flag below chooses the form with decimals; without it the seconds are rounded to a whole
    // number, 3.6 to 4. In the decimal form the zero before the point is dropped, and so is a zero
    // in the hundredths, so 0.5 gives .5, while 0.999 rounds up to 1.0.
    const struct {
        float seconds;
        bool below;
        const char* text;
    } cases[] = {{0.95f, true, ".95"}, {0.5f, true, ".5"},   {0.05f, true, ".05"}, {0.999f, true, "1.0"},
                 {1.2f, true, "1.2"},  {1.2f, false, "1"},   {3.4f, false, "3"},   {3.6f, false, "4"},
                 {12.0f, false, "12"}, {0.0f, true, ".0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(tr10::render::remainingTimeText(c.seconds, c.below), c.text) << c.seconds;
    }
}

TEST(StatusOverlays, ARemainingDelayIsDrawnOnlyWhenItsTextChanges) {
    OverlayDiagram diagram;
    DiagramFixture& fixture = diagram.fixture;
    const PaneRect box = expectedStatusBox(1, fixture.symbolBox(2, 1, 2), 1.0f);
    // The copy to the window reaches one pixel beyond the box on each side, so the window is
    // checked against this larger rectangle.
    const PaneRect grown{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};

    const QImage buffer = fixture.buffer().copy();
    // The first time is the new one and the second the one before. Both 3.2 and 3.4 read 3, so
    // there is nothing to draw and the result is 0.
    EXPECT_EQ(SHOWREMAININGDELAY(2, 1, 2, 3.2f, 3.4f, 4), 0);
    EXPECT_TRUE(changedPixels(buffer, fixture.buffer()).empty());

    fixture.buffer().fill(0x808080);  // the window shows whatever the buffer holds where it is copied
    const QImage window = fixture.window().copy();
    EXPECT_EQ(SHOWREMAININGDELAY(2, 1, 2, 0.95f, 1.2f, 4), 1);
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            const bool copied = x >= grown.left && x <= grown.right && y >= grown.top && y <= grown.bottom;
            ASSERT_EQ(fixture.window().pixel(x, y), copied ? fixture.buffer().pixel(x, y) : window.pixel(x, y))
                << x << ", " << y;
        }
    }
    EXPECT_FALSE(fixture.pixelsOf(screenEntry(13 + 4)).empty()) << "the text in standard colour 4";
    EXPECT_TRUE(within(fixture.pixelsOf(screenEntry(13 + 4)), box));
}

TEST(StatusOverlays, ACountIsShownUnlessTheCellHasAFault) {
    OverlayDiagram diagram;
    DiagramFixture& fixture = diagram.fixture;
    EXPECT_EQ(SHOWCOUNTERCOUNTVALUE(2, 0, 3, 17, 1), 1);
    const PaneRect box = expectedStatusBox(0, fixture.symbolBox(2, 0, 3), 1.0f);
    EXPECT_FALSE(fixture.pixelsOf(screenEntry(13 + 1)).empty());
    EXPECT_TRUE(within(fixture.pixelsOf(screenEntry(13 + 1)), box));

    LadIndexCell faulty = cellOf(diagram.lamp);
    faulty.faultCode = 6;
    fixture.placeCell(2, 0, 3, faulty);
    fixture.clearBuffer();
    // The count is a new one, so the 0 comes from the fault and not from an unchanged text.
    EXPECT_EQ(SHOWCOUNTERCOUNTVALUE(2, 0, 3, 18, 1), 0);
    EXPECT_TRUE(fixture.drawnIn(fixture.paneRect()).empty());
}

// A whole redraw of the running look draws the boxes the running circuit
// shows: a cell's count or remaining time as last shown, in its colour, until
// the box is erased; a fault label before the count; none once the power is
// off.
TEST(StatusOverlays, AWholeRedrawDrawsTheCountsAndRemainingTimesShown) {
    OverlayDiagram diagram;
    DiagramFixture& fixture = diagram.fixture;
    // Clears the buffer and draws the status layer alone, so what appears comes from the values
    // kept by the earlier calls and from the faults of the cells.
    const auto wholeRedraw = [&fixture] {
        fixture.clearBuffer();
        const PaneRect clip = fixture.paneRect();
        DISPLAYSYMBOLSTATUS(fixture.bufferContext(), 0, &clip, 1, 4, 1, 5, 0, 0);
        return fixture.buffer().copy();
    };
    ASSERT_EQ(SHOWCOUNTERCOUNTVALUE(2, 0, 3, 17, 1), 1);
    EXPECT_EQ(SHOWCOUNTERCOUNTVALUE(2, 0, 3, 18, 1), 1);
    EXPECT_EQ(SHOWREMAININGDELAY(2, 1, 2, 3.0f, 4.0f, 2), 1);
    // 2.9 still reads 3, so nothing is drawn and the text kept for the redraw remains 3.
    EXPECT_EQ(SHOWREMAININGDELAY(2, 1, 2, 2.9f, 3.0f, 2), 0);
    const QImage running = fixture.buffer().copy();
    EXPECT_FALSE(fixture.pixelsOf(screenEntry(13 + 2)).empty()) << "the time in its colour";
    EXPECT_TRUE(changedPixels(running, wholeRedraw()).empty()) << "the count 18 and the time 3";

    // Also drops the time kept for this cell, so the next whole redraw shows only the count.
    ERASERUNNINGSTATUSBOX(2, 1, 2);
    fixture.clearBuffer();
    // The count was 18 before and the call still draws and returns 1: unlike the remaining delay,
    // a count is not skipped for being unchanged.
    ASSERT_EQ(SHOWCOUNTERCOUNTVALUE(2, 0, 3, 18, 1), 1);
    EXPECT_TRUE(changedPixels(fixture.buffer().copy(), wholeRedraw()).empty()) << "the count alone";

    LadIndexCell faulty = cellOf(diagram.lamp);
    faulty.faultCode = 6;
    fixture.placeCell(2, 0, 3, faulty);
    wholeRedraw();
    EXPECT_FALSE(fixture.pixelsOf(screenEntry(15)).empty()) << "\"Open\" in place of the count";
    EXPECT_TRUE(fixture.pixelsOf(screenEntry(13 + 1)).empty());
    fixture.placeCell(2, 0, 3, cellOf(diagram.lamp));
    wholeRedraw();
    EXPECT_FALSE(fixture.pixelsOf(screenEntry(13 + 1)).empty()) << "the count again once the fault is gone";

    SETGLBPOWERSWITCH(tr10::kPowerOn);
    SETGLBPOWERSWITCH(tr10::kPowerTripped);
    wholeRedraw();
    EXPECT_FALSE(fixture.pixelsOf(screenEntry(13 + 1)).empty()) << "kept while the breaker is tripped";
    SETGLBPOWERSWITCH(tr10::kPowerOff);
    wholeRedraw();
    EXPECT_TRUE(fixture.drawnIn(fixture.paneRect()).empty()) << "nothing kept once the power is off";
}

TEST(StatusOverlays, TheSecondPaneIsDrawnOnlyWhileTheScreenIsSplitAndShowsTheCell) {
    OverlayDiagram diagram;
    DiagramFixture& fixture = diagram.fixture;
    fixture.addSecondPane();
    const QImage second = fixture.secondBuffer().copy();
    SETDLLSPLITSCREENTYPE(0);
    EXPECT_EQ(SHOWCOUNTERCOUNTVALUE(2, 0, 3, 5, 1), 1);
    EXPECT_TRUE(changedPixels(second, fixture.secondBuffer()).empty());

    SETDLLSPLITSCREENTYPE(2);
    EXPECT_EQ(SHOWCOUNTERCOUNTVALUE(2, 0, 3, 6, 1), 1);
    EXPECT_FALSE(changedPixels(second, fixture.secondBuffer()).empty());

    // Scrolled away from the cell, neither pane draws.
    for (const int32_t pane : {0, 1}) SETDLLVSCROLLGLOBALS(2000, pane);
    EXPECT_EQ(SHOWCOUNTERCOUNTVALUE(2, 0, 3, 7, 1), 0);
}

// The erased box shows in the window in the background colour, grown by 1
// with the buffer around it; the rest of the window is left alone.
TEST(StatusOverlays, ErasingTheRemainingDelayBoxCopiesTheBackgroundBoxToTheWindow) {
    for (const float zoom : {1.0f, 0.5f}) {
        DiagramFixture fixture({4, 5, zoom});
        for (const int32_t side : {0, 1}) {
            fixture.buffer().fill(0x808080);
            // Taken anew for each side, because the box erased for side 0 remains in the window of
            // the same fixture.
            const QImage window = fixture.window().copy();
            ERASERUNNINGSTATUSBOX(2, side, 2);
            const PaneRect box = expectedStatusBox(side, fixture.symbolBox(2, side, 2), zoom);
            for (int y = 0; y < window.height(); ++y) {
                for (int x = 0; x < window.width(); ++x) {
                    const bool inBox = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
                    const bool copied =
                        x >= box.left - 1 && x <= box.right + 1 && y >= box.top - 1 && y <= box.bottom + 1;
                    // Three zones are expected: inside the box one even colour, taken from the
                    // window's own corner pixel; around it a ring one pixel wide of the grey
                    // buffer, read back with full alpha; elsewhere the old window. The check after
                    // the loops compares the buffer's corner pixel with entry 29.
                    const QRgb expected = inBox ? fixture.window().pixel(box.left, box.top)
                                                : copied ? QRgb{0xFF808080} : window.pixel(x, y);
                    ASSERT_EQ(fixture.window().pixel(x, y), expected) << zoom << " side " << side << " " << x << ", " << y;
                }
            }
            EXPECT_EQ(fixture.pixel(box.left, box.top), screenEntry(29));
        }
    }
}

TEST(StatusOverlays, ErasingTouchesTheSecondPaneOnlyWhileSplit) {
    DiagramFixture fixture;
    fixture.addSecondPane();
    fixture.secondBuffer().fill(0x808080);
    const QImage second = fixture.secondBuffer().copy();
    SETDLLSPLITSCREENTYPE(0);
    ERASERUNNINGSTATUSBOX(2, 1, 2);
    EXPECT_TRUE(changedPixels(second, fixture.secondBuffer()).empty());
    SETDLLSPLITSCREENTYPE(1);
    ERASERUNNINGSTATUSBOX(2, 1, 2);
    EXPECT_FALSE(changedPixels(second, fixture.secondBuffer()).empty());
}

TEST(StatusOverlays, LabelsFollowTheClassAndFaultCode) {
    struct Case {
        int32_t classType;
        int32_t symbolClass;
        int32_t fault;
        int32_t locks;
        const char* text;  // null: no label
        int32_t entry;
    };
    // The same fault code reads differently by class type: 7 is Locked for type 10 but Shorted for
    // type 4. In the type 8 rows the lock value decides instead, with a label for symbol class 14
    // but not for 15, and 3 gives Lock 1 just as 1 does.
    const Case cases[] = {
        {10, 24, 4, 0, "Locked", 17}, {10, 24, 7, 0, "Locked", 17}, {4, 5, 6, 0, "Open", 15},
        {4, 5, 7, 0, "Shorted", 25},  {4, 5, 5, 0, "Loaded", 22},   {4, 5, 4, 0, "Locked", 17},
        {4, 5, 3, 0, nullptr, 0},     {1, 8, 2, 0, "Open", 15},     {5, 6, 4, 0, nullptr, 0},
        {8, 14, 0, 1, "Lock 1", 17},  {8, 14, 0, 2, "Lock 2", 17},  {8, 14, 0, 3, "Lock 1", 17},
        {8, 14, 0, 0, nullptr, 0},    {8, 15, 0, 1, nullptr, 0},
    };
    for (const Case& c : cases) {
        const std::optional<tr10::render::StatusLabel> label =
            tr10::render::symbolStatusLabel(c.classType, c.symbolClass, c.fault, c.locks);
        const std::string what = "type " + std::to_string(c.classType) + " fault " + std::to_string(c.fault);
        if (!c.text) {
            EXPECT_FALSE(label) << what;
            continue;
        }
        // Ends the test before the label is dereferenced, which would be undefined for an empty
        // optional.
        ASSERT_TRUE(label) << what;
        EXPECT_EQ(label->text, c.text) << what;
        EXPECT_EQ(label->entry, c.entry) << what;
    }
}

TEST(StatusOverlays, LabelsAreDrawnWhereTheirBoxMeetsTheClip) {
    OverlayDiagram diagram;
    DiagramFixture& fixture = diagram.fixture;
    LadIndexCell faulty = cellOf(diagram.lamp);
    // Code 7 on the lamp's class type 4 gives the label in entry 25, as in the table of the test
    // above.
    faulty.faultCode = 7;
    fixture.placeCell(2, 0, 3, faulty);
    const PaneRect cell = fixture.symbolBox(2, 0, 3);
    const PaneRect box = expectedStatusBox(0, cell, 1.0f);
    // A clip right of the symbol that only the label's box reaches into.
    const PaneRect clip{cell.right + 20, 0, fixture.width(), fixture.height()};
    DISPLAYSYMBOLSTATUS(fixture.bufferContext(), 0, &clip, 1, 4, 1, 5, 0, 0);
    const PixelSet text = fixture.pixelsOf(screenEntry(25));
    EXPECT_FALSE(text.empty()) << "\"Shorted\"";
    EXPECT_TRUE(within(text, box));
    // This pixel lies 3 pixels right of the cell, outside the clip that starts at 20, and must be
    // painted all the same: the clip decides whether a box is drawn but does not cut it.
    EXPECT_EQ(fixture.pixel(box.left + 1, box.top + 1), screenEntry(28));

    // The overlay pass over the whole pane copies it to the window.
    fixture.clearBuffer();
    // UPDATEALLACTIVESYMBOLSTATUS takes no range, so the one to go over is stored beforehand, here
    // rungs 1 to 4 and columns 1 to 5.
    const DisplayStartStop shown{1, 4, 0, 1, 1, 5, {0, 0}};
    SETDISPLAYSTARTSTOPSTRUCTURE(0, &shown);
    UPDATEALLACTIVESYMBOLSTATUS();
    EXPECT_EQ(fixture.window().pixel(box.left + 1, box.top + 1), fixture.buffer().pixel(box.left + 1, box.top + 1));
    EXPECT_FALSE(fixture.pixelsOf(screenEntry(25)).empty());
}

TEST(StatusOverlays, TheConnectingLineStatusReadsTheNibbleTheSelectorNames) {
    // Selector 0 does not stand for a fixed half of the byte: from 0x35 it gives the upper nibble
    // 3, from 0x31 the lower nibble 1, and selector 1 gives the other one each time. In both codes
    // selector 0 yields the smaller value.
    const struct {
        int32_t code;
        int32_t selector;
        int32_t status;
    } cases[] = {{0x35, 0, 3}, {0x35, 1, 5}, {0x31, 0, 1}, {0x31, 1, 3}};
    for (const auto& c : cases) EXPECT_EQ(GETCONNECTINGLINESTATUS(c.code, c.selector), c.status) << c.code;
}

} // namespace
} // namespace status_overlays_test
