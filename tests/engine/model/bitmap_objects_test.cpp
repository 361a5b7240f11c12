// Clearing the picture slot of a bitmap object: the slot and its temporary
// file go only with the last object that shows the slot.

#include "tr10.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::TemporaryFolder;

// Slot 3 is shared by objects 1 and 2, so dropping one of several references can be told apart
// from dropping the last. Slot 12 has a single object and a number above nine.
class BitmapReferences : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        // The engine must look for picture files in the same folder that pictureFile() names, or
        // fileKept() would report on files it never touches.
        SETDLLPATHS("", folder.path().c_str());
        // Objects 1 and 2 show slot 3, object 3 slot 12, object 4 is a text box showing text 3.
        const std::vector<std::array<int32_t, 2>> objects{{13, 3}, {13, 3}, {13, 12}, {10, 3}};
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            DrawingObject object{};
            object.kind = objects[i][0];
            object.values[tr10::kValueBitmapSlot] = objects[i][1];
            SETDRAWINGOBJECTSTRUCTURE(0, static_cast<int32_t>(i + 1), &object);
        }
        SIZEDLLBITMAPOBJECTARRAY(12);
        for (int32_t slot : {3, 12}) {
            // The handles only have to be nonzero and distinct; slot 3 gets 103, 203 and 303.
            const BitmapObject bitmap{100 + slot, 200 + slot, 300 + slot};
            SETDLLBITMAPOBJECTARRAY(slot, &bitmap);
            testing_support::writeBytes(pictureFile(slot), "picture");
        }
    }

    std::string pictureFile(int32_t slot) const { return folder.file("bitmap_" + std::to_string(slot) + ".tmp"); }
    bool fileKept(int32_t slot) const { return std::filesystem::exists(pictureFile(slot)); }
    // Reads into a zeroed record and takes a nonzero first handle as the sign that the slot is
    // still filled.
    static bool slotKept(int32_t slot) {
        BitmapObject bitmap{};
        GETDLLBITMAPOBJECTARRAY(slot, &bitmap);
        return bitmap.bitmap != 0;
    }
    static int32_t objectValue(int32_t n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &object);
        return object.values[tr10::kValueBitmapSlot];
    }

    TemporaryFolder folder;
};

TEST_F(BitmapReferences, TheLastObjectShowingASlotTakesSlotAndFileWithIt) {
    const int32_t layer = GETDRAWINGOBJECTARRAYPTR(0);
    DELETEBITMAPOBJECTPTR(layer, 1);
    EXPECT_EQ(objectValue(1), 0);
    EXPECT_TRUE(slotKept(3));
    EXPECT_TRUE(fileKept(3)) << "object 2 still shows the slot";

    // Object 1 now holds 0, so object 2 is the last one showing slot 3.
    DELETEBITMAPOBJECTPTR(layer, 2);
    EXPECT_EQ(objectValue(2), 0);
    EXPECT_FALSE(slotKept(3));
    EXPECT_FALSE(fileKept(3));
}

TEST_F(BitmapReferences, OnlyBitmapObjectsOfKnownTablesAndSlotsOneToNineLoseTheirFiles) {
    const int32_t layer = GETDRAWINGOBJECTARRAYPTR(0);
    std::vector<DrawingObjectShort> lent(3);
    DELETEBITMAPOBJECTPTR(layer, 3);  // slot 12 has no file of the engine's
    DELETEBITMAPOBJECTPTR(layer, 4);  // a text box shows a text, not a slot
    // The table ends at object 4, so this number is one past it.
    DELETEBITMAPOBJECTPTR(layer, 5);
    DELETEBITMAPOBJECTPTR(GETSYMBOLDRAWEDITARRAYPTR(lent.data()), 1);
    DELETEBITMAPOBJECTPTR(0, 1);
    EXPECT_EQ(objectValue(3), 0);
    // The slot is emptied like slot 3 in the test above; only the file is treated differently.
    EXPECT_FALSE(slotKept(12));
    EXPECT_TRUE(fileKept(12));
    EXPECT_EQ(objectValue(4), 3);
    // Stays 3 only if neither the lent table nor the zero table pointer is taken for table 0.
    EXPECT_EQ(objectValue(1), 3);
    EXPECT_TRUE(slotKept(3));
    EXPECT_TRUE(fileKept(3));
}

TEST_F(BitmapReferences, TheSetFormOnlyClearsTheReference) {
    DELETEBITMAPOBJECTPTRPROCEDURE(1);
    DELETEBITMAPOBJECTPTRPROCEDURE(2);
    DELETEBITMAPOBJECTPTRPROCEDURE(4);
    EXPECT_EQ(objectValue(1), 0);
    EXPECT_EQ(objectValue(2), 0);
    EXPECT_EQ(objectValue(4), 3);
    // Both references are gone by now, yet slot and file stay, unlike after DELETEBITMAPOBJECTPTR.
    EXPECT_TRUE(slotKept(3));
    EXPECT_TRUE(fileKept(3));
}

} // namespace
