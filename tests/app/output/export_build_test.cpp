// The CAD drawing of a diagram: the grid layer's cells with their lines,
// rung numbers and symbol blocks, the crossover marks, and the whole build.

#include "app/output/diagram_export.h"

#include "app/base/program_state.h"
#include "app/output/cad_document.h"
#include "app/output/export_drawing.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/program_window.h"
#include "tests/support/qstring_printer.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace export_build_test {

constexpr double kTotalHeight = 2000;
constexpr int32_t kRungNumberClassType = 12;
constexpr int32_t kRungNumberClass = 25;
const QString kShippedExportFolder = QStringLiteral(SHIPPED_EXPORT_FOLDER);

template <typename Geometry>
std::vector<Geometry> geometriesOf(const output::CadDocument& document) {
    std::vector<Geometry> found;
    for (const output::CadEntity& entity : document.entities()) {
        if (const auto* geometry = std::get_if<Geometry>(&entity.geometry)) found.push_back(*geometry);
    }
    return found;
}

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
        drawing.setTotalHeight(kTotalHeight);
        pane = output::ExportPane::read();
    }

    PaneRect box(int32_t rung, int32_t side, int32_t column) const { return pane.symbolBox(rung, side, column); }
    double flip(double y) const { return kTotalHeight - y; }
    // Where the wire of a cell runs across its direction.
    double wireY(int32_t rung, int32_t column) const { return box(rung, 1, column).top + pane.sizes.wireOffset; }
    double wireX(int32_t rung, int32_t column) const { return box(rung, 0, column).left + pane.sizes.wireOffset; }

    void gridCells(int32_t rungFrom, int32_t rungTo, int32_t columnFrom, int32_t columnTo) {
        output::ExportBuild build{drawing, pane, {}};
        output::ExportGridCells(build, rungFrom, rungTo, columnFrom, columnTo);
    }
    void crossovers(int32_t rungFrom, int32_t rungTo, int32_t columnFrom, int32_t columnTo) {
        output::ExportBuild build{drawing, pane, {}};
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
    static int32_t selectionOf(int32_t style) {
        XoverStructure crossovers{};
        GETDLLXOVERSTRUCTURE(&crossovers);
        const auto* found = std::find(std::begin(crossovers.markStyles), std::end(crossovers.markStyles), style);
        EXPECT_NE(found, std::end(crossovers.markStyles)) << style;
        return int32_t(found - std::begin(crossovers.markStyles));
    }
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
    gridCells(1, 3, 1, 3);
    crossovers(1, 3, 1, 3);
    const output::CadPoint c = centre();
    // Without the hop the first wire's right line would end at the point.
    EXPECT_EQ(box(2, 1, 1).right + pane.sizes.horizontalLineLength, c.x);
    const auto lines = geometriesOf<output::CadLine>(drawing.VDPro1);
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
    const auto has = [&lines](output::CadPoint p) {
        return std::any_of(lines.begin(), lines.end(),
                           [p](const output::CadLine& l) { return l.start == p || l.end == p; });
    };
    EXPECT_TRUE(has({c.x, c.y + 4}));
    EXPECT_TRUE(has({c.x, c.y - 4}));
    EXPECT_FALSE(has(c)) << "no line reaches the point";
    const auto hops = geometriesOf<output::CadPolyline>(drawing.VDPro1);
    ASSERT_EQ(hops.size(), 1u);
    EXPECT_EQ(hops[0].vertices[0].point, (output::CadPoint{c.x, c.y + 4}));
    EXPECT_EQ(hops[0].vertices[1].point, (output::CadPoint{c.x, c.y - 4}));
    EXPECT_EQ(hops[0].vertices[0].bulge, -1.0471975511965967);
}

TEST_F(ExportCrossoverTest, AJunctionDotOnlyWhereThreeOrFourLinesMeet) {
    const struct {
        const char* name;
        bool above, below;
        size_t dots;
    } cases[] = {{"crossing", true, true, 1}, {"T junction", true, false, 1}, {"straight on", false, false, 0}};
    for (const auto& c : cases) {
        ProgramWindowTest::TearDown();
        SetUp();
        crossing(1, c.above, c.below);
        crossovers(1, 3, 1, 3);
        const auto dots = geometriesOf<output::CadCircle>(drawing.VDPro1);
        ASSERT_EQ(dots.size(), c.dots) << c.name;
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
    ASSERT_GE(size.rungs, 3);
    ASSERT_GE(size.columns, 3);
    const int32_t hop = selectionOf(2);
    SETLADXOVER(size.rungs, 1, hop);
    SETLADXOVER(1, size.columns, hop);
    SETLADXOVER(size.rungs - 1, size.columns - 1, hop);
    crossovers(1, size.rungs, 1, size.columns);
    EXPECT_EQ(geometriesOf<output::CadPolyline>(drawing.VDPro1).size(), 1u);
    // A range that ends before the diagram's last rung keeps its last rung.
    drawing.VDPro1.clear();
    crossovers(size.rungs - 1, size.rungs - 1, 1, 1);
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
        ASSERT_GT(drawing.LoadExportSymbolIdList(kShippedExportFolder +
                                                 "/Conversion Data/Export Symbol ID List.txt"),
                  0);
    }
    // A symbol of class type 1 in the cell, frame 1, with its own picture id.
    static int32_t putLibrarySymbol(int32_t rung, int32_t side, int32_t column, const QString& name,
                                    const QString& library, int32_t ownId) {
        const int32_t symbol =
            testing_support::addLibrarySymbol(library.toStdString(), name.toStdString(), 1, 1);
        LadSymbol record{};
        GETLADSYMBOLSTRUCTURE(symbol, &record);
        record.propertyWords[4] = ownId;
        SETLADSYMBOLSTRUCTURE(symbol, &record);
        testing_support::putSymbol(rung, side, column, symbol);
        changeCell(rung, side, column, [](LadIndexCell& cell) { cell.frame = 1; });
        return symbol;
    }
};

TEST_F(ExportSymbolsTest, ASymbolWithAPictureIsInsertedAtItsBoxCentre) {
    const output::ExportSymbolId& listed = drawing.symbolIds().front();
    const struct {
        const char* name;
        int32_t side;
        QString symbolName, library;
        int32_t ownId;
        bool inserted;
        QPointF xAxis;
    } cases[] = {
        {"its own id, on the rung", 1, "Nameless", "Nowhere", listed.id, true, {1, 0}},
        {"named in the list, between rungs", 0, listed.name, listed.library, 0, true, {0, -1}},
        {"no id and not listed", 1, "Nameless", "Nowhere", 0, false, {}},
    };
    for (const auto& c : cases) {
        drawing.VDPro1.clear();
        putLibrarySymbol(2, c.side, 2, c.symbolName, c.library, c.ownId);
        gridCells(2, 2, 2, 2);
        const auto insertions = geometriesOf<output::CadInsertion>(drawing.VDPro1);
        EXPECT_EQ(geometriesOf<output::CadLine>(drawing.VDPro1).size(), 2u) << c.name << ": the connecting lines";
        ASSERT_EQ(insertions.size(), c.inserted ? 1u : 0u) << c.name;
        if (!c.inserted) continue;
        const PaneRect cell = box(2, c.side, 2);
        const QPointF at = insertions[0].transform.map(QPointF(0, 0));
        EXPECT_EQ(at, QPointF(cell.left + 15, flip(cell.bottom - 15))) << c.name;
        const QPointF turned = insertions[0].transform.map(QPointF(1, 0)) - at;
        EXPECT_NEAR(turned.x(), c.xAxis.x(), 1e-9) << c.name;
        EXPECT_NEAR(turned.y(), c.xAxis.y(), 1e-9) << c.name;
        testing_support::putSymbol(2, c.side, 2, 0);
    }
}

TEST_F(ExportSymbolsTest, ARungNumberStandsOnItsBaselineByTheJustification) {
    const int32_t symbol = testing_support::addLibrarySymbol("System", "Rung Number", kRungNumberClassType,
                                                             kRungNumberClass);
    testing_support::putSymbol(2, 1, 1, symbol);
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
        EXPECT_EQ(texts[0].insertion, (output::CadPoint{c.x, flip(cell.top + 9)})) << c.name;
        EXPECT_EQ(texts[0].horizontal, c.horizontal) << c.name;
        EXPECT_EQ(texts[0].vertical, output::CadVertical::Baseline) << c.name;
        EXPECT_GT(texts[0].height, 0) << c.name;
        EXPECT_EQ(drawing.VDPro1.findTextStyle(texts[0].style)->fontName, "Arial") << c.name;
    }
}

} // namespace export_build_test
