// The class and line-code accessors on the generated engine data file agree
// with the symbol-class catalogue, and stay inside their tables.

#include "engine/file/data_file.h"
#include "engine/model/class_table.h"
#include "engine/state/data_file_tables.h"
#include "engine/state/startup.h"
#include "tools/catalogue/catalogue.h"
#include "tr10/class_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

using namespace tr10::model;
using namespace tr10::state;

// The catalogue is read once for the suite because the tests only read it, while the engine is set
// up for each test.
class ClassTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        s_catalogue = catalogue::readCatalogue(TRELLISANDE_CATALOGUE, error);
        ASSERT_TRUE(s_catalogue) << error;
    }

    void SetUp() override {
        // Checked again here because data() dereferences the optional without a test of its own.
        ASSERT_TRUE(s_catalogue);
        // Loading the data file for each test also undoes table writes, such as the line code that
        // the last test stores in style 2.
        initialiseEngine();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
    }

    static const catalogue::Catalogue& data() { return *s_catalogue; }

    static std::optional<catalogue::Catalogue> s_catalogue;
};

std::optional<catalogue::Catalogue> ClassTable::s_catalogue;

// Compares two ways of reading the same table, not the values themselves. The next test ties the
// structure to the catalogue, so together they cover the single-field getters too.
TEST_F(ClassTable, GettersGiveTheFieldsOfTheClassStructure) {
    for (int32_t n = 1; n <= catalogue::kLastClass; ++n) {
        SCOPED_TRACE("class " + std::to_string(n));
        ClassStructure record{};
        GETCLASSSTRUCTURE(n, &record);
        EXPECT_EQ(GETCLASSTYPE(n), record.classType);
        EXPECT_EQ(GETCLASSMAXFRAMES(n), record.frames);
        EXPECT_EQ(GETCLASSMAPVALUE(n), record.mapValue);
        EXPECT_EQ(GETCLASSLINESTYLE(n), record.lineStyle);
        EXPECT_EQ(GETCLASSTEXTBOXUSAGE(n), record.textBoxUsage);
        EXPECT_EQ(GETCLASSMENUINFO(n), record.menuInfo);
    }
}

TEST_F(ClassTable, ClassesAndLineCodesAreTheCatalogues) {
    for (int32_t n = 1; n <= catalogue::kLastClass; ++n) {
        const auto& symbolClass = data().classes[static_cast<size_t>(n)];
        SCOPED_TRACE("class " + std::to_string(n) + " " + symbolClass.name);
        ClassStructure record{};
        GETCLASSSTRUCTURE(n, &record);
        EXPECT_EQ(record.classType, symbolClass.classType);
        // The record's name has a fixed width, is padded with blanks and needs no terminator. The
        // expected name is brought to that width, and the whole field is compared by length.
        std::string name = symbolClass.name;
        name.resize(sizeof record.name, ' ');
        EXPECT_EQ(std::string(record.name, sizeof record.name), name);
        EXPECT_EQ(record.frames, symbolClass.frames);
        EXPECT_EQ(record.mapValue, symbolClass.mapValue);
        EXPECT_EQ(record.textBoxUsage, symbolClass.textBoxUsage);
        EXPECT_EQ(record.menuInfo, symbolClass.menuInfo);

        SymbolLineCode lineCode{};
        // The style number is taken from the engine and the expected codes from the catalogue's
        // style, so a class pointing to a style with other codes fails here.
        GETSYMBOLLINECODESTRUCTURE(&lineCode, GETCLASSLINESTYLE(n));
        const auto& expected = data().lineStyles[static_cast<size_t>(symbolClass.lineStyle)].codes;
        for (size_t point = 0; point < expected.size(); ++point) {
            EXPECT_EQ(lineCode.points[point], expected[point]) << "point " << point + 1;
        }
    }
}

// Numbering finds rung-number and contact-location symbols by class type and
// the drawing by class; the two must name the same symbols.
TEST_F(ClassTable, OnlyTheAnnotationClassesHaveTheAnnotationTypes) {
    for (int32_t n = 1; n <= catalogue::kLastClass; ++n) {
        const int32_t type = GETCLASSTYPE(n);
        // Checks both directions: class 25 has type 12 and class 26 has type 13, and no other
        // class up to the last has either type. A further class with one of these types would be
        // numbered but not drawn as an annotation.
        if (n == 25) EXPECT_EQ(type, 12) << "rung number";
        else if (n == 26) EXPECT_EQ(type, 13) << "contact location";
        else EXPECT_TRUE(type != 12 && type != 13) << "class " << n;
    }
}

TEST_F(ClassTable, TestSpotsAreTheCataloguesInEveryPane) {
    const auto& spots = data().testSpots;
    for (int32_t pane = 0; pane < spots.panes; ++pane) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t point = 1; point <= catalogue::kConnectionPoints; ++point) {
                const auto offset = testSpotOffset(pane, side, point);
                // A missing offset has to end the test here, since the lines below dereference it.
                ASSERT_TRUE(offset);
                // The catalogue keeps one set of spots per side and none per pane, so each pane is
                // held to the same offsets. Points count from 1, the catalogue's array from 0.
                const auto& expected = spots.sides[static_cast<size_t>(side)][static_cast<size_t>(point - 1)];
                EXPECT_EQ(offset->x, expected.x);
                EXPECT_EQ(offset->y, expected.y);
            }
        }
    }
    // Panes run from 0 to one below their count, sides are 0 and 1, and points start at 1. A value
    // just past a limit must give an empty result, not the spot of a neighbouring entry.
    EXPECT_FALSE(testSpotOffset(spots.panes, 0, 1));
    EXPECT_FALSE(testSpotOffset(0, 2, 1));
    EXPECT_FALSE(testSpotOffset(0, 0, 0));
    EXPECT_FALSE(testSpotOffset(0, 0, 7));
    EXPECT_FALSE(testSpotOffset(-1, 0, 1));
}

TEST_F(ClassTable, IndexesOutsideTheTablesReadZeroAndWriteNothing) {
    // Covers the index just below the table, the one just above it and one far beyond.
    for (const int32_t outside : {-1, catalogue::kLastClass + 1, 100000}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(GETCLASSTYPE(outside), 0);
        EXPECT_EQ(GETCLASSMAXFRAMES(outside), 0);
        EXPECT_EQ(GETCLASSMAPVALUE(outside), 0);
        EXPECT_EQ(GETCLASSLINESTYLE(outside), 0);
        EXPECT_EQ(GETCLASSTEXTBOXUSAGE(outside), 0);
        EXPECT_EQ(GETCLASSMENUINFO(outside), 0);
        ClassStructure record{};
        // 77 is a marker: an index outside the table must leave the caller's record as it was,
        // whereas the single-field getters return 0.
        record.classType = 77;
        GETCLASSSTRUCTURE(outside, &record);
        EXPECT_EQ(record.classType, 77);
    }
    // Line styles count from 0, so the last valid one is one below the size.
    const auto lastStyle = static_cast<int32_t>(data().lineStyles.size()) - 1;
    for (const int32_t outside : {-1, lastStyle + 1}) {
        SymbolLineCode lineCode{{9, 9, 9, 9, 9, 9}};
        GETSYMBOLLINECODESTRUCTURE(&lineCode, outside);
        EXPECT_EQ(lineCode.points[0], 9);
        // A write outside the table must be dropped and must not enlarge it, which the size
        // comparison at the end confirms.
        SETSYMBOLLINECODESTRUCTURE(&lineCode, outside);
    }
    // A null record is ignored by the getters and the setter even when the index is valid.
    GETCLASSSTRUCTURE(1, nullptr);
    GETSYMBOLLINECODESTRUCTURE(nullptr, 1);
    SETSYMBOLLINECODESTRUCTURE(nullptr, 1);
    EXPECT_EQ(dataFile().lineCodes.size(), data().lineStyles.size());
}

TEST_F(ClassTable, SetSymbolLineCodeStoresTheRecord) {
    // Six different values, so a swapped or missing point would show in the byte comparison.
    const SymbolLineCode stored{{1, 2, 3, 4, 5, 6}};
    SETSYMBOLLINECODESTRUCTURE(&stored, 2);
    SymbolLineCode read{};
    GETSYMBOLLINECODESTRUCTURE(&read, 2);
    EXPECT_EQ(std::memcmp(&read, &stored, sizeof read), 0);
    GETSYMBOLLINECODESTRUCTURE(&read, 1);
    EXPECT_EQ(read.points[4], 3);  // the neighbour keeps its two-wire code
}

} // namespace
