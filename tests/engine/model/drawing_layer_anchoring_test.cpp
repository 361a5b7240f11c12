// Anchoring drawing-layer objects to the grid and renumbering picture slots,
// through their exports: where each corner is anchored, groups anchored as
// one, anchors that place objects back where they were, and slot changes
// that stay in their own table.

#include "tests/engine/geometry/geometry_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace drawing_layer_anchoring_test {

namespace {

using geometry_testing::GeometryFixture;

struct Cell {
    int32_t rung;
    int32_t side;
    int32_t column;
};

struct Offset {
    int32_t x;
    int32_t y;
};

// One anchored point: rung, side, column, x offset, y offset.
using Anchor = std::array<int32_t, 5>;

// One point's entries are gathered from five parallel arrays, so a test compares a whole anchor in
// one expectation. Point 0 is the first corner and point 1 the second.
Anchor anchorOf(const GridReference& reference, size_t point) {
    return {reference.rungs[point], reference.sides[point], reference.columns[point], reference.xOffsets[point],
            reference.yOffsets[point]};
}

// Tests build objects from symbol boxes, store them in set 0, let the exports compute the anchors
// and read the grid references back. The boxes are measured in pane 2, so expected offsets hold
// for anchors computed in pane 2.
class Anchoring : public GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        setUpDiagram(4, 4);
    }

    PaneRect box(const Cell& cell) const {
        const DisplayStructure reference = display(2);
        const SymbolSizeStructure sizes = symbolSizes(2);
        PaneRect rectangle{};
        GETSYMBOLBOXXY(&reference, &sizes, cell.rung, cell.side, cell.column, &rectangle, 0, 0);
        return rectangle;
    }

    // An object whose corners lie at offsets from the symbol boxes of cells.
    DrawingObject objectAt(int32_t kind, const Cell& first, Offset firstOffset, const Cell& second,
                           Offset secondOffset, int32_t optionBits = 0, int32_t group = 0) const {
        DrawingObject object{};
        object.kind = kind;
        object.optionBits = optionBits;
        object.group = group;
        // The second corner is measured from its own cell, not from the first corner, so it may
        // lie left of or above it. A negative offset puts a corner just outside the box.
        object.values[0] = box(first).left + firstOffset.x;
        object.values[1] = box(first).top + firstOffset.y;
        object.values[2] = box(second).left + secondOffset.x;
        object.values[3] = box(second).top + secondOffset.y;
        return object;
    }

    static void setObjects(const std::vector<DrawingObject>& objects) {
        // Sizing comes first because it clears the objects and, for set 0, their grid references.
        // The assertion ends this helper alone; gtest lets the calling test go on.
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            SETDRAWINGOBJECTSTRUCTURE(0, static_cast<int32_t>(i + 1), &objects[i]);
        }
    }

    static GridReference reference(int32_t n) {
        GridReference record{};
        GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &record);
        return record;
    }

    // The offset is measured from whichever cell is named, even one far from the point. A corner
    // 10 right of the box of kSecondCell gets, from kFirstCell, the distance between the two left
    // edges plus 10.
    Anchor anchorAt(const Cell& cell, int32_t x, int32_t y) const {
        const PaneRect cellBox = box(cell);
        return {cell.rung, cell.side, cell.column, x - cellBox.left, y - cellBox.top};
    }
};

constexpr Cell kFirstCell{2, 1, 2};
constexpr Cell kSecondCell{3, 0, 3};

struct SizeCase {
    const char* name;
    int32_t optionBits;
    // False means that the second point is stored relative to the first point's cell, so both
    // corners move together.
    bool secondPointFollowsItsOwnCell;
};

class AnchoringOneObject : public Anchoring, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(AnchoringOneObject, AnchorsEachCornerToTheCellPartNearIt) {
    const SizeCase& c = GetParam();
    const DrawingObject object = objectAt(3, kFirstCell, {5, 6}, kSecondCell, {10, 4}, c.optionBits);
    setObjects({object});

    SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(2, 1);

    const GridReference anchors = reference(1);
    EXPECT_EQ(anchorOf(anchors, 0), (Anchor{2, 1, 2, 5, 6}));
    const Cell secondCell = c.secondPointFollowsItsOwnCell ? kSecondCell : kFirstCell;
    EXPECT_EQ(anchorOf(anchors, 1), anchorAt(secondCell, object.values[2], object.values[3]));
}

// Option bits 0 and 2 both leave the second point with the first cell; 4 gives it a cell of its
// own.
INSTANTIATE_TEST_SUITE_P(Sizes, AnchoringOneObject,
                         ::testing::Values(SizeCase{"KeepsItsSize", 0, false},
                                           SizeCase{"LockedToTheGridKeepsItsSize", 2, false},
                                           SizeCase{"StretchesWithItsCells", 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both group members carry option bits 4, which would anchor an ungrouped object's second point to
// its own cell. Membership in group 7 outweighs this: the group's corner comes from the first
// object, in cell {1, 1, 1}, and the four points of both objects are expressed from there. The
// third object has group 0 and is anchored by itself.
TEST_F(Anchoring, AGroupIsAnchoredToTheCellNearestItsCorner) {
    const Cell corner{1, 1, 1};
    const DrawingObject first = objectAt(3, corner, {3, 3}, corner, {20, 20}, 4, 7);
    const DrawingObject second = objectAt(2, kSecondCell, {2, 2}, kSecondCell, {25, 10}, 4, 7);
    const DrawingObject alone = objectAt(3, kSecondCell, {1, 1}, kSecondCell, {9, 9});
    setObjects({first, second, alone});

    SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(2);

    for (const auto& [n, object] : {std::pair{1, first}, std::pair{2, second}}) {
        const GridReference anchors = reference(n);
        EXPECT_EQ(anchorOf(anchors, 0), anchorAt(corner, object.values[0], object.values[1])) << n;
        EXPECT_EQ(anchorOf(anchors, 1), anchorAt(corner, object.values[2], object.values[3])) << n;
    }
    EXPECT_EQ(anchorOf(reference(3), 0), (Anchor{3, 0, 3, 1, 1})) << "an object outside the group";
}

// Placing undoes anchoring as long as both use the same pane and its geometry does not change in
// between. The objects cover points with cells of their own, negative offsets, a second point in a
// lower rung and column than the first, and a group of two.
TEST_F(Anchoring, ObjectsPlacedFromTheirAnchorsStayWhereTheyWere) {
    const std::vector<DrawingObject> objects{objectAt(3, kFirstCell, {5, 6}, kSecondCell, {10, 4}, 4),
                                             objectAt(2, kSecondCell, {30, 2}, kFirstCell, {-4, 40}),
                                             objectAt(5, kFirstCell, {2, 2}, kFirstCell, {12, 30}, 0, 4),
                                             objectAt(10, kSecondCell, {-7, 1}, kSecondCell, {20, 15}, 0, 4)};
    setObjects(objects);

    SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(2);
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);

    for (int32_t n = 1; n <= 4; ++n) {
        DrawingObject placed{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &placed);
        const DrawingObject& original = objects[static_cast<size_t>(n - 1)];
        EXPECT_EQ((std::array{placed.values[0], placed.values[1], placed.values[2], placed.values[3]}),
                  (std::array{original.values[0], original.values[1], original.values[2], original.values[3]}))
            << n;
    }
}

TEST_F(Anchoring, APointFarFromEveryCellKeepsItsAnchor) {
    DrawingObject far{};
    far.kind = 3;
    far.values[0] = -900;
    far.values[1] = -900;
    far.values[2] = -800;
    far.values[3] = -800;
    setObjects({far});
    GridReference earlier{};
    earlier.rungs[0] = 4;
    earlier.columns[0] = 4;
    earlier.xOffsets[0] = 17;
    // Stored after setObjects, because sizing set 0 clears the grid references. Side and y offset
    // stay 0, which gives the expected {4, 0, 4, 17, 0}.
    SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(1, &earlier);

    SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(2);

    EXPECT_EQ(anchorOf(reference(1), 0), (Anchor{4, 0, 4, 17, 0}));
}

TEST_F(Anchoring, AnotherPaneOrObjectChangesNothing) {
    setObjects({objectAt(3, kFirstCell, {5, 6}, kSecondCell, {10, 4})});

    // The object lies at its cells, so a call that took effect would leave nonzero anchors. Panes
    // 3 and -1 are refused, as are object 2, past the single object, and object 0.
    SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(3);
    SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(-1, 1);
    SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(2, 2);
    SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(2, 0);

    EXPECT_EQ(anchorOf(reference(1), 0), (Anchor{}));
    EXPECT_EQ(anchorOf(reference(1), 1), (Anchor{}));
}

// ---- Picture slots ---------------------------------------------------------------------

DrawingObject picture(int32_t kind, int32_t slot) {
    DrawingObject object{};
    object.kind = kind;
    object.values[tr10::kValueBitmapSlot] = slot;
    return object;
}

TEST_F(Anchoring, PictureSlotsChangeInTheirOwnTableOnly) {
    // Objects 1 and 2 match on kind 13 and slot 3. Object 3 has the number 3 but kind 10, and
    // object 4 has the kind but slot 4, so matching on one of the two alone would change too much.
    const std::vector<DrawingObject> layer{picture(13, 3), picture(13, 3), picture(10, 3), picture(13, 4)};
    setObjects(layer);
    ASSERT_EQ(SIZELEGENDOBJECTARRAY(2), 1);
    const DrawingObject legendPicture = picture(13, 3);
    SETLEGENDOBJECTSTRUCTURE(1, &legendPicture);
    SETLEGENDOBJECTSTRUCTURE(2, &legendPicture);

    EXPECT_EQ(SETALLBITMAPOBJECTSWITHPTRVALUETOVALUE(3, 5), 2);
    // Both results count changed objects. Had the layer call reached the legend too, no legend
    // picture would still show slot 3 here, and this result would be 0 instead of 2.
    EXPECT_EQ(SETALLLEGENDBITMAPOBJECTSWITHPTRVALUETOVALUE(3, 1), 2);

    const std::array<int32_t, 4> layerSlots{5, 5, 3, 4};
    for (int32_t n = 1; n <= 4; ++n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &object);
        EXPECT_EQ(object.values[tr10::kValueBitmapSlot], layerSlots[static_cast<size_t>(n - 1)]) << n;
    }
    DrawingObject legendObject{};
    GETLEGENDOBJECTSTRUCTURE(2, &legendObject);
    EXPECT_EQ(legendObject.values[tr10::kValueBitmapSlot], 1);
}

} // namespace

} // namespace drawing_layer_anchoring_test
