// Symbol pictures: commands turned and mirrored for the cell, scaled into the
// box, skipped by display mode, coloured through the scheme (marks over a
// fill kept apart from it), and the frame's range of a cell's symbol.

#include "platform/gdi/device_context.h"
#include "tests/support/diagram_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <cstring>
#include <string>
#include <vector>

using namespace testing_support;
using ::testing::ElementsAreArray;

namespace {

// Checks how stored drawing commands end up as pixels. The first tests call plain helpers with
// literal values: turning and scaling coordinates, unpacking characters from a number, splitting
// class numbers. The fixture tests then draw a picture, either through a cell with DRAWSYMBOL or
// by handing a command table straight to the drawing call, and compare buffer pixels with expected
// colours or sets. The buffer has to be cleared before each drawing, because those comparisons
// also take in what an earlier one left.
constexpr int32_t kLine = 2;
constexpr int32_t kFilledRectangle = 4;
constexpr int32_t kArc = 7;
constexpr int32_t kText = 10;

using Points = std::array<int16_t, 8>;

// Builds a command directly in the short layout, without the long-to-short conversion. The copy
// takes sizeof draw.coordinates bytes from the eight values, so that field must not be larger than
// a Points.
SymbolDrawShort shortCommand(int32_t command, Points points, int32_t flags = 0) {
    SymbolDrawShort draw{};
    draw.command = static_cast<uint8_t>(command);
    draw.flags = static_cast<uint8_t>(flags);
    std::memcpy(draw.coordinates, points.data(), sizeof draw.coordinates);
    return draw;
}

Points pointsOf(const SymbolDrawShort& draw) {
    Points points{};
    std::memcpy(points.data(), draw.coordinates, sizeof draw.coordinates);
    return points;
}

// The pixels from (x1, y1) to (x2, y2), both included, of a straight line.
PixelSet straight(int x1, int y1, int x2, int y2) {
    // Taking min and max lets callers give the ends in either order. Ends that differ in both x
    // and y would give a filled block, not a diagonal.
    PixelSet pixels;
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) pixels.insert({x, y});
    }
    return pixels;
}

// The box lies at (100, 200) and is 31 wide, so offsets run from 0 to 30 and a mirrored offset is
// 30 minus the old one. A vertical cell (side 0) turns (x, y) to (30 - y, x): (2, 5) becomes (25,
// 2), stored as 125, 202. On top of that, rotation bit 1 gives half a turn, 4 mirrors y and 8
// mirrors x, while 2 keeps the stored picture even on a vertical cell.
TEST(RotateDrawData, TurnsMirrorsAndScalesIntoTheBox) {
    const SymbolDrawShort line = shortCommand(kLine, {2, 5, 9, 5});
    // Four values for the rectangle, then the two end points. Mirroring reverses the sense in
    // which an arc runs, so (30, 15) and (15, 0) come back as (15, 30) and then (30, 15). The
    // rectangle's corners are mirrored but not sorted: y runs from 230 to 200.
    const SymbolDrawShort arc = shortCommand(kArc, {0, 0, 30, 30, 30, 15, 15, 0});
    const struct {
        const char* name;
        // The commands written straight into the table are temporaries; brace initialisation of an
        // aggregate keeps them alive as long as the table.
        const SymbolDrawShort& source;
        int32_t side;
        int32_t rotation;
        int32_t neverRotate;
        // Halves go to the even number: at 0.5 the offsets 3, 5 and 9 give 1.5, 2.5 and 4.5, hence
        // 2, 2 and 4. A text's values after its rectangle, 0 and 9, come through neither scaled
        // nor turned.
        float zoom;
        Points expected;
    } cases[] = {
        {"horizontal as stored", line, 1, 0, 0, 1.0f, {102, 205, 109, 205}},
        {"horizontal rotated: half a turn", line, 1, 1, 0, 1.0f, {128, 225, 121, 225}},
        {"horizontal mirrored top to bottom", line, 1, 4, 0, 1.0f, {102, 225, 109, 225}},
        {"horizontal mirrored left to right", line, 1, 8, 0, 1.0f, {128, 205, 121, 205}},
        {"vertical: a clockwise quarter", line, 0, 0, 0, 1.0f, {125, 202, 125, 209}},
        {"vertical rotated: the other quarter", line, 0, 1, 0, 1.0f, {105, 228, 105, 221}},
        {"vertical mirrored top to bottom", line, 0, 4, 0, 1.0f, {125, 228, 125, 221}},
        {"vertical mirrored left to right", line, 0, 8, 0, 1.0f, {105, 202, 105, 209}},
        {"no rotation on a vertical cell", line, 0, 2, 0, 1.0f, {102, 205, 109, 205}},
        {"no rotation wins over rotate", line, 0, 3, 0, 1.0f, {102, 205, 109, 205}},
        {"rotate wins over a mirror", line, 1, 5, 0, 1.0f, {128, 225, 121, 225}},
        {"the first mirror wins", line, 1, 12, 0, 1.0f, {102, 225, 109, 225}},
        {"a command never rotated", line, 0, 1, 1, 1.0f, {102, 205, 109, 205}},
        {"half zoom rounds halves to even", shortCommand(kLine, {3, 5, 9, 5}), 1, 0, 0, 0.5f, {102, 202, 104, 202}},
        {"a mirrored arc swaps its ends", arc, 1, 4, 0, 1.0f, {100, 230, 130, 200, 115, 230, 130, 215}},
        {"a text keeps its size unscaled", shortCommand(kText, {0, 0, 30, 30, 0, 9}), 0, 0, 0, 0.5f,
         {115, 200, 100, 215, 0, 9}},
    };
    for (const auto& c : cases) {
        SymbolDrawShort target{};
        ROTATEDRAWDATA(c.side, &target, &c.source, 100, 200, c.rotation, c.neverRotate, 31, c.zoom);
        EXPECT_THAT(pointsOf(target), ElementsAreArray(c.expected)) << c.name;
        EXPECT_EQ(target.command, c.source.command) << c.name;
    }
}

// The lowest byte is the first character, so 0x00434241 reads ABC. In 0x41004241 the zero in the
// third byte ends the text at AB and the 0x41 above it is ignored.
TEST(PackedCharacters, AreTheBytesUpToTheFirstZero) {
    const struct {
        int32_t packed;
        const char* text;
        const char* withoutTrailingBlanks;
    } cases[] = {
        {0x00434241, "ABC", "ABC"},
        {0x41004241, "AB", "AB"},
        {0x20204241, "AB  ", "AB"},
        {0, "", ""},
    };
    for (const auto& c : cases) {
        std::string text(6, ' ');
        GETSTRINGFROMLONGASCIICODE(c.packed, text.data());
        EXPECT_STREQ(text.c_str(), c.text) << c.packed;
        std::string trimmed(6, ' ');
        GETASCIIZSTRINGFROMLONGASCIICODE(c.packed, trimmed.data());
        EXPECT_STREQ(trimmed.c_str(), c.withoutTrailingBlanks) << c.packed;
    }
    // The caller's blanks are the room: nothing is written past them.
    char room[] = "  \0X";
    // Three characters meet a room of two blanks, so the C is dropped and the zero and X behind
    // the room stay.
    GETSTRINGFROMLONGASCIICODE(0x00434241, room);
    // Compared by length, because a string built from a plain pointer would stop at the zero and
    // miss the X.
    EXPECT_EQ(std::string(room, 4), std::string("AB\0X", 4));
}

TEST(ClassIds, SplitIntoMajorAndMinorAndSoundSupport) {
    EXPECT_EQ(GETCLASSMAJORID(1203), 12);
    EXPECT_EQ(GETCLASSMINORID(1203), 3);
    EXPECT_EQ(GETCLASSMAJORID(7), 0);
    EXPECT_EQ(GETCLASSMINORID(7), 7);
    // Runs past both ends of the supported types, so the gaps (5, 6, 10 to 13, 15, 16) and the
    // values outside 2 to 21 must give 0.
    for (int32_t type = 0; type <= 25; ++type) {
        const bool expected = type == 2 || type == 3 || type == 4 || type == 7 || type == 8 || type == 9 ||
                              type == 14 || (type >= 17 && type <= 21);
        EXPECT_EQ(SYMBOLCLASSTYPESUPPORTSSOUNDEFFECTS(type), expected ? 1 : 0) << type;
    }
}

// Draws pictures through cell (2, side, 2). A test calls place first and then drawCell with the
// same side, since drawCell draws whatever that cell holds. Placing again adds another symbol and
// points the cell to it.
class SymbolPictures : public ::testing::Test {
protected:
    // A symbol whose frames are the given pictures, placed in cell (2, side, 2).
    PaneRect place(const std::vector<std::vector<SymbolDraw>>& frames, int32_t side, int32_t rotation = 0,
                   int32_t frame = 0, bool enabled = true) {
        LadIndexCell cell = cellOf(diagram.addSymbol({10, 24, frames}), false);
        cell.rotation = rotation;
        cell.frame = frame;
        cell.enabled = enabled ? 1 : 0;
        diagram.placeCell(2, side, 2, cell);
        return diagram.symbolBox(2, side, 2);
    }

    // Returns what was drawn anywhere in the pane, not just in the box, so a picture that strays
    // out of its cell fails the comparison too.
    PixelSet drawCell(int32_t side, int32_t displayMode, int32_t print = 0) {
        diagram.clearBuffer();
        const PaneRect box = diagram.symbolBox(2, side, 2);
        DRAWSYMBOL(diagram.bufferContext(), 2, side, 2, &box, displayMode, print, 1.0f);
        return diagram.drawnIn(diagram.paneRect());
    }

    DiagramFixture diagram;
};

// The stored line lies at y = 5. The quarter turn puts it at x = 30 - 5 = 25, and half a turn more
// at x = 5. Both end pixels are expected, so a drawing that left out the line's last point would
// fail.
TEST_F(SymbolPictures, AVerticalCellTurnsTheHorizontalPictureAQuarter) {
    const struct {
        const char* name;
        int32_t side;
        int32_t rotation;
        // The line stored from (0, 5) to (30, 5), relative to the box.
        std::array<int, 4> line;
    } cases[] = {
        {"horizontal cell", 1, 0, {0, 5, 30, 5}},
        {"vertical cell", 0, 0, {25, 0, 25, 30}},
        {"vertical cell, no rotation", 0, 2, {0, 5, 30, 5}},
        {"horizontal cell, no rotation", 1, 2, {0, 5, 30, 5}},
        {"vertical cell rotated", 0, 1, {5, 0, 5, 30}},
    };
    for (const auto& c : cases) {
        const PaneRect box = place({{drawCommand(kLine, {0, 5, 30, 5})}}, c.side, c.rotation);
        EXPECT_EQ(drawCell(c.side, 0), straight(box.left + c.line[0], box.top + c.line[1], box.left + c.line[2],
                                                box.top + c.line[3]))
            << c.name;
    }
}

TEST_F(SymbolPictures, HiddenCommandsAreSkippedInTheirDisplayMode) {
    const struct {
        // Bit m hides the command in display mode m: 1 in mode 0, 2 in mode 1, 4 in mode 2. Mode
        // -1 matches no bit, so even flags 7 are drawn.
        int32_t flags;
        int32_t displayMode;
        bool drawn;
    } cases[] = {
        {2, 1, false}, {2, 0, true},  {2, 2, true},  {2, -1, true},
        {1, 0, false}, {4, 2, false}, {4, 1, true},  {7, -1, true},
    };
    const PaneRect box = place({{drawCommand(kLine, {0, 5, 30, 5})}}, 1);
    const PixelSet alwaysDrawn = straight(box.left, box.top + 5, box.right, box.top + 5);
    for (const auto& c : cases) {
        // The first line has no flags, which tells a skipped command from a picture that was not
        // drawn at all.
        place({{drawCommand(kLine, {0, 5, 30, 5}), drawCommand(kLine, {0, 25, 30, 25}, kBlack, kBlack, c.flags)}}, 1);
        PixelSet expected = alwaysDrawn;
        if (c.drawn) expected.merge(straight(box.left, box.top + 25, box.right, box.top + 25));
        EXPECT_EQ(drawCell(1, c.displayMode, c.displayMode == 2 ? 1 : 0), expected)
            << "flags " << c.flags << ", mode " << c.displayMode;
    }
}

TEST_F(SymbolPictures, ACellShowsTheFirstDrawingOfItsFrame) {
    // Frame k draws a line at y = 5 + 10k; the range after each frame's first
    // is the frame's second drawing, which is empty.
    const std::vector<std::vector<SymbolDraw>> frames = {{drawCommand(kLine, {0, 5, 30, 5})},
                                                         {drawCommand(kLine, {0, 15, 30, 15})},
                                                         {drawCommand(kLine, {0, 25, 30, 25})}};
    // Frame 1 is the telling case: counting one range per frame instead of two would land on the
    // empty second drawing of frame 0 and draw nothing.
    for (int32_t frame = 0; frame < 3; ++frame) {
        const PaneRect box = place(frames, 1, 0, frame);
        const int y = box.top + 5 + 10 * frame;
        EXPECT_EQ(drawCell(1, 0), straight(box.left, y, box.right, y)) << "frame " << frame;
    }
}

TEST_F(SymbolPictures, ColoursComeFromTheSchemeUnlessOverridden) {
    // A filled rectangle: its outline shows the pen, its inside the fill.
    const struct {
        const char* name;
        int32_t pen;
        int32_t enabled;
        int32_t print;
        // -1 stands for no override. The fill override 0x0000BB is passed in each case, yet the
        // scheme's fill is expected while the pen override is -1: the pen value decides for both.
        int32_t penOverride;
        int32_t expectedPen;
        int32_t expectedFill;
    } cases[] = {
        {"standard colour n is entry 13 + n", kRed, 1, 0, -1, schemeEntry(0, 17), schemeEntry(0, 15)},
        {"the page row when printing", kRed, 1, 1, -1, schemeEntry(1, 17), schemeEntry(1, 15)},
        {"any other colour is entry 12", 0x123456, 1, 0, -1, schemeEntry(0, 12), schemeEntry(0, 15)},
        {"a disabled cell draws disabled on the background", kRed, 0, 0, -1, schemeEntry(0, 48), schemeEntry(0, 29)},
        {"disabled on the page row", kRed, 0, 1, -1, schemeEntry(1, 48), schemeEntry(1, 29)},
        {"an override wins over the disabled look", kRed, 0, 0, 0x00AA00, 0x00AA00, 0x0000BB},
    };
    for (const auto& c : cases) {
        const SymbolDraw command = drawCommand(kFilledRectangle, {0, 0, 30, 20}, c.pen, kGreen);
        SymbolDrawShort commands[1]{};
        LONGTOSHORTSYMBOLDRAW(&command, &commands[0]);
        diagram.clearBuffer();
        DRAWSYMBOLFROMDATA(diagram.bufferContext(), 1, commands, 0, 0, 0, 40, 50, 0, c.enabled, 0, c.print, 1.0f,
                           c.penOverride, 0x0000BB);
        EXPECT_EQ(diagram.pixel(40, 50), static_cast<ColourRef>(c.expectedPen)) << c.name;
        EXPECT_EQ(diagram.pixel(50, 60), static_cast<ColourRef>(c.expectedFill)) << c.name;
    }
}

// A disc with a line across it and a lead above it, all in black, drawn in
// a screen row that keeps the standard colours and in one that draws black
// light, white dark and the rest a little lighter or darker. Over a yellow
// disc the line stands apart from it in both rows: in the dark row it takes
// that row's white, where the lead keeps the row's black. A navy disc stands
// close to black in the picture itself: the line keeps its colour there.
TEST_F(SymbolPictures, AMarkOverAFillStandsApartFromItWhereThePicturesColoursDo) {
    constexpr int32_t kYellow = 0x00FFFF;
    constexpr int32_t kLight = 0xE0E0E0;
    constexpr int32_t kDark = 0x333333;
    // Four entries of the standard row are replaced. Black turns light (0xE0E0E0) and yellow stays
    // light (0x7FE5FF), so an unchanged line would hardly show over the yellow disc; the entry for
    // white, now 0x333333, does stand apart.
    SchemeInfo dark = fixtureScheme(0);
    dark.colors[13] = kLight;
    dark.colors[13 + 1] = 0xED9564;
    dark.colors[13 + 14] = 0x7FE5FF;
    dark.colors[13 + 15] = kDark;
    const struct {
        const char* name;
        SchemeInfo row;
        int32_t fill;
        int32_t line;
        int32_t lead;
    } cases[] = {
        {"standard colours, yellow disc", fixtureScheme(0), kYellow, kBlack, kBlack},
        {"standard colours, navy disc", fixtureScheme(0), kBlue, kBlack, kBlack},
        {"dark row, yellow disc", dark, kYellow, kDark, kLight},
        {"dark row, navy disc", dark, kBlue, kLight, kLight},
    };
    for (const auto& c : cases) {
        // The disc covers y = 2 to 28, so the lead at y = 0 stays clear of it, while the last
        // line, at y = 15 from x = 8 to 22, lies wholly over it.
        const std::vector<SymbolDraw> picture = {drawCommand(kLine, {0, 0, 30, 0}),
                                                 drawCommand(6, {2, 2, 28, 28}, kBlack, c.fill),
                                                 drawCommand(kLine, {8, 15, 22, 15})};
        diagram.setScreenScheme(c.row);
        diagram.clearBuffer();
        DRAWSYMBOLFROMDATALONG(diagram.bufferContext(), 1, picture.data(), 2, 0, 2, 40, 50, 0, 1, -1, 0, 1.0f);
        EXPECT_EQ(diagram.pixel(55, 65), static_cast<ColourRef>(c.line)) << c.name << ": the line over the disc";
        EXPECT_EQ(diagram.pixel(55, 50), static_cast<ColourRef>(c.lead)) << c.name << ": the lead";
    }
}

TEST_F(SymbolPictures, ADisabledCellDrawsOnlyInTheDisabledColour) {
    const std::vector<SymbolDraw> picture = {drawCommand(kLine, {0, 2, 30, 2}, kRed),
                                             drawCommand(6, {2, 6, 28, 28}, kBlue, kGreen),
                                             textCommand(0, 0, 30, 30, "X", 12, kGreen)};
    for (int32_t enabled : {1, 0}) {
        const PaneRect box = place({picture}, 1, 0, 0, enabled != 0);
        drawCell(1, 0);
        // Collected by exact value, so a smoothed letter edge would add a blended shade and fail.
        // The disabled disc's fill takes entry 29, the colour of a cleared buffer, and so is not
        // among the drawn pixels.
        std::set<ColourRef> colours;
        for (const auto& [x, y] : diagram.drawnIn(box)) colours.insert(diagram.pixel(x, y));
        const std::set<ColourRef> expected =
            enabled ? std::set<ColourRef>{static_cast<ColourRef>(schemeEntry(0, 17)),
                                          static_cast<ColourRef>(schemeEntry(0, 14)),
                                          static_cast<ColourRef>(schemeEntry(0, 15))}
                    : std::set<ColourRef>{static_cast<ColourRef>(schemeEntry(0, 48))};
        EXPECT_EQ(colours, expected) << (enabled ? "enabled" : "disabled");
    }
}

// The table's last index is 1. A range that leaves the table or runs backwards is refused as a
// whole, not cut to fit: 1..2 contains the valid command 1 and still draws nothing.
TEST_F(SymbolPictures, RangesOutsideTheCallersTableDrawNothing) {
    SymbolDrawShort commands[2]{};
    const SymbolDraw line = drawCommand(kLine, {0, 5, 30, 5});
    LONGTOSHORTSYMBOLDRAW(&line, &commands[0]);
    LONGTOSHORTSYMBOLDRAW(&line, &commands[1]);
    const struct {
        int32_t first;
        int32_t last;
        bool drawn;
    } cases[] = {{0, 1, true}, {1, 2, false}, {-1, 0, false}, {1, 0, false}};
    for (const auto& c : cases) {
        diagram.clearBuffer();
        DRAWSYMBOLFROMDATA(diagram.bufferContext(), 1, commands, 1, c.first, c.last, 40, 50, 0, 1, -1, 0, 1.0f, -1, 0);
        EXPECT_EQ(!diagram.drawnIn(diagram.paneRect()).empty(), c.drawn) << c.first << ".." << c.last;
    }
    diagram.clearBuffer();
    DRAWSYMBOLFROMDATA(diagram.bufferContext(), 1, nullptr, 1, 0, 1, 40, 50, 0, 1, -1, 0, 1.0f, -1, 0);
    EXPECT_TRUE(diagram.drawnIn(diagram.paneRect()).empty());
}

// The letters stand over what lies below them alone, also on a device
// context that would paint a text's ground (the library's pictures).
TEST_F(SymbolPictures, TextIsDrawnInsideItsBoxAtEveryZoomInEveryBackgroundMode) {
    const SymbolDraw text = textCommand(0, 0, 30, 30, "AB", 10, kBlue);
    SymbolDrawShort commands[1]{};
    LONGTOSHORTSYMBOLDRAW(&text, &commands[0]);
    // A ground that shows wherever it would be painted.
    platform::gdi::setBkColor(diagram.bufferContext(), platform::gdi::rgb(0, 255, 0));
    for (const int32_t mode : {platform::gdi::TRANSPARENT, platform::gdi::OPAQUE}) {
        platform::gdi::setBkMode(diagram.bufferContext(), mode);
        // Set at zoom 1.0 and read at 0.5, so the order of the zoom list matters.
        size_t fullSize = 0;
        for (float zoom : {1.0f, 0.5f}) {
            diagram.clearBuffer();
            DRAWSYMBOLFROMDATA(diagram.bufferContext(), 1, commands, 0, 0, 0, 40, 50, 0, 1, 0, 0, zoom, -1, 0);
            const PixelSet drawn = diagram.pixelsOf(static_cast<ColourRef>(schemeEntry(0, 14)));
            ASSERT_FALSE(drawn.empty()) << zoom;
            EXPECT_EQ(diagram.drawnIn(diagram.paneRect()), drawn) << "only the text colour, zoom " << zoom
                                                                  << ", mode " << mode;
            const int32_t side = static_cast<int32_t>(30 * zoom);
            EXPECT_EQ(diagram.drawnIn({40, 50, 40 + side, 50 + side}), drawn) << "inside the box, zoom " << zoom;
            if (zoom == 1.0f) {
                fullSize = drawn.size();
            } else {
                EXPECT_LT(drawn.size(), fullSize) << "a smaller font";
            }
        }
        // setBkMode returns the mode it replaces, so one call both checks that the drawing left
        // the mode alone and resets it.
        EXPECT_EQ(platform::gdi::setBkMode(diagram.bufferContext(), platform::gdi::TRANSPARENT), mode)
            << "the device context's own mode kept";
    }
}

TEST_F(SymbolPictures, TheLibraryPictureDrawsInPlaceLikeTheProgramsOwnTable) {
    const std::vector<SymbolDraw> picture = {drawCommand(kLine, {0, 2, 30, 2}, kRed),
                                             drawCommand(6, {2, 6, 28, 28}, kBlue, kGreen),
                                             textCommand(0, 0, 30, 30, "X", 12, kGreen)};
    // The first argument is the last index, not a count. Command 0 is stored before the table
    // grows to last index 2, so the second sizing, with keep set, has something to carry over.
    SIZELIBPICDATAARRAY(1, 0);
    SETLIBPICDATASTRUCTURE(0, &picture[0]);
    SIZELIBPICDATAARRAY(2, 1);
    SETLIBPICDATASTRUCTURE(1, &picture[1]);
    SETLIBPICDATASTRUCTURE(2, &picture[2]);
    std::vector<SymbolDrawShort> own(picture.size());
    // The same commands in a table owned by the test, in the short layout the drawing call reads.
    // The library's array is passed to that call by pointer, so it must hold this layout too.
    for (size_t i = 0; i < picture.size(); ++i) LONGTOSHORTSYMBOLDRAW(&picture[i], &own[i]);

    diagram.clearBuffer();
    DRAWSYMBOLFROMDATA(diagram.bufferContext(), 1, GETLIBPICDATAARRAYPTR(), 2, 0, 2, 40, 50, 0, 1, 0, 0, 1.0f, -1, 0);
    const QImage fromLibrary = diagram.buffer().copy();
    diagram.clearBuffer();
    DRAWSYMBOLFROMDATA(diagram.bufferContext(), 1, own.data(), 2, 0, 2, 40, 50, 0, 1, 0, 0, 1.0f, -1, 0);
    // Two empty buffers would be equal as well, so the second drawing must have left something.
    EXPECT_FALSE(diagram.drawnIn(diagram.paneRect()).empty());
    EXPECT_EQ(diagram.buffer(), fromLibrary);

    SymbolDraw read{};
    GETLIBPICDATASTRUCTURE(0, &read);
    EXPECT_EQ(read.penColor, kRed) << "sizing with keep kept command 0";
    // The variable still holds command 2 from the read above, so the 0 expected next shows that
    // the cleared entry was really copied out.
    SIZELIBPICDATAARRAY(2, 0);
    GETLIBPICDATASTRUCTURE(0, &read);
    EXPECT_EQ(read.command, 0) << "sizing without keep clears";
}

} // namespace
