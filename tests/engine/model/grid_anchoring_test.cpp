// The drawing layer's grid references as a whole, through their exports:
// objects that follow their cells through zoom and spacing changes, shifts,
// cell-block moves, group boxes, extent and visibility.

#include "tests/engine/geometry/geometry_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using geometry_testing::GeometryFixture;
using geometry_testing::kReferenceSizes;

using Points = std::array<int32_t, 4>;

// Holds both points of an object, each as a cell plus a pixel offset from that cell's upper left
// corner at zoom 1. A value-initialised one has rung 0, which the exports take as no anchor.
struct Anchors {
    std::array<int32_t, 3> first;  // rung, side, column of point 1
    std::array<int32_t, 2> firstOffset;
    std::array<int32_t, 3> second;
    std::array<int32_t, 2> secondOffset;
};

GridReference referenceOf(const Anchors& a) {
    GridReference reference{};
    reference.rungs[0] = a.first[0];
    reference.sides[0] = a.first[1];
    reference.columns[0] = a.first[2];
    reference.xOffsets[0] = a.firstOffset[0];
    reference.yOffsets[0] = a.firstOffset[1];
    reference.rungs[1] = a.second[0];
    reference.sides[1] = a.second[1];
    reference.columns[1] = a.second[2];
    reference.xOffsets[1] = a.secondOffset[0];
    reference.yOffsets[1] = a.secondOffset[1];
    return reference;
}

// An aggregate, so tests fill it by position: {3, inside, 0, 7} is a box with no option bits in
// group 7.
struct Object {
    int32_t kind = 3;
    Anchors anchors{};
    int32_t optionBits = 0;
    int32_t group = 0;
    int32_t status = 0;
};

class GridAnchoring : public GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        setUpDiagram(6, 6);
        SETSCREENZOOMVALUE(0, 1.0f);
    }

    // An object is spread over two tables under one number, counted from 1: its record and its
    // grid reference. The record's point values are written as zero here, so a test has to compute
    // them from the reference before reading points.
    static void setObjects(const std::vector<Object>& objects) {
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            DrawingObject record{};
            record.kind = objects[i].kind;
            record.optionBits = objects[i].optionBits;
            record.group = objects[i].group;
            record.status = objects[i].status;
            const auto n = static_cast<int32_t>(i + 1);
            SETDRAWINGOBJECTSTRUCTURE(0, n, &record);
            const GridReference reference = referenceOf(objects[i].anchors);
            SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &reference);
        }
    }

    static Points points(int32_t n) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &record);
        return {record.values[0], record.values[1], record.values[2], record.values[3]};
    }

    static GridReference reference(int32_t n) {
        GridReference record{};
        GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &record);
        return record;
    }

    static PaneRect box(int32_t pane, int32_t rung, int32_t side, int32_t column) {
        return paneSymbolBox(pane, rung, side, column);
    }
};

// The points come from the stored offsets at each zoom: 40 becomes 20 at 0.5 and is 40 again at
// 1.0, as halves are not written back. The boxes are read after the zoom is set because they have
// to belong to it.
TEST_F(GridAnchoring, OffsetsAreZoomedWithoutDrift) {
    setObjects({{2, {{2, 1, 2}, {40, 10}, {3, 0, 3}, {-8, 6}}}});
    const struct {
        float zoom;
        Points offsets;  // the offsets at the zoom
    } zooms[] = {{0.5f, {20, 5, -4, 3}}, {1.0f, {40, 10, -8, 6}}};
    for (const auto& z : zooms) {
        SETSCREENZOOMVALUE(0, z.zoom);
        SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(0, 1);
        const PaneRect first = box(0, 2, 1, 2), second = box(0, 3, 0, 3);
        EXPECT_EQ(points(1), (Points{first.left + z.offsets[0], first.top + z.offsets[1],
                                     second.left + z.offsets[2], second.top + z.offsets[3]}))
            << z.zoom;
    }
}

// The second corner lies 15 pixels left of the first and level with it. For the box, x goes from 5
// to 20 + 1 = 21 and y from 20 to 21; the line, which may run in either direction, keeps 5 and 20.
TEST_F(GridAnchoring, ABoxIsKeptOnePixelWideWhileALineKeepsItsPoints) {
    const Anchors reversed{{2, 1, 2}, {20, 20}, {2, 1, 2}, {5, 20}};
    setObjects({{3, reversed}, {2, reversed}});
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2, 1);
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2, 2);
    const PaneRect cell = box(2, 2, 1, 2);
    EXPECT_EQ(points(1), (Points{cell.left + 20, cell.top + 20, cell.left + 21, cell.top + 21}));
    EXPECT_EQ(points(2), (Points{cell.left + 20, cell.top + 20, cell.left + 5, cell.top + 20}));
}

TEST_F(GridAnchoring, ABlockMoveTakesOnlyObjectsAndGroupsWhollyInside) {
    const Anchors inside{{2, 1, 2}, {0, 0}, {3, 1, 3}, {0, 0}};
    const Anchors halfOutside{{2, 1, 2}, {0, 0}, {5, 1, 3}, {0, 0}};
    // Objects 1, 3 and 5 lie within rungs 2 to 3 and columns 2 to 3. Objects 2 and 4 reach rung 5,
    // and object 4 thereby holds back object 3 of the same group. Object 6 has no anchor.
    setObjects({{3, inside}, {3, halfOutside}, {3, inside, 0, 7}, {3, halfOutside, 0, 7}, {3, inside, 0, 8}, {3, {}}});

    EXPECT_EQ(ISENTIREDRAWINGOBJECTINCELLBLOCKAREA(2, 2, 3, 2, 3), 0);
    EXPECT_EQ(ISENTIREDRAWINGOBJECTINCELLBLOCKAREA(6, 2, 3, 2, 3), -1) << "no anchor";
    // Group 0 means ungrouped and answers -2, a number without members -1, a group partly outside
    // 0 and one wholly inside 1.
    const struct {
        int32_t group;
        int32_t expected;
    } groups[] = {{0, -2}, {9, -1}, {7, 0}, {8, 1}};
    for (const auto& g : groups) EXPECT_EQ(ISENTIREDOGROUPINCELLBLOCK(g.group, 2, 3, 2, 3), g.expected) << g.group;

    // The block goes one rung down and one column left. Only objects 1 and 5 qualify, so object 1
    // goes from rung 2 to 3 and object 5's second column from 3 to 2.
    EXPECT_EQ(MOVEDRAWINGOBJECTSINCELLBLOCKAREA(2, 3, 1, 2, 3, -1), 2);
    const std::array<int32_t, 6> firstRungs{3, 2, 2, 2, 3, 0};
    for (int32_t n = 1; n <= 6; ++n) {
        EXPECT_EQ(reference(n).rungs[0], firstRungs[static_cast<size_t>(n - 1)]) << n;
    }
    EXPECT_EQ(reference(5).columns[1], 2);
}

TEST_F(GridAnchoring, ASpacingChangeMovesOnlyObjectsLockedToTheGrid) {
    const Anchors anchors{{3, 1, 3}, {4, 4}, {3, 1, 3}, {20, 20}};
    setObjects({{3, anchors, 0}, {3, anchors, 2}});
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);
    const Points before = points(1);

    // The two calls around the size change need this order: this one runs while the old spacing
    // holds, the later one once the new spacing is set. Object 1 then gets its old points back
    // from the final recomputation.
    RESETDONONAUTORESIZINGVALUES100PERCENT();
    SymbolSizeStructure wider = kReferenceSizes;
    wider.horizontalLineLength += 20;
    wider.verticalLineLength += 10;
    SETDLLSYMBOLSIZESTRUCTURE(&wider, 2);
    SETDISPLAYSTRUCTURE(2, 0);
    SETDONONAUTORESIZINGGRIDREFERENCEFROMVALUES();
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);

    EXPECT_EQ(points(1), before) << "without lock to grid";
    const PaneRect cell = box(2, 3, 1, 3);
    // Shows that the cell really moved; otherwise object 1's unchanged points would prove nothing.
    EXPECT_NE(cell.left + 4, before[0]);
    EXPECT_EQ(points(2), (Points{cell.left + 4, cell.top + 4, cell.left + 20, cell.top + 20})) << "locked to grid";
}

TEST_F(GridAnchoring, TheSelectionIsShiftedAndItsGroupBoxMeasured) {
    const Anchors small{{2, 1, 2}, {2, 3}, {2, 1, 2}, {10, 12}};
    const Anchors other{{3, 0, 3}, {1, 1}, {3, 0, 3}, {6, 6}};
    setObjects({{3, small, 0, 5, 2}, {1, other, 0, 5, 0}, {3, other, 0, 0, 4}, {3, other, 0, 0, 16}});

    // Statuses 2 and 4 count as highlighted, 0 and 16 do not, hence 2. Object 1's offsets go from
    // (2, 3) and (10, 12) to (3, 5) and (13, 16).
    EXPECT_EQ(OFFSETHIGHLIGHTEDDRAWINGOBJECTSGRIDREFERENCEVALUES(1, 2, 3, 4), 2);
    EXPECT_EQ(reference(1).xOffsets[1], 13);
    EXPECT_EQ(reference(4).xOffsets[0], 1) << "a text box in edit mode is not highlighted";
    OFFSETDRAWINGOBJECTGRIDREFERENCEVALUES(2, -1, -1, 0, 0);
    EXPECT_EQ(reference(2).xOffsets[0], 0);

    int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
    EXPECT_EQ(GETDOGROUPCONTAINERBOUNDARYBYGROUPNUMBER(2, 5, &minX, &minY, &maxX, &maxY), 2);
    const PaneRect a = box(2, 2, 1, 2), b = box(2, 3, 0, 3);
    EXPECT_EQ((Points{minX, minY, maxX, maxY}),
              (Points{std::min(a.left + 3, b.left), std::min(a.top + 5, b.top), std::max(a.left + 13, b.left),
                      std::max(a.top + 16, b.top)}))
        << "a point's second corner is left out";
    // A group without members leaves the starting values, with the minimum above the maximum, so a
    // caller has to look at the count before using the box.
    EXPECT_EQ(GETDOGROUPCONTAINERBOUNDARYBYGROUPNUMBER(2, 6, &minX, &minY, &maxX, &maxY), 0);
    EXPECT_EQ((Points{minX, minY, maxX, maxY}), (Points{32676, 32676, 0, 0}));
}

TEST_F(GridAnchoring, AnchoringTheSelectionLeavesOtherObjects) {
    const Anchors anchors{{2, 1, 2}, {2, 3}, {2, 1, 2}, {10, 12}};
    setObjects({{3, anchors, 0, 0, 1}, {3, anchors, 0, 0, 0}});
    // The points are fixed from offset 2 before the references are moved to 52. Anchoring from
    // those points takes the selected object back to 2, while the other keeps 52.
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);
    OFFSETDRAWINGOBJECTGRIDREFERENCEVALUES(1, 50, 50, 50, 50);
    OFFSETDRAWINGOBJECTGRIDREFERENCEVALUES(2, 50, 50, 50, 50);

    SETHIGHLIGHTEDDRAWINGOBJECTGRIDREFERENCEVALUES(2);

    EXPECT_EQ(reference(1).xOffsets[0], 2);
    EXPECT_EQ(reference(2).xOffsets[0], 52);
}

TEST_F(GridAnchoring, ExtentOfAnchorsAndOfPoints) {
    // Element 0 is unused, as references count from 1; two objects need three elements.
    std::array<GridReference, 3> references{};
    references[1] = referenceOf({{2, 1, 4}, {0, 0}, {5, 0, 3}, {0, 0}});
    references[2] = referenceOf({{3, 1, 2}, {0, 0}, {3, 1, 6}, {0, 0}});
    int32_t out[4] = {9, 9, 9, 9};
    EXPECT_EQ(GETDRAWINGOBJECTARRAYGRIDREFERENCEBOUNDERIES(references.data(), 2, &out[0], &out[1], &out[2], &out[3]),
              0);
    EXPECT_EQ((Points{out[0], out[1], out[2], out[3]}), (Points{2, 2, 6, 5}));
    // One point at rung 0 is enough to make the whole scan fail and clear all four results.
    references[2].rungs[1] = 0;
    EXPECT_EQ(GETDRAWINGOBJECTARRAYGRIDREFERENCEBOUNDERIES(references.data(), 2, &out[0], &out[1], &out[2], &out[3]),
              -1);
    EXPECT_EQ((Points{out[0], out[1], out[2], out[3]}), (Points{0, 0, 0, 0}));

    EXPECT_EQ(GETDRAWINGOBJECTMAXX(), 0) << "no objects";
    EXPECT_EQ(GETDRAWINGOBJECTMAXY(), 0);
    setObjects({{3, {{2, 1, 2}, {0, 0}, {2, 1, 2}, {10, 10}}}});
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);
    const PaneRect cell = box(2, 2, 1, 2);
    EXPECT_EQ(GETDRAWINGOBJECTMAXX(), cell.left + 10 - 95);
    EXPECT_EQ(GETDRAWINGOBJECTMAXY(), cell.top + 10 - 95);
}

TEST_F(GridAnchoring, VisibilityTakesTheZoomedScrolledPointsAndOrdersALine) {
    // The pane is 100 pixels wide, so x 100 is just outside. Scrolling by 30 brings it to 70, and
    // zoom 0.5 brings 150 to 75. The line from 140 to 99 is put in order and starts at 99, inside;
    // the box is not and starts at 140.
    SETDLLPICTUREBOXARRAY(0, 0, 0, 100, 80);
    struct Case {
        const char* name;
        int32_t kind;
        Points values;
        float zoom;
        int32_t scroll;
        int32_t expected;
    } cases[] = {
        {"inside", 3, {10, 10, 20, 20}, 1.0f, 0, 1},
        {"right of the pane", 3, {100, 10, 120, 20}, 1.0f, 0, 0},
        {"scrolled into the pane", 3, {100, 10, 120, 20}, 1.0f, 30, 1},
        {"brought in by the zoom", 3, {150, 10, 170, 20}, 0.5f, 0, 1},
        {"a reversed line ending at the edge", 2, {140, 10, 99, 10}, 1.0f, 0, 1},
        {"a reversed box ending at the edge", 3, {140, 10, 99, 12}, 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SETSCREENZOOMVALUE(0, c.zoom);
        SETDLLHSCROLLGLOBALS(c.scroll, 0);
        DrawingObject record{};
        record.kind = c.kind;
        std::copy(c.values.begin(), c.values.end(), record.values);
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, 1), 1);
        SETDRAWINGOBJECTSTRUCTURE(0, 1, &record);
        EXPECT_EQ(ISDRAWINGOBJECTVISIBLE(0, 1), c.expected) << c.name;
    }
    EXPECT_EQ(ISDRAWINGOBJECTVISIBLE(0, 2), 0) << "past the table";
}

} // namespace
