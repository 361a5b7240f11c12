/*
 * Checks the list of lines offered for picking a symbol class, and two lookups that search between
 * positions. The list is built from the program-wide class tables, so its fixture loads the
 * shipped classes before each test and resets the program afterwards. The lookups get small tables
 * of their own and need no loaded program.
 */
#include "app/symbols/class_picker.h"

#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_class_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace {

using symbols::ClassPickerLine;

// One test here changes the class type table, so both ends of a test reset the program to keep
// that change from the next one.
class ClassPickerLines : public ::testing::Test {
protected:
    void SetUp() override {
        shell::Program().reset();
        testing_support::LoadShippedClasses();
    }
    void TearDown() override { shell::Program().reset(); }
};

// A line with symbol class 0 is a heading, and its text must be recognisable as one too. The fixed
// counts belong to the shipped classes: 67 lines less 14 headings leave 53 class lines, which
// share 47 icons. A change to the shipped classes changes these numbers.
TEST_F(ClassPickerLines, TheCatalogueGivesTheHeadingsAndClassLinesTheIconTextFollows) {
    const std::vector<ClassPickerLine> lines = symbols::ClassPickerLines();
    int32_t headings = 0;
    std::set<int32_t> pictures;
    for (const ClassPickerLine& line : lines) {
        const bool heading = line.symbolClass == 0;
        headings += heading ? 1 : 0;
        EXPECT_EQ(symbols::IsClassTypeHeading(line.text), heading) << line.text.toStdString();
        EXPECT_EQ(line.picture == 0, heading) << line.text.toStdString() << ": a class line has an icon, a heading none";
        if (!heading) pictures.insert(line.picture);
        if (heading) continue;
        const int32_t type = GETCLASSTYPE(line.symbolClass);
        // Classes of types 12 and 13 must not be offered.
        EXPECT_NE(type, 12) << line.text.toStdString();
        EXPECT_NE(type, 13) << line.text.toStdString();
    }
    EXPECT_EQ(headings, 14);
    EXPECT_EQ(lines.size(), 67u);
    EXPECT_EQ(pictures.size(), 47u) << "every icon is shown";
    EXPECT_EQ(lines[0].text, " [INACTIVE CLASS] ");
    EXPECT_EQ(lines[1].text, "- Power Point");
    EXPECT_EQ(lines[1].picture, 13);
    EXPECT_EQ(lines[66].text, "- Phase Monitor With Reset Link");
    EXPECT_EQ(lines[66].picture, 47);
}

TEST_F(ClassPickerLines, UnnamedAndSystemClassTypesAreLeftOut) {
    auto& types = shell::Program().tables.ClassTypeTable;
    // A name of spaces counts as no name, so the heading of type 2 goes.
    types[2].name = "  ";
    types[6].name = "Extra";
    const std::vector<ClassPickerLine> lines = symbols::ClassPickerLines();
    for (const ClassPickerLine& line : lines) EXPECT_NE(line.text, " [SWITCH CLASS] ");
    const auto extra = std::find_if(lines.begin(), lines.end(),
                                    [](const ClassPickerLine& line) { return line.text == " [EXTRA CLASS] "; });
    ASSERT_NE(extra, lines.end()) << "a named type without classes still has its heading";
    // The next heading follows at once, which shows that no class line belongs to the added type.
    EXPECT_EQ((extra + 1)->text, " [RELAY COIL CLASS] ");
}

TEST(ClassPickerLookups, CountAndFindLookBetweenTheirPositions) {
    const std::vector<int32_t> values = {7, 3, 7, 7, 1, 7};
    // The search starts one past `after`, so -1 takes in position 0. The sevens stand at 0, 2, 3
    // and 5, which gives 4; after 0 and up to 3 only those at 2 and 3 count.
    EXPECT_EQ(symbols::CountMatchingValues(7, -1, values, 5), 4);
    EXPECT_EQ(symbols::CountMatchingValues(7, 0, values, 3), 2) << "the position `after` is not counted";
    EXPECT_EQ(symbols::CountMatchingValues(7, 2, values, 99), 2) << "positions past the list are passed over";
    EXPECT_EQ(symbols::CountMatchingValues(2, -1, values, 5), 0);
    std::vector<ClassStructure> records(4);
    // The types run 10, 11, 10, 11, so type 11 is found at records 1 and 3.
    for (size_t n = 0; n < records.size(); ++n) records[n].classType = static_cast<int32_t>(n % 2) + 10;
    std::memcpy(records[1].name, "Contact", 7);
    std::memcpy(records[3].name, "Later Contact", 13);
    // The name comes back at its full width of 40, padded with spaces, while a failed search gives
    // an empty text.
    EXPECT_EQ(symbols::FindClassNameByNumber(11, 0, records, 3), QString("Contact").leftJustified(40));
    EXPECT_EQ(symbols::FindClassNameByNumber(11, 2, records, 3), QString("Later Contact").leftJustified(40));
    // Starting after 2 and ending at 2 leaves nothing to search.
    EXPECT_EQ(symbols::FindClassNameByNumber(11, 2, records, 2), QString());
    EXPECT_EQ(symbols::FindClassNameByNumber(12, 0, records, 3), QString());
}

} // namespace
