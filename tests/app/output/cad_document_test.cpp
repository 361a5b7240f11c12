// The CAD drawing model: its entity list, the boxes of each kind, moving,
// turning and mirroring, insertions and their explosion, and its tables.

#include "app/output/cad_document.h"
#include "app/output/cad_text_measure.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace output;

// Checks the drawing model by building small documents in memory and comparing boxes, indexes and
// layers with values worked out by hand. Entities are made by one helper and their boxes compared
// by another, so most tests read as a geometry followed by four numbers. Stored entities are
// addressed by index, which shifts on removal and explosion, so the order of calls within a test
// matters. Blocks and text styles are added to a document before the box of an entity that names
// them is asked for. Each test starts from its own empty document, and only the text test needs
// the widget application.
constexpr double kCadNear = 1e-9;

// The geometry is taken by value and moved in, so a caller can pass a temporary or keep using its
// own copy. Without a layer name the entity goes on "0".
CadEntity cadEntityOf(CadGeometry geometry, const QString& layer = QStringLiteral("0")) {
    CadEntity entity;
    entity.geometry = std::move(geometry);
    entity.layer = layer;
    return entity;
}

// The corners of an empty box mean nothing, so that is ruled out first. The assertion leaves only
// this helper, and the calling test runs on.
void expectCadBox(const CadBox& box, double x1, double y1, double x2, double y2) {
    ASSERT_FALSE(box.empty);
    EXPECT_NEAR(box.x1, x1, 1e-6);
    EXPECT_NEAR(box.y1, y1, 1e-6);
    EXPECT_NEAR(box.x2, x2, 1e-6);
    EXPECT_NEAR(box.y2, y2, 1e-6);
}

TEST(CadDocument, KeepsEntitiesInOrderAndMakesTheirLayers) {
    CadDocument document;
    EXPECT_EQ(document.count(), 0);
    EXPECT_EQ(document.add(cadEntityOf(CadLine{{0, 0}, {10, 5}}, QStringLiteral("Grid"))), 0);
    EXPECT_EQ(document.add(cadEntityOf(CadCircle{{3, 4}, 2})), 1);
    EXPECT_EQ(document.count(), 2);
    EXPECT_EQ(document.at(0).kind(), CadKind::Line);
    EXPECT_EQ(document.last().kind(), CadKind::Circle);
    // The layer was made by adding the line, and it is found despite the other case and the blanks
    // around the name.
    ASSERT_NE(document.findLayer(QStringLiteral(" GRID ")), nullptr);
    // A copy goes to the end and its index is returned. Removing entity 0 then moves the circle to
    // 0 and the copied line to 1.
    EXPECT_EQ(document.copy(0), 2);
    document.remove(0);
    EXPECT_EQ(document.count(), 2);
    EXPECT_EQ(document.at(1).kind(), CadKind::Line);
    // The line covers 0..10 by 0..5 and the circle 1..5 by 2..6, so the circle alone raises the
    // top to 6.
    expectCadBox(document.extents(), 0, 0, 10, 6);
}

// Each kind's box, the arcs by their extreme points.
TEST(CadDocument, BoxesEachKind) {
    const double half = std::numbers::pi / 2;
    struct Row {
        const char* name;
        CadGeometry geometry;
        CadBox box;
    };
    // A polyline vertex's bulge belongs to the segment that leaves it. In the closed row the
    // second vertex bulges on the way back from (10,0) to (0,0), which puts the arc above. An
    // ellipse whose start and end angles are both 0 is a whole one.
    const Row rows[] = {
        {"line", CadLine{{5, 1}, {-2, 7}}, {-2, 1, 5, 7, false}},
        {"circle", CadCircle{{10, 10}, 3}, {7, 7, 13, 13, false}},
        // A bulge of 1 from (0,0) to (10,0) is the lower half circle (the arc
        // turns left going right).
        {"half circle below", CadPolyline{{{{0, 0}, 1}, {{10, 0}, 0}}, false}, {0, -5, 10, 0, false}},
        {"half circle above", CadPolyline{{{{0, 0}, -1}, {{10, 0}, 0}}, false}, {0, 0, 10, 5, false}},
        {"closing segment counts", CadPolyline{{{{0, 0}, 0}, {{10, 0}, 1}}, true}, {0, 0, 10, 5, false}},
        {"whole ellipse turned", CadEllipse{{0, 0}, 20, 10, half, 0, 0}, {-10, -20, 10, 20, false}},
        {"quarter ellipse", CadEllipse{{0, 0}, 20, 10, 0, 0, half}, {0, 0, 20, 10, false}},
        {"rectangle", CadRectangle{{1, 2}, {30, 0}, {0, 40}}, {1, 2, 31, 42, false}},
        {"turned image", CadImage{QStringLiteral("a"), {0, 0}, {0, 4}, {-2, 0}}, {-2, 0, 0, 4, false}},
    };
    CadDocument document;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The entity is measured without being added, so the document stays empty throughout.
        expectCadBox(document.entityBox(cadEntityOf(row.geometry)), row.box.x1, row.box.y1, row.box.x2, row.box.y2);
    }
}

TEST(CadDocument, TextBoxFollowsTheSharedMeasureAndJustification) {
    testing_support::ensureWidgetApplication();
    CadDocument document;
    document.addTextStyle({QStringLiteral("S1"), QStringLiteral("Arial"), kCadStyleBold, 0});
    // The text names its style "s1" while the table holds "S1", so the lookup must ignore case to
    // find the bold Arial measured below.
    CadText text{{100, 50}, QStringLiteral("Motor"), QStringLiteral("s1"), 10, 2, 0,
                 CadHorizontal::Left, CadVertical::Baseline};
    const CadTextExtent extent = MeasureCadText(QStringLiteral("Arial"), kCadStyleBold, text.text, 10, 2);
    ASSERT_GT(extent.width, 0);
    EXPECT_GT(extent.ascent, 10);  // the cap height is below the ascent
    expectCadBox(document.entityBox(cadEntityOf(text)), 100, 50 - extent.descent, 100 + extent.width,
                 50 + extent.ascent);
    text.horizontal = CadHorizontal::Right;
    text.vertical = CadVertical::Top;
    // Hanging from the top puts the baseline one cap height lower, 50 - 10 = 40. Right
    // justification makes x = 100 the end of the text.
    expectCadBox(document.entityBox(cadEntityOf(text)), 100 - extent.width, 40 - extent.descent, 100,
                 40 + extent.ascent);
    text.horizontal = CadHorizontal::Centre;
    text.rotation = std::numbers::pi / 2;
    text.vertical = CadVertical::Baseline;
    // A quarter turn takes (x, y) to (-y, x) about the insertion point. The ascent therefore
    // reaches left, the descent right, and the centred width lies half on each side of y = 50.
    expectCadBox(document.entityBox(cadEntityOf(text)), 100 - extent.ascent, 50 - extent.width / 2,
                 100 + extent.descent, 50 + extent.width / 2);
}

TEST(CadDocument, MovesTurnsAndMirrorsArcsKeepingTheirSense) {
    CadDocument document;
    CadEntity arc = cadEntityOf(CadPolyline{{{{0, 0}, 1}, {{10, 0}, 0}}, false});
    MoveCadEntity(arc, {0, 0}, {5, 5});
    expectCadBox(document.entityBox(arc), 5, 0, 15, 5);
    // About (5, 5) a quarter turn takes (x, y) to (10 - y, x), so the box 5..15 by 0..5 becomes
    // 5..10 by 5..15.
    RotateCadEntity(arc, {5, 5}, std::numbers::pi / 2);
    expectCadBox(document.entityBox(arc), 5, 5, 10, 15);
    // Mirrored left to right, the half circle still bulges the same side.
    TransformCadEntity(arc, QTransform(-1, 0, 0, 1, 0, 0));
    expectCadBox(document.entityBox(arc), -10, 5, -5, 15);
    // A mirror reverses the direction in which an arc turns, so the bulge must change sign for the
    // shape to stay the true mirror image.
    EXPECT_DOUBLE_EQ(std::get<CadPolyline>(arc.geometry).vertices[0].bulge, -1);

    CadEntity ellipse = cadEntityOf(CadEllipse{{0, 0}, 20, 10, 0, 0, std::numbers::pi / 2});
    TransformCadEntity(ellipse, QTransform(-1, 0, 0, 1, 0, 0));
    expectCadBox(document.entityBox(ellipse), -20, 0, 0, 10);
    // The mirror must show in the angles, not in the radii, which stay positive.
    const auto& mirrored = std::get<CadEllipse>(ellipse.geometry);
    EXPECT_NEAR(mirrored.majorRadius, 20, kCadNear);
    EXPECT_NEAR(mirrored.minorRadius, 10, kCadNear);
}

// A block of a line and a circle, base point (5, 0), inserted turned and
// mirrored: the box is that of the mapped contents, and exploding gives the
// mapped entities on their own layers.
TEST(CadDocument, InsertionsMapTheirBlockAndExplodeInPlace) {
    CadDocument document;
    CadBlock block{QStringLiteral("EXPORT_12001_1"), {5, 0}, {}};
    block.entities.push_back(cadEntityOf(CadLine{{0, 0}, {10, 0}}, QStringLiteral("Grid")));
    block.entities.push_back(cadEntityOf(CadCircle{{5, 2}, 1}));
    document.addBlock(block);
    // Qt applies the last call to a point first: mirror, turn, then move. The line's start (0,0)
    // less the base is (-5,0), then (5,0), (0,5) and finally (100,105).
    QTransform place;
    place.translate(100, 100);
    place.rotateRadians(std::numbers::pi / 2);
    place.scale(-1, 1);
    document.add(cadEntityOf(CadLine{{0, 0}, {1, 1}}));
    document.add(cadEntityOf(CadInsertion{QStringLiteral("export_12001_1"), place}, QStringLiteral("Symbols")));
    // (x, y) - base → mirrored (−x, y) → turned (−y, −x) → moved.
    expectCadBox(document.boundingBox(1), 97, 95, 100, 105);
    // The insertion is replaced by its two pieces from its own index on, so the count goes from 2
    // to 3. The line before it keeps index 0.
    EXPECT_EQ(document.explode(1), 2);
    ASSERT_EQ(document.count(), 3);
    const auto& line = std::get<CadLine>(document.at(1).geometry);
    EXPECT_NEAR(line.start.x, 100, kCadNear);
    EXPECT_NEAR(line.start.y, 105, kCadNear);
    EXPECT_NEAR(line.end.y, 95, kCadNear);
    EXPECT_EQ(document.at(1).layer, QStringLiteral("Grid"));
    // The circle stays on "0" and does not take the insertion's layer "Symbols".
    EXPECT_EQ(document.at(2).layer, QStringLiteral("0"));
    // A plain line has nothing to explode, which gives 0 and no change.
    EXPECT_EQ(document.explode(0), 0);
}

// Measuring a block that inserts itself must come to an end, and the line beside the nested
// insertion must still count.
TEST(CadDocument, SelfInsertingBlockHasAnEndlessBoxNoMore) {
    CadDocument document;
    CadBlock block{QStringLiteral("LOOP"), {0, 0}, {}};
    block.entities.push_back(cadEntityOf(CadInsertion{QStringLiteral("LOOP"), QTransform()}));
    block.entities.push_back(cadEntityOf(CadLine{{0, 0}, {1, 1}}));
    document.addBlock(block);
    document.add(cadEntityOf(CadInsertion{QStringLiteral("LOOP"), QTransform()}));
    expectCadBox(document.extents(), 0, 0, 1, 1);
}

TEST(CadDocument, ReadsTheBackgroundText) {
    EXPECT_EQ(ParseCadBackground(QStringLiteral("(255,255,255)")), 0xFFFFFFu);
    EXPECT_EQ(ParseCadBackground(QStringLiteral("( 0, 128, 255 )")), 0x0080FFu);
    // Text that does not hold three numbers from 0 to 255 gives white, as does the 256 in the next
    // row.
    EXPECT_EQ(ParseCadBackground(QStringLiteral("(0,0)")), 0xFFFFFFu);
    EXPECT_EQ(ParseCadBackground(QStringLiteral("(0,0,256)")), 0xFFFFFFu);
}

} // namespace
