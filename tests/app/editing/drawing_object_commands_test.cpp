// Deleting the selected drawing objects of the diagram.

#include "app/editing/drawing_object_commands.h"

#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

namespace {

using DrawingObjectCommandsTest = testing_support::DesignInputTest;

TEST_F(DrawingObjectCommandsTest, DeletingTakesOnlyTheSelectedObjectsAndMarksTheDiagramModifiedWhenAnyWent) {
    testing_support::addDrawingObject(3, 10, 10, 40, 40);
    const int32_t kept = testing_support::addDrawingObject(5, 100, 100, 140, 130);
    testing_support::addDrawingObject(3, 200, 10, 240, 40);
    // Clears the modified flag after the three objects are added, so that the reads below, with
    // argument 2, see only what the deletion did.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    editing::DeleteSelectedDrawingObjects();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 3) << "nothing selected, nothing deleted";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "and nothing marked changed";

    SETDRAWINGOBJECTSTATUS(0, 1, 2);
    SETDRAWINGOBJECTSTATUS(0, 3, 2);
    editing::DeleteSelectedDrawingObjects();
    // The survivor moves down from index 2 to 1 once both neighbours are gone, so it is recognised
    // by its type 5 and not by the index it was added under.
    ASSERT_EQ(GETUBDRAWINGOBJECTS(0), 1);
    EXPECT_EQ(GETDRAWINGOBJECTTYPE(0, 1), 5) << "object " << kept << " stays";
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
}

}  // namespace
