// Multi-cell symbols on the diagram fixture's back buffer: a body object and
// a picture item placed from their cells, which looks show an object by its
// display bits, which statuses draw, the power colour of flow-flagged item
// objects, the frame and text of text boxes, and standard colour 7.

#include "tests/support/diagram_fixture.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/handles/handle_registry.h"
#include "platform/user/format_text_window.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

// Its own namespace: the file is compiled in one unit with others.
namespace multi_cell_drawing_test {

using namespace testing_support;
namespace gdi = platform::gdi;

namespace {

// Places one symbol on a small diagram, draws it and checks pen and fill pixels at positions
// worked out from the cell boxes. The constructor fills the symbol, object and placement tables
// and the cells; tests then alter records or cells and set power.state before drawing. Object n
// and placement n describe the same object, so both tables must stay in step. Two tests call the
// single-object export directly, to pass a zoom or numbers outside the tables.
constexpr int32_t kFilledRectangle = 4;
constexpr int32_t kTextBox = 10;
// One bit for each look: 1 editing, 2 running, 4 printing.
constexpr int32_t kAllLooks = 7;
constexpr int32_t kGrey = 0xC0C0C0;  // standard colour 7
constexpr int32_t kBody = 1;
constexpr int32_t kItemObject = 2;
constexpr int32_t kTextObject = 3;

ColourRef entry(int32_t row, int32_t index) { return static_cast<ColourRef>(schemeEntry(row, index)); }

// Type 1 is used for offsets from the symbol's first cells, type 0 for offsets from an item's
// cell. pixels(4, 1) gives {4, 1, 1} and pixels(2) gives {2, 0, 0}.
MultiCellPlacement pixels(int32_t offset, int32_t type = 0) { return {offset, type == 0 ? 0 : 1, type}; }

DrawingObject objectOf(int32_t kind, int32_t fore = kRed, int32_t fill = kBlue) {
    DrawingObject object{};
    object.kind = kind;
    // Needed because a zeroed record would be shown in no look at all.
    object.lookFlags = kAllLooks;
    object.values[9] = 1;  // line width; a text box's frame flag
    object.color1 = fore;
    object.color2 = fill;
    return object;
}

// One symbol over rung lines 1 and 2, columns 2 and 3: a body rectangle from
// 4 pixels into its first cells, and picture item 1 (a 7 x 7 rectangle 2
// pixels from the cell's origin) shown at cell (1, 1, 2), whose origin lies 3
// right and 4 below its symbol box's corner. Object 3 is a text box in the
// body, used by the tests that need one.
class MultiCellDrawing : public ::testing::Test {
protected:
    MultiCellDrawing() {
        MultiCellSymbol symbol{};
        symbol.firstRung = 1;
        symbol.firstColumn = 2;
        symbol.width = 2;
        symbol.height = 1;
        symbol.objectRanges[0] = {kBody, kBody};
        // Range 0 holds the body's objects and range 1 those of picture item 1. Object 3 is in
        // neither, so it stays undrawn until a test names it.
        symbol.objectRanges[1] = {kItemObject, kItemObject};
        SIZEMULTICELLSYMBOLARRAY(1, 0);
        SETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
        SIZEDRAWINGOBJECTARRAY(1, 3);
        SIZEMULTICELLSYMBOLOBJECTINFOARRAY(3, 0);
        setObject(kBody, objectOf(kFilledRectangle), {pixels(4, 1), pixels(4, 1), pixels(20, 1), pixels(12, 1), 0});
        setObject(kItemObject, objectOf(kFilledRectangle), {pixels(2), pixels(2), pixels(8), pixels(8), 0});
        setObject(kTextObject, objectOf(0), {pixels(30, 1), pixels(4, 1), pixels(70, 1), pixels(40, 1), 0});
        for (int32_t rung : {1, 2}) {
            for (int32_t column : {2, 3}) diagram.placeCell(rung, 1, column, blockCell(0));
        }
        for (int32_t column : {2, 3, 4}) diagram.placeCell(2, 0, column, blockCell(0));
        // Replaces the cell the loop placed here, so it has to come after the loop.
        diagram.placeCell(1, 1, 2, blockCell(1));
        for (const auto& [point, colour] : {std::pair{1, 9}, std::pair{2, 12}}) {
            PowerPoint record{};
            record.colorIndex = colour;
            SETPOWERPOINTSTRUCTURE(point, &record);
        }
    }
    void setObject(int32_t n, const DrawingObject& object, const MultiCellSymbolObjectInfo& placement) {
        SETDRAWINGOBJECTSTRUCTURE(1, n, &object);
        SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(n, &placement);
    }
    // Reads the stored record, changes it and writes it back, so untouched fields keep their
    // values.
    void changeObject(int32_t n, const std::function<void(DrawingObject&)>& change) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(1, n, &object);
        change(object);
        SETDRAWINGOBJECTSTRUCTURE(1, n, &object);
    }
    void setFlowFlag(int32_t n, int32_t flag) {
        MultiCellSymbolObjectInfo info{};
        GETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(n, &info);
        info.flowColorFlag = flag;
        SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(n, &info);
    }

    // A cell of the block showing an item, with its flow reference.
    LadIndexCell blockCell(int32_t item, std::array<int32_t, 4> flowReference = {0, 1, 0, 0}) {
        LadIndexCell cell = cellOf(-4, false);
        cell.testPointPointers[0] = item;
        // These four fields carry the flow reference: rung offset, side, column offset and end.
        // The default {0, 1, 0, 0} names the left/top end of the showing cell itself.
        cell.leftTopWireIdText = flowReference[0];
        cell.rightBottomWireIdText = flowReference[1];
        cell.leftTopTerminalIdText = flowReference[2];
        cell.rightBottomTerminalIdText = flowReference[3];
        cell.property1 = 3.0f;
        cell.property2 = 4.0f;
        return cell;
    }

    // Clears the buffer first, so the pixels checked afterwards come from this call alone. The
    // power state is not a parameter and must be set beforehand.
    int32_t draw(int32_t print = 0, int32_t outlines = 1) {
        diagram.clearBuffer();
        const PaneRect clip = diagram.paneRect();
        return DISPLAYDRAWMULTICELLSYMBOLOBJECTS(diagram.bufferContext(), 0, &clip, 0, 0, print, outlines);
    }

    // Top-left corners (the pen) and centres (the fill) of the two rectangles.
    Pixel bodyCorner() {
        return {diagram.symbolBox(2, 0, 2).left + 4, diagram.symbolBox(1, 1, 2).top + 4};
    }
    Pixel itemCorner() {
        const PaneRect cell = diagram.symbolBox(1, 1, 2);
        // 3 and 4 repeat the cell's property1 and property2, and 2 is the object's own placement;
        // a change to those needs a change here.
        return {cell.left + 3 + 2, cell.top + 4 + 2};
    }
    ColourRef at(Pixel pixel, int dx = 0, int dy = 0) { return diagram.pixel(pixel.first + dx, pixel.second + dy); }

    DiagramFixture diagram;
    FixturePower power;
    // Members are initialised in declaration order, so diagram must stay above this line. The
    // handle is kept to find the window again in the text test.
    int32_t window = diagram.addFormatTextWindow();
};

TEST_F(MultiCellDrawing, BodyAndItemObjectsArePlacedFromTheirCells) {
    EXPECT_EQ(draw(), 0);
    const ColourRef red = entry(0, 13 + 4), blue = entry(0, 13 + 1);
    EXPECT_EQ(at(bodyCorner()), red);
    EXPECT_EQ(at(bodyCorner(), -1, -1), entry(0, 29));
    EXPECT_EQ(at(bodyCorner(), 16, 8), red) << "the far corner 20 and 12 pixels in";
    EXPECT_EQ(at(bodyCorner(), 8, 4), blue);
    EXPECT_EQ(at(itemCorner()), red);
    EXPECT_EQ(at(itemCorner(), -1, -1), entry(0, 29));
    EXPECT_EQ(at(itemCorner(), 6, 6), red);
    EXPECT_EQ(at(itemCorner(), 3, 3), blue);
    // With both corners included, the body from 4,4 to 20,12 covers 17 x 9 = 153 pixels and the
    // item from 2,2 to 8,8 covers 49, together 202.
    EXPECT_EQ(diagram.pixelsOf(red).size() + diagram.pixelsOf(blue).size(), 17u * 9u + 7u * 7u)
        << "nothing else: cells without an item show none";
}

// Power states 0 and 3 go by the editing bit, 1 and 2 by the running bit, and printing by its own.
// Bits 2, for example, show the body in states 1 and 2 but not on paper.
TEST_F(MultiCellDrawing, DisplayBitsChooseTheLooksAnObjectShowsIn) {
    const struct {
        int32_t bits;
        bool edit, run, print;
    } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false},
                 {4, false, false, true},  {7, true, true, true}};
    for (const auto& c : cases) {
        changeObject(kBody, [&](DrawingObject& object) { object.lookFlags = c.bits; });
        const auto shown = [&](int32_t powerState, int32_t print) {
            power.state = powerState;
            draw(print);
            return at(bodyCorner(), 8, 4) != entry(0, 29);
        };
        EXPECT_EQ(shown(0, 0), c.edit) << c.bits << " editing";
        EXPECT_EQ(shown(3, 0), c.edit) << c.bits << " disabled";
        EXPECT_EQ(shown(1, 0), c.run) << c.bits << " running";
        EXPECT_EQ(shown(2, 0), c.run) << c.bits << " tripped";
        EXPECT_EQ(shown(0, 1), c.print) << c.bits << " printed";
    }
}

// The reference is relative to the cell showing the item, (1, 1, 2). {1, 1, 1, 0} leads to (2, 1,
// 3), and {0, 0, 2, 0} to (2, 0, 4) because side 0 adds one more rung.
TEST_F(MultiCellDrawing, FlowFlaggedItemObjectsTakeThePowerOfTheCellTheyName) {
    // Power point 1 (colour 9) at the left/top end of (1, 1, 2), point 2
    // (colour 12) at its right/bottom end and at the left/top end of (2, 1, 3).
    power.flows[{1, 1, 2}] = {0, 0, 0, 0, 1u << 1, 1u << 2};
    // The last two members are bit masks of power points, for the left/top and the right/bottom
    // end; 1u << 2 stands for point 2.
    power.flows[{2, 1, 3}] = {0, 0, 0, 0, 1u << 2, 0};
    power.flows[{2, 0, 4}] = {0, 0, 0, 0, 1u << 1, 0};
    const ColourRef own = entry(0, 13 + 4);
    // A cell without power still gives a scheme colour, entry 13, whereas a reference off the grid
    // gives a plain 0.
    const struct {
        const char* name;
        int32_t powerState;
        int32_t flag;
        std::array<int32_t, 4> reference;  // rung offset, side, column offset, end
        int32_t status;
        ColourRef pen;
    } cases[] = {
        {"left/top end", 1, 1, {0, 1, 0, 0}, 0, entry(0, 13 + 9)},
        {"right/bottom end", 1, 1, {0, 1, 0, 1}, 0, entry(0, 13 + 12)},
        {"another cell of the block", 2, 1, {1, 1, 1, 0}, 0, entry(0, 13 + 12)},
        {"side 0 counts from the rung below", 1, 1, {0, 0, 2, 0}, 0, entry(0, 13 + 9)},
        {"no power there: power point 0", 1, 1, {1, 1, 0, 0}, 0, entry(0, 13)},
        {"outside the grid: colour 0", 1, 1, {9, 1, 0, 0}, 0, 0},
        {"not flow-flagged", 1, 0, {0, 1, 0, 0}, 0, own},
        {"power off", 0, 1, {0, 1, 0, 0}, 0, own},
        {"selected: no flow colour", 1, 1, {0, 1, 0, 0}, 1, own},
    };
    for (const auto& c : cases) {
        power.state = c.powerState;
        setFlowFlag(kItemObject, c.flag);
        changeObject(kItemObject, [&](DrawingObject& object) { object.status = c.status; });
        diagram.placeCell(1, 1, 2, blockCell(1, c.reference));
        draw();
        EXPECT_EQ(at(itemCorner()), c.pen) << c.name;
        EXPECT_EQ(at(itemCorner(), 3, 3), entry(0, 13 + 1)) << c.name << ": the fill keeps its colour";
    }
}

// Statuses 2, 4 and 16 leave the body undrawn with the power off as well as on, so the rule does
// not depend on the look.
TEST_F(MultiCellDrawing, OnlyNormalAndSelectedObjectsDraw) {
    for (const int32_t powerState : {0, 1}) {
        power.state = powerState;
        const struct {
            int32_t status;
            bool drawn;
        } cases[] = {{0, true}, {1, true}, {2, false}, {4, false}, {16, false}};
        for (const auto& c : cases) {
            changeObject(kBody, [&](DrawingObject& object) { object.status = c.status; });
            draw();
            EXPECT_EQ(at(bodyCorner(), 8, 4) == entry(0, 13 + 1), c.drawn)
                << "power " << powerState << " status " << c.status;
        }
    }
}

TEST_F(MultiCellDrawing, StandardColourSevenIsTheBackground) {
    changeObject(kBody, [](DrawingObject& object) { object.color1 = object.color2 = kGrey; });
    for (const int32_t print : {0, 1}) {
        for (const int32_t powerState : {0, 1}) {
            power.state = powerState;
            // Filled with 0 instead of going through draw, which would lay down the very
            // background colour the rectangle should have and so hide a missing rectangle.
            diagram.buffer().fill(0);
            const PaneRect clip = diagram.paneRect();
            DISPLAYDRAWMULTICELLSYMBOLOBJECTS(diagram.bufferContext(), 0, &clip, 0, 0, print, 1);
            EXPECT_EQ(at(bodyCorner()), entry(print, 29)) << "pen, print " << print << " power " << powerState;
            EXPECT_EQ(at(bodyCorner(), 8, 4), entry(print, 29)) << "fill, print " << print;
        }
    }
}

// The frame needs an editing state (0 or 3), outlines and the frame flag together; the three
// unframed rows each take one of them away.
TEST_F(MultiCellDrawing, AnEmptyEditableTextBoxIsFramedOnlyWhileEditingWithOutlines) {
    SIZEMULTICELLSYMBOLARRAY(1, 1);
    MultiCellSymbol symbol{};
    GETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
    // Points the body range at the text box in place of the filled rectangle. Item 0 in the cell
    // below removes the other rectangle, leaving the frame alone to be counted.
    symbol.objectRanges[0] = {kTextObject, kTextObject};
    SETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
    changeObject(kTextObject, [](DrawingObject& object) { object = objectOf(kTextBox); });
    diagram.placeCell(1, 1, 2, blockCell(0));
    const PaneRect frame{diagram.symbolBox(2, 0, 2).left + 30, diagram.symbolBox(1, 1, 2).top + 4,
                         diagram.symbolBox(2, 0, 2).left + 70, diagram.symbolBox(1, 1, 2).top + 40};
    const struct {
        int32_t powerState, outlines, frameFlag;
        bool framed;
    } cases[] = {{0, 1, 1, true}, {3, 1, 1, true}, {0, 0, 1, false}, {1, 1, 1, false}, {0, 1, 0, false}};
    for (const auto& c : cases) {
        power.state = c.powerState;
        changeObject(kTextObject, [&](DrawingObject& object) { object.values[9] = c.frameFlag; });
        draw(0, c.outlines);
        const PixelSet drawn = diagram.drawnIn(diagram.paneRect());
        // The box is 41 x 37 pixels with both edges included. Two rows of 41 and two columns of
        // 35, without counting corners twice, make 152.
        EXPECT_EQ(drawn.size(), c.framed ? 2u * 41u + 2u * 35u : 0u)
            << "power " << c.powerState << " outlines " << c.outlines << " frame " << c.frameFlag;
        if (c.framed) {
            EXPECT_EQ(at({frame.left, frame.top}), entry(0, 53));
            EXPECT_EQ(at({frame.right, frame.bottom}), entry(0, 53));
        }
    }
}

// The text of a text box is laid out as DRAWDESCRIPTIONTEXT lays it out in
// the format-text window sized to the box less a pixel on each side, in a
// font of its size and lines of its line height scaled by the zoom.
TEST_F(MultiCellDrawing, ATextBoxTextIsZoomedWithItsLineHeight) {
    SIZEDRAWINGTEXTARRAY(1, 1, 0);
    SETDRAWINGTEXT(1, 1, "TB1\r\n24V");
    changeObject(kTextObject, [](DrawingObject& object) {
        object = objectOf(kTextBox, kBlue);
        object.values[4] = ADDFONTNAMETOFONTTABLE("Arial");
        object.values[5] = 20;  // points
        object.values[6] = 0x10;  // bold, left and top
        object.values[7] = 1;  // text 1
        object.values[8] = 30;  // line height
    });
    const PaneRect box{diagram.symbolBox(2, 0, 2).left + 30, diagram.symbolBox(1, 1, 2).top + 4,
                       diagram.symbolBox(2, 0, 2).left + 70, diagram.symbolBox(1, 1, 2).top + 40};
    // Counted after the setup, so a font the drawing call creates and leaves behind raises the
    // number.
    const size_t handles = platform::handles().size();
    for (const float zoom : {1.0f, 0.5f}) {
        diagram.clearBuffer();
        const PaneRect clip = diagram.paneRect();
        // The zoom given here scales the font and the line height, not the box: the same rectangle
        // is expected at 1 and at 0.5, while the line height goes from 30 to 15.
        DRAWMULTICELLSYMBOLOBJECTPICTUREITEM(diagram.bufferContext(), 0, &clip, 0, 0, 1, kTextObject, 0, 0, 0, -1, 0,
                                             zoom);
        const QImage drawn = diagram.buffer().copy();
        EXPECT_EQ(platform::handles().size(), handles) << "no font left behind";
        auto& format = *platform::handles().find<platform::user::FormatTextWindow>(window);
        // Columns 30 to 70 less one pixel on each side are 31 to 69, which is 39; rows 4 to 40
        // become 5 to 39, which is 35.
        EXPECT_EQ((std::array{format.left(), format.top(), format.width(), format.height()}),
                  (std::array{box.left + 1, box.top + 1, 39, 35}));
        EXPECT_EQ(format.text(), "TB1\r\n24V");
        // The window must be back on the stock font, or it would keep referring to a font that is
        // already deleted.
        EXPECT_EQ(format.font(), gdi::getStockObject(gdi::StockObject::SystemFont));

        diagram.clearBuffer();
        const int32_t dc = diagram.bufferContext();
        gdi::FontSpec spec;
        spec.face = "Arial";
        spec.height = zoom == 1.0f ? -27 : -14;  // round(MulDiv(20, 96, 72) x zoom), 13.5 to even
        spec.weight = 700;
        const int32_t font = gdi::createFont(spec);
        const int32_t previous = gdi::selectObject(dc, font);
        format.setFont(font);
        gdi::setTextColor(dc, static_cast<ColourRef>(entry(0, 13 + 1)));
        DRAWDESCRIPTIONTEXT(dc, window, "TB1\r\n24V", zoom == 1.0f ? 30 : 15, box.left, box.top, box.right,
                            box.bottom, 0);
        // The font is taken out of the context and the window before it is deleted, since both
        // still refer to it.
        gdi::selectObject(dc, previous);
        format.setFont(0);
        gdi::deleteObject(font);
        EXPECT_TRUE(drawn == diagram.buffer()) << "zoom " << zoom;
        EXPECT_FALSE(diagram.pixelsOf(entry(0, 13 + 1)).empty());
    }
}

TEST_F(MultiCellDrawing, ObjectsAndItemsOutsideTheirTablesDrawNothing) {
    diagram.placeCell(1, 1, 2, blockCell(26));
    diagram.placeCell(1, 1, 3, blockCell(200));
    // Hiding the body leaves nothing that may be painted, so a drawn pixel can come only from the
    // item numbers 26 and 200.
    changeObject(kBody, [](DrawingObject& object) { object.lookFlags = 0; });
    EXPECT_EQ(draw(), 0);
    EXPECT_TRUE(diagram.drawnIn(diagram.paneRect()).empty());

    const PaneRect clip = diagram.paneRect();
    // The triples are pane, symbol and object: symbol 2 of 1, object 4 of 3, symbol 0, pane 3 and
    // object 0. The buffer is not cleared in between, so one check after the loop covers all five
    // calls.
    for (const auto& [pane, symbol, object] : {std::array{0, 2, 1}, std::array{0, 1, 4}, std::array{0, 0, 1},
                                               std::array{3, 1, 2}, std::array{0, 1, 0}}) {
        DRAWMULTICELLSYMBOLOBJECTPICTUREITEM(diagram.bufferContext(), pane, &clip, 0, 0, symbol, object, 1, 0, 0, -1,
                                             0, 1.0f);
    }
    EXPECT_TRUE(diagram.drawnIn(diagram.paneRect()).empty());

    // The block's cells stay placed while the symbol table is emptied, so the drawing call meets
    // cells that have no symbol.
    SIZEMULTICELLSYMBOLARRAY(0, 0);
    EXPECT_EQ(draw(), 0) << "no symbols";
    EXPECT_TRUE(diagram.drawnIn(diagram.paneRect()).empty());
}

} // namespace

} // namespace multi_cell_drawing_test
