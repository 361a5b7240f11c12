/*
 * Checks the state that LIBMAIN sets up when the engine library is attached. The fixture calls it
 * with reason 1 before each EngineStartup test, so values changed by one test do not reach the
 * next, and the tests then read the state through accessors such as fixed() and panes(). The
 * string-array test uses only its own vector.
 */
#include "engine/state/colour_tables.h"
#include "engine/state/crossover_settings.h"
#include "engine/state/data_file_tables.h"
#include "engine/state/fixed_values.h"
#include "engine/state/pane_tables.h"
#include "engine/state/picture_tables.h"
#include "engine/state/wire_tables.h"
#include "tr10.h"

#include "engine/state/startup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace tr10::state;

namespace {

class EngineStartup : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
};

TEST_F(EngineStartup, OnlyTheAttachReasonInitialises) {
    SETDLLPATHS("/base", "/temp");
    // In the Windows numbering 0 is process detach, 2 thread attach and 3 thread detach. The
    // folders set above must survive these; the attach below empties them.
    for (int32_t reason : {0, 2, 3}) {
        EXPECT_EQ(LIBMAIN(0, reason, 0), 0) << "reason " << reason;
        EXPECT_EQ(baseFolder(), "/base");
        EXPECT_EQ(tempFolder(), "/temp");
    }
    EXPECT_EQ(LIBMAIN(0, 1, 0), 1);
    EXPECT_EQ(baseFolder(), "");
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
    // The length is given because the literal holds a zero byte, at which a plain string
    // constructor would stop.
    expected += std::string("\x01\x00", 2);                  // kind 1
    expected += std::string("\x71\x3D\x8A\x3F", 4);          // 1.08f
    expected += std::string(8, '\0');                        // two reserved zeros
    expected += std::string(42, ' ');
    expected += std::string("\x2C\xE6\x40\x46", 4);          // 12345.543f

    const FileKindHeader& header = fixed().diagramFileHeader;
    // 70 + 3 + 2 + 4 + 8 + 42 + 4 = 133 bytes. Padding between the fields would make the struct
    // larger, so the size is settled before its bytes are read.
    ASSERT_EQ(sizeof header, expected.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&header), sizeof header), expected);
}

TEST_F(EngineStartup, StartupValuesAndTableSizes) {
    EXPECT_EQ(fixed().infoCaption, "The Trellisande");
    EXPECT_EQ(fixed().errorCaption, "The Trellisande [Error]");
    // The same float as the 12345.543f that ends the file header: floats of this size are 1/1024
    // apart, and both round to 12345 + 556/1024.
    EXPECT_EQ(fixed().checkValue, 12345.54321f);
    EXPECT_EQ(fixed().maxSegmentLength, 2000);
    EXPECT_EQ(crossover().markBoxSize[0], 15);
    EXPECT_EQ(crossover().markBoxSize[1], 15);
    EXPECT_EQ(panes().origins, (std::vector<int32_t>{95, 95, 95}));
    EXPECT_EQ(panes().zooms, (std::vector<float>{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(classTable().size(), 66u);
    EXPECT_EQ(legendBitmaps().size(), 10u);
    EXPECT_EQ(colours().standardColours.size(), 16u);
    EXPECT_EQ(colours().schemes.size(), 2u);
    EXPECT_EQ(panes().displays.size(), 3u);
    EXPECT_EQ(panes().backBuffers.size(), 2u);
    EXPECT_EQ(wireStyles().size(), 1u);
    EXPECT_STREQ(DEBUGGETVALUE(), "0");
}

TEST(RedimPreserveStringArray, ShrinksKeepingEntriesAndClearingEntryZero) {
    std::vector<std::string> table{"zero", "one", "two", "three"};
    // The number is the highest index, not the count: 2 leaves three entries and 4 makes five.
    // Entry zero is emptied although it is within the kept range.
    redimPreserveStringArray(table, 2);
    EXPECT_EQ(table, (std::vector<std::string>{"", "one", "two"}));
    redimPreserveStringArray(table, 4);
    EXPECT_EQ(table, (std::vector<std::string>{"", "one", "two", "", ""}));
}

} // namespace
