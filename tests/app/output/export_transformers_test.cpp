// Transformers in the CAD drawing: jumper brackets by kind, side and
// rotation, the terminal labels each type shows, and the four leads.

#include "app/output/export_transformers.h"

#include "app/output/cad_document.h"
#include "app/output/cad_entities.h"
#include "app/output/diagram_export.h"
#include "app/output/export_drawing.h"
#include "tests/support/program_window.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace export_transformers_test {

// The height must match the one given to the drawing in SetUp, because flip mirrors about it and
// every expected CAD coordinate goes through flip.
constexpr double kTotalHeight = 1000;
// Left 100, top 200, right 130, bottom 230 in diagram coordinates, where y grows downwards, so the
// box is 30 by 30.
constexpr PaneRect kBox{100, 200, 130, 230};

// Turns a diagram y into a CAD y, which grows upwards: 204 becomes 796. The function is its own
// inverse, so labelsOf uses it to get back to diagram coordinates.
double flip(double y) { return kTotalHeight - y; }

// Picks the entities of one geometry kind out of the mixed list and keeps their drawing order,
// which the tests that compare by index depend on. The results are copies, so they stay valid
// after the document is cleared.
template <typename Geometry> std::vector<Geometry> geometriesOf(const output::CadDocument& document) {
    std::vector<Geometry> found;
    for (const output::CadEntity& entity : document.entities()) {
        if (const auto* geometry = std::get_if<Geometry>(&entity.geometry)) found.push_back(*geometry);
    }
    return found;
}

// A transformer record with labels "L1  " to "L7  ".
Xfmr transformer(int32_t side, int32_t type, int32_t jumperKind, int32_t rotated) {
    Xfmr record{};
    record.side = side;
    record.type = type;
    // The jumper kind travels in the field called labelled; the cases below choose between no
    // bracket, two brackets and one with it.
    record.labelled = jumperKind;
    record.rotated = rotated;
    for (int32_t label = 0; label < 7; ++label) {
        // Exactly four characters, since the memcpy below takes four bytes and adds no terminator.
        const std::string text = "L" + std::to_string(label + 1) + "  ";
        std::memcpy(record.terminalLabels[label], text.data(), 4);
    }
    return record;
}

// The written labels by their number, with where each stands (diagram y).
std::map<int32_t, output::CadPoint> labelsOf(const output::CadDocument& document) {
    std::map<int32_t, output::CadPoint> labels;
    for (const output::CadText& text : geometriesOf<output::CadText>(document)) {
        // The digit after the L is the key, so this works only for labels made by transformer; a
        // blank label would land under 0. Two texts with the same number would collapse into one
        // entry.
        labels[text.text.mid(1, 1).toInt()] = {text.insertion.x, flip(text.insertion.y)};
    }
    return labels;
}

// The map is ordered by key, so the numbers come out ascending whatever order the labels were
// drawn in.
std::vector<int32_t> numbersOf(const std::map<int32_t, output::CadPoint>& labels) {
    std::vector<int32_t> numbers;
    for (const auto& entry : labels) numbers.push_back(entry.first);
    return numbers;
}

class ExportTransformersTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        drawing.setTotalHeight(kTotalHeight);
    }
    output::ExportDrawing drawing;
};

// Checks only which labels appear, not where. Type 5 shows all seven with either bracket kind,
// type 6 leaves out the third, and type 4 gains 2 and 3 once it has a jumper.
TEST_F(ExportTransformersTest, EachTypeAndJumperKindShowsItsLabels) {
    struct Case {
        const char* name;
        int32_t side;
        int32_t type;
        int32_t jumperKind;
        std::vector<int32_t> labels;
    };
    const Case cases[] = {
        {"type 4 without jumpers on a rung", 1, 4, 0, {1, 4, 5, 7}},
        {"type 5 with two brackets on a rung", 1, 5, 1, {1, 2, 3, 4, 5, 6, 7}},
        {"type 5 with one bracket on a rung", 1, 5, 2, {1, 2, 3, 4, 5, 6, 7}},
        {"type 6 without jumpers on a rung", 1, 6, 0, {1, 2, 4, 5, 6, 7}},
        {"type 6 with two brackets on a rung", 1, 6, 1, {1, 2, 4, 5, 6, 7}},
        {"type 4 without jumpers between rungs", 0, 4, 0, {1, 4, 5, 7}},
        {"type 4 with a jumper between rungs", 0, 4, 2, {1, 2, 3, 4, 5, 7}},
        {"type 6 with a jumper between rungs", 0, 6, 1, {1, 2, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        // The drawing is shared by all the cases, so without this the labels of earlier cases
        // would still be in the map.
        drawing.VDPro1.clear();
        output::ExportTransformerLabels(drawing, kBox, transformer(c.side, c.type, c.jumperKind, 0));
        EXPECT_EQ(numbersOf(labelsOf(drawing.VDPro1)), c.labels) << c.name;
    }
}

// With the box at 100, 200 the second label belongs at (86, 204), and the jumper kind must not
// move it.
TEST_F(ExportTransformersTest, TypeSixPlacesItsSecondLabelBesideTheTopOfTheBox) {
    for (const int32_t jumperKind : {0, 1, 2}) {
        drawing.VDPro1.clear();
        output::ExportTransformerLabels(drawing, kBox, transformer(1, 6, jumperKind, 0));
        const auto labels = labelsOf(drawing.VDPro1);
        // Stops here when the label is absent, because the at() below would throw.
        ASSERT_TRUE(labels.count(2)) << jumperKind;
        EXPECT_EQ(labels.at(2), (output::CadPoint{kBox.left - 14.0, kBox.top + 4.0})) << jumperKind;
    }
}

// Brackets and labels go into the same drawing, as in a real export, and are told apart by
// geometry. Unrotated, the bracket lies left of x = 100; rotated, right of x = 130.
TEST_F(ExportTransformersTest, TheRotationFlagMovesBracketsAndLabelsAcrossTheBoxOnARung) {
    for (const int32_t rotated : {0, 1}) {
        drawing.VDPro1.clear();
        output::ExportTransformerJumpers(drawing, 1, kBox, 2, rotated, 0, 0);
        output::ExportTransformerLabels(drawing, kBox, transformer(1, 5, 2, rotated));
        const bool right = rotated != 0;
        for (const auto& polyline : geometriesOf<output::CadPolyline>(drawing.VDPro1)) {
            for (const auto& vertex : polyline.vertices) {
                // Together the two checks also rule out a vertex inside the box or on its edge,
                // which would satisfy neither side.
                EXPECT_EQ(vertex.point.x > kBox.right, right) << "bracket, rotated " << rotated;
                EXPECT_EQ(vertex.point.x < kBox.left, !right) << "bracket, rotated " << rotated;
            }
        }
        for (const auto& [label, at] : labelsOf(drawing.VDPro1)) {
            // Labels 1 to 4 follow the bracket and 5 to 7 take the opposite side. Label 6
            // unrotated gives false == false, so it is expected right of the box.
            const bool onTheBracketSide = label <= 4;
            EXPECT_EQ(at.x > kBox.right, onTheBracketSide == right) << "label " << label << ", rotated " << rotated;
        }
    }
}

// The kind is not a count: 1 means two brackets and 2 means one. Neither the side nor the rotation
// flag may change the number.
TEST_F(ExportTransformersTest, KindTwoDrawsOneBracketKindOneTwoAndKindZeroNone) {
    struct Case {
        int32_t side;
        int32_t kind;
        size_t brackets;
    };
    const Case cases[] = {{1, 0, 0}, {1, 1, 2}, {1, 2, 1}, {0, 0, 0}, {0, 1, 2}, {0, 2, 1}};
    for (const Case& c : cases) {
        for (const int32_t rotated : {0, 1}) {
            drawing.VDPro1.clear();
            output::ExportTransformerJumpers(drawing, c.side, kBox, c.kind, rotated, 0, 0);
            const auto brackets = geometriesOf<output::CadPolyline>(drawing.VDPro1);
            EXPECT_EQ(brackets.size(), c.brackets) << "side " << c.side << ", kind " << c.kind;
            for (const auto& bracket : brackets) EXPECT_EQ(bracket.vertices.size(), 4u);
        }
    }
}

TEST_F(ExportTransformersTest, OneBracketOnARungSpansTheBoxBesideTheMiddleCell) {
    output::ExportTransformerJumpers(drawing, 1, kBox, 2, 0, 0, 0);
    const auto brackets = geometriesOf<output::CadPolyline>(drawing.VDPro1);
    ASSERT_EQ(brackets.size(), 1u);
    // In numbers: (97.5, 796), (94, 796), (94, 774), (97.5, 774). The path starts at the upper
    // open end, and the order of the vertices is part of the check.
    const std::vector<output::CadPoint> expected = {{kBox.left - 2.5, flip(kBox.top + 4)},
                                                    {kBox.left - 6.0, flip(kBox.top + 4)},
                                                    {kBox.left - 6.0, flip(kBox.top + 26)},
                                                    {kBox.left - 2.5, flip(kBox.top + 26)}};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(brackets[0].vertices[i].point, expected[i]) << i;
}

// Type 4 without jumpers has four labels, and the blank first one still counts. The texts are read
// directly because labelsOf needs a digit in each.
TEST_F(ExportTransformersTest, ABlankLabelStillGivesATextOfFourBlanks) {
    Xfmr record = transformer(1, 4, 0, 0);
    std::memset(record.terminalLabels[0], ' ', 4);
    output::ExportTransformerLabels(drawing, kBox, record);
    const auto texts = geometriesOf<output::CadText>(drawing.VDPro1);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, QStringLiteral("    "));
    // Label 1 is drawn first, at x = 86 and diagram y = 162, which is 838 in the drawing.
    EXPECT_EQ(texts[0].insertion, (output::CadPoint{kBox.left - 14.0, flip(kBox.top - 38)}));
}

// Each lead starts wireOffset + 15 away from the box and ends wireOffset plus twice the line
// length away. Side 1 has vertical leads at x = 100 and 130, side 0 horizontal ones at y = 200 and
// 230.
TEST_F(ExportTransformersTest, FourLeadsRunFromBeyondTheWireOffsetToTwiceTheLineLength) {
    const SymbolSizeStructure sizes{31, 20, 24, 15};
    struct Case {
        int32_t side;
        std::vector<output::CadLine> leads;
    };
    const double offset = sizes.wireOffset;
    const double v = sizes.verticalLineLength;
    const double h = sizes.horizontalLineLength;
    const Case cases[] = {
        {1,
         {{{100, flip(200 - offset - 15)}, {100, flip(200 - offset - 2 * v)}},
          {{100, flip(230 + offset + 15)}, {100, flip(230 + offset + 2 * v)}},
          {{130, flip(200 - offset - 15)}, {130, flip(200 - offset - 2 * v)}},
          {{130, flip(230 + offset + 15)}, {130, flip(230 + offset + 2 * v)}}}},
        {0,
         {{{100 - offset - 15, flip(200)}, {100 - offset - 2 * h, flip(200)}},
          {{130 + offset + 15, flip(200)}, {130 + offset + 2 * h, flip(200)}},
          {{100 - offset - 15, flip(230)}, {100 - offset - 2 * h, flip(230)}},
          {{130 + offset + 15, flip(230)}, {130 + offset + 2 * h, flip(230)}}}},
    };
    for (const Case& c : cases) {
        drawing.VDPro1.clear();
        // The leads are compared by index, so LT has to run before RB: the expected lists begin
        // with the left edge for side 1 and the top edge for side 0.
        output::ExportTransformerLeadsLT(drawing, sizes, c.side, kBox);
        output::ExportTransformerLeadsRB(drawing, sizes, c.side, kBox);
        const auto lines = geometriesOf<output::CadLine>(drawing.VDPro1);
        // An assertion rather than an expectation, since the loop below indexes the expected leads
        // by the number of lines drawn.
        ASSERT_EQ(lines.size(), c.leads.size()) << "side " << c.side;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].start, c.leads[i].start) << "side " << c.side << ", lead " << i;
            EXPECT_EQ(lines[i].end, c.leads[i].end) << "side " << c.side << ", lead " << i;
        }
    }
}

// ---- Through the engine --------------------------------------------------------

class ExportPlacedTransformerTest : public testing_support::ProgramWindowTest {};

TEST_F(ExportPlacedTransformerTest, APlacedTransformerGetsItsBracketsLabelsAndLeadsOnTheGridLayer) {
    int32_t rung = 0, column = 0;
    // Type 6 with two brackets, its middle cell on rung 3, column 2.
    ASSERT_EQ(SETXFMR(6, 1, 0, 2, 0, 2, 0, 0, &rung, &column), 0);
    Xfmr record{};
    ACCESSXFMRSTRUCTURE(GETUBXFMR(), &record, 0);
    // The label positions expected below are those of the rung layout, so a record on the other
    // side would make them meaningless.
    ASSERT_EQ(record.side, 1);

    output::ExportDrawing drawing;
    drawing.setTotalHeight(kTotalHeight);
    output::ExportBuild build{drawing, output::ExportPane::read(), {}, {}};
    output::ExportTransformers(build);
    // Computed from the same pane the export used, so the expectation follows the grid's geometry
    // instead of fixed pixels.
    const PaneRect box = build.pane.symbolBox(record.rung, record.side, record.column);

    EXPECT_EQ(geometriesOf<output::CadPolyline>(drawing.VDPro1).size(), 2u);
    EXPECT_EQ(geometriesOf<output::CadLine>(drawing.VDPro1).size(), 4u);
    const auto texts = geometriesOf<output::CadText>(drawing.VDPro1);
    ASSERT_EQ(texts.size(), 6u) << "every label but the third";
    // The same offsets from the box as in the blank label test: 14 to the left and 38 above.
    EXPECT_EQ(texts[0].insertion, (output::CadPoint{box.left - 14.0, flip(box.top - 38)}));
    for (const output::CadEntity& entity : drawing.VDPro1.entities()) EXPECT_EQ(entity.layer, QStringLiteral("Grid"));
}

} // namespace export_transformers_test
