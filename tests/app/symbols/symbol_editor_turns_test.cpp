// The symbol editor's quarter turns: one object, a selected group and the
// whole frame, each kept inside the grid, and the box helpers around them.

#include "app/symbols/symbol_editor_turns.h"

#include "app/symbols/symbol_editor_selection.h"
#include "tests/app/base/library_workplace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace symbol_editor_turns_test {

using symbols::kTurnClockwise;
using symbols::kTurnCounterClockwise;
using symbols::SymbolEditorState;
using symbols::UnitBox;
using Corners = std::array<int32_t, 4>;

// The kind decides how values is read: a dot uses the first point alone, a line keeps the order of
// its two ends, a rectangle is a box, and an arc adds its start and end points in values 4 to 7.
constexpr uint8_t kDot = 1;
constexpr uint8_t kLine = 2;
constexpr uint8_t kRectangle = 3;
constexpr uint8_t kArc = 7;
// The status chooses what a selection turn acts on: the one current object, or the members joined
// by a container. Status 0 is an object that is not selected.
constexpr int16_t kCurrent = tr10::kObjectSelectedWithHandles;
constexpr int16_t kMember = tr10::kObjectOneOfSeveralSelected;
constexpr int16_t kContainer = tr10::kObjectGroupContainer;
// The last unit of the grid in either direction. The expected boxes below that are written with a
// plain 30 rely on this being 30.
constexpr int32_t kMost = symbols::SymbolGridSize - 1;

// Fields not set here stay zero, so the object belongs to picture list 0 unless a test changes
// optionBits.
DrawingObjectShort objectOf(uint8_t kind, const Corners& corners, int16_t status = 0, int16_t frame = 1) {
    DrawingObjectShort object{};
    object.group = frame;
    object.kind = kind;
    object.status = status;
    for (size_t n = 0; n < corners.size(); ++n) object.values[n] = static_cast<int16_t>(corners[n]);
    object.values[9] = 1;
    return object;
}

// Gives the corners as stored, without sorting them, so that a line whose ends were swapped would
// not pass for the same line.
Corners cornersOf(const DrawingObjectShort& object) {
    return {object.values[0], object.values[1], object.values[2], object.values[3]};
}

// The units the object covers: its first point and, but for a dot, its
// second, in order.
Corners coveredBox(const DrawingObjectShort& object) {
    // For a dot both indexes name the first point: (30, 14, 0, 0) covers (30, 14)-(30, 14).
    // Reading its unused second point would stretch the box to (0, 0).
    const int32_t second = object.kind == kDot ? 0 : 2;
    // The braces matter: this form of minmax returns a pair of values, while the form with two
    // arguments returns references, here to temporaries made by the conversion from 16 bits.
    const auto [left, right] = std::minmax<int32_t>({object.values[0], object.values[second]});
    const auto [top, bottom] = std::minmax<int32_t>({object.values[1], object.values[second + 1]});
    return {left, top, right, bottom};
}

// Corners name units that are both covered, hence the 1: (10, 0)-(13, 0) is 4 wide and 1 high.
int32_t widthOf(const Corners& box) { return box[2] - box[0] + 1; }
int32_t heightOf(const Corners& box) { return box[3] - box[1] + 1; }
bool insideGrid(const Corners& box) {
    return box[0] >= 0 && box[1] >= 0 && box[2] <= kMost && box[3] <= kMost;
}

// The editor state is shared by the tests, so SetUp sizes its tables anew, and tests that loop
// over cases do the same before each case. That leaves slot 0 alone in the working list, and the
// first object added gets number 1.
class SymbolEditorTurnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        library_tests::startEngine();
        symbols::SizeSymbolEditorTables();
    }

    SymbolEditorState& state() { return symbols::EditorState(); }
    int32_t add(const DrawingObjectShort& object) { return symbols::AppendWorkingObject(state(), object); }
    // Tests keep the number that add returned and look the object up again after a turn, since a
    // reference may not outlive a change of the list.
    DrawingObjectShort& object(int32_t n) { return state().working[static_cast<size_t>(n)]; }
    void turnSelection(int32_t direction) {
        if (direction == kTurnClockwise) symbols::EditRotateObjectsCW(state());
        else symbols::EditRotateObjectsCCW(state());
    }
    void turnFrame(int32_t direction) {
        if (direction == kTurnClockwise) symbols::RotateFrameClockwise(state());
        else symbols::RotateFrameCounterclockwise(state());
    }
    // Skips the unused slot 0, which also means the list must have that slot. Gives null when no
    // container exists, so callers assert on it before reading the corners.
    const DrawingObjectShort* container() {
        const auto found = std::find_if(state().working.begin() + 1, state().working.end(),
                                        [](const DrawingObjectShort& o) { return o.status == kContainer; });
        return found == state().working.end() ? nullptr : &*found;
    }
};

TEST_F(SymbolEditorTurnsTest, TheCurrentObjectTurnsRoundItsCentreAndIsMovedBackInsideTheGrid) {
    struct Case {
        const char* name;
        uint8_t kind;
        Corners before;
        int32_t direction;
        Corners after;
    };
    // The middle of 10..13 falls between two units: clockwise takes column 12, counter-clockwise
    // 11. Standing upright round row 0, the box would reach above the grid, so it is moved down to
    // rows 0 to 3. The line turns round (7, 6): its end (5, 5), offset (-2, -1), goes to offset
    // (1, -2), which is (8, 4), and the other end to (6, 8).
    const Case cases[] = {
        {"4 x 1 at the top edge clockwise", kRectangle, {10, 0, 13, 0}, kTurnClockwise, {12, 0, 12, 3}},
        {"4 x 1 at the top edge counter-clockwise", kRectangle, {10, 0, 13, 0}, kTurnCounterClockwise, {11, 0, 11, 3}},
        {"1 x 4 at the right edge clockwise", kRectangle, {30, 10, 30, 13}, kTurnClockwise, {27, 11, 30, 11}},
        {"3 x 2 in the corner counter-clockwise", kRectangle, {28, 29, 30, 30}, kTurnCounterClockwise, {28, 28, 29, 30}},
        {"a line keeps its ends apart, turned with them", kLine, {5, 5, 9, 7}, kTurnClockwise, {8, 4, 6, 8}},
        {"a dot stays where it is", kDot, {7, 8, 0, 0}, kTurnClockwise, {7, 8, 0, 0}},
    };
    for (const Case& c : cases) {
        symbols::SizeSymbolEditorTables();
        // An unselected object in front shows that the turn looks for the status and does not
        // simply take the first object.
        const int32_t other = add(objectOf(kRectangle, {0, 0, 3, 3}));
        const int32_t turned = add(objectOf(c.kind, c.before, kCurrent));
        turnSelection(c.direction);
        EXPECT_EQ(cornersOf(object(turned)), c.after) << c.name;
        EXPECT_EQ(cornersOf(object(other)), (Corners{0, 0, 3, 3})) << c.name << ": no other object moves";
    }
}

// Every size, odd and even, at the middle and at each corner of the grid.
TEST_F(SymbolEditorTurnsTest, EveryBoxOfWidthWAndHeightHBecomesHByWInsideTheGridEitherWay) {
    const std::array<std::array<int32_t, 2>, 5> anchors = {{{13, 13}, {0, 0}, {kMost, 0}, {0, kMost}, {kMost, kMost}}};
    for (int32_t direction : {kTurnClockwise, kTurnCounterClockwise}) {
        for (const auto& anchor : anchors) {
            for (int32_t width = 1; width <= 6; ++width) {
                for (int32_t height = 1; height <= 6; ++height) {
                    // Without this the objects of earlier rounds would stay in the list, marked as
                    // current too.
                    symbols::SizeSymbolEditorTables();
                    // Pulls the start box inside the grid before the turn: 6 wide at the right
                    // anchor 30, it starts at 30 - 6 + 1 = 25 and covers 25 to 30.
                    const int32_t left = std::min(anchor[0], kMost - width + 1);
                    const int32_t top = std::min(anchor[1], kMost - height + 1);
                    const Corners before{left, top, left + width - 1, top + height - 1};
                    const int32_t turned = add(objectOf(kRectangle, before, kCurrent));
                    turnSelection(direction);
                    const Corners after = cornersOf(object(turned));
                    const std::string name = std::to_string(width) + " x " + std::to_string(height) + " at (" +
                                             std::to_string(left) + ", " + std::to_string(top) + ") direction " +
                                             std::to_string(direction);
                    // Exact sizes are checked along with the bounds, because a turn that cut the
                    // box at the edge would also end up inside the grid.
                    EXPECT_EQ(widthOf(after), height) << name;
                    EXPECT_EQ(heightOf(after), width) << name;
                    EXPECT_TRUE(insideGrid(after)) << name;
                }
            }
        }
    }
}

// An arc of box (0, 0)-(4, 2) from the middle of its right side to the middle
// of its top, at the top edge: both points stay on the turned box's sides.
TEST_F(SymbolEditorTurnsTest, AnArcsStartAndEndPointsTurnAndMoveWithItsBox) {
    struct Case {
        const char* name;
        int32_t direction;
        Corners box;
        Corners points;
    };
    // The box turns round its middle (2, 1). Clockwise, (x, y) goes to (3 - y, x - 1), so the box
    // becomes (1, -1)-(3, 3), the start (4, 1) becomes (2, 3) and the end (2, 0) becomes (3, 1).
    // The box sticks out by one row, and moving all of it down by 1 gives the expected numbers. An
    // arc whose points missed that last move would fail here.
    const Case cases[] = {
        {"clockwise: right to bottom, top to right", kTurnClockwise, {1, 0, 3, 4}, {2, 4, 3, 2}},
        {"counter-clockwise: right to top, top to left", kTurnCounterClockwise, {1, 0, 3, 4}, {2, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        symbols::SizeSymbolEditorTables();
        DrawingObjectShort arc = objectOf(kArc, {0, 0, 4, 2}, kCurrent);
        // The start point (4, 1) goes in values 4 and 5, the end point (2, 0) in values 6 and 7.
        arc.values[4] = 4;
        arc.values[5] = 1;
        arc.values[6] = 2;
        arc.values[7] = 0;
        const int32_t turned = add(arc);
        turnSelection(c.direction);
        EXPECT_EQ(cornersOf(object(turned)), c.box) << c.name;
        const Corners points{object(turned).values[4], object(turned).values[5], object(turned).values[6],
                             object(turned).values[7]};
        EXPECT_EQ(points, c.points) << c.name;
    }
}

// A group of a 5 x 2 box, a 2 x 3 box and a dot at the right edge. A quarter
// turn takes the box (x1..x2, y1..y2) clockwise to (k - y2..k - y1, x1 + m..x2 + m)
// and counter-clockwise to (y1 + k..y2 + k, m - x2..m - x1), the same k and m
// for every member when their places to each other are kept.
TEST_F(SymbolEditorTurnsTest, AGroupAtTheEdgeTurnsAsOneAndStaysInsideTheGrid) {
    const std::vector<DrawingObjectShort> members = {objectOf(kRectangle, {26, 5, 30, 6}, kMember),
                                                     objectOf(kRectangle, {27, 8, 28, 10}, kMember),
                                                     objectOf(kDot, {30, 14, 0, 0}, kMember)};
    for (int32_t direction : {kTurnClockwise, kTurnCounterClockwise}) {
        const std::string name = direction == kTurnClockwise ? "clockwise" : "counter-clockwise";
        symbols::SizeSymbolEditorTables();
        for (const DrawingObjectShort& member : members) add(member);
        const int32_t outsider = add(objectOf(kRectangle, {0, 20, 2, 22}));
        // The container is built after the members are in the list, since it is made from them;
        // the outsider has status 0 and is no part of it.
        symbols::BuildGroupContainer(state());
        turnSelection(direction);

        const bool clockwise = direction == kTurnClockwise;
        // A turn reverses one axis, so the old bottom gives the new left clockwise and the old
        // right gives the new top counter-clockwise. Taking the corners in this order keeps the
        // expected box sorted.
        auto expectedFor = [clockwise](const Corners& old, int32_t k, int32_t m) {
            return clockwise ? Corners{k - old[3], old[0] + m, k - old[1], old[2] + m}
                             : Corners{old[1] + k, m - old[2], old[3] + k, m - old[0]};
        };
        const Corners first = coveredBox(object(1));
        const Corners old = coveredBox(members[0]);
        // Solves the two formulas for k and m from the first member's new top left corner, so the
        // test does not fix where the group lands. Clockwise, for instance, the first box ends at
        // 29..30 in x, which gives k = 29 + 6 = 35 and puts the dot at 35 - 14 = 21.
        const int32_t k = clockwise ? first[0] + old[3] : first[0] - old[1];
        const int32_t m = clockwise ? first[1] - old[0] : first[1] + old[2];
        for (size_t n = 0; n < members.size(); ++n) {
            const DrawingObjectShort& turned = object(static_cast<int32_t>(n) + 1);
            EXPECT_EQ(coveredBox(turned), expectedFor(coveredBox(members[n]), k, m)) << name << ": member " << n;
            EXPECT_TRUE(insideGrid(coveredBox(turned))) << name << ": member " << n;
            EXPECT_EQ(turned.status, kMember) << name << ": member " << n;
        }
        EXPECT_EQ(cornersOf(object(outsider)), (Corners{0, 20, 2, 22})) << name;
        // The group spanned 5 x 10 and was 10 wide once turned: only a move
        // back from the right edge keeps it inside.
        ASSERT_NE(container(), nullptr) << name;
        // The search runs from the front, so if it finds the last object, no other container
        // stands before it.
        EXPECT_EQ(container(), &state().working.back()) << name << ": one container, last";
        EXPECT_EQ(widthOf(cornersOf(*container())), 10) << name;
        EXPECT_EQ(heightOf(cornersOf(*container())), 5) << name;
        EXPECT_EQ(cornersOf(*container())[2], kMost) << name;
    }
}

TEST_F(SymbolEditorTurnsTest, AFrameTurnTurnsEveryObjectOfTheFrameAndTheContainerInsideTheWholeGrid) {
    struct Case {
        const char* name;
        int32_t direction;
        Corners dot;
        Corners box;
        Corners line;
    };
    // The box (0, 0)-(3, 1), the line (2, 5)-(6, 9) and the dot at (0, 0).
    const Case cases[] = {
        {"clockwise takes the top left to the top right", kTurnClockwise, {kMost, 0, 0, 0}, {29, 0, 30, 3},
         {25, 2, 21, 6}},
        {"counter-clockwise takes the top left to the bottom left", kTurnCounterClockwise, {0, kMost, 0, 0},
         {0, 27, 1, 30}, {5, 28, 9, 24}},
    };
    for (const Case& c : cases) {
        symbols::SizeSymbolEditorTables();
        // The dot is not selected and must turn all the same: a frame turn goes by frame and
        // picture list, not by status.
        const int32_t dot = add(objectOf(kDot, {0, 0, 0, 0}));
        const int32_t box = add(objectOf(kRectangle, {0, 0, 3, 1}, kMember));
        const int32_t line = add(objectOf(kLine, {2, 5, 6, 9}, kMember));
        const int32_t otherFrame = add(objectOf(kRectangle, {0, 0, 3, 1}, 0, 2));
        DrawingObjectShort otherList = objectOf(kRectangle, {0, 0, 3, 1});
        otherList.optionBits = 1;
        const int32_t otherPictureList = add(otherList);
        symbols::BuildGroupContainer(state());
        turnFrame(c.direction);

        EXPECT_EQ(cornersOf(object(dot)), c.dot) << c.name;
        EXPECT_EQ(cornersOf(object(box)), c.box) << c.name;
        EXPECT_EQ(cornersOf(object(line)), c.line) << c.name;
        EXPECT_EQ(cornersOf(object(otherFrame)), (Corners{0, 0, 3, 1})) << c.name << ": another frame";
        EXPECT_EQ(cornersOf(object(otherPictureList)), (Corners{0, 0, 3, 1})) << c.name << ": another picture list";
        // The container still spans its members.
        ASSERT_NE(container(), nullptr) << c.name;
        const Corners turnedContainer = cornersOf(*container());
        // Building the container again from the turned members must give the same box, which shows
        // that the turn left it fitting them.
        symbols::BuildGroupContainer(state());
        EXPECT_EQ(cornersOf(*container()), turnedContainer) << c.name;
    }
}

// Any rounding or moving in a frame turn would add up over four. Clockwise the dot goes (4, 26),
// (4, 4), (26, 4), (26, 26) and back to (4, 26).
TEST_F(SymbolEditorTurnsTest, FourFrameTurnsEitherWayGiveTheFrameBack) {
    const std::vector<DrawingObjectShort> objects = {objectOf(kRectangle, {2, 3, 9, 4}), objectOf(kLine, {30, 0, 17, 12}),
                                                     objectOf(kDot, {4, 26, 0, 0})};
    for (int32_t direction : {kTurnClockwise, kTurnCounterClockwise}) {
        symbols::SizeSymbolEditorTables();
        for (const DrawingObjectShort& each : objects) add(each);
        for (int turn = 0; turn < 4; ++turn) turnFrame(direction);
        for (size_t n = 0; n < objects.size(); ++n) {
            EXPECT_EQ(cornersOf(object(static_cast<int32_t>(n) + 1)), cornersOf(objects[n]))
                << "direction " << direction << ", object " << n;
        }
    }
}

TEST_F(SymbolEditorTurnsTest, NothingCurrentTurnsNothing) {
    // The same box as in the first test, where a clockwise turn takes it to (12, 0)-(12, 3), but
    // with status 0.
    const int32_t box = add(objectOf(kRectangle, {10, 0, 13, 0}));
    symbols::EditRotateObjectsCW(state());
    symbols::EditRotateObjectsCCW(state());
    EXPECT_EQ(cornersOf(object(box)), (Corners{10, 0, 13, 0}));
}

TEST(ShiftBoxIntoBoundsTest, MovesTheBoxJustInsideAndReturnsTheMove) {
    struct Case {
        const char* name;
        UnitBox box;
        Corners moved;
        PanePoint shift;
    };
    // The move is as small as possible and the size is kept: 27..33 goes past 30 by 3, so x moves
    // by -3 to 24..30. With corners in reverse order the bounds are still found, and the corners
    // come back in the order they had.
    const Case cases[] = {
        {"inside: no move", {2, 3, 8, 9}, {2, 3, 8, 9}, {0, 0}},
        {"past the least x and y: right and down", {-2, -1, 3, 4}, {0, 0, 5, 5}, {2, 1}},
        {"past the most x and y: left and up", {27, 26, 33, 31}, {24, 25, 30, 30}, {-3, -1}},
        {"corners in reverse order", {33, 4, 27, -1}, {30, 5, 24, 0}, {-3, 1}},
    };
    for (const Case& c : cases) {
        const symbols::ShiftedBox shifted = symbols::ShiftBoxIntoBounds(c.box, {0, 0, kMost, kMost});
        EXPECT_EQ((Corners{shifted.box.x1, shifted.box.y1, shifted.box.x2, shifted.box.y2}), c.moved) << c.name;
        EXPECT_EQ(shifted.shift.x, c.shift.x) << c.name;
        EXPECT_EQ(shifted.shift.y, c.shift.y) << c.name;
    }
}

// The far corner becomes one past the last unit: (5, 6)-(2, 3) is first ordered to (2, 3)-(5, 6)
// and then widened to (2, 3)-(6, 7). A line must keep its direction and a dot has no second
// corner, so both are left alone. Slot 0 is the list's unused one.
TEST(NormalizeObjectBoxesTest, BoxesAreOrderedAndWidenedByOneLinesAndDotsStayAsTheyAre) {
    symbols::EditorObjectList objects(1);
    objects.push_back(objectOf(kRectangle, {5, 6, 2, 3}));
    objects.push_back(objectOf(kArc, {1, 1, 4, 4}));
    objects.push_back(objectOf(kLine, {5, 6, 2, 3}));
    objects.push_back(objectOf(kDot, {5, 6, 0, 0}));
    symbols::NormalizeObjectBoxes(objects);
    EXPECT_EQ(cornersOf(objects[1]), (Corners{2, 3, 6, 7}));
    EXPECT_EQ(cornersOf(objects[2]), (Corners{1, 1, 5, 5}));
    EXPECT_EQ(cornersOf(objects[3]), (Corners{5, 6, 2, 3}));
    EXPECT_EQ(cornersOf(objects[4]), (Corners{5, 6, 0, 0}));
}

} // namespace symbol_editor_turns_test
