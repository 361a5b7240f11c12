// Path joining and the unit-wise copy between open files, through the
// exports and the unit split.

#include "tr10.h"

#include "engine/file/file_copy.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>

using namespace tr10::file;
using platform::kernel::FileMode;
using platform::kernel::ScopedFile;
using testing_support::TemporaryFolder;

namespace {

// Joined paths are compared as plain text, while the copy tests run on real files and check the
// bytes, the error number and the positions left behind. Each copy test calls openFiles first,
// because it fills m_content, which is both what the source file holds and what the expected bytes
// are cut from. The source is then moved with seekFile, and the destination is read back by name.
TEST(MakeFullPath, JoinsWithExactlyOneSeparator) {
    struct Case {
        const char* name;
        const char* folder;
        const char* file;
        const char* joined;
    };
    const Case cases[] = {
        {"separator added", "/data", "file.lad", "/data/file.lad"},
        {"name's leading separator dropped", "/data/", "/file.lad", "/data/file.lad"},
        {"blanks trimmed", "  /data  ", "  file.lad ", "/data/file.lad"},
        {"empty folder gives the separator", "", "file.lad", "/file.lad"},
        {"only one leading separator dropped", "/data", "//file.lad", "/data//file.lad"},
        {"null folder counts as empty", nullptr, "file.lad", "/file.lad"},
    };
    // The joining adds its own separator after dropping at most one from the name, so "/data" with
    // "//file.lad" keeps two.
    for (const Case& c : cases) EXPECT_STREQ(MAKEFULLPATH(c.folder, c.file), c.joined) << c.name;
}

class CopyFileDataFiles : public ::testing::Test {
protected:
    void openFiles(size_t sourceSize) {
        // The pattern repeats only after 251 bytes, so a copy that starts at a wrong offset or
        // repeats a 10000-byte unit shows up as different bytes.
        for (size_t i = 0; i < sourceSize; ++i) m_content += static_cast<char>(i * 7 % 251);
        testing_support::writeBytes(m_folder.file("source"), m_content);
        ASSERT_EQ(m_source.open(m_folder.file("source"), FileMode::Read), 0);
        ASSERT_EQ(m_destination.open(m_folder.file("destination"), FileMode::Replace), 0);
    }
    std::string copied() const { return testing_support::readBytes(m_folder.file("destination")); }

    // Members are destroyed in reverse order, so both files go before the folder that holds them.
    TemporaryFolder m_folder;
    std::string m_content;
    ScopedFile m_source;
    ScopedFile m_destination;
};

TEST_F(CopyFileDataFiles, CopiesTheCountFromBothCurrentPositions) {
    openFiles(30000);
    platform::kernel::seekFile(m_source.handle(), 100);
    int32_t error = 0;
    // 23456 bytes take two full units of 10000 and a last one of 3456, so this covers both the
    // loop and the remainder.
    COPYFILEDATADLL(&error, m_source.handle(), m_destination.handle(), 23456, 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(copied(), m_content.substr(100, 23456));
    EXPECT_EQ(platform::kernel::filePosition(m_source.handle()), 100 + 23456);
}

TEST_F(CopyFileDataFiles, CountBelowOneCopiesTheRestOrNothingAtTheEnd) {
    openFiles(1234);
    platform::kernel::seekFile(m_source.handle(), 34);
    int32_t error = 0;
    COPYFILEDATADLL(&error, m_source.handle(), m_destination.handle(), 0, 1);
    EXPECT_EQ(copied(), m_content.substr(34));

    // The first call left the source at its end, so nothing is added and the size stays 1234 - 34
    // = 1200.
    COPYFILEDATADLL(&error, m_source.handle(), m_destination.handle(), -5, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(copied().size(), 1200u);
}

TEST_F(CopyFileDataFiles, ReadPastTheEndStopsAndReportsError62) {
    openFiles(15000);
    platform::user::MessageBoxRecorder messages;
    int32_t error = 0;
    // After the first unit 5000 bytes remain, fewer than the second unit needs, and none of them
    // is written. The last argument 0 keeps the error silent; 1 below also shows a message.
    COPYFILEDATADLL(&error, m_source.handle(), m_destination.handle(), 23456, 0);
    EXPECT_EQ(error, 62);
    EXPECT_TRUE(messages.requests().empty());
    // The first 10000-byte unit went through; the second could not be read.
    EXPECT_EQ(copied(), m_content.substr(0, 10000));

    platform::kernel::seekFile(m_source.handle(), 0);
    // Cleared so that the 62 below can only come from the second call.
    error = 0;
    COPYFILEDATADLL(&error, m_source.handle(), m_destination.handle(), 23456, 1);
    EXPECT_EQ(error, 62);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].caption, "The Trellisande [Error]");
    EXPECT_EQ(messages.requests()[0].text, "Input past end");
    EXPECT_EQ(messages.requests()[0].style, platform::user::MB_ICONEXCLAMATION);
}

} // namespace
