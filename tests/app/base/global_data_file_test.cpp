/*
 * Checks the global data file at the level of its bytes and through a round trip. Most tests write
 * the sample contents, change either the contents beforehand or the bytes afterwards, and read the
 * file again. Together they fix the layout, which has no index: a name with a length in front
 * moves everything behind it, so a wrong length would shift all later fields. They also draw the
 * line between a short file, which still reads, and an impossible name length, which is damage.
 */
#include "app/base/global_data_file.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "tests/support/global_data_sample.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace shell;
using testing_support::sampleGlobalData;

class GlobalDataFile : public ::testing::Test {
protected:
    QString path() const { return QString::fromStdString(m_folder.file("TLXGLB.DAT")); }
    std::string bytes() const { return testing_support::readBytes(path().toStdString()); }
    void writeBytes(const std::string& bytes) const { testing_support::writeBytes(path().toStdString(), bytes); }

    // Google Test builds a new fixture for each test, so each test starts with an empty folder of
    // its own.
    testing_support::TemporaryFolder m_folder;
};

// Compares field by field with EXPECT, so one run reports every difference. The tool windows are
// compared from index 1; entry 0 is left out.
void expectSameContents(const GlobalDataFileContents& read, const GlobalDataFileContents& written) {
    EXPECT_EQ(read.version, written.version);
    EXPECT_EQ(read.unusedValues, written.unusedValues);
    for (size_t type = 0; type < read.classTypes.size(); ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(read.classTypes[type].name, written.classTypes[type].name);
        EXPECT_EQ(read.classTypes[type].textColor, written.classTypes[type].textColor);
        EXPECT_EQ(read.classTypes[type].backgroundColor, written.classTypes[type].backgroundColor);
    }
    EXPECT_EQ(read.hotAreaNames, written.hotAreaNames);
    for (size_t style = 0; style < read.lineStyles.size(); ++style) {
        EXPECT_EQ(read.lineStyles[style].penStyle, written.lineStyles[style].penStyle);
        EXPECT_EQ(read.lineStyles[style].penWidth, written.lineStyles[style].penWidth);
    }
    EXPECT_EQ(read.objectTypeNames, written.objectTypeNames);
    for (size_t window = 1; window < read.toolWindows.size(); ++window) {
        SCOPED_TRACE(window);
        const ToolWindowPlace& a = read.toolWindows[window];
        const ToolWindowPlace& b = written.toolWindows[window];
        EXPECT_EQ(a.unused, b.unused);
        // The five numbers go into one vector so that a failure prints the whole place and not
        // just one coordinate.
        EXPECT_EQ(std::vector<int32_t>({a.left, a.top, a.width, a.height, a.visible}),
                  std::vector<int32_t>({b.left, b.top, b.width, b.height, b.visible}));
    }
    EXPECT_EQ(read.checkValue, written.checkValue);
}

TEST_F(GlobalDataFile, WhatIsWrittenReadsBack) {
    const GlobalDataFileContents written = sampleGlobalData();
    ASSERT_EQ(WriteGlobalDataFile(path(), written), 0);
    const std::string file = bytes();
    EXPECT_EQ(file.substr(0, 4), "\x66\x66\xa6\x3f");
    EXPECT_EQ(file.substr(file.size() - 4), "\x2c\xe6\x40\x46");
    // Class type 0: length 6, "Type 0", colours 0 and 15.
    EXPECT_EQ(file.substr(12, 12), std::string("\x06\x00Type 0\x00\x00\x0f\x00", 12));
    GlobalDataFileContents read;
    ASSERT_EQ(ReadGlobalDataFile(path(), read), GlobalDataReadResult::Read);
    expectSameContents(read, written);
}

TEST_F(GlobalDataFile, AnEmptyNameIsFollowedAtOnceByItsColours) {
    GlobalDataFileContents written = sampleGlobalData();
    written.classTypes[0].name.clear();
    ASSERT_EQ(WriteGlobalDataFile(path(), written), 0);
    // No filler stands in for the missing name: 2 bytes of length 0 and two colours of 2 bytes
    // make 6, and the next record starts at byte 18.
    EXPECT_EQ(bytes().substr(12, 6), std::string("\x00\x00\x00\x00\x0f\x00", 6));
    GlobalDataFileContents read;
    ASSERT_EQ(ReadGlobalDataFile(path(), read), GlobalDataReadResult::Read);
    EXPECT_TRUE(read.classTypes[0].name.isEmpty());
    EXPECT_EQ(read.classTypes[0].backgroundColor, 15);
    // The next name only comes out right if the reader took no byte for the empty one.
    EXPECT_EQ(read.classTypes[1].name, "Type 1");
}

TEST_F(GlobalDataFile, HotAreaNamesAreWrittenWithThirtyCharacters) {
    GlobalDataFileContents written = sampleGlobalData();
    written.hotAreaNames[0] = "Short";
    written.hotAreaNames[1] = QString(40, 'L');
    ASSERT_EQ(WriteGlobalDataFile(path(), written), 0);
    GlobalDataFileContents read;
    ASSERT_EQ(ReadGlobalDataFile(path(), read), GlobalDataReadResult::Read);
    // These names have no length in front, so they must fill their width exactly: "Short" gets 25
    // blanks, and of the 40 letters the last 10 are dropped.
    EXPECT_EQ(read.hotAreaNames[0], QString("Short").leftJustified(30));
    EXPECT_EQ(read.hotAreaNames[1], QString(30, 'L'));
    EXPECT_EQ(read.hotAreaNames[2], written.hotAreaNames[2]);
}

TEST_F(GlobalDataFile, FieldsPastTheEndReadAsZeros) {
    ASSERT_EQ(WriteGlobalDataFile(path(), sampleGlobalData()), 0);
    const std::string whole = bytes();
    // Takes off the 4 bytes of the check value and the 300 in front of them, which leaves the
    // object type names whole and the tool windows gone.
    writeBytes(whole.substr(0, whole.size() - 300 - 4));
    GlobalDataFileContents read;
    ASSERT_EQ(ReadGlobalDataFile(path(), read), GlobalDataReadResult::Read);
    EXPECT_EQ(read.objectTypeNames[20], "Kind 20");
    EXPECT_EQ(read.toolWindows[5].width, 0);
    EXPECT_EQ(read.checkValue, 0.0f);

    writeBytes("");
    // The same struct is used again and still holds the names of the first read, so the empty name
    // below shows that reading clears old contents.
    ASSERT_EQ(ReadGlobalDataFile(path(), read), GlobalDataReadResult::Read);
    EXPECT_TRUE(read.classTypes[21].name.isEmpty());
    EXPECT_EQ(read.checkValue, 0.0f);
}

TEST_F(GlobalDataFile, NameLengthsBeyondTheFileAreDamage) {
    ASSERT_EQ(WriteGlobalDataFile(path(), sampleGlobalData()), 0);
    const std::string whole = bytes();
    // The first name length is at byte 12 and its text starts at 14, so size - 14 bytes are left
    // for it. The last value asks for one byte more than that, the smallest length that cannot
    // fit.
    for (const int16_t length : {int16_t{-1}, int16_t{-32768}, int16_t{32767},
                                 static_cast<int16_t>(whole.size() - 14 + 1)}) {
        SCOPED_TRACE(length);
        std::string damaged = whole;
        std::memcpy(damaged.data() + 12, &length, sizeof length);
        writeBytes(damaged);
        GlobalDataFileContents read;
        EXPECT_EQ(ReadGlobalDataFile(path(), read), GlobalDataReadResult::Damaged);
    }
}

TEST_F(GlobalDataFile, AMissingOrLockedFileCannotBeOpened) {
    GlobalDataFileContents read;
    int32_t error = 0;
    EXPECT_EQ(ReadGlobalDataFile(path(), read, &error), GlobalDataReadResult::CannotOpen);
    EXPECT_EQ(error, platform::kernel::kFileNotFound);

    ASSERT_EQ(WriteGlobalDataFile(path(), sampleGlobalData()), 0);
    platform::kernel::ScopedFile holder;
    // The exclusive lock lasts as long as the holder does, so it is still in force during the read
    // below.
    ASSERT_EQ(holder.open(path().toStdString(), platform::kernel::FileMode::ReadWrite,
                          platform::kernel::FileLock::Exclusive),
              0);
    EXPECT_EQ(ReadGlobalDataFile(path(), read, &error), GlobalDataReadResult::CannotOpen);
    // The variable still held the code of the missing file, so this read must have set it anew.
    EXPECT_EQ(error, platform::kernel::kPermissionDenied);
}

TEST_F(GlobalDataFile, ANameTooLongForItsLengthIsNotWritten) {
    GlobalDataFileContents written = sampleGlobalData();
    // The length is a signed 16-bit field that ends at 32767, so 40000 cannot be stored.
    written.objectTypeNames[3] = QString(40000, 'x');
    EXPECT_EQ(WriteGlobalDataFile(path(), written), platform::kernel::kOverflow);
    // The name stands far behind the start of the file, yet no partly written file may be left in
    // the folder.
    EXPECT_EQ(m_folder.entries().size(), 0u);
}

} // namespace
