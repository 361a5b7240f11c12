// The panel-button table through its exports: the twenty buttons from the
// start, sizing with blank labels, and the long form in and out.

#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class PanelButtons : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    static PanelButtonStructure button(int32_t n) {
        PanelButtonStructure record{};
        std::memset(&record, 0x5a, sizeof record);  // every field overwritten by a read
        GETPANELBUTTONSTRUCTURE(n, &record);
        return record;
    }
};

TEST_F(PanelButtons, TwentyEmptyButtonsExistFromTheStart) {
    const PanelButtonStructure last = button(19);
    EXPECT_EQ(last.actionCount, 0);
    EXPECT_EQ(last.label[0], '\0') << "created all zero";
}

TEST_F(PanelButtons, SizingGivesButtonsWithoutActionsAndBlankLabels) {
    PanelButtonStructure record = button(3);
    record.actionCount = 2;
    SETPANELBUTTONSTRUCTURE(3, &record);

    ASSERT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(19), 1);

    const PanelButtonStructure cleared = button(3);
    EXPECT_EQ(cleared.actionCount, 0);
    EXPECT_EQ(std::string(cleared.label, 64), std::string(64, ' '));
    EXPECT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(-1), 0);
    EXPECT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(32768), 0);
}

TEST_F(PanelButtons, AButtonKeepsItsFieldsAndSixtyLabelCharacters) {
    PanelButtonStructure record{};
    record.rungs[10] = -300;
    record.sides[1] = 1;
    record.columns[2] = 4000;
    record.classTypes[3] = 19;
    record.actionCodes[4] = 250;
    std::memset(record.label, 'L', sizeof record.label);
    record.values[6] = -2;
    record.value8 = 7;
    record.actionCount = 10;

    SETPANELBUTTONSTRUCTURE(0, &record);
    const PanelButtonStructure back = button(0);

    std::memset(record.label + 60, ' ', 4);
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0);
}

TEST_F(PanelButtons, AButtonOutsideTheTableIsLeftAlone) {
    ASSERT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(1), 1);
    PanelButtonStructure record{};
    SETPANELBUTTONSTRUCTURE(2, &record);
    SETPANELBUTTONSTRUCTURE(-1, &record);
    PanelButtonStructure untouched{};
    untouched.actionCount = 99;
    GETPANELBUTTONSTRUCTURE(2, &untouched);
    EXPECT_EQ(untouched.actionCount, 99);
    GETPANELBUTTONSTRUCTURE(0, nullptr);
    SETPANELBUTTONSTRUCTURE(0, nullptr);
}

} // namespace
