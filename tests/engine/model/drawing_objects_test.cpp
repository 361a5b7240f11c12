// The drawing-object sets through their exports: growth to the limit, the
// grid references kept in step with set 0, table ids, fields and counts (also
// of a symbol picture's frames).

#include "engine/state/multi_cell_tables.h"
#include "engine/state/text_object_tables.h"
#include "tr10.h"

#include "engine/model/drawing_objects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

using namespace tr10::model;
using namespace tr10::state;

namespace {

class DrawingObjects : public ::testing::Test {
protected:
    // LIBMAIN has to succeed before the exports are used; a fatal failure in SetUp makes gtest
    // skip the test body.
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
};

TEST_F(DrawingObjects, ASetGrowsToTenThousandObjects) {
    for (int32_t set : {0, 1}) {
        // The id taken here stays good while the table grows. Growth by set number and by id share
        // one limit: 9998 grows to 9999 and then 10000, each call returning the new upper bound,
        // after which both forms return 0 and leave the bound alone.
        const int32_t table = GETDRAWINGOBJECTARRAYPTR(set);
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(set, 9998), 1);
        EXPECT_EQ(INCREASEDRAWINGOBJECTARRAYPROCEDURE(set, tr10::kObjectLine), 9999) << set;
        EXPECT_EQ(INCREASEDRAWINGOBJECTARRAY(table, tr10::kObjectLine), 10000) << set;
        EXPECT_EQ(INCREASEDRAWINGOBJECTARRAYPROCEDURE(set, tr10::kObjectLine), 0) << set;
        EXPECT_EQ(INCREASEDRAWINGOBJECTARRAY(table, tr10::kObjectLine), 0) << set;
        EXPECT_EQ(GETUBDRAWINGOBJECTS(set), 10000) << set;
    }
}

TEST_F(DrawingObjects, GridReferencesFollowSetZero) {
    const int32_t layer = GETDRAWINGOBJECTARRAYPTR(0);
    struct Step {
        const char* name;
        std::function<void()> change;
        int32_t upperBound;
    };
    // The steps build on each other, so their order matters: resizing to 7 and adding one gives 8,
    // and resizing set 1 leaves that 8 as it was.
    const Step steps[] = {
        {"size", [] { SIZEDRAWINGOBJECTARRAY(0, 5); }, 5},
        {"add", [] { INCREASEDRAWINGOBJECTARRAYPROCEDURE(0, 3); }, 6},
        {"resize", [] { RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 3); }, 3},
        {"resize by table id", [layer] { RESIZEDRAWINGOBJECTARRAY(layer, 7); }, 7},
        {"add by table id", [layer] { INCREASEDRAWINGOBJECTARRAY(layer, 3); }, 8},
        {"resizing set 1", [] { RESIZEDRAWINGOBJECTARRAYPROCEDURE(1, 2); }, 8},
        {"size to zero", [] { SIZEDRAWINGOBJECTARRAY(0, 0); }, 0},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(GETUBDRAWINGOBJECTS(0), step.upperBound) << step.name;
        // Number 2 asks for the bound of the grid references. A mismatch would leave objects
        // without a reference or references without an object.
        EXPECT_EQ(GETUBDRAWINGOBJECTS(2), GETUBDRAWINGOBJECTS(0)) << step.name;
    }
}

TEST_F(DrawingObjects, GrowingKeepsGridReferencesAndSizingClearsThem) {
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, 2), 1);
    GridReference reference{};
    reference.rungs[0] = 4;
    reference.yOffsets[3] = -7;
    SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(2, &reference);
    DrawingObject object{};
    object.kind = tr10::kObjectCircle;
    SETDRAWINGOBJECTSTRUCTURE(0, 2, &object);

    ASSERT_EQ(INCREASEDRAWINGOBJECTARRAYPROCEDURE(0, 1), 3);
    GridReference back{};
    GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(2, &back);
    EXPECT_EQ(std::memcmp(&back, &reference, sizeof reference), 0);

    // The set already has 3 objects, so this call changes no bound, yet it clears references and
    // objects. Growing by one, as above, keeps them.
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, 3), 1);
    GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(2, &back);
    EXPECT_EQ(back.rungs[0], 0);
    EXPECT_EQ(GETDRAWINGOBJECTTYPE(0, 2), 0);
}

TEST_F(DrawingObjects, OtherSetsAndUnknownTablesDoNothing) {
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, 2), 1);
    DrawingObjectShort lent[2]{};
    const int32_t lentTable = GETSYMBOLDRAWEDITARRAYPTR(lent);
    // GETUBDRAWINGOBJECTS accepts 2 for the grid references, but the exports below treat it like
    // -1, as a set that does not exist.
    for (int32_t set : {-1, 2}) {
        EXPECT_EQ(SIZEDRAWINGOBJECTARRAY(set, 4), 0) << set;
        EXPECT_EQ(RESIZEDRAWINGOBJECTARRAYPROCEDURE(set, 4), 0) << set;
        EXPECT_EQ(INCREASEDRAWINGOBJECTARRAYPROCEDURE(set, 1), 0) << set;
        EXPECT_EQ(GETDRAWINGOBJECTSTATUS(set, 0), 0) << set;
        EXPECT_EQ(GETTOTALOFDRAWINGOBJECTTYPEPROCEDURE(set, 0), 0) << set;
    }
    EXPECT_EQ(GETUBDRAWINGOBJECTS(3), 0);
    // Set numbers are not table ids, and a lent array cannot be resized.
    for (int32_t table : {0, 1, 999, lentTable}) {
        EXPECT_EQ(RESIZEDRAWINGOBJECTARRAY(table, 4), 0) << table;
        EXPECT_EQ(INCREASEDRAWINGOBJECTARRAY(table, 1), 0) << table;
        EXPECT_EQ(GETTOTALOFDRAWINGOBJECTTYPE(table, 0), 0) << table;
        EXPECT_EQ(GETTOTALBITMAPOBJECTPTR(table, 0), 0) << table;
    }
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 2);
}

TEST_F(DrawingObjects, ObjectsCrossInTheLongForm) {
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(1, 2), 1);
    DrawingObject object{};
    object.optionBits = 1;
    object.status = tr10::kObjectSelectedWithHandles;
    object.kind = tr10::kObjectTextBox;
    object.lookFlags = 5;
    // Negative values show that the sign survives storage. The first color below needs more than
    // 16 bits, so colors may not be narrowed the way the status is.
    for (int32_t i = 0; i < 10; ++i) object.values[i] = -100 * i;
    object.color1 = 0x00FF8000;
    object.color2 = -2;
    SETDRAWINGOBJECTSTRUCTURE(1, 2, &object);

    DrawingObject back{};
    GETDRAWINGOBJECTSTRUCTURE(1, 2, &back);
    EXPECT_EQ(std::memcmp(&back, &object, sizeof object), 0);
    EXPECT_EQ(GETDRAWINGOBJECTTYPE(1, 2), tr10::kObjectTextBox);

    // The status wraps: 70000 - 65536 = 4464. Its 16 bits are read back with their sign, so -1
    // returns as -1 and not as 65535.
    SETDRAWINGOBJECTSTATUS(1, 2, 70000);
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(1, 2), 4464) << "the status keeps its low 16 bits";
    SETDRAWINGOBJECTSTATUS(1, 2, -1);
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(1, 2), -1);

    // Object 3 is past the bound of 2. Reading it leaves the caller's record as it was, and
    // writing its status adds no object.
    DrawingObject untouched{};
    untouched.kind = 99;
    GETDRAWINGOBJECTSTRUCTURE(1, 3, &untouched);
    EXPECT_EQ(untouched.kind, 99);
    SETDRAWINGOBJECTSTATUS(1, 3, 1);
    EXPECT_EQ(GETUBDRAWINGOBJECTS(1), 2);
}

TEST_F(DrawingObjects, CountsByKindAndBitmapSlot) {
    struct Object {
        int32_t kind;
        int32_t slot;
    };
    const Object objects[] = {{tr10::kObjectBitmap, 1}, {tr10::kObjectBitmap, 1}, {tr10::kObjectBitmap, 2},
                              {tr10::kObjectTextBox, 1}, {tr10::kObjectBitmap, 1}};
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, 4), 1);
    // The last object goes to entry 0, which holds no object and is never counted.
    for (int32_t n = 0; n < 5; ++n) {
        DrawingObject object{};
        object.kind = objects[n].kind;
        object.values[tr10::kValueBitmapSlot] = objects[n].slot;
        // (n + 1) % 5 puts the first four objects at 1 to 4 and the fifth at 0. Bitmaps then count
        // 3 rather than 4, and slot 1 counts 2, because object 4 holds the same number but is a
        // text box.
        SETDRAWINGOBJECTSTRUCTURE(0, (n + 1) % 5, &object);
    }
    const int32_t layer = GETDRAWINGOBJECTARRAYPTR(0);
    EXPECT_EQ(GETTOTALOFDRAWINGOBJECTTYPEPROCEDURE(0, tr10::kObjectBitmap), 3);
    EXPECT_EQ(GETTOTALOFDRAWINGOBJECTTYPE(layer, tr10::kObjectTextBox), 1);
    EXPECT_EQ(GETTOTALBITMAPOBJECTPTR(layer, 1), 2);
    EXPECT_EQ(GETTOTALBITMAPOBJECTPTR(layer, 2), 1);
    EXPECT_EQ(GETTOTALBITMAPOBJECTPTR(GETDRAWINGOBJECTARRAYPTR(1), 1), 0);
}

TEST_F(DrawingObjects, TableIdsNameTheEngineTablesAndLentArrays) {
    EXPECT_EQ(engineObjectTable(GETDRAWINGOBJECTARRAYPTR(0)).objects, &textObjects().drawingLayer.objects);
    // Set number 0 names the drawing layer. The other numbers tried here, even 7 and -1, lead to
    // the multi-cell table rather than to no table.
    for (int32_t set : {1, 7, -1}) {
        EXPECT_EQ(engineObjectTable(GETDRAWINGOBJECTARRAYPTR(set)).objects, &multiCellObjects()) << set;
    }

    std::array<DrawingObjectShort, 3> first{};
    std::array<DrawingObjectShort, 3> second{};
    const int32_t id = GETSYMBOLDRAWEDITARRAYPTR(first.data());
    EXPECT_NE(id, 0);
    EXPECT_EQ(GETSYMBOLDRAWEDITARRAYPTR(first.data()), id);
    EXPECT_EQ(lentObjectTable(id), first.data());
    EXPECT_NE(GETSYMBOLDRAWEDITARRAYPTR(second.data()), id);
    EXPECT_EQ(GETSYMBOLDRAWEDITARRAYPTR(nullptr), 0);

    // Lending this many further arrays pushes the first one out of memory of the ids. Its old id
    // then gives nullptr, and lending it again draws a new id, so an id still held by a caller
    // cannot come to mean another array. The elements' distinct addresses are enough to stand for
    // arrays.
    std::array<DrawingObjectShort, kRememberedLentTables> others{};
    for (DrawingObjectShort& other : others) GETSYMBOLDRAWEDITARRAYPTR(&other);
    EXPECT_EQ(lentObjectTable(id), nullptr) << "a forgotten id reaches nothing";
    EXPECT_NE(GETSYMBOLDRAWEDITARRAYPTR(first.data()), id) << "ids are never given twice";
}

TEST_F(DrawingObjects, ObjectsInAFrameAreCountedUpToTheCount) {
    // Frame (group field) and sub-list (option bits) of objects 1..5 of a lent symbol picture.
    const std::array<std::array<int16_t, 2>, 5> objects{{{1, 0}, {1, 1}, {2, 0}, {1, 0}, {1, 0}}};
    std::array<DrawingObjectShort, 6> picture{};
    picture[0].group = 1;  // element 0 holds no object
    for (size_t i = 0; i < objects.size(); ++i) {
        picture[i + 1].group = objects[i][0];
        picture[i + 1].optionBits = objects[i][1];
    }
    const int32_t id = GETSYMBOLDRAWEDITARRAYPTR(picture.data());
    struct Case {
        int32_t count;
        int32_t frame;
        int32_t subList;
        int32_t expected;
    };
    // Lending passes an address without a length, so the count ends the scan. With count 5, frame
    // 1 and sub-list 0, objects 1, 4 and 5 match; count 4 cuts off object 5, and counts of 0 and
    // -1 find nothing.
    const Case cases[] = {{5, 1, 0, 3}, {4, 1, 0, 2}, {5, 1, 1, 1}, {5, 2, 0, 1},
                          {5, 3, 0, 0}, {0, 1, 0, 0}, {-1, 1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GETTOTALOBJECTSINFRAME(id, c.count, c.frame, c.subList), c.expected)
            << c.count << " " << c.frame << " " << c.subList;
    }

    // The count of 100 passed below exceeds these 2 objects, and the scan stops at the table's own
    // bound. Object 1 stays in group 0, so object 2 is the one match.
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(1, 2), 1);
    DrawingObject object{};
    object.group = 1;
    SETDRAWINGOBJECTSTRUCTURE(1, 2, &object);
    EXPECT_EQ(GETTOTALOBJECTSINFRAME(GETDRAWINGOBJECTARRAYPTR(1), 100, 1, 0), 1) << "an engine table ends at its bound";
    EXPECT_EQ(GETTOTALOBJECTSINFRAME(0, 5, 1, 0), 0);
}

} // namespace
