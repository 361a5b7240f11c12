// The engine data file: the generated file loads, written tables read back,
// the check value rounds halves to even, and damaged files give errors.

#include "engine/file/data_file.h"
#include "engine/state/data_file_tables.h"
#include "engine/state/startup.h"
#include "platform/kernel/errors.h"
#include "tests/support/temporary_folder.h"
#include "tr10/class_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

namespace {

using namespace tr10::model;
using namespace tr10::state;
using namespace tr10::file;
using testing_support::TemporaryFolder;

// These tests write a small set of tables with writeEngineDataFile, load it back through
// LOADDLLDATAFILE or loadEngineDataFile, and compare what classTable() and dataFile() then hold.
// Those tables are shared engine state, so the fixture runs initialiseEngine before each test, and
// loops that load repeatedly run it again before each load. Damaged files are made from the good
// one by patching one 32-bit value or by cutting off its end. Expected offsets and sizes all
// follow from the counts in smallTables().
constexpr int32_t kLoaded = 1;
constexpr int32_t kWrongCheckValue = 2;

// A small file: two panes, two sides, six points (A = B = 1, C = 6), classes
// 0..3, two kept values and line styles 0..2, every value distinct.
struct SmallTables {
    std::vector<ClassStructure> classes;
    DataFileTables tables;
};

SmallTables smallTables() {
    SmallTables small;
    small.tables.testSpots = {1, 1, 6, {}};
    // The counts call for (1 + 1) panes * (1 + 1) sides * 6 points = 24 pairs. Pair i holds (i,
    // 100 + i), so a value read back also tells which pair it came from.
    for (int16_t i = 0; i < 24; ++i) small.tables.testSpots.pairs.push_back({i, static_cast<int16_t>(100 + i)});
    for (int32_t n = 0; n <= 3; ++n) {
        ClassStructure record{};
        std::memset(record.name, 'a' + n, sizeof record.name);
        record.classType = 10 + n;
        record.frames = 20 + n;
        record.mapValue = 30 + n;
        record.lineStyle = 40 + n;
        record.textBoxUsage = 50 + n;
        record.menuInfo = 60 + n;
        small.classes.push_back(record);
    }
    small.tables.keptValues = {7, 8};
    for (int32_t style = 0; style <= 2; ++style) {
        // Style n holds n to n + 5, so neighbouring styles overlap but no two are equal, and a
        // shift by one record shows up.
        small.tables.lineCodes.push_back({{style, style + 1, style + 2, style + 3, style + 4, style + 5}});
    }
    return small;
}

class DataFile : public ::testing::Test {
protected:
    void SetUp() override { initialiseEngine(); }

    // Each call writes to the same name in the test's folder. A failed write is reported here, but
    // the path is still returned and the test goes on.
    std::string writeSmallFile(float checkValue = kCheckValue) {
        const SmallTables small = smallTables();
        const std::string path = m_folder.file("TLXXYDLL.DAT");
        EXPECT_EQ(writeEngineDataFile(path, small.classes, small.tables, checkValue), 0);
        return path;
    }

    // The small file with a 32-bit value replaced at a byte offset.
    std::string patchedSmallFile(size_t offset, int32_t value) {
        // The file is written afresh before each patch, so patches from earlier cases do not add
        // up.
        const std::string path = writeSmallFile();
        std::string bytes = testing_support::readBytes(path);
        // The copy is not bounded, so the offset must leave four bytes inside the file.
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        testing_support::writeBytes(path, bytes);
        return path;
    }

    TemporaryFolder m_folder;
};

bool sameBytes(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

// Sizes are compared first, so the byte comparison never runs past the shorter table. Records are
// compared as raw bytes, padding included, so Record must be a plain type.
template <class Record>
bool sameTable(const std::vector<Record>& a, const std::vector<Record>& b) {
    return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size() * sizeof(Record));
}

TEST_F(DataFile, TheGeneratedFileLoads) {
    EXPECT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), kLoaded);
    EXPECT_EQ(classTable().size(), 66u);
    // Line codes tell a loaded file from the starting state: after initialiseEngine and a refused
    // load there are still 66 classes, but no line codes.
    EXPECT_FALSE(dataFile().lineCodes.empty());
}

TEST_F(DataFile, WrittenTablesReadBack) {
    ASSERT_EQ(loadEngineDataFile(writeSmallFile()), kLoaded);
    const SmallTables small = smallTables();
    EXPECT_TRUE(sameTable(classTable(), small.classes));
    EXPECT_TRUE(sameTable(dataFile().testSpots.pairs, small.tables.testSpots.pairs));
    EXPECT_EQ(dataFile().keptValues, small.tables.keptValues);
    EXPECT_TRUE(sameTable(dataFile().lineCodes, small.tables.lineCodes));
    // Pane 0 takes 2 sides * 6 points = 12 pairs, so pane 1 starts at pair 12; points count from
    // 1, which makes point 2 pair 13.
    const auto spot = testSpotOffset(1, 0, 2);  // pane 1, side 0, point 2: pair 13
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->x, 13);
    EXPECT_EQ(spot->y, 113);
}

// The check value rounds to the nearest whole number, halves to the even one,
// and must give 12346; the tables are filled whatever it says.
TEST_F(DataFile, CheckValueRoundsHalvesToEven) {
    struct Case {
        float value;
        int32_t result;
    };
    // The .5 and .25 steps are exact in a float of this size, so the ties are real: 12345.5 and
    // 12346.5 both go to 12346, while 12344.5 goes to 12344 and 12347.5 to 12348. NaN and infinity
    // have no whole number to round to and must count as a wrong check value.
    const Case cases[] = {
        {kCheckValue, kLoaded},         {12345.0f, kWrongCheckValue},
        {12346.5f, kLoaded},            {12345.5f, kLoaded},
        {12347.5f, kWrongCheckValue},   {12344.5f, kWrongCheckValue},
        {12346.25f, kLoaded},           {12346.75f, kWrongCheckValue},
        {-12346.0f, kWrongCheckValue},  {std::numeric_limits<float>::quiet_NaN(), kWrongCheckValue},
        {std::numeric_limits<float>::infinity(), kWrongCheckValue},
    };
    for (const Case& c : cases) {
        // Without this reset, tables left by the previous case could satisfy the checks below.
        initialiseEngine();
        EXPECT_EQ(LOADDLLDATAFILE(writeSmallFile(c.value).c_str()), c.result) << c.value;
        EXPECT_TRUE(sameTable(classTable(), smallTables().classes)) << c.value;
        EXPECT_EQ(dataFile().lineCodes.size(), 3u) << c.value;
    }
}

TEST_F(DataFile, AMissingFileGivesItsFileError) {
    EXPECT_EQ(LOADDLLDATAFILE(m_folder.file("missing.DAT").c_str()), platform::kernel::kFileNotFound);
    EXPECT_EQ(LOADDLLDATAFILE(nullptr), platform::kernel::kBadFileName);  // read as an empty name
}

TEST_F(DataFile, LayoutPutsTheClassCountAtOffset112) {
    const std::string bytes = testing_support::readBytes(writeSmallFile());
    const auto valueAt = [&](size_t offset) {
        int32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    };
    float version = 0.0f;
    std::memcpy(&version, bytes.data(), sizeof version);
    EXPECT_EQ(version, 1.2f);
    EXPECT_EQ(valueAt(4), 1);
    EXPECT_EQ(valueAt(8), 1);
    EXPECT_EQ(valueAt(12), 6);
    // The 24 pairs take 4 bytes each and start at 16, so they end at 16 + 96 = 112. The count
    // stored there is the last index, not the number of records: 3 stands for four classes.
    EXPECT_EQ(valueAt(112), 3);                   // n: classes 0..3
    EXPECT_EQ(valueAt(116), 10);                  // class 0's class type
    EXPECT_EQ(valueAt(116 + 4 * 64), 1);          // m: kept values 0..1
    EXPECT_EQ(valueAt(116 + 4 * 64 + 4 + 4), 2);  // t: line styles 0..2
    // In numbers: classes fill 116 to 372, m and two 2-byte kept values reach 380, t reaches 384,
    // three 24-byte line codes reach 456, and the check value ends the file at 460.
    EXPECT_EQ(bytes.size(), 116u + 4 * 64 + 4 + 4 + 4 + 3 * 24 + 4);
}

TEST_F(DataFile, ATruncatedFileNeverLoads) {
    const std::string whole = testing_support::readBytes(writeSmallFile());
    const std::string path = m_folder.file("cut.DAT");
    // Tries every length from 0 to one byte short of the whole. The check value comes last, so
    // even the longest cut must report the end of input, not a wrong check value. The ASSERT stops
    // at the first bad length instead of reporting hundreds.
    for (size_t length = 0; length < whole.size(); ++length) {
        testing_support::writeBytes(path, whole.substr(0, length));
        initialiseEngine();
        ASSERT_EQ(LOADDLLDATAFILE(path.c_str()), platform::kernel::kInputPastEnd) << "cut at " << length;
    }
}

// Counts that the rest of the file cannot hold are refused before any table
// is re-created, so no count can cause a huge allocation.
TEST_F(DataFile, AbsurdCountsAreRefused) {
    // Offset 372, just after the four 64-byte classes; the line code count follows at 380, past
    // the 4-byte m and 4 bytes of kept values.
    constexpr size_t kKeptCountOffset = 116 + 4 * 64;
    constexpr size_t kLineCodeCountOffset = kKeptCountOffset + 8;
    struct Case {
        const char* name;
        size_t offset;
        int32_t value;
        // True where the bad count lies at or before the class count, so the 66 starting classes
        // must survive. For later counts the size of the class table is not checked.
        bool classTableKept;
    };
    // For "n beyond the file", 6 asks for seven classes, 7 * 64 = 448 bytes from offset 116, which
    // would end at 564 in a file of 460 bytes.
    const Case cases[] = {
        {"huge A", 4, std::numeric_limits<int32_t>::max(), true},
        {"negative A", 4, -1, true},
        {"huge B", 8, std::numeric_limits<int32_t>::max(), true},
        {"huge C", 12, std::numeric_limits<int32_t>::max(), true},
        {"negative C", 12, -6, true},
        {"huge n", 112, std::numeric_limits<int32_t>::max(), true},
        {"negative n", 112, -2, true},
        {"n beyond the file", 112, 6, true},
        {"huge m", kKeptCountOffset, std::numeric_limits<int32_t>::max(), false},
        {"negative t", kLineCodeCountOffset, -100, false},
        {"huge t", kLineCodeCountOffset, 1 << 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        initialiseEngine();
        EXPECT_EQ(LOADDLLDATAFILE(patchedSmallFile(c.offset, c.value).c_str()), platform::kernel::kInputPastEnd);
        if (c.classTableKept) {
            EXPECT_EQ(classTable().size(), 66u);
        }
        EXPECT_TRUE(dataFile().lineCodes.empty());
    }
}

TEST_F(DataFile, TablesThatCannotBeWrittenAreRefused) {
    SmallTables small = smallTables();
    // Leaves 23 pairs where the counts call for 24.
    small.tables.testSpots.pairs.pop_back();
    EXPECT_EQ(writeEngineDataFile(m_folder.file("x.DAT"), small.classes, small.tables),
              platform::kernel::kIllegalFunctionCall);
    // Starts again from complete tables, so the empty class list is the only reason for the second
    // refusal.
    small = smallTables();
    small.classes.clear();
    EXPECT_EQ(writeEngineDataFile(m_folder.file("x.DAT"), small.classes, small.tables),
              platform::kernel::kIllegalFunctionCall);
    // Neither refusal may leave a file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("x.DAT")));
}

} // namespace
