// The engine's temporary folder and the names of the legend pictures' files.

#include "tr10.h"

#include "engine/model/temporary_files.h"
#include "platform/kernel/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tr10::model::legendPictureFilePath;

// These tests check the file name built from a slot number, the folder it is put in, and the slots
// that get no path. The folder comes from the second argument of SETDLLPATHS.
TEST(TemporaryFiles, LegendPictureFilesAreNamedBySlot) {
    EXPECT_EQ(tr10::model::bitmapObjectFileName(3), "bitmap_3.tmp");
    EXPECT_EQ(tr10::model::bitmapObjectFileName(9), "bitmap_9.tmp");
}

TEST(TemporaryFiles, PicturesLieInTheGivenFolderOrElseInThePrivateOne) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    // The blanks around the folder are dropped, and its closing slash is not doubled in the path.
    SETDLLPATHS("", " /some/folder/ ");
    EXPECT_EQ(tr10::model::temporaryFolder(), "/some/folder/");
    EXPECT_EQ(legendPictureFilePath(3), "/some/folder/bitmap_3.tmp");

    // A folder of blanks counts as none given.
    SETDLLPATHS("", "   ");
    const std::string& privateFolder = platform::kernel::privateTempFolder();
    ASSERT_FALSE(privateFolder.empty());
    EXPECT_EQ(tr10::model::temporaryFolder(), privateFolder);
    EXPECT_EQ(legendPictureFilePath(9), privateFolder + "/bitmap_9.tmp");
}

TEST(TemporaryFiles, OnlySlotsOneToNineHaveAFile) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    SETDLLPATHS("", "/some/folder");
    // Slots 0 and 10 are the nearest outside 1 to 9.
    for (int32_t slot : {0, 10, -1}) EXPECT_EQ(legendPictureFilePath(slot), "") << slot;
}

} // namespace
