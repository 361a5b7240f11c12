// Cell texts on the diagram fixture's back buffer: where DRAWDESCRIPTIONTEXT
// puts each line, computed from the box and the window's line breaks; which
// cells the three passes give texts and outlines, in which colours, at
// which zoom and in which look; and that a pass leaves no object behind.

#include "tests/support/diagram_fixture.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/gdi/text_wrap.h"
#include "platform/handles/handle_registry.h"
#include "platform/user/format_text_window.h"
#include "tests/platform/gdi_canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Its own namespace: the file is compiled in one unit with others.
namespace cell_texts_test {

using namespace testing_support;
using gdi_testing::arial;
namespace gdi = platform::gdi;

namespace {

// Draws cell texts in two ways and compares pixels. The DescriptionText tests call
// DRAWDESCRIPTIONTEXT directly and compare the whole buffer with lines the platform draws one by
// one; the others place cells, run the three passes and look mainly at colours inside the boxes.
// Box positions come from the engine's own box tests, given the style the passes use. One
// format-text window breaks the lines for both. The helpers drawn, expected and drawTexts each
// clear the one buffer first, so a picture to be compared later must be copied.
constexpr int32_t kWireCell = -1;
constexpr int32_t kMultiCellSymbolCell = -4;
constexpr int32_t kNoTextBox = -1;
constexpr int32_t kBottomAligned = 8;
constexpr int32_t kRightAligned = 2;
constexpr int32_t kCentredVertically = 4;
constexpr int32_t kTextColour = 4;  // standard colour 4, scheme entry 17

// Row 0 holds the screen's colours and row 1 the page's.
ColourRef entry(int32_t row, int32_t index) { return static_cast<ColourRef>(schemeEntry(row, index)); }

// A text style: Arial of `points` (13 pixels at 10 points), identifier boxes
// left and right of a side-1 symbol above its wire and beside a side-0
// symbol's top and bottom.
FontOptions textStyle(float points) {
    FontOptions style{};
    style.font = ADDFONTNAMETOFONTTABLE("Arial");
    style.size = points;
    style.color = kTextColour;
    style.lineHeight = 15;
    const int32_t boxes[4][4] = {{-26, -14, 24, 13}, {-26, 32, 24, 13}, {-29, 17, 28, 13}, {32, 17, 28, 13}};
    for (int box = 0; box < 4; ++box) {
        style.xOffsets[box] = boxes[box][0];
        style.yOffsets[box] = boxes[box][1];
        style.widths[box] = boxes[box][2];
        style.heights[box] = boxes[box][3];
    }
    return style;
}

// Gives descriptions, wire numbers and terminal ids one and the same style, so a single box helper
// serves all three. Texts 1 and 2 are the ones set in both tables; a cell with description 0 has
// an empty box, and one with -1 has none.
class CellTexts : public ::testing::Test {
protected:
    CellTexts() {
        const FontOptions style = textStyle(10.0f);
        SETDLLDESCRIPTIONSTRUCTURE(0, &style);
        SETDLLWIREIDSTRUCTURE(0, &style);
        SETDLLTERMINALIDSTRUCTURE(0, &style);
        SIZEDESCRIPTIONTEXTARRAY(2);
        SETDESCRIPTIONTEXT(1, "MOTOR");
        SETDESCRIPTIONTEXT(2, "W101");
        SIZETERMINALIDTEXTARRAY(2);
        SETTERMINALIDTEXT(1, "X1");
        SETTERMINALIDTEXT(2, "X2");
        symbol = diagram.addSymbol({7, 7, {{}}});
    }
    platform::user::FormatTextWindow& formatWindow() {
        return *platform::handles().find<platform::user::FormatTextWindow>(window);
    }

    // A cell with a description and both terminal ids.
    void place(int32_t rung, int32_t side, int32_t column, int32_t kind, int32_t description, uint8_t flags = 0) {
        LadIndexCell cell = cellOf(kind);
        cell.descriptionText = description;
        cell.leftTopTerminalIdText = 1;
        cell.rightBottomTerminalIdText = 2;
        // Bit 0 locks a wire's label, which shows as a solid outline.
        cell.flags = flags;
        diagram.placeCell(rung, side, column, cell);
    }

    // The three passes over the whole pane, as the screen drawing calls them.
    void drawTexts(int32_t outlines, float zoom, int32_t print = 0) {
        diagram.clearBuffer();
        const PaneRect clip = diagram.paneRect();
        const int32_t dc = diagram.bufferContext();
        const int32_t rungs = diagram.options().rungs, columns = diagram.options().columns;
        DISPLAYDRAWDESCRIPTIONTEXT(dc, 0, &clip, &outlines, 1, rungs, 1, columns, 0, 0, print, zoom);
        DISPLAYDRAWTERMINALIDTEXT(dc, 0, &clip, outlines, 1, rungs, 1, columns, 0, 0, print, zoom);
        // The wire numbers come last, so the shared window is left with the last wire's text and
        // size; a test below relies on it.
        DISPLAYDRAWWIRENUMBERSTEXT(dc, 0, &clip, &outlines, 1, rungs, 1, columns, 0, 0, print, zoom);
    }

    PaneRect descriptionBox(int32_t rung, int32_t side, int32_t column) {
        return boxOf(ISDESCBOXAREAVISIBLE, rung, side, column);
    }
    PaneRect terminalIdBox(int32_t rung, int32_t side, int32_t column, bool leftTop) {
        return boxOf(leftTop ? ISLTTERMINALIDAREAVISIBLE : ISRBTERMINALIDAREAVISIBLE, rung, side, column);
    }

    std::set<ColourRef> coloursIn(const PaneRect& box) {
        std::set<ColourRef> colours;
        for (const auto& [x, y] : diagram.drawnIn(box)) colours.insert(diagram.pixel(x, y));
        return colours;
    }

    // The edge pixels of the box (right and bottom included) in that colour.
    size_t edgePixelsOf(const PaneRect& box, ColourRef colour) {
        size_t count = 0;
        for (int x = box.left; x <= box.right; ++x) {
            count += (diagram.pixel(x, box.top) == colour) + (diagram.pixel(x, box.bottom) == colour);
        }
        for (int y = box.top + 1; y < box.bottom; ++y) {
            count += (diagram.pixel(box.left, y) == colour) + (diagram.pixel(box.right, y) == colour);
        }
        return count;
    }
    // Counts each corner once, to match edgePixelsOf. A box from 0, 0 to 24, 13 gives 2 x 25 + 2 x
    // 12 = 74.
    static size_t edgeLength(const PaneRect& box) {
        return 2 * static_cast<size_t>(box.right - box.left + 1) + 2 * static_cast<size_t>(box.bottom - box.top - 1);
    }

    DiagramFixture diagram;
    FixturePower power;
    // Members are set up in the order of their declaration, so diagram must stay above window,
    // whose first value comes from it.
    int32_t window = diagram.addFormatTextWindow();
    int32_t symbol = 0;

private:
    using BoxTest = int32_t (*)(const FontOptions*, const DisplayStructure*, const SymbolSizeStructure*, int32_t,
                                int32_t, int32_t, int32_t, int32_t, const PaneRect*, PaneRect*);
    // The box is what the visibility test writes through its last argument; the return value isn't
    // used. The style must be the one the constructor stores, or the tests would look beside the
    // boxes that the passes draw.
    PaneRect boxOf(BoxTest test, int32_t rung, int32_t side, int32_t column) {
        DisplayStructure display{};
        GETDLLDISPLAYSTRUCTURE(&display, 0);
        const SymbolSizeStructure sizes = diagram.sizes();
        const FontOptions style = textStyle(10.0f);
        const PaneRect clip = diagram.paneRect();
        PaneRect box{};
        test(&style, &display, &sizes, rung, side, column, 0, 0, &clip, &box);
        return box;
    }
};

// ---- DRAWDESCRIPTIONTEXT ------------------------------------------------------

class DescriptionText : public CellTexts {
protected:
    // Draws the text in a 13-pixel Arial through the format-text window sized
    // to the box, as the passes do.
    QImage drawn(const std::string& text, const PaneRect& box, int32_t lineHeight, int32_t bits) {
        diagram.clearBuffer();
        const int32_t font = gdi::createFont(arial(-13));
        const int32_t previous = gdi::selectObject(diagram.bufferContext(), font);
        // The window breaks lines with its own font while the drawing uses the one in the context,
        // so both must get the same font, or lines would be cut for another width.
        formatWindow().setFont(font);
        formatWindow().move(1, 1, box.right - box.left, box.bottom - box.top);
        formatWindow().setText(text);
        DRAWDESCRIPTIONTEXT(diagram.bufferContext(), window, text.c_str(), lineHeight, box.left, box.top, box.right,
                            box.bottom, bits);
        // The font is taken out of the context and the window before it is deleted; a GDI object
        // must not be deleted while it is selected.
        gdi::selectObject(diagram.bufferContext(), previous);
        formatWindow().setFont(0);
        gdi::deleteObject(font);
        // A deep copy, since the next call to drawn or expected clears and reuses the same buffer.
        return diagram.buffer().copy();
    }

    // Each line drawn by the platform's DrawText at (left, top) in the rectangle
    // the layout gives it: to right + 5 and one pixel below the next line.
    struct Line {
        std::string text;
        int32_t left;
        int32_t top;
    };
    // Doesn't go through DRAWDESCRIPTIONTEXT, so comparing with it tests that function's layout:
    // the caller gives each line's corner, worked out by hand. No lines give a blank buffer.
    QImage expected(const std::vector<Line>& lines, const PaneRect& box, int32_t lineHeight) {
        diagram.clearBuffer();
        const int32_t font = gdi::createFont(arial(-13));
        const int32_t previous = gdi::selectObject(diagram.bufferContext(), font);
        for (const Line& line : lines) {
            // With a box bottom of 60 and lines of 15, a line at 31 gets the bottom min(60, 47) =
            // 47 and one at 46 gets min(60, 62) = 60, so the box cuts it there.
            gdi::Rect area{line.left, line.top, box.right + 5, std::min(box.bottom, line.top + lineHeight + 1)};
            gdi::drawText(diagram.bufferContext(), line.text, &area, gdi::DT_NOPREFIX);
        }
        gdi::selectObject(diagram.bufferContext(), previous);
        gdi::deleteObject(font);
        return diagram.buffer().copy();
    }

    int32_t widthOf(const std::string& text) {
        const int32_t font = gdi::createFont(arial(-13));
        const int32_t previous = gdi::selectObject(diagram.bufferContext(), font);
        gdi::Size size;
        gdi::getTextExtentPoint32(diagram.bufferContext(), text, &size);
        gdi::selectObject(diagram.bufferContext(), previous);
        gdi::deleteObject(font);
        return size.width;
    }
};

TEST_F(DescriptionText, ThreeLinesInATwoLineBoxStartAtTheTopAndStopPastTheBottom) {
    const PaneRect box{20, 30, 200, 60};  // two lines of 15 pixels
    // Three lines need 45 pixels but the box has 30, so aligning to the bottom would start above
    // it. From 31 the lines would lie at 31, 46 and 61, and 61 is past the bottom of 60.
    const QImage bottomAligned = drawn("STOP\r\nSTART\r\nJOG", box, 15, kBottomAligned);
    EXPECT_TRUE(bottomAligned == expected({{"STOP", 21, 31}, {"START", 21, 46}}, box, 15))
        << "raised to top + 1; the third line starts past the bottom and is not drawn";
}

TEST_F(DescriptionText, LinesAreCutAsTheWindowBreaksThemWithoutTheirLineBreaks) {
    // In 60 pixels "RUN MOTOR" breaks after the blank, which stays on the first line.
    const PaneRect box{20, 30, 80, 100};
    const std::string text = "RUN MOTOR\r\nM1";
    // Checks the breaking itself first, so a failure there isn't taken for one of layout. Each
    // pair is start and length: the first nine characters split into 4 + 5, positions 9 and 10 are
    // the line break and belong to no line, and M1 starts at 11.
    ASSERT_EQ(gdi::wrapText(text, arial(-13), 60), (std::vector<gdi::WrappedLine>{{0, 4}, {4, 5}, {11, 2}}));
    EXPECT_TRUE(drawn(text, box, 15, 0) == expected({{"RUN ", 21, 31}, {"MOTOR", 21, 46}, {"M1", 21, 61}}, box, 15));

    // Centred vertically: (70 - 3 x 15) / 2 + 1 below the top.
    EXPECT_TRUE(drawn(text, box, 15, kCentredVertically) ==
                expected({{"RUN ", 21, 43}, {"MOTOR", 21, 58}, {"M1", 21, 73}}, box, 15));
}

TEST_F(DescriptionText, ARightAlignedLineStartsAtTheRightOrAtLeftPlusOne) {
    const PaneRect box{20, 30, 100, 60};
    const int32_t width = widthOf("M1");
    EXPECT_TRUE(drawn("M1", box, 15, kRightAligned) == expected({{"M1", 100 - width - 1, 31}}, box, 15));
    // At 8 pixels wide the window puts each letter on a line of its own. The lines lie at 31 and
    // 46; the next would be at 61, past the bottom of 60.
    const PaneRect narrow{20, 30, 28, 60};
    EXPECT_TRUE(drawn("MOTOR", narrow, 15, kRightAligned) == expected({{"M", 21, 31}, {"O", 21, 46}}, narrow, 15))
        << "a line wider than the box starts at left + 1";
}

TEST_F(DescriptionText, ABlankTextOrAnotherWindowDrawsNothing) {
    const PaneRect box{20, 30, 200, 60};
    const QImage blank = expected({}, box, 15);
    EXPECT_TRUE(drawn("   \r\n ", box, 15, 0) == blank);
    // The handle is valid but names another kind of object. The buffer needs no clearing, as the
    // blank text just drawn has left it empty.
    DRAWDESCRIPTIONTEXT(diagram.bufferContext(), diagram.bufferContext(), "MOTOR", 15, 20, 30, 200, 60, 0);
    EXPECT_TRUE(diagram.buffer() == blank) << "a device context is no text window";
}

// ---- The three passes ---------------------------------------------------------

TEST_F(CellTexts, EachKindOfCellShowsItsOwnTexts) {
    place(1, 1, 2, symbol, 1);
    place(2, 1, 2, kWireCell, 2);
    place(3, 1, 2, kMultiCellSymbolCell, 1);
    drawTexts(1, 1.0f);

    const ColourRef text = entry(0, 13 + kTextColour);
    const struct {
        const char* name;
        PaneRect box;
        std::set<ColourRef> colours;
    } cases[] = {
        {"a symbol's description", descriptionBox(1, 1, 2), {entry(0, 42), text}},
        {"a wire's number", descriptionBox(2, 1, 2), {entry(0, 41), text}},
        {"a multi-cell-symbol cell", descriptionBox(3, 1, 2), {}},
        {"a symbol's left terminal id", terminalIdBox(1, 1, 2, true), {entry(0, 40), text}},
        {"a symbol's right terminal id", terminalIdBox(1, 1, 2, false), {entry(0, 40), text}},
        {"a wire's terminal id", terminalIdBox(2, 1, 2, true), {entry(0, 40), text}},
        {"a multi-cell-symbol cell's terminal id", terminalIdBox(3, 1, 2, false), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(coloursIn(c.box), c.colours) << c.name;

    // A wire shows no description: without the wire-number pass its box stays empty.
    diagram.clearBuffer();
    const PaneRect clip = diagram.paneRect();
    int32_t outlines = 1;
    DISPLAYDRAWDESCRIPTIONTEXT(diagram.bufferContext(), 0, &clip, &outlines, 1, 4, 1, 5, 0, 0, 0, 1.0f);
    EXPECT_TRUE(coloursIn(descriptionBox(2, 1, 2)).empty());
    EXPECT_FALSE(coloursIn(descriptionBox(1, 1, 2)).empty());
}

// The limit itself is outside: 0.4 shows the outline only, 0.41 the text too. The zoom reaches the
// passes as an argument and leaves the display structure alone, so both cases look at one box.
TEST_F(CellTexts, TextsShowAboveZoomPointFourOutlinesAlways) {
    place(1, 1, 2, symbol, 1);
    const PaneRect box = descriptionBox(1, 1, 2);
    for (const auto& [zoom, colours] :
         {std::pair{0.4f, std::set{entry(0, 42)}}, std::pair{0.41f, std::set{entry(0, 42), entry(0, 17)}}}) {
        drawTexts(1, zoom);
        EXPECT_EQ(coloursIn(box), colours) << zoom;
    }
}

TEST_F(CellTexts, ABoxIsOutlinedOnlyWhileEditingWithOutlinesShown) {
    place(1, 1, 2, symbol, 0);           // an empty box
    place(2, 1, 4, symbol, kNoTextBox);  // no box at all
    const PaneRect empty = descriptionBox(1, 1, 2);
    const struct {
        int32_t powerState;
        int32_t outlines;
        bool outlined;
    } cases[] = {{0, 1, true}, {3, 1, true}, {0, 0, false}, {1, 1, false}, {2, 1, false}};
    for (const auto& c : cases) {
        power.state = c.powerState;
        drawTexts(c.outlines, 1.0f);
        EXPECT_EQ(coloursIn(empty), c.outlined ? std::set{entry(0, 42)} : std::set<ColourRef>{})
            << "power " << c.powerState << " outlines " << c.outlines;
        EXPECT_TRUE(coloursIn(descriptionBox(2, 1, 4)).empty()) << "-1 has no box";
    }
}

TEST_F(CellTexts, ALockedWireLabelHasASolidOutlineOthersDotted) {
    place(2, 1, 2, kWireCell, 2, 0x01);
    place(2, 1, 4, kWireCell, 2, 0x00);
    drawTexts(1, 1.0f);
    const PaneRect locked = descriptionBox(2, 1, 2);
    const PaneRect unlocked = descriptionBox(2, 1, 4);
    // Solid means that every edge pixel has the colour. For a dotted outline some must be missing,
    // yet more than a third present, so an absent or nearly absent outline fails too.
    EXPECT_EQ(edgePixelsOf(locked, entry(0, 41)), edgeLength(locked));
    EXPECT_LT(edgePixelsOf(unlocked, entry(0, 41)), edgeLength(unlocked));
    EXPECT_GT(edgePixelsOf(unlocked, entry(0, 41)), edgeLength(unlocked) / 3);
    // Taken from the locked wire, so it shows that the flag doesn't make the terminal id's outline
    // solid.
    const PaneRect terminal = terminalIdBox(2, 1, 2, true);
    EXPECT_LT(edgePixelsOf(terminal, entry(0, 40)), edgeLength(terminal)) << "terminal ids are always dotted";
}

TEST_F(CellTexts, APrintedPassDrawsInThePageColours) {
    place(1, 1, 2, symbol, 1);
    drawTexts(1, 1.0f, 1);
    // All three colours come from row 1. The box's fill, entry 29 of that row, counts as drawn
    // here, whereas the screen cases expect no fill colour in theirs.
    const ColourRef fill = entry(1, 29), text = entry(1, 13 + kTextColour);
    EXPECT_EQ(coloursIn(descriptionBox(1, 1, 2)), (std::set{entry(1, 42), fill, text}));
    EXPECT_EQ(coloursIn(terminalIdBox(1, 1, 2, true)), (std::set{entry(1, 40), fill, text}));
}

TEST_F(CellTexts, TerminalIdsAlignTowardTheirSymbol) {
    place(1, 1, 2, symbol, kNoTextBox);
    place(2, 0, 2, symbol, kNoTextBox);
    // Outlines are off and the cells have no description box, so the pixels found in a terminal id
    // box are its text alone.
    drawTexts(0, 1.0f);
    // Right-aligned ids end near their box's right edge, left-aligned ones start at its left.
    const auto extent = [&](const PaneRect& box) {
        const PixelSet ink = diagram.drawnIn(box);
        int32_t left = INT32_MAX, right = INT32_MIN;
        for (const auto& [x, y] : ink) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // The free columns left and right of the text; the smaller number tells which side it is
        // aligned to.
        return std::pair{left - box.left, box.right - right};
    };
    const struct {
        const char* name;
        PaneRect box;
        bool rightAligned;
    } cases[] = {
        {"side 1 left/top", terminalIdBox(1, 1, 2, true), true},
        {"side 1 right/bottom", terminalIdBox(1, 1, 2, false), false},
        {"side 0 left/top", terminalIdBox(2, 0, 2, true), true},
        {"side 0 right/bottom", terminalIdBox(2, 0, 2, false), true},
    };
    for (const auto& c : cases) {
        const auto [fromLeft, fromRight] = extent(c.box);
        EXPECT_EQ(fromLeft < fromRight, !c.rightAligned) << c.name;
    }
}

TEST_F(CellTexts, APassLeavesNoObjectBehindAndTheWindowAtTheLastBox) {
    place(1, 1, 2, symbol, 1);
    place(2, 1, 2, kWireCell, 2);
    const size_t before = platform::handles().size();
    drawTexts(1, 1.0f);
    EXPECT_EQ(platform::handles().size(), before) << "fonts, pens and brushes are deleted";
    // The wire-number pass runs last and cell 2, 1, 2 is the only wire, so its box and text are
    // what the window keeps.
    const PaneRect last = descriptionBox(2, 1, 2);
    EXPECT_EQ(formatWindow().text(), "W101");
    EXPECT_EQ(formatWindow().width(), last.right - last.left);
    EXPECT_EQ(formatWindow().height(), last.bottom - last.top);
    // The window no longer refers to a font made by a pass, which has been deleted by now; a stock
    // font is not one that a program has to delete.
    EXPECT_EQ(formatWindow().font(), gdi::getStockObject(gdi::StockObject::SystemFont));
}

} // namespace

} // namespace cell_texts_test
