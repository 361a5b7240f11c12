// Dragging drawing objects through the exports: the grip and the new points
// of a dragged object inside its area, a selection carried along, the box
// over objects, and squaring the proportional kinds.

#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Runs the dragging exports on drawing table 0 and compares the coordinates that come back. Tests
// that need stored objects fill the table with setObjects, let an export move, measure or square
// them, and read the result through objectAt and pointsOf; the grip, new-position and squaring
// tests pass loose points instead. Objects are numbered from 1, in the order of the rows given.
// The pointer passed to the position and box exports is fetched after setObjects has sized the
// table.
struct Object {
    int32_t kind;
    std::array<int32_t, 4> points;
    int32_t status = 0;
    std::array<int32_t, 4> arc{};
};

// Row i becomes object i + 1, with its two points in values 0 to 3 and the arc's two points in
// values 4 to 7. A failed ASSERT here leaves this helper but not the calling test, which would go
// on with an unfilled table.
void setObjects(const std::vector<Object>& objects) {
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(objects.size())), 1);
    for (size_t i = 0; i < objects.size(); ++i) {
        DrawingObject record{};
        record.kind = objects[i].kind;
        record.status = objects[i].status;
        std::copy(objects[i].points.begin(), objects[i].points.end(), record.values);
        std::copy(objects[i].arc.begin(), objects[i].arc.end(), record.values + 4);
        SETDRAWINGOBJECTSTRUCTURE(0, static_cast<int32_t>(i + 1), &record);
    }
}

DrawingObject objectAt(int32_t n) {
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(0, n, &record);
    return record;
}

// The order is x and y of the first point, then x and y of the second. Nothing is sorted, so a
// line drawn up and left shows its larger coordinates first.
std::array<int32_t, 4> pointsOf(int32_t n) {
    const DrawingObject record = objectAt(n);
    return {record.values[0], record.values[1], record.values[2], record.values[3]};
}

class ObjectDragging : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
};

TEST_F(ObjectDragging, TheGripIsTheMouseFromTheTopLeftAndTheSize) {
    const struct {
        const char* name;
        int32_t kind;
        std::array<int32_t, 4> points;
        std::array<int32_t, 4> expected;  // x offset, width, y offset, height
    } cases[] = {
        {"a box", 3, {100, 50, 140, 80}, {10, 40, 20, 30}},
        {"a line drawn up and left", 2, {140, 80, 100, 50}, {10, 40, 20, 30}},
        {"a box is taken as it stands", 3, {140, 80, 100, 50}, {-30, -40, -10, -30}},
    };
    // With the mouse at 110, 70 and a top-left of 100, 50, the offsets are 10 and 20 and the size
    // is 40 by 30. A line gives the same from either direction because its smaller coordinates are
    // used. A box subtracts its first point as given: 110 - 140 = -30 and 100 - 140 = -40.
    for (const auto& c : cases) {
        DrawingObject object{};
        object.kind = c.kind;
        std::copy(c.points.begin(), c.points.end(), object.values);
        const PanePoint mouse{110, 70};
        std::array<int32_t, 4> grip{};
        GETOBJECTOFSANDSIZEFROMPOINTER(&object, &mouse, &grip[0], &grip[1], &grip[2], &grip[3], 0);
        EXPECT_EQ(grip, c.expected) << c.name;
    }
}

TEST_F(ObjectDragging, ADraggedObjectStaysInsideItsAreaWithItsSize) {
    // A 40 x 30 object held 10, 20 from its top-left, in the area 50..500 by
    // 60..400.
    const struct {
        const char* name;
        int32_t kind;
        std::array<int32_t, 4> points;
        PanePoint mouse;
        std::array<int32_t, 4> expected;
    } cases[] = {
        {"inside the area", 3, {0, 0, 40, 30}, {200, 150}, {190, 130, 230, 160}},
        {"left of the minimum", 3, {0, 0, 40, 30}, {20, 150}, {50, 130, 90, 160}},
        {"past the maximum", 3, {0, 0, 40, 30}, {600, 900}, {460, 370, 500, 400}},
        {"a line keeps its direction", 2, {40, 30, 0, 0}, {200, 150}, {230, 160, 190, 130}},
        {"a backwards line past the minimum", 2, {40, 30, 0, 0}, {20, 30}, {90, 90, 50, 60}},
        {"a backwards box is moved as it stands", 3, {40, 30, 0, 0}, {200, 150}, {190, 130, 230, 160}},
    };
    for (const auto& c : cases) {
        PanePoint first{c.points[0], c.points[1]}, second{c.points[2], c.points[3]};
        // The points are read as well as written, since their incoming order tells a line's
        // direction. The mouse less the grip gives the top-left, 200 - 10 = 190 and 150 - 20 =
        // 130. Past the maximum, the area's edge less the size wins: 500 - 40 = 460 and 400 - 30 =
        // 370.
        GETOBJECTSNEWPOSITION(&c.mouse, c.kind, &first, &second, 10, 40, 20, 30, 50, 60, 500, 400);
        EXPECT_EQ((std::array{first.x, first.y, second.x, second.y}), c.expected) << c.name;
    }
}

TEST_F(ObjectDragging, NewPointsAreHeldToSixteenBits) {
    PanePoint first{0, 0}, second{10, 10};
    const PanePoint mouse{2000000000, -2000000000};
    // The area is wide enough not to hold the object back, so the 16-bit range is the limit that
    // shows. Both points end on the same value, which means the size of 10 is lost there.
    GETOBJECTSNEWPOSITION(&mouse, 3, &first, &second, 0, 10, 0, 10, -2100000000, -2100000000, 2100000000,
                          2100000000);
    EXPECT_EQ((std::array{first.x, first.y, second.x, second.y}), (std::array{32767, -32768, 32767, -32768}));
}

TEST_F(ObjectDragging, TheSelectionMovesWithTheDraggedContainer) {
    // 1 and 3 selected with the container 4; 2 is not selected; 3 is an arc.
    setObjects({{3, {10, 10, 20, 20}, 2},
                {3, {10, 10, 20, 20}},
                {7, {30, 30, 60, 60}, 2, {30, 45, 45, 30}},
                {3, {10, 10, 60, 60}, 4}});
    const PanePoint first{15, 5}, second{65, 55};
    // After the table come the object count, the dragged object's number, its status and its two
    // new points. The container goes from 10, 10 to 15, 5, and that shift of +5, -5 is applied to
    // the other selected objects. For the arc it also covers values 4 to 7: 30, 45 becomes 35, 40.
    ASSIGNNEWPOSITIONTOOBJECT(GETDRAWINGOBJECTARRAYPTR(0), 4, 4, 4, &first, &second);
    EXPECT_EQ(pointsOf(1), (std::array{15, 5, 25, 15}));
    EXPECT_EQ(pointsOf(2), (std::array{10, 10, 20, 20})) << "not selected";
    EXPECT_EQ(pointsOf(3), (std::array{35, 25, 65, 55}));
    const DrawingObject arc = objectAt(3);
    EXPECT_EQ((std::array{arc.values[4], arc.values[5], arc.values[6], arc.values[7]}),
              (std::array{35, 40, 50, 25}));
    EXPECT_EQ(pointsOf(4), (std::array{15, 5, 65, 55}));
}

TEST_F(ObjectDragging, ALoneObjectMovesAloneAndTakesTheStatus) {
    // Status 1 marks a lone selection here, and the shift is +10, -10. The arc's extra points
    // follow it, 30, 45 becoming 40, 35, while the neighbour without a status stays put.
    setObjects({{7, {30, 30, 60, 60}, 1, {30, 45, 45, 30}}, {3, {10, 10, 20, 20}}});
    const PanePoint first{40, 20}, second{70, 50};
    const int32_t table = GETDRAWINGOBJECTARRAYPTR(0);
    ASSIGNNEWPOSITIONTOOBJECT(table, 2, 1, 2, &first, &second);
    const DrawingObject arc = objectAt(1);
    EXPECT_EQ(arc.status, 2);
    EXPECT_EQ(pointsOf(1), (std::array{40, 20, 70, 50}));
    EXPECT_EQ((std::array{arc.values[4], arc.values[5], arc.values[6], arc.values[7]}),
              (std::array{40, 35, 55, 20}));
    EXPECT_EQ(pointsOf(2), (std::array{10, 10, 20, 20}));

    // The first call names object 3 in a table of two. The second names object 2, which exists,
    // but passes a count of 1.
    ASSIGNNEWPOSITIONTOOBJECT(table, 2, 3, 1, &first, &second);
    ASSIGNNEWPOSITIONTOOBJECT(table, 1, 2, 1, &first, &second);
    EXPECT_EQ(pointsOf(2), (std::array{10, 10, 20, 20})) << "an object past the table or the count stays";
}

TEST_F(ObjectDragging, TheBoxOverObjectsSpansBothPointsOfEach) {
    // The third object is far larger than the others, so the box would show it at once if the
    // count of 2 were overrun.
    setObjects({{2, {50, 40, 10, 90}}, {1, {70, 5, 0, 0}}, {3, {-500, -500, 900, 900}}});
    const int32_t table = GETDRAWINGOBJECTARRAYPTR(0);
    // These odd starting values prove that a count of 0 leaves the caller's rectangle as it was,
    // besides returning 0.
    PaneRect box{1, 2, 3, 4};
    EXPECT_EQ(GETDRAWINGOBJECTSBOUNDINGRECT(table, 0, &box), 0);
    EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), (std::array{1, 2, 3, 4}));
    EXPECT_EQ(GETDRAWINGOBJECTSBOUNDINGRECT(table, 2, &box), 1);
    EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), (std::array{0, 0, 70, 90}))
        << "a point's second point counts too";
    EXPECT_EQ(GETDRAWINGOBJECTSBOUNDINGRECT(9999, 2, &box), 0) << "an unknown table";
}

TEST_F(ObjectDragging, ProportionalPointsKeepTheShorterSideAndTheirDirection) {
    const struct {
        const char* name;
        PanePoint second;
        PanePoint expected;
    } cases[] = {
        {"wider than high", {160, 130}, {130, 130}},
        {"higher than wide, up and left", {80, 20}, {80, 80}},
        {"zero wide", {100, 40}, {100, 100}},
        {"square", {70, 130}, {70, 130}},
    };
    const PanePoint first{100, 100};
    // From 100, 100, the point 160, 130 is 60 across and 30 down, so both become 30. For 80, 20
    // the distances are -20 and -80; the shorter length 20 is kept with both signs, giving 80, 80.
    // A zero width pulls the height to zero too.
    for (const auto& c : cases) {
        PanePoint second = c.second;
        MAKEXYSPROPORTIONAL(&first, &second);
        EXPECT_EQ((std::array{second.x, second.y}), (std::array{c.expected.x, c.expected.y})) << c.name;
    }
}

TEST_F(ObjectDragging, CountsTheSelectedProportionalObjects) {
    // Kinds 15 and 17 with status 1 and 2 make up the count. Kind 20 has no status, kind 3 is not
    // proportional, and the last row with status 16 adds nothing.
    setObjects({{15, {0, 0, 1, 1}, 1}, {17, {0, 0, 1, 1}, 2}, {20, {0, 0, 1, 1}, 0}, {3, {0, 0, 1, 1}, 2},
                {19, {0, 0, 1, 1}, 16}});
    EXPECT_EQ(GETTOTALHIGHLIGHTEDPROPORTIONALDRAWINGOBJECTS(), 2);
}

TEST(ProportionalObjects, AreSquaredAtFullZoomWithoutTouchingTheirAnchors) {
    testing_support::DiagramFixture diagram{{6, 6, 0.5f}};
    setObjects({{15, {200, 200, 260, 220}}, {3, {200, 200, 260, 220}}});
    // The anchors have to be taken from pane 0's points before points for pane 2 can be worked out
    // from them. The results are kept as the expected full-zoom placement before squaring.
    SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(0);
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);
    const std::array<int32_t, 4> full = pointsOf(1);
    const std::array<int32_t, 4> fullBox = pointsOf(2);

    RESETALLPROPORTIONALDRAWINGOBJECTSXYS();
    const int32_t side = std::min(full[2] - full[0], full[3] - full[1]);
    EXPECT_EQ(pointsOf(1), (std::array{full[0], full[1], full[0] + side, full[1] + side}));
    EXPECT_EQ(pointsOf(2), fullBox) << "other kinds are placed but not squared";
    EXPECT_FLOAT_EQ(GETSCREENZOOMVALUE(0), 0.5f);

    // Working pane 0's points out again from the anchors returns the unsquared rectangle, so the
    // squaring changed the points alone.
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(0);
    EXPECT_EQ(pointsOf(1), (std::array{200, 200, 260, 220})) << "the anchors are unchanged";
}

} // namespace
