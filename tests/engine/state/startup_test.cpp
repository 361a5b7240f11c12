#include "tr10.h"

#include "engine/state/startup.h"
#include "engine/state/engine_state.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace tr10::model;
using platform::kernel::FileMode;
using platform::kernel::ScopedFile;
using testing_support::TemporaryFolder;

namespace {

class EngineStartup : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
};

TEST_F(EngineStartup, OnlyTheAttachReasonInitialises) {
    SETDLLPATHS("/base", "/temp");
    for (int32_t reason : {0, 2, 3}) {
        EXPECT_EQ(LIBMAIN(0, reason, 0), 0) << "reason " << reason;
        EXPECT_EQ(engineState().baseFolder, "/base");
        EXPECT_EQ(engineState().tempFolder, "/temp");
    }
    EXPECT_EQ(LIBMAIN(0, 1, 0), 1);
    EXPECT_EQ(engineState().baseFolder, "");
}

TEST_F(EngineStartup, VersionIsFixed) {
    EXPECT_EQ(GETDLLVERSION(), 1043);
    SETDLLPATHS(nullptr, nullptr);
    LIBMAIN(0, 0, 0);
    EXPECT_EQ(GETDLLVERSION(), 1043);
}

TEST_F(EngineStartup, DiagramFileHeaderHasItsExactBytes) {
    std::string expected = "The Trellisande Ladder Diagram File, by VEK Software";
    expected.resize(70, ' ');
    expected += std::string("\x0D\x0A\x1A", 3);
    expected += std::string("\x01\x00", 2);                  // kind 1
    expected += std::string("\x71\x3D\x8A\x3F", 4);          // 1.08f
    expected += std::string(8, '\0');                        // two reserved zeros
    expected += std::string(42, ' ');
    expected += std::string("\x2C\xE6\x40\x46", 4);          // 12345.543f

    const FileKindHeader& header = engineState().fixed.diagramFileHeader;
    ASSERT_EQ(sizeof header, expected.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&header), sizeof header), expected);
}

TEST_F(EngineStartup, StartupValuesAndTableSizes) {
    const EngineState& state = engineState();
    EXPECT_EQ(state.fixed.infoCaption, "The Trellisande");
    EXPECT_EQ(state.fixed.errorCaption, "The Trellisande [Error]");
    EXPECT_EQ(state.fixed.checkValue, 12345.54321f);
    EXPECT_EQ(state.fixed.maxSegmentLength, 2000);
    EXPECT_EQ(state.crossover.markBoxSize[0], 15);
    EXPECT_EQ(state.crossover.markBoxSize[1], 15);
    EXPECT_EQ(state.panes.origins, (std::vector<int32_t>{95, 95, 95}));
    EXPECT_EQ(state.panes.zooms, (std::vector<float>{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(state.classTable.size(), 66u);
    EXPECT_EQ(state.legendBitmaps.size(), 10u);
    EXPECT_EQ(state.colours.standardColours.size(), 16u);
    EXPECT_EQ(state.colours.schemes.size(), 2u);
    EXPECT_EQ(state.panes.displays.size(), 3u);
    EXPECT_EQ(state.panes.backBuffers.size(), 2u);
    EXPECT_EQ(state.wireStyles.size(), 1u);
    EXPECT_STREQ(DEBUGGETVALUE(), "0");
}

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
    for (const Case& c : cases) EXPECT_STREQ(MAKEFULLPATH(c.folder, c.file), c.joined) << c.name;
}

TEST(CopyFileData, SplitsCountsIntoDecimalUnits) {
    EXPECT_EQ(copyUnitRepetitions(23456), (std::array<int64_t, 5>{2, 3, 4, 5, 6}));
    EXPECT_EQ(copyUnitRepetitions(10000), (std::array<int64_t, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(copyUnitRepetitions(0), (std::array<int64_t, 5>{0, 0, 0, 0, 0}));
}

class CopyFileDataFiles : public ::testing::Test {
protected:
    void openFiles(size_t sourceSize) {
        for (size_t i = 0; i < sourceSize; ++i) m_content += static_cast<char>(i * 7 % 251);
        testing_support::writeBytes(m_folder.file("source"), m_content);
        ASSERT_EQ(m_source.open(m_folder.file("source"), FileMode::Read), 0);
        ASSERT_EQ(m_destination.open(m_folder.file("destination"), FileMode::Replace), 0);
    }
    std::string copied() const { return testing_support::readBytes(m_folder.file("destination")); }

    TemporaryFolder m_folder;
    std::string m_content;
    ScopedFile m_source;
    ScopedFile m_destination;
};

TEST_F(CopyFileDataFiles, CopiesTheCountFromBothCurrentPositions) {
    openFiles(30000);
    platform::kernel::seekFile(m_source.handle(), 100);
    int32_t error = 0;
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

    COPYFILEDATADLL(&error, m_source.handle(), m_destination.handle(), -5, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(copied().size(), 1200u);
}

TEST_F(CopyFileDataFiles, ReadPastTheEndStopsAndReportsError62) {
    openFiles(15000);
    platform::user::MessageBoxRecorder messages;
    int32_t error = 0;
    COPYFILEDATADLL(&error, m_source.handle(), m_destination.handle(), 23456, 0);
    EXPECT_EQ(error, 62);
    EXPECT_TRUE(messages.requests().empty());
    // The first 10000-byte unit went through; the second could not be read.
    EXPECT_EQ(copied(), m_content.substr(0, 10000));

    platform::kernel::seekFile(m_source.handle(), 0);
    error = 0;
    COPYFILEDATADLL(&error, m_source.handle(), m_destination.handle(), 23456, 1);
    EXPECT_EQ(error, 62);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].caption, "The Trellisande [Error]");
    EXPECT_EQ(messages.requests()[0].text, "Input past end");
    EXPECT_EQ(messages.requests()[0].style, platform::user::MB_ICONEXCLAMATION);
}

TEST(RedimPreserveStringArray, ShrinksKeepingEntriesAndClearingEntryZero) {
    std::vector<std::string> table{"zero", "one", "two", "three"};
    redimPreserveStringArray(table, 2);
    EXPECT_EQ(table, (std::vector<std::string>{"", "one", "two"}));
    redimPreserveStringArray(table, 4);
    EXPECT_EQ(table, (std::vector<std::string>{"", "one", "two", "", ""}));
}

} // namespace
