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

} // namespace export_build_test
