// The CAD drawing of a diagram: the grid layer's cells with their lines,
// rung numbers and symbol blocks, the crossover marks, and the whole build.

#include "app/output/diagram_export.h"

#include "app/base/app_message_box.h"
#include "app/base/color_schemes.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/scratch_picture.h"
#include "app/forms/shell/picture_box.h"
#include "app/output/cad_document.h"
#include "app/output/cad_colours.h"
#include "app/output/cad_painter.h"
#include "app/output/dxf_reader.h"
#include "app/output/dxf_writer.h"
#include "app/output/export_drawing.h"
#include "app/output/export_picture_writers.h"
#include "app/projects/legend_files.h"
#include "platform/kernel/errors.h"
#include "platform/user/message_box.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/dxf_checker.h"
#include "tests/support/legend_samples.h"
#include "tests/support/marks_contrast.h"
#include "tests/support/program_window.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_library_symbols.h"
#include "tools/symbol_library/shipped_symbols.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

namespace export_build_test {

// Lays out diagrams in the engine through its free functions, exports them into the CAD document
// drawing.VDPro1 and checks the entities found there. The fixtures build on one another, each
// SetUp running its base's first: single cells, then crossovers or symbols, then the whole build
// and a full sample. The simpler ones call one export step with a fixed drawing height, while
// BuildExportDrawing works out the height itself. The document lives as long as the test, so loops
// over cases clear it before each export. Expected points come from the same pane measures that
// the export is given, with y turned over.
constexpr double kTotalHeight = 2000;
constexpr int32_t kRungNumberClassType = 12;
constexpr int32_t kRungNumberClass = 25;
const QString kShippedExportFolder = QStringLiteral(SHIPPED_EXPORT_FOLDER);

// Copies the geometries of one kind in the order they were drawn, so tests can tell entities apart
// by position. Other kinds are skipped, so an index here matches the index in the document only
// when all the entities are of this kind.
template <typename Geometry>
std::vector<Geometry> geometriesOf(const output::CadDocument& document) {
    std::vector<Geometry> found;
    for (const output::CadEntity& entity : document.entities()) {
        if (const auto* geometry = std::get_if<Geometry>(&entity.geometry)) found.push_back(*geometry);
    }
    return found;
}

// Reads the cell, lets the caller alter it and writes it back whole. Starting from the stored cell
// keeps its other fields, such as the symbol placed there, which a fresh LadIndexCell would wipe.
template <typename Change>
void changeCell(int32_t rung, int32_t side, int32_t column, Change change) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    change(cell);
    SETLADINDEX(rung, side, column, &cell);
}

class ExportGridTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        SETGLBDISPLAYGRIDLAYER(1);
        // The single export steps do not work out a height, so it is fixed here, and flip() relies
        // on the same value.
        drawing.setTotalHeight(kTotalHeight);
        pane = output::ExportPane::read();
    }

    PaneRect box(int32_t rung, int32_t side, int32_t column) const { return pane.symbolBox(rung, side, column); }
    // Diagram y grows downwards and drawing y upwards, so a diagram y of 200 becomes 2000 - 200 =
    // 1800.
    double flip(double y) const { return kTotalHeight - y; }
    // Where the wire of a cell runs across its direction.
    double wireY(int32_t rung, int32_t column) const { return box(rung, 1, column).top + pane.sizes.wireOffset; }
    // Side 0 is the cell between rungs, where the wire runs vertically, and side 1 the cell on the
    // rung. The wire offset therefore counts from the left edge here and from the top edge in
    // wireY().
    double wireX(int32_t rung, int32_t column) const { return box(rung, 0, column).left + pane.sizes.wireOffset; }

    // Exports the cells of an inclusive range, both sides of each, so (2, 2, 2, 2) covers one rung
    // and one column. The build is made anew on each call with its last two members empty, so
    // nothing but the drawing carries over between calls.
    void gridCells(int32_t rungFrom, int32_t rungTo, int32_t columnFrom, int32_t columnTo) {
        output::ExportBuild build{drawing, pane, {}, {}};
        output::ExportGridCells(build, rungFrom, rungTo, columnFrom, columnTo);
    }
    // Draws the marks alone. Without gridCells() before it the document holds no wires, which lets
    // a test count the marks by themselves.
    void crossovers(int32_t rungFrom, int32_t rungTo, int32_t columnFrom, int32_t columnTo) {
        output::ExportBuild build{drawing, pane, {}, {}};
        output::ExportCrossovers(build, rungFrom, rungTo, columnFrom, columnTo);
    }

    output::ExportDrawing drawing;
    output::ExportPane pane;
};

// ---- Wires and connecting lines ---------------------------------------------

TEST_F(ExportGridTest, AWireIsDottedByItsStyleBitsAndEachLineByItsOwn) {
    struct Case {
        const char* name;
        int32_t styleBits;
        output::CadLineType leftTop, rightBottom, wire;
    };
    using output::CadLineType;
    // Bit 4 (0x10) dots the left line and bit 5 (0x20) the right one. The wire inside the cell is
    // dotted as soon as either bit is set, so 0x20 gives solid, dotted, dotted.
    const Case cases[] = {
        {"solid", 0, CadLineType::Solid, CadLineType::Solid, CadLineType::Solid},
        {"bit 5", 0x20, CadLineType::Solid, CadLineType::Dotted, CadLineType::Dotted},
        {"bits 4 and 5", 0x30, CadLineType::Dotted, CadLineType::Dotted, CadLineType::Dotted},
        {"bit 4", 0x10, CadLineType::Dotted, CadLineType::Solid, CadLineType::Dotted},
    };
    testing_support::putWire(2, 1, 2);
    const PaneRect cell = box(2, 1, 2);
    const double y = flip(wireY(2, 2));
    for (const Case& c : cases) {
        const int32_t bits = c.styleBits;
        changeCell(2, 1, 2, [bits](LadIndexCell& changed) { changed.lineStyleBits = bits; });
        drawing.VDPro1.clear();
        gridCells(2, 2, 2, 2);
        ASSERT_EQ(drawing.VDPro1.count(), 3) << c.name;
        const auto lines = geometriesOf<output::CadLine>(drawing.VDPro1);
        ASSERT_EQ(lines.size(), 3u) << c.name;
        // The order of drawing is part of the check: the left line, the right line, then the wire.
        // The two connecting lines lie outside the box and meet it at its edges, and all three
        // share one y because the cell is on the rung.
        EXPECT_EQ(lines[0].start, (output::CadPoint{double(cell.left - pane.sizes.horizontalLineLength), y}));
        EXPECT_EQ(lines[0].end, (output::CadPoint{double(cell.left), y}));
        EXPECT_EQ(lines[1].start, (output::CadPoint{double(cell.right), y}));
        EXPECT_EQ(lines[1].end, (output::CadPoint{double(cell.right + pane.sizes.horizontalLineLength), y}));
        EXPECT_EQ(lines[2].start, (output::CadPoint{double(cell.left), y}));
        EXPECT_EQ(lines[2].end, (output::CadPoint{double(cell.right), y}));
        EXPECT_EQ(drawing.VDPro1.at(0).lineType, c.leftTop) << c.name;
        EXPECT_EQ(drawing.VDPro1.at(1).lineType, c.rightBottom) << c.name;
        EXPECT_EQ(drawing.VDPro1.at(2).lineType, c.wire) << c.name;
        for (const output::CadEntity& entity : drawing.VDPro1.entities()) EXPECT_EQ(entity.layer, "Grid");
    }
}


TEST_F(ExportGridTest, CornerStubsRunFromTheBoxCornersAndTheOddBitsShortenThem) {
    // A made-up box with left 100, top 200, right 130 and bottom 230, so that each corner can be
    // recognised by its numbers in the cases below.
    const PaneRect b{100, 200, 130, 230};
    const double h = pane.sizes.horizontalLineLength;
    const double v = pane.sizes.verticalLineLength;
    const double w = pane.sizes.wireOffset;
    struct Case {
        const char* name;
        int32_t bits, side, extension;
        output::CadPoint from, to;
    };
    // An even bit picks a stub and the odd bit above it shortens that stub by the wire offset.
    // Between rungs, bits 0 and 2 go up from the top corners and bits 4 and 6 down from the bottom
    // ones; on the rung they go left and right instead. The value 0xC0 sets bits 6 and 7, so the
    // stub runs right from (130, 200) by h, plus the extension of 2, less w. The extension is
    // tried on bits 4 and 6.
    const Case cases[] = {
        {"bit 0 between rungs", 0x01, 0, 0, {100, 200}, {100, 200 - v}},
        {"bit 2 between rungs, shortened", 0x0C, 0, 0, {130, 200}, {130, 200 - v + w}},
        {"bit 4 between rungs, extended", 0x10, 0, 3, {100, 230}, {100, 230 + v + 3}},
        {"bit 6 between rungs", 0x40, 0, 0, {130, 230}, {130, 230 + v}},
        {"bit 0 on the rung, shortened", 0x03, 1, 0, {100, 230}, {100 - h + w, 230}},
        {"bit 2 on the rung", 0x04, 1, 0, {100, 200}, {100 - h, 200}},
        {"bit 4 on the rung", 0x10, 1, 0, {130, 230}, {130 + h, 230}},
        {"bit 6 on the rung, shortened and extended", 0xC0, 1, 2, {130, 200}, {130 + h + 2 - w, 200}},
    };
    for (const Case& c : cases) {
        drawing.VDPro1.clear();
        output::ExportBuild build{drawing, pane, {}, {}};
        output::ExportCornerStubs(build, c.bits, c.side, b, 0, c.extension);
        const auto lines = geometriesOf<output::CadLine>(drawing.VDPro1);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        // The cases are written in diagram coordinates, so both ends are turned over here. This
        // keeps "up" as a smaller y in the table.
        EXPECT_EQ(lines[0].start, (output::CadPoint{c.from.x, flip(c.from.y)})) << c.name;
        EXPECT_EQ(lines[0].end, (output::CadPoint{c.to.x, flip(c.to.y)})) << c.name;
    }
    drawing.VDPro1.clear();
    output::ExportBuild build{drawing, pane, {}, {}};
    // All eight bits are set, yet four lines come out: the odd bits change the length of a stub
    // and add none of their own.
    output::ExportCornerStubs(build, 0xFF, 1, b, 0, 0);
    EXPECT_EQ(drawing.VDPro1.count(), 4) << "one stub per even bit";
}

// ---- Crossover marks ----------------------------------------------------------

// A crossing at the grid point right of horizontal cell (2, 1): the two
// horizontal wires always, the vertical wires above and below as asked.
class ExportCrossoverTest : public ExportGridTest {
protected:
    void SetUp() override {
        ExportGridTest::SetUp();
        // Selections 0, 1 and 2: the junction dot and the two hops.
        SETXOVERCONNECTION(1);
        SETXOVERNOCONNECTION(0);
        SETXOVERSELECTIONS();
        testing_support::putWire(2, 1, 1);
        testing_support::putWire(2, 1, 2);
    }
    // SETLADXOVER takes the place of a style in the markStyles table, not the style itself, so the
    // style is looked up first. A style that is not in the table fails the expectation but does
    // not stop the test, and the result is then the length of the table.
    static int32_t selectionOf(int32_t style) {
        XoverStructure crossovers{};
        GETDLLXOVERSTRUCTURE(&crossovers);
        const auto* found = std::find(std::begin(crossovers.markStyles), std::end(crossovers.markStyles), style);
        EXPECT_NE(found, std::end(crossovers.markStyles)) << style;
        return int32_t(found - std::begin(crossovers.markStyles));
    }
    // The side 0 cell of a rung lies above that rung, so the upper wire belongs to rung 2 and the
    // lower one to rung 3. Both stand in column 2, whose vertical wire runs through the grid point
    // right of cell (2, 1). SetUp() has already laid the horizontal wires.
    void crossing(int32_t style, bool above, bool below) {
        if (above) testing_support::putWire(2, 0, 2);
        if (below) testing_support::putWire(3, 0, 2);
        SETLADXOVER(2, 1, selectionOf(style));
    }
    // The grid point in drawing coordinates: where the wires meet.
    output::CadPoint centre() const { return {wireX(2, 2), flip(wireY(2, 1))}; }
};

TEST_F(ExportCrossoverTest, AHorizontalHopShortensTheLinesAtThePointAndBridgesThem) {
    crossing(2, true, true);
    // The cells are drawn before the marks, which makes the hop the last entity of the document.
    // The layer check at the end of the test depends on that.
    gridCells(1, 3, 1, 3);
    crossovers(1, 3, 1, 3);
    const output::CadPoint c = centre();
    // Without the hop the first wire's right line would end at the point.
    EXPECT_EQ(box(2, 1, 1).right + pane.sizes.horizontalLineLength, c.x);
    const auto lines = geometriesOf<output::CadLine>(drawing.VDPro1);
    // Starts and ends are counted apart because the lines have a direction: left to right and top
    // to bottom. At an unbroken vertical wire the upper line ends at the point and the lower one
    // starts there, so each count must be 1.
    const auto endsAt = [&lines](output::CadPoint p) {
        return std::count_if(lines.begin(), lines.end(), [p](const output::CadLine& l) { return l.end == p; });
    };
    const auto startsAt = [&lines](output::CadPoint p) {
        return std::count_if(lines.begin(), lines.end(), [p](const output::CadLine& l) { return l.start == p; });
    };
    EXPECT_EQ(endsAt({c.x - 4, c.y}), 1) << "the left wire stops 4 short";
    EXPECT_EQ(startsAt({c.x + 4, c.y}), 1) << "the right wire starts 4 beyond";
    EXPECT_EQ(endsAt(c), 1) << "the upper vertical line reaches the point";
    EXPECT_EQ(startsAt(c), 1) << "the lower vertical line starts at the point";
    const auto hops = geometriesOf<output::CadPolyline>(drawing.VDPro1);
    ASSERT_EQ(hops.size(), 1u);
    ASSERT_EQ(hops[0].vertices.size(), 2u);
    EXPECT_EQ(hops[0].vertices[0].point, (output::CadPoint{c.x - 4, c.y}));
    EXPECT_EQ(hops[0].vertices[1].point, (output::CadPoint{c.x + 4, c.y}));
    // In DXF a bulge is the tangent of a quarter of the arc's angle, negative for clockwise. Here
    // atan(1.0472) is about 46.3 degrees, so the arc spans about 185 degrees, slightly over a half
    // circle. Going clockwise from the left end to the right end, it passes above the point.
    EXPECT_EQ(hops[0].vertices[0].bulge, -1.0471975511965967);
    EXPECT_EQ(drawing.VDPro1.last().layer, "Grid");
}

TEST_F(ExportCrossoverTest, AVerticalHopShortensTheVerticalLines) {
    crossing(3, true, true);
    gridCells(1, 3, 1, 3);
    crossovers(1, 3, 1, 3);
    const output::CadPoint c = centre();
    const auto lines = geometriesOf<output::CadLine>(drawing.VDPro1);
    // y grows upwards in the drawing: the upper line stops 4 above the point.
    const auto vertical = [&lines](output::CadPoint p) {
        // Either end may match, since the upper line ends near the point and the lower one starts
        // there. The test for equal x leaves out the horizontal lines, which are not shortened
        // under a vertical hop and would otherwise be counted at the centre.
        return std::count_if(lines.begin(), lines.end(), [p](const output::CadLine& l) {
            return l.start.x == l.end.x && (l.start == p || l.end == p);
        });
    };
    EXPECT_EQ(vertical({c.x, c.y + 4}), 1) << "the upper line stops 4 above";
    EXPECT_EQ(vertical({c.x, c.y - 4}), 1) << "the lower line starts 4 below";
    EXPECT_EQ(vertical(c), 0) << "no vertical line reaches the point";
    const auto hops = geometriesOf<output::CadPolyline>(drawing.VDPro1);
    ASSERT_EQ(hops.size(), 1u);
    EXPECT_EQ(hops[0].vertices[0].point, (output::CadPoint{c.x, c.y + 4}));
    EXPECT_EQ(hops[0].vertices[1].point, (output::CadPoint{c.x, c.y - 4}));
    // The bulge is the same as for the horizontal hop, but the polyline runs from the upper end to
    // the lower one. Clockwise from the top, the arc bows to the right.
    EXPECT_EQ(hops[0].vertices[0].bulge, -1.0471975511965967);
}

TEST_F(ExportCrossoverTest, AJunctionDotOnlyWhereThreeOrFourLinesMeet) {
    // The two horizontal wires are there in each case, so the lines that meet number four, three
    // and two. Two lines are a wire passing straight on and get no dot.
    const struct {
        const char* name;
        bool above, below;
        size_t dots;
    } cases[] = {{"crossing", true, true, 1}, {"T junction", true, false, 1}, {"straight on", false, false, 0}};
    for (const auto& c : cases) {
        // Each case needs a fresh diagram: the vertical wires of the first case would still meet
        // the horizontal ones in the last. The virtual SetUp() runs the crossover fixture's
        // version, which lays the horizontal wires again. The drawing is a member that SetUp()
        // does not empty, hence the clear() that follows.
        ProgramWindowTest::TearDown();
        SetUp();
        drawing.VDPro1.clear();
        crossing(1, c.above, c.below);
        crossovers(1, 3, 1, 3);
        const auto dots = geometriesOf<output::CadCircle>(drawing.VDPro1);
        ASSERT_EQ(dots.size(), c.dots) << c.name;
        // The grid cells are not exported here, so the dots must be all that the document holds.
        ASSERT_EQ(drawing.VDPro1.count(), int32_t(c.dots)) << c.name;
        if (c.dots == 0) continue;
        EXPECT_EQ(dots[0].centre, centre()) << c.name;
        EXPECT_EQ(dots[0].radius, 2) << c.name;
        EXPECT_TRUE(drawing.VDPro1.at(0).fill.filled) << c.name;
        EXPECT_EQ(drawing.VDPro1.at(0).lineType, output::CadLineType::ByLayer) << c.name;
    }
}

TEST_F(ExportCrossoverTest, NoMarkOnTheDiagramsLastRungOrColumn) {
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    // With at least three rungs and columns, the last but one is 2 or more. The inner mark set
    // below then stays apart from the one set later in column 1.
    ASSERT_GE(size.rungs, 3);
    ASSERT_GE(size.columns, 3);
    const int32_t hop = selectionOf(2);
    // Three hops are set: one on the last rung, one in the last column and one a step inside both.
    // The export of the whole range must draw the third alone, which is why one polyline is
    // expected.
    SETLADXOVER(size.rungs, 1, hop);
    SETLADXOVER(1, size.columns, hop);
    SETLADXOVER(size.rungs - 1, size.columns - 1, hop);
    crossovers(1, size.rungs, 1, size.columns);
    EXPECT_EQ(geometriesOf<output::CadPolyline>(drawing.VDPro1).size(), 1u);
    // A range that ends before the diagram's last rung keeps its last rung.
    drawing.VDPro1.clear();
    SETLADXOVER(size.rungs - 1, 1, hop);
    crossovers(size.rungs - 1, size.rungs - 1, 1, 1);
    EXPECT_EQ(geometriesOf<output::CadPolyline>(drawing.VDPro1).size(), 1u);
}

// ---- Symbols and rung numbers ---------------------------------------------------

class ExportSymbolsTest : public ExportGridTest {
protected:
    void SetUp() override {
        ExportGridTest::SetUp();
        shell::Program().ApplicationFolders.VectorSymbolsFolder = kShippedExportFolder + "/Vector Symbols";
        // The list has to be loaded before a test takes symbolIds().front(). Google Test skips the
        // test body after a fatal failure in SetUp, so a test does not reach front() with an empty
        // list.
        ASSERT_GT(drawing.LoadExportSymbolIdList(kShippedExportFolder +
                                                 "/Conversion Data/Export Symbol ID List.txt"),
                  0);
    }
    // A symbol of class type 1 in the cell, in the frame, with its own picture id.
    static int32_t putLibrarySymbol(int32_t rung, int32_t side, int32_t column, const QString& name,
                                    const QString& library, int32_t ownId, int32_t frame = 0) {
        const int32_t symbol =
            testing_support::addLibrarySymbol(library.toStdString(), name.toStdString(), 1, 1);
        // The record is read back and stored again with one word changed, so what
        // addLibrarySymbol() filled in stays. Word 4 carries the symbol's own picture id, and 0
        // means it has none.
        LadSymbol record{};
        GETLADSYMBOLSTRUCTURE(symbol, &record);
        record.propertyWords[4] = ownId;
        SETLADSYMBOLSTRUCTURE(symbol, &record);
        testing_support::putSymbol(rung, side, column, symbol);
        // The frame goes in after putSymbol(), because changeCell() alters the cell as it stands
        // and so keeps the symbol just placed.
        changeCell(rung, side, column, [frame](LadIndexCell& cell) { cell.frame = frame; });
        return symbol;
    }
};

TEST_F(ExportSymbolsTest, ASymbolWithAPictureIsInsertedAtItsBoxCentre) {
    const output::ExportSymbolId& listed = drawing.symbolIds().front();
    // The first symbol has a name and library that are not in the list and is found by its own id.
    // The second has id 0 and is found by name and library, which leads to the same listed
    // picture. The third offers neither, so it gets no insertion but keeps its two connecting
    // lines.
    const struct {
        const char* name;
        int32_t side;
        QString symbolName, library;
        int32_t ownId;
        int32_t frame;
        bool inserted;
        QPointF xAxis;
    } cases[] = {
        {"its own id, on the rung", 1, "Nameless", "Nowhere", listed.id, 0, true, {1, 0}},
        {"named in the list, between rungs", 0, listed.name, listed.library, 0, 1, true, {0, -1}},
        {"no id and not listed", 1, "Nameless", "Nowhere", 0, 0, false, {}},
    };
    for (const auto& c : cases) {
        drawing.VDPro1.clear();
        putLibrarySymbol(2, c.side, 2, c.symbolName, c.library, c.ownId, c.frame);
        gridCells(2, 2, 2, 2);
        const auto insertions = geometriesOf<output::CadInsertion>(drawing.VDPro1);
        EXPECT_EQ(geometriesOf<output::CadLine>(drawing.VDPro1).size(), 2u) << c.name << ": the connecting lines";
        ASSERT_EQ(insertions.size(), c.inserted ? 1u : 0u) << c.name;
        if (!c.inserted) continue;
        const PaneRect cell = box(2, c.side, 2);
        const QPointF at = insertions[0].transform.map(QPointF(0, 0));
        EXPECT_EQ(at, QPointF(cell.left + 15, flip(cell.bottom - 15))) << c.name;
        // Subtracting the mapped origin removes the shift and leaves the direction of the
        // picture's x axis. On the rung it is (1, 0). Between rungs it is (0, -1), a quarter turn
        // clockwise with y upwards. The comparison allows 1e-9 for rounding in the rotation.
        const QPointF turned = insertions[0].transform.map(QPointF(1, 0)) - at;
        EXPECT_NEAR(turned.x(), c.xAxis.x(), 1e-9) << c.name;
        EXPECT_NEAR(turned.y(), c.xAxis.y(), 1e-9) << c.name;
        // The cell's first frame (0) is the picture's first frame layer (1).
        EXPECT_EQ(insertions[0].blockName, QStringLiteral("EXPORT_%1_%2").arg(listed.id).arg(c.frame + 1)) << c.name;
        // The cases use different sides of the same rung and column, and gridCells() exports both.
        // A symbol left behind would add its own lines and insertion to the next case. The last
        // case skips this step, but nothing follows it.
        const LadIndexCell empty{};
        SETLADINDEX(2, c.side, 2, &empty);
    }
}

// Symbols the drawing can show only by their connecting lines (no picture id,
// or a picture file that is not there) are named in one message after the
// build, each once; a build where every symbol has its picture says nothing.
TEST_F(ExportSymbolsTest, OneMessageNamesTheSymbolsDrawnWithoutTheirPicture) {
    const output::ExportSymbolId& listed = drawing.symbolIds().front();
    putLibrarySymbol(2, 1, 2, "Pictured", "Nowhere", listed.id);
    // The recorder stays in place for both builds. The first must add no message, so the single
    // request found after the second build belongs to that build.
    platform::user::MessageBoxRecorder messages;
    ASSERT_EQ(output::BuildExportDrawing(drawing), 0);
    EXPECT_TRUE(messages.requests().empty()) << "every symbol has its picture";

    // Two cells hold a symbol of the same name without an id, and a third has an id whose picture
    // file is not there. The message must merge the first two and name both kinds of symbol:
    // "Drawn Lamp, Lost Picture".
    putLibrarySymbol(2, 1, 3, "Drawn Lamp", "Mine", 0);
    putLibrarySymbol(4, 1, 3, "Drawn Lamp", "Mine", 0);
    putLibrarySymbol(4, 1, 4, "Lost Picture", "Mine", 9999);
    drawing.VDPro1.clear();
    // A missing picture is reported but is not a failure, so the build still returns 0.
    ASSERT_EQ(output::BuildExportDrawing(drawing), 0);
    ASSERT_EQ(messages.requests().size(), 1u);
    const std::string& text = messages.requests()[0].text;
    EXPECT_NE(text.find("connecting lines: Drawn Lamp, Lost Picture."), std::string::npos) << text;
    EXPECT_EQ(text.find("Pictured"), std::string::npos) << text;
    EXPECT_NE(text.find("Symbol Properties, \"Export File Name\""), std::string::npos) << text;
    EXPECT_EQ(geometriesOf<output::CadInsertion>(drawing.VDPro1).size(), 1u) << "the export itself is as before";
}

TEST_F(ExportSymbolsTest, ARungNumberStandsOnItsBaselineByTheJustification) {
    const int32_t symbol = testing_support::addLibrarySymbol("System", "Rung Number", kRungNumberClassType,
                                                             kRungNumberClass);
    testing_support::putSymbol(2, 1, 1, symbol);
    // The number to print is kept in property2 of the cell. gridCells() prints it as stored; the
    // renumbering seen in the whole build does not take place here, so 42 stays 42.
    changeCell(2, 1, 1, [](LadIndexCell& cell) { cell.property2 = 42; });
    const PaneRect cell = box(2, 1, 1);
    const struct {
        const char* name;
        int32_t justification;
        double x;
        output::CadHorizontal horizontal;
    } cases[] = {{"left", 0, double(cell.left), output::CadHorizontal::Left},
                 {"right", 1, double(cell.right), output::CadHorizontal::Right}};
    for (const auto& c : cases) {
        SETRUNGNUMBERJUSTIFICATION(c.justification);
        drawing.VDPro1.clear();
        gridCells(2, 2, 1, 1);
        const auto texts = geometriesOf<output::CadText>(drawing.VDPro1);
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].text, "42") << c.name;
        // The baseline stands 9 below the top of the cell under either justification. With a top
        // of 200 it would be at 2000 - 209 = 1791 in the drawing. The text is anchored at the cell
        // edge to which it is justified.
        EXPECT_EQ(texts[0].insertion, (output::CadPoint{c.x, flip(cell.top + 9)})) << c.name;
        EXPECT_EQ(texts[0].horizontal, c.horizontal) << c.name;
        EXPECT_EQ(texts[0].vertical, output::CadVertical::Baseline) << c.name;
        EXPECT_GT(texts[0].height, 0) << c.name;
        EXPECT_EQ(drawing.VDPro1.findTextStyle(texts[0].style)->fontName, "Arial") << c.name;
    }
}


// ---- The whole build ----------------------------------------------------------------

class ExportWholeBuildTest : public ExportSymbolsTest {
protected:
    void SetUp() override {
        ExportSymbolsTest::SetUp();
        // The legend is held behind free functions and not in the fixture, so it would outlive a
        // test. It is cleared before each test and again in TearDown(), ahead of the base's own
        // clearing up.
        projects::ClearLegend();
        SETGLBDISPLAYDRAWINGLAYER(1);
    }
    void TearDown() override {
        projects::ClearLegend();
        ExportSymbolsTest::TearDown();
    }
    // The layers the build made, without the drawing's own layer "0".
    QStringList madeLayers() const {
        QStringList names;
        for (const output::CadLayer& layer : drawing.VDPro1.layers()) {
            if (layer.name != "0") names << layer.name;
        }
        return names;
    }
    // Legend objects are numbered from 1, so the next number is the upper bound plus one: a bound
    // of 1 gives object 2. The array is resized before the object is stored, because the new slot
    // has to exist first.
    static void addLegendObject(const DrawingObject& object) {
        const int32_t number = GETUBLEGENDOBJECTS() + 1;
        RESIZELEGENDOBJECTARRAY(number);
        SETLEGENDOBJECTSTRUCTURE(number, &object);
    }
    // The call takes one size at a time, numbered 1 to 4 in the order of the parameters here.
    static void setLegendSizes(int32_t width, int32_t height, int32_t left, int32_t top) {
        ACCESSLEGENDSIZE(1, 1, width);
        ACCESSLEGENDSIZE(1, 2, height);
        ACCESSLEGENDSIZE(1, 3, left);
        ACCESSLEGENDSIZE(1, 4, top);
    }
    // The first four values are left, top, right and bottom. The frame therefore runs from (10, 5)
    // to (110, 55), which is 100 by 50 and matches the sizes 100, 50, 10, 5 that the tests set
    // with it.
    static DrawingObject legendRectangle() {
        DrawingObject object{};
        object.kind = tr10::kObjectRectangle;
        object.lookFlags = 7;
        object.values[0] = 10;
        object.values[1] = 5;
        object.values[2] = 110;
        object.values[3] = 55;
        return object;
    }
    // Unlike flip(), this uses the height that the build worked out, so it has a meaning only
    // after a build.
    double flipBuilt(double y) const { return drawing.totalHeight() - y; }
    // BuildExportDrawing() adds to what the document already holds, so the clear() keeps one
    // build's entities and layers out of the next. A test that wants its own blocks in the
    // document beforehand has to call BuildExportDrawing() directly.
    int32_t build() {
        drawing.VDPro1.clear();
        return output::BuildExportDrawing(drawing);
    }
};

TEST_F(ExportWholeBuildTest, AnEmptyDiagramIsAsHighAsItsLegendAndHasTheGridLayerOnlyWhenShown) {
    // Only the sizes are set and no legend object is added. The total height is then 0 for the
    // diagram plus 55 for the legend, while no Legend layer is made. The Grid layer depends on its
    // switch alone and appears even with nothing on it.
    setLegendSizes(120, 55, 0, 0);
    for (const bool shown : {true, false}) {
        SETGLBDISPLAYGRIDLAYER(shown ? 1 : 0);
        ASSERT_EQ(build(), 0);
        EXPECT_EQ(madeLayers(), shown ? QStringList{"Grid"} : QStringList{}) << shown;
        EXPECT_EQ(drawing.VDPro1.count(), 0) << shown;
        EXPECT_EQ(drawing.totalHeight(), 55) << shown;
        EXPECT_EQ(drawing.VDPro1.background(), "(255,255,255)") << shown;
    }
}

TEST_F(ExportWholeBuildTest, EachLayerIsMadeInItsOrderOnlyUnderItsCondition) {
    testing_support::putWire(2, 1, 2);
    testing_support::addDrawingObject(tr10::kObjectRectangle, 100, 100, 140, 130);
    addLegendObject(legendRectangle());
    setLegendSizes(100, 50, 10, 5);
    // The legend has no switch of its own and is present in each case. The expected lists also fix
    // the order of the layers: Grid, DrawingObjects, Legend.
    const struct {
        const char* name;
        int32_t grid, drawingLayer;
        QStringList layers;
    } cases[] = {
        {"all shown", 1, 1, {"Grid", "DrawingObjects", "Legend"}},
        {"drawing layer hidden", 1, 0, {"Grid", "Legend"}},
        {"grid hidden", 0, 1, {"DrawingObjects", "Legend"}},
    };
    for (const auto& c : cases) {
        SETGLBDISPLAYGRIDLAYER(c.grid);
        SETGLBDISPLAYDRAWINGLAYER(c.drawingLayer);
        ASSERT_EQ(build(), 0) << c.name;
        EXPECT_EQ(madeLayers(), c.layers) << c.name;
        for (const output::CadEntity& entity : drawing.VDPro1.entities()) {
            EXPECT_TRUE(c.layers.contains(entity.layer)) << c.name << ": " << entity.layer.toStdString();
        }
        for (const output::CadLayer& layer : drawing.VDPro1.layers()) {
            EXPECT_FALSE(layer.hidden || layer.secondFlag) << c.name;
        }
    }
}

TEST_F(ExportWholeBuildTest, TheLegendStandsFortyBelowTheDiagramEndingAtItsRightEdgePlusTheOverlap) {
    // One wire on rung 4 in column 3 is enough to give the diagram a used height and width,
    // against which the legend is placed.
    testing_support::putWire(4, 1, 3);
    addLegendObject(legendRectangle());
    setLegendSizes(100, 50, 10, 5);
    ASSERT_EQ(build(), 0);
    ASSERT_EQ(geometriesOf<output::CadRectangle>(drawing.VDPro1).size(), 1u);
    // The legend is drawn last and consists of one rectangle, so the last entity's box is the
    // legend's.
    const output::CadBox legend = drawing.VDPro1.boundingBox(drawing.VDPro1.count() - 1);
    const int32_t overlap = pane.display.overlap;
    const int32_t diagramHeight = output::GetLastUsedRungTotalSizeY();
    // The height adds the legend's 50 but not the gap. With a diagram height D, the legend's top
    // y2 is D + 50 - (D + overlap + 40) = 10 - overlap, and its bottom y1 is 50 lower, at -40 -
    // overlap. The legend therefore reaches below zero in drawing coordinates.
    EXPECT_EQ(drawing.totalHeight(), diagramHeight + 50);
    EXPECT_EQ(legend.x2, output::GetExportTotalWidth() + overlap);
    EXPECT_EQ(legend.y2, flipBuilt(diagramHeight + overlap + 40));
    EXPECT_EQ(legend.y1, flipBuilt(diagramHeight + overlap + 40 + 50));
}

// The ink's bounding box: every pixel darker than the white background.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The limit of 250 ignores the faintest traces of smoothing. Uniting with the initial
            // null rectangle gives the first dark pixel itself. An image without ink leaves a null
            // QRect, which QRect::contains() rejects, so a blank picture fails the test below.
            if (qGray(image.pixel(x, y)) < 250) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Rung numbers at the left of three rungs of wires, the legend's frame at the
// right and bottom with a text in its bottom row: painted again at the
// picture's scale on a canvas wider by a border all round, nothing lies
// outside the picture or on its outermost pixels, and the lines reach to the
// margin on their sides (a text's box stands above its letters by the font's
// leading, so the top is not held to it).
TEST_F(ExportWholeBuildTest, ThePictureHoldsTheWholeDrawingWithinItsMargin) {
    const int32_t rungNumber =
        testing_support::addLibrarySymbol("System", "Rung Number", kRungNumberClassType, kRungNumberClass);
    for (int32_t rung = 1; rung <= 3; ++rung) {
        testing_support::putSymbol(rung, 1, 1, rungNumber);
        for (int32_t column = 2; column <= 4; ++column) testing_support::putWire(rung, 1, column);
    }
    // The rungs in use are worked out after the cells are placed and before the build, because the
    // renumbering walks them.
    SETRUNGUSAGEARRAY(0, 0);
    addLegendObject(legendRectangle());
    // The font table and the text array are given their size before slot 1 of each is filled. The
    // text box below refers to both by that number, not by name or wording.
    RESIZELEGENDFONTTABLEARRAY(1);
    SETLEGENDFONTNAME(1, "Arial");
    RESIZELEGENDTEXTARRAY(1);
    SETLEGENDTEXT(1, "Drawn by gjpq");
    DrawingObject bottomRow = testing_support::legendObject(tr10::kObjectTextBox, 10, 38, 110, 55);
    bottomRow.values[tr10::kValueFont] = 1;
    bottomRow.values[tr10::kValueFontSize] = 10;
    bottomRow.values[tr10::kValueText] = 1;
    addLegendObject(bottomRow);
    setLegendSizes(100, 50, 10, 5);
    ASSERT_EQ(build(), 0);
    const output::CadBox extents = drawing.VDPro1.extents();
    for (const int32_t height : {150, 900}) {
        SCOPED_TRACE(height);
        const QImage picture = output::RenderExportPicture(drawing.VDPro1, height);
        ASSERT_FALSE(picture.isNull());
        const double wide = extents.x2 - extents.x1;
        const double high = extents.y2 - extents.y1;
        // The larger ratio decides, so that the drawing fits in both directions. For 600 by 300
        // units on 300 by 100 pixels the ratios are 2 and 3, and 3 is taken. Dividing by the
        // framed share then sets the final scale, which has to agree with the one
        // RenderExportPicture() uses.
        const double unitsPerPixel =
            std::max(wide / picture.width(), high / picture.height()) / output::kCadFramedShare;
        constexpr int kBorder = 40;
        // Ink that would be cut off at the edge of the picture falls on this border and can be
        // seen there. The centre and scale stay the same, so the picture must reappear on the
        // canvas moved by 40 pixels each way.
        const QSize canvasSize = picture.size() + QSize(2 * kBorder, 2 * kBorder);
        QImage canvas(canvasSize, QImage::Format_RGB32);
        QPainter painter(&canvas);
        output::PaintCadDocument(painter, drawing.VDPro1,
                                 output::CadDeviceTransform(extents.centre(), unitsPerPixel, canvasSize), canvasSize);
        painter.end();
        const QRect framed(QPoint(kBorder, kBorder), picture.size());
        // The measurements below hold for the picture only if this matches, so a difference ends
        // the test here.
        ASSERT_EQ(canvas.copy(framed), picture) << "the canvas paints the picture's own scale and centre";

        const QRect ink = inkBox(canvas);
        const QRect inside = framed.adjusted(1, 1, -1, -1);
        EXPECT_TRUE(inside.contains(ink)) << "ink " << ink.left() << "," << ink.top() << " to " << ink.right() << ","
                                          << ink.bottom() << " in the picture " << inside.left() << ","
                                          << inside.top() << " to " << inside.right() << "," << inside.bottom();
        // The margin is half of the pixels that the drawing leaves over. At 3 units a pixel, 600
        // units fill 200 of 300 pixels, which leaves 50 on each side. The checks allow 2 pixels
        // more for rounding and for the width of the lines.
        const double marginX = (picture.width() - wide / unitsPerPixel) / 2;
        const double marginY = (picture.height() - high / unitsPerPixel) / 2;
        EXPECT_LE(ink.left() - framed.left(), marginX + 2);
        EXPECT_LE(framed.right() - ink.right(), marginX + 2);
        EXPECT_LE(framed.bottom() - ink.bottom(), marginY + 2);
    }
}

TEST_F(ExportWholeBuildTest, RungNumbersAreRenumberedOnlyWhenTheGridLayerIsShown) {
    const int32_t symbol =
        testing_support::addLibrarySymbol("System", "Rung Number", kRungNumberClassType, kRungNumberClass);
    testing_support::putSymbol(3, 1, 1, symbol);
    // The renumbering walks the rungs in use.
    SETRUNGUSAGEARRAY(0, 0);
    for (const bool shown : {false, true}) {
        // The cell starts each pass with a number that does not fit its rung. If 99 is still there
        // after the build, nothing was renumbered; if 3 has replaced it, the number was taken from
        // the rung.
        changeCell(3, 1, 1, [](LadIndexCell& cell) { cell.property2 = 99; });
        SETGLBDISPLAYGRIDLAYER(shown ? 1 : 0);
        ASSERT_EQ(build(), 0);
        LadIndexCell cell{};
        GETLADINDEX(3, 1, 1, &cell);
        EXPECT_EQ(cell.property2, shown ? 3.0f : 99.0f) << shown;
        const auto texts = geometriesOf<output::CadText>(drawing.VDPro1);
        ASSERT_EQ(texts.size(), shown ? 1u : 0u) << shown;
        if (shown) {
            EXPECT_EQ(texts[0].text, "3");
        }
    }
}

TEST_F(ExportWholeBuildTest, AContactLocationListsTheCoilsContactsOnlyWhenTheGridLayerIsShown) {
    // A coil on rung 2 whose two contacts stand on rungs 4 and 7, the list beside it.
    testing_support::putSymbol(2, 1, 1, testing_support::addLibrarySymbol("System", "Coil", 7, 20));
    testing_support::putSymbol(2, 1, 2, testing_support::addLibrarySymbol("System", "Contact Location", 13, 26));
    // The coil finds its contacts in three steps: its cell holds pointer 1, pointer 1 spans
    // assignments 1 to 2, and those stand on rungs 4 and 7. Both arrays are sized before their
    // entries are written.
    LadAssignment children[2]{};
    children[0].rung = 4;
    children[1].rung = 7;
    for (LadAssignment& child : children) child.side = 1, child.column = 3;
    SIZELADASSIGNMENTARRAY(2, 0);
    SIZELADASSIGNMENTPTRSARRAY(1, 1);
    for (int32_t n = 1; n <= 2; ++n) SETLADASSIGNMENTSTRUCTURE(n, &children[n - 1]);
    SETLADASSIGNMENTPTRSSTART(1, 1);
    SETLADASSIGNMENTPTRSEND(1, 2);
    changeCell(2, 1, 1, [](LadIndexCell& cell) { cell.assignmentPointer = 1; });
    SETRUNGUSAGEARRAY(0, 0);
    // The hidden pass has to come first. The build with the grid shown writes the list's number
    // into the cell, and nothing resets it between passes, so the 0 expected for the hidden grid
    // would not be found afterwards.
    for (const bool shown : {false, true}) {
        SETGLBDISPLAYGRIDLAYER(shown ? 1 : 0);
        ASSERT_EQ(build(), 0);
        LadIndexCell list{};
        GETLADINDEX(2, 1, 2, &list);
        EXPECT_EQ(list.property1, shown ? 1.0f : 0.0f) << "the list's number: " << shown;
        QStringList texts;
        // The list may come as several texts with padding. Trimming, joining and simplifying them
        // compares what is read, "4, 7", and not how it was divided.
        for (const output::CadText& text : geometriesOf<output::CadText>(drawing.VDPro1)) texts << text.text.trimmed();
        EXPECT_EQ(texts.join(" ").simplified(), shown ? QString("4, 7") : QString()) << shown;
    }
}

TEST_F(ExportWholeBuildTest, NoBlockButTheDimensionBlocksKeepsAnAlignmentMark) {
    const output::ExportSymbolId& listed = drawing.symbolIds().front();
    // The same listed symbol stands once on a rung and once between rungs, which gives the two
    // insertions expected below.
    putLibrarySymbol(2, 1, 2, listed.name, listed.library, 0);
    putLibrarySymbol(3, 0, 2, listed.name, listed.library, 0);
    output::CadEntity mark;
    // The layer is written in small letters here, while the check compares in capitals, so a mark
    // has to be recognised whatever its case.
    mark.layer = "alignment";
    const auto withMark = [&mark](const QString& name) {
        output::CadBlock block;
        block.name = name;
        block.entities = {mark};
        return block;
    };
    // The document is cleared by hand and the build called directly, because build() would clear
    // away the blocks added here.
    drawing.VDPro1.clear();
    drawing.VDPro1.addBlock(withMark("VDDIM_DEFAULT"));
    drawing.VDPro1.addBlock(withMark("VDDIM_NONE"));
    drawing.VDPro1.addBlock(withMark("Own block"));
    ASSERT_EQ(output::BuildExportDrawing(drawing), 0);
    EXPECT_EQ(geometriesOf<output::CadInsertion>(drawing.VDPro1).size(), 2u);
    // The three blocks added above all stay, and the listed symbol brings at least one more. "Own
    // block" therefore loses its mark but is not removed itself.
    ASSERT_GE(drawing.VDPro1.blocks().size(), 4u);
    for (const output::CadBlock& block : drawing.VDPro1.blocks()) {
        const auto marks = std::count_if(block.entities.begin(), block.entities.end(), [](const output::CadEntity& e) {
            return e.layer.toUpper() == "ALIGNMENT";
        });
        EXPECT_EQ(marks, block.name.startsWith("VDDIM_") ? 1 : 0) << block.name.toStdString();
    }
}

TEST_F(ExportWholeBuildTest, AFailedStepIsShownItsNumberReturnedAndWhatWasDrawnKept) {
    testing_support::putWire(2, 1, 2);
    // A plain file stands where the temp folder is expected. The legend's bitmap cannot be written
    // beneath it, which makes that one step fail with the path-not-found number.
    const std::string plain = m_programTempFolder.file("plain");
    std::ofstream(plain) << "in the way";
    shell::Program().ApplicationFolders.TempFolder = QString::fromStdString(plain);
    const QImage picture = testing_support::legendTestPicture(12, 8, 2);
    const BitmapObject bitmap = shell::BitmapFromPicture(picture, -1).value_or(BitmapObject{});
    SETDLLBITMAPOBJECTARRAY(1, &bitmap);
    DrawingObject object = legendRectangle();
    object.kind = tr10::kObjectBitmap;
    object.values[tr10::kValueBitmapSlot] = 1;
    addLegendObject(object);
    setLegendSizes(100, 50, 10, 5);
    platform::user::MessageBoxRecorder messages;
    const int32_t result = build();
    EXPECT_EQ(result, platform::kernel::kPathNotFound);
    ASSERT_EQ(messages.requests().size(), 1u);
    const platform::user::MessageBoxRequest& shown = messages.requests()[0];
    EXPECT_NE(shown.text.find("_temp_export_bitmap_1.bmp"), std::string::npos) << shown.text;
    EXPECT_EQ(shown.caption, shell::kDefaultMessageTitle);
    // The low four bits of a message box style hold its buttons, so the mask leaves out the icon
    // and other flags.
    EXPECT_EQ(shown.style & 0xF, platform::user::MB_OK);
    // The legend comes after the grid, so the wire and its two connecting lines are already in the
    // document when the bitmap fails, and the build does not take them back.
    EXPECT_EQ(geometriesOf<output::CadLine>(drawing.VDPro1).size(), 3u) << "the wire and its lines stay";
    EXPECT_TRUE(geometriesOf<output::CadImage>(drawing.VDPro1).empty());
}


// ---- A sample diagram written out ------------------------------------------------------

// Default Library symbols joined by wires, a transformer, a terminal strip,
// drawing objects and a legend with a picture, shown on pane 0 as well. The
// symbols' pictures come from the run tree the program starts from
// (scripts/run), as a user's export reads them.
class ExportSampleTest : public ExportWholeBuildTest {
protected:
    void SetUp() override {
        ExportWholeBuildTest::SetUp();
        // The base has already set the shipped folder and loaded its list. Both are replaced
        // together, so that the ids and the picture files come from the same tree.
        const QString runExportFolder = QStringLiteral(RUN_EXPORT_FOLDER);
        shell::Program().ApplicationFolders.VectorSymbolsFolder = runExportFolder + "/Vector Symbols";
        ASSERT_GT(drawing.LoadExportSymbolIdList(runExportFolder + "/Conversion Data/Export Symbol ID List.txt"), 0);
        for (int32_t column = 1; column <= 5; ++column) testing_support::putWire(2, 1, column);
        testing_support::putWire(3, 0, 1);
        testing_support::putWire(3, 0, 6);
        // The first three library symbols go to rungs 2, 4 and 6 in column 3. The first lands on
        // cell (2, 1, 3), where a wire was laid just before, so the wires have to be placed first.
        for (int32_t entry = 1; entry <= 3; ++entry) putShipped(2 + 2 * (entry - 1), 3, entry);
        int32_t rung = 0, column = 0;
        ASSERT_EQ(SETXFMR(4, 0, 0, 8, 1, 2, 0, 0, &rung, &column), 0);
        const int32_t terminal = terminalBlockEntry();
        ASSERT_GT(terminal, 0);
        for (int32_t column = 1; column <= 3; ++column) {
            putShipped(10, column, terminal);
            testing_support::putTexts(10, 1, column, "Terminal " + std::to_string(column), "",
                                      "X" + std::to_string(column));
        }
        // This comes after the last cell is placed, so that the transformer and the terminals
        // count among the rungs in use.
        SETRUNGUSAGEARRAY(0, 0);
        testing_support::addDrawingObject(tr10::kObjectRectangle, 20, 20, 400, 60);
        testing_support::addDrawingObject(tr10::kObjectFilledEllipse, 420, 20, 460, 60);
        testing_support::addDrawingObject(tr10::kObjectLine, 20, 70, 460, 70);
        addLegendObject(legendRectangle());
        m_bitmap = shell::BitmapFromPicture(testing_support::legendTestPicture(40, 20, 1), -1).value_or(BitmapObject{});
        SETDLLBITMAPOBJECTARRAY(1, &m_bitmap);
        DrawingObject picture = legendRectangle();
        picture.kind = tr10::kObjectBitmap;
        picture.values[tr10::kValueBitmapSlot] = 1;
        // Moving the right edge to 50 makes the picture 40 units wide inside the legend's frame,
        // which itself runs from 10 to 110.
        picture.values[2] = 50;
        addLegendObject(picture);
        setLegendSizes(100, 50, 10, 5);
        shell::SetPrintSchemeInfo();
        showScreenIn(shell::DefaultColorSchemeName);
    }
    void TearDown() override {
        // The screen scheme is shared by the whole program, so the default is put back for the
        // tests that follow, whichever scheme this test ended with.
        showScreenIn(shell::DefaultColorSchemeName);
        ExportWholeBuildTest::TearDown();
    }

    // The screen drawn in the shipped scheme of that name, as the
    // environment options set it.
    static void showScreenIn(const QString& scheme) {
        // The file is named first, then the scheme is loaded into the program's own table, and the
        // last call passes that entry on to the engine. Leaving out the last step would change the
        // program's colours but not the engine's.
        shell::Program().ApplicationFolders.SchemeFile = QStringLiteral(SHIPPED_SCHEME_FILE);
        shell::LoadScreenScheme(scheme);
        SETDLLSCHEMEINFO(shell::kScreenScheme, &shell::Program().ColorSchemes[shell::kScreenScheme]);
    }

    // Default Library symbol `entry` in a cell on the rung, in its first
    // frame as placing leaves it.
    static void putShipped(int32_t rung, int32_t column, int32_t entry) {
        testing_support::putSymbol(rung, 1, column, testing_support::DefaultLibrarySymbol(entry));
    }
    // Library entries count from 1, so a symbol found at index 0 gives entry 1. That leaves 0 to
    // report a library that cannot be read or a name that is not in it, and SetUp() stops on it.
    // Names are compared without the spaces around them.
    static int32_t terminalBlockEntry() {
        std::string error;
        const auto symbols = shipped_symbols::readShippedSymbols(SHIPPED_DEFAULT_LIBRARY, error);
        if (!symbols) return 0;
        const auto found = std::find_if(symbols->begin(), symbols->end(), [](const shipped_symbols::ShippedSymbol& s) {
            return QString::fromStdString(s.name).trimmed() == "Terminal Block";
        });
        return found == symbols->end() ? 0 : int32_t(found - symbols->begin()) + 1;
    }

    // Pane 0 as the screen shows the diagram, at 100 %.
    QImage paneZero() {
        activate();
        SETDISPLAYSTRUCTURE(0, 1);
        m_window->resize(1000, 1400);
        // Qt puts off laying out a resized window until events are processed. Activating the
        // layout applies the new size at once, so that the positions set next are worked out from
        // it.
        m_window->layout()->activate();
        m_window->SetStaticControlPositions();
        shell::ResizeDiagramWindows(false, false, true);
        // The flag is raised just for the redraw and the grab, and lowered again before returning.
        shell::Program().flags.ScreenReady = true;
        shell::RedrawDiagram();
        QImage shown = m_window->picwindow[0]->grab().toImage();
        shell::Program().flags.ScreenReady = false;
        return shown;
    }

    BitmapObject m_bitmap{};
};

TEST_F(ExportSampleTest, TheDrawingWritesAsACleanDxf2000AndPaintsLikeThePane) {
    ASSERT_EQ(build(), 0);
    const QString dxf = QString::fromStdString(m_programTempFolder.file("sample.dxf"));
    ASSERT_EQ(output::WriteDxfFile(drawing.VDPro1, 7, dxf), 0);
    const testing_support::DxfCheck check = testing_support::checkDxfWithEzdxf(dxf);
    ASSERT_TRUE(check.failure.isEmpty()) << check.failure.toStdString();
    EXPECT_TRUE(check.readError.isEmpty()) << check.readError.toStdString();
    EXPECT_EQ(check.acadVersion, "AC1015");
    EXPECT_TRUE(check.auditErrors.isEmpty()) << check.auditErrors.join("; ").toStdString();
    EXPECT_TRUE(check.auditFixes.isEmpty()) << check.auditFixes.join("; ").toStdString();
    for (const char* layer : {"Grid", "DrawingObjects", "Legend"}) {
        EXPECT_TRUE(check.layers.count(layer)) << layer;
    }
    EXPECT_TRUE(check.layers.at("Grid").contains("INSERT"));
    EXPECT_TRUE(check.layers.at("Legend").contains("IMAGE"));
    EXPECT_TRUE(check.texts.contains("Terminal 2")) << check.texts.join(",").toStdString();
    // Blocks are named by picture id and frame, so the three terminals share one block. That gives
    // 3 symbols + 1 terminal block + 1 transformer = 5.
    int32_t symbolBlocks = 0;
    for (const auto& [name, types] : check.blocks) {
        if (name.startsWith("EXPORT_")) ++symbolBlocks;
    }
    EXPECT_EQ(symbolBlocks, 5) << "three symbols, the terminal block and the transformer";
    // The file is also read back with the program's own reader, and no entity may be lost or added
    // on the way.
    const output::DxfReadResult back = output::ReadDxfFile(dxf);
    ASSERT_TRUE(back.document.has_value()) << back.error.toStdString();
    EXPECT_EQ(back.document->count(), drawing.VDPro1.count());

    // The drawing painted at one unit a pixel, beside what pane 0 shows.
    const output::CadBox extents = drawing.VDPro1.extents();
    // The centre of the drawing is put at the centre of the image, so the extra 20 pixels become a
    // border of 10 on each side.
    const QSizeF size(std::ceil(extents.x2 - extents.x1) + 20, std::ceil(extents.y2 - extents.y1) + 20);
    QImage painted(size.toSize(), QImage::Format_RGB32);
    QPainter painter(&painted);
    output::PaintCadDocument(painter, drawing.VDPro1, output::CadDeviceTransform(extents.centre(), 1, size), size);
    painter.end();
    EXPECT_TRUE(painted.save(QString::fromStdString(m_programTempFolder.file("export.png"))));
    EXPECT_TRUE(paneZero().save(QString::fromStdString(m_programTempFolder.file("pane0.png"))));
    // An RGB32 image uses four bytes a pixel, so its rows have no padding and the whole image can
    // be walked as one array of width times height.
    EXPECT_GT(std::count_if(reinterpret_cast<const QRgb*>(painted.constBits()),
                            reinterpret_cast<const QRgb*>(painted.constBits()) + painted.width() * painted.height(),
                            [](QRgb pixel) { return qGray(pixel) < 128; }),
              500);
}

// The export reads like the print whatever the screen's scheme: built in
// each shipped scheme, the drawing is the same, every entity's pen stands at
// least 3:1 from the white it is drawn on (the DXF keeps those pens), and the
// picture every format is written from shows each line and letter that way,
// read from its pixels (the legend's picture left out).
TEST_F(ExportSampleTest, EveryPictureAndTheDxfReadLikeThePrintInEveryScheme) {
    QStringList names;
    ASSERT_EQ(shell::ReadSchemeNames(names), 3);
    QImage traditional;
    for (const QString& name : names) {
        const std::string scheme = name.toStdString();
        showScreenIn(name);
        ASSERT_EQ(build(), 0) << scheme;
        const uint32_t white = output::ParseCadBackground(drawing.VDPro1.background());
        ASSERT_EQ(white, 0xFFFFFFu) << scheme;
        const QString dxf = QString::fromStdString(m_programTempFolder.file("scheme.dxf"));
        ASSERT_EQ(output::WriteDxfFile(drawing.VDPro1, 7, dxf), 0) << scheme;
        const output::DxfReadResult back = output::ReadDxfFile(dxf);
        ASSERT_TRUE(back.document.has_value()) << scheme << ": " << back.error.toStdString();
        int texts = 0;
        // The entities are those read back from the DXF, so the pens checked are the ones that
        // were saved. Images carry colours of their own and are passed over.
        for (const output::CadEntity& entity : back.document->entities()) {
            if (std::holds_alternative<output::CadImage>(entity.geometry)) continue;
            texts += std::holds_alternative<output::CadText>(entity.geometry) ? 1 : 0;
            const QRgb pen = 0xFF000000u | output::CadPenRgb(entity.pen, white);
            EXPECT_GE(testing_support::contrastRatio(pen, 0xFFFFFFFFu), 3.0)
                << scheme << ": an entity of kind " << int(entity.kind()) << " in "
                << testing_support::hexOf(pen);
        }
        // Without a count, a build that lost its texts would pass the loop above with nothing to
        // check.
        EXPECT_GT(texts, 3) << scheme << ": the terminals' texts";

        const QImage picture = output::RenderExportPicture(drawing.VDPro1, 800).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull()) << scheme;
        // The first scheme's picture becomes the reference, and the picture of each later scheme
        // must match it pixel for pixel. The conversion to one format beforehand keeps a
        // difference in storage from counting as a difference in colour.
        if (traditional.isNull()) traditional = picture;
        EXPECT_EQ(picture, traditional) << scheme << ": the picture of the traditional screen";
        // The lines and letters alone: the legend's picture keeps its own colours.
        output::CadDocument marks = drawing.VDPro1;
        // The images are removed from a copy while the loop walks the list of the original, so the
        // loop is not disturbed and the drawing keeps its legend picture.
        for (const output::CadImageEntry& image : drawing.VDPro1.images()) marks.removeImage(image.name);
        // Two pixels a unit, so that a line keeps its ink when smoothed.
        const output::CadBox extents = marks.extents();
        const QImage drawn = output::RenderExportPicture(marks, int32_t(std::ceil(2 * (extents.y2 - extents.y1))));
        // A position outside the picture counts as no ink, so the search for neighbours below can
        // step over the border without a check of its own.
        const auto ink = [&drawn](int x, int y) {
            return drawn.rect().contains(x, y) &&
                   testing_support::contrastRatio(drawn.pixel(x, y) | 0xFF000000u, 0xFFFFFFFFu) >= 3.0;
        };
        int inkPixels = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb pixel = drawn.pixel(x, y) | 0xFF000000u;
                if (pixel == 0xFFFFFFFFu) continue;
                if (ink(x, y)) {
                    ++inkPixels;
                    continue;
                }
                // A paler pixel is the smoothed edge of a line or letter drawn in ink.
                bool edge = false;
                // The pixel's eight neighbours are searched for ink. Smoothing spreads a line by
                // about one pixel, so a pale pixel with no ink this close belongs to something
                // drawn too pale.
                for (int dy = -1; dy <= 1 && !edge; ++dy) {
                    for (int dx = -1; dx <= 1 && !edge; ++dx) edge = ink(x + dx, y + dy);
                }
                EXPECT_TRUE(edge) << scheme << ": a pale pixel " << testing_support::hexOf(pixel) << " at " << x << ","
                                  << y << " with no line or letter beside it";
                // This leaves the current row and not the whole picture, so a pale area is
                // reported once for each row it touches.
                if (!edge) break;
            }
        }
        // A blank picture would pass the loop above, as white pixels are skipped, so a least
        // amount of ink is required.
        EXPECT_GT(inkPixels, 1000) << scheme << ": the lines and letters";
    }
}

} // namespace export_build_test
