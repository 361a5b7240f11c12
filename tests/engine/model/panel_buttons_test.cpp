// The panel-button table through its exports: the twenty buttons from the
// start, sizing with blank labels, the long form in and out, the actions'
// targets following moved and deleted cells, and emptying buttons whose
// targets no longer hold their symbols.

#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Exercises the panel-button table by writing whole records, calling an export that searches or
// changes their actions, and reading the records back. An action names a target cell by rung, side
// and column and sits in a slot from 1 upwards, with actionCount saying how many slots are in use.
// setActions, slots and actionCount translate between such records and short Action lists.
// InvalidPanelButtons adds a grid with symbols, because RESETINVALIDPANELBUTTONS compares the
// actions with what their cells hold.
class PanelButtons : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Meant for buttons inside the table: for any other, the read fills nothing and the 0x5a bytes
    // are what the caller gets.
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

    // The table keeps its size of twenty, numbers 0 to 19, and is still created anew: the count
    // stored in button 3 is gone. The two refused sizes below lie just outside the accepted range.
    ASSERT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(19), 1);

    const PanelButtonStructure cleared = button(3);
    EXPECT_EQ(cleared.actionCount, 0);
    EXPECT_EQ(std::string(cleared.label, 64), std::string(64, ' '));
    EXPECT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(-1), 0);
    EXPECT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(32768), 0);
}

TEST_F(PanelButtons, AButtonKeepsItsFieldsAndSixtyLabelCharacters) {
    PanelButtonStructure record{};
    // Each array is given a value at a different index, so fields stored in each other's place
    // would not compare equal.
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

    // A button stores 60 of the 64 label characters and a read fills the rest with blanks. The
    // expected record is changed to match before the byte comparison.
    std::memset(record.label + 60, ' ', 4);
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0);
}

TEST_F(PanelButtons, AButtonOutsideTheTableIsLeftAlone) {
    // An upper bound of 1 leaves buttons 0 and 1, which makes 2 the first number outside. The 99
    // below is a marker that a refused read must not overwrite.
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

// An action's target cell, class type and action code.
struct Action {
    int32_t rung;
    int32_t side;
    int32_t column;
    int32_t classType;
    int32_t actionCode;
    friend bool operator==(const Action&, const Action&) = default;
};

// Button n with these actions in slots 1.., its count their number.
void setActions(int32_t n, const std::vector<Action>& actions, const char* label = "BUTTON") {
    // The label may have at most 64 characters and the list at most ten actions, since neither is
    // checked before being copied into the record. Slot 0 stays zero.
    PanelButtonStructure record{};
    std::memset(record.label, ' ', sizeof record.label);
    std::memcpy(record.label, label, std::strlen(label));
    for (size_t k = 0; k < actions.size(); ++k) {
        const size_t slot = k + 1;
        record.rungs[slot] = actions[k].rung;
        record.sides[slot] = actions[k].side;
        record.columns[slot] = actions[k].column;
        record.classTypes[slot] = actions[k].classType;
        record.actionCodes[slot] = actions[k].actionCode;
    }
    record.actionCount = static_cast<int32_t>(actions.size());
    SETPANELBUTTONSTRUCTURE(n, &record);
}

// Slots first..last of button n.
std::vector<Action> slots(int32_t n, int32_t first, int32_t last) {
    // The record starts zeroed, so a button outside the table yields all-zero actions.
    PanelButtonStructure record{};
    GETPANELBUTTONSTRUCTURE(n, &record);
    std::vector<Action> found;
    for (int32_t slot = first; slot <= last; ++slot) {
        const size_t at = static_cast<size_t>(slot);
        found.push_back({record.rungs[at], record.sides[at], record.columns[at], record.classTypes[at],
                         record.actionCodes[at]});
    }
    return found;
}

int32_t actionCount(int32_t n) {
    PanelButtonStructure record{};
    GETPANELBUTTONSTRUCTURE(n, &record);
    return record.actionCount;
}

constexpr Action kX{2, 1, 3, 9, 11};
constexpr Action kY{4, 0, 1, 14, 22};

TEST_F(PanelButtons, DeletingACellRemovesItsActionsAndMovesTheLaterOnesDown) {
    // Removing both kX actions moves kY from slot 3 to slot 1 and lowers the count from 3 to 1.
    setActions(0, {kX, kX, kY});
    DELETEPANELBUTTONASSIGNMENTS(kX.rung, kX.side, kX.column);
    EXPECT_EQ(actionCount(0), 1);
    EXPECT_EQ(slots(0, 1, 1), std::vector<Action>{kY});
    // The freed slots are marked by their class type only.
    const std::vector<Action> freed = slots(0, 2, 3);
    EXPECT_EQ(freed[0].classType, 0);
    EXPECT_EQ(freed[1].classType, 0);
    // Class type 14 is put back by hand because it is the one field that was cleared in slot 3;
    // the rest must still equal kY.
    EXPECT_EQ((Action{freed[1].rung, freed[1].side, freed[1].column, 14, freed[1].actionCode}), kY)
        << "the last slot keeps its other fields";
}

TEST_F(PanelButtons, ActionsOfSeveralButtonsTargetingACellAreCountedAndMoved) {
    // This target differs from kX by one column and must be neither counted nor moved.
    const Action other{kX.rung, kX.side, kX.column + 1, 9, 11};
    setActions(0, {kX, other, {kX.rung, kX.side, kX.column, 17, 33}});
    setActions(5, {kY, kX});
    // Two actions of button 0 and one of button 5 match. The class type and action code play no
    // part, as the action with 17 and 33 counts too.
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(kX.rung, kX.side, kX.column), 3);
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(7, 1, 7), 0);

    // The first three arguments are the old cell and the last three the new one. The actions keep
    // their slots, class types and codes.
    UPDATEPANELBUTTONASSIGNMENTS(kX.rung, kX.side, kX.column, 7, 0, 8);
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(kX.rung, kX.side, kX.column), 0);
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(7, 0, 8), 3);
    EXPECT_EQ(slots(0, 1, 3), (std::vector<Action>{{7, 0, 8, 9, 11}, other, {7, 0, 8, 17, 33}}));
    EXPECT_EQ(slots(5, 1, 2), (std::vector<Action>{kY, {7, 0, 8, 9, 11}}));
    EXPECT_EQ(actionCount(0), 3);
}

TEST_F(PanelButtons, TargetsAreComparedWithTheArgumentsWidened) {
    setActions(1, {{-1, 1, 300, 9, 1}});
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(-1, 1, 300), 1);
    // 65535 has the same low 16 bits as -1, and 257 has the same low byte as 1. Narrowing the
    // arguments before comparing would wrongly match both.
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(65535, 1, 300), 0) << "no match on the low 16 bits alone";
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(-1, 257, 300), 0) << "no match on the low 8 bits alone";
}

TEST_F(PanelButtons, SlotsBeyondTheActionCountAreNeverTouched) {
    setActions(2, {kY, kX, kX});
    PanelButtonStructure record{};
    GETPANELBUTTONSTRUCTURE(2, &record);
    // Lowering the count to 1 hides the two kX actions without erasing them, so slots 2 and 3 show
    // whether an export looks past the count.
    record.actionCount = 1;
    SETPANELBUTTONSTRUCTURE(2, &record);

    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(kX.rung, kX.side, kX.column), 0);
    UPDATEPANELBUTTONASSIGNMENTS(kX.rung, kX.side, kX.column, 1, 1, 1);
    DELETEPANELBUTTONASSIGNMENTS(kX.rung, kX.side, kX.column);
    EXPECT_EQ(slots(2, 1, 3), (std::vector<Action>{kY, kX, kX}));
    EXPECT_EQ(actionCount(2), 1);
}

TEST_F(PanelButtons, OnlyButtonsThatExistUpToTheTwentiethAreVisited) {
    // Four buttons exist here, fewer than twenty, so the walk has to end with the table. With an
    // upper bound of 20, button 20 exists but is the twenty-first and is passed over.
    ASSERT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(3), 1);
    setActions(3, {kX});
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(kX.rung, kX.side, kX.column), 1);
    DELETEPANELBUTTONASSIGNMENTS(kX.rung, kX.side, kX.column);
    EXPECT_EQ(actionCount(3), 0);

    ASSERT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(20), 1);
    setActions(20, {kX});
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(kX.rung, kX.side, kX.column), 0) << "button 20 is an action link";

    // A count past the ten slots counts as ten.
    setActions(4, {kX, kX, kX, kX, kX, kX, kX, kX, kX, kX});
    PanelButtonStructure record{};
    GETPANELBUTTONSTRUCTURE(4, &record);
    // The count of 200 is stored as it is, and the search limits it to the ten slots. Button 20
    // still targets the same cell but does not add to the 10.
    record.actionCount = 200;
    SETPANELBUTTONSTRUCTURE(4, &record);
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(kX.rung, kX.side, kX.column), 10);
    DELETEPANELBUTTONASSIGNMENTS(kX.rung, kX.side, kX.column);
    EXPECT_EQ(actionCount(4), 0);
}

// Cells holding symbols of class types 9 and 14, as the actions expect.
class InvalidPanelButtons : public PanelButtons {
protected:
    // The grid and symbol table are sized before cells and symbols are set in them. Symbol 7 in
    // kX's cell and symbol 8 in kY's carry the class types those actions name, so both actions are
    // valid.
    void SetUp() override {
        PanelButtons::SetUp();
        SIZELADINDEXARRAY(5, 5);
        SIZELADSYMBOLARRAY(8, 0);
        SETLADSYMBOLCLASSTYPE(7, kX.classType);
        SETLADSYMBOLCLASSTYPE(8, kY.classType);
        SETLADINDEXSYMBOLPTR(kX.rung, kX.side, kX.column, 7);
        SETLADINDEXSYMBOLPTR(kY.rung, kY.side, kY.column, 8);
    }

    static std::string label(int32_t n) {
        PanelButtonStructure record{};
        GETPANELBUTTONSTRUCTURE(n, &record);
        return std::string(record.label, 60);
    }
};

TEST_F(InvalidPanelButtons, AButtonWithAnyInvalidActionIsEmptied) {
    const std::string longLabel(60, 'L');
    struct Case {
        const char* name;
        int32_t button;
        std::vector<Action> actions;
        bool valid;
    };
    const Case cases[] = {
        {"every action matches", 0, {kX, kY, kX}, true},
        {"no actions", 1, {}, true},
        {"the second of three has another class type", 2, {kX, {kY.rung, kY.side, kY.column, 9, 1}, kY}, false},
        {"an empty cell", 3, {{1, 1, 1, 9, 1}}, false},
        {"a wire", 4, {{3, 1, 3, 9, 1}}, false},
        {"a cell outside the grid", 5, {{9, 1, 9, 9, 1}}, false},
        {"a button past the twenty of the panel", 25, {{1, 1, 1, 9, 1}}, false},
    };
    // A symbol pointer of -1 makes the cell a wire, which has no symbol to compare a class type
    // with.
    SETLADINDEXSYMBOLPTR(3, 1, 3, -1);
    // Sizing blanks all the labels, so it comes before the buttons are filled. It also makes
    // button 25 exist: the reset reaches past the twentieth button, unlike the searches above.
    ASSERT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(25), 1);
    for (const Case& c : cases) setActions(c.button, c.actions, longLabel.c_str());

    RESETINVALIDPANELBUTTONS();

    for (const Case& c : cases) {
        EXPECT_EQ(actionCount(c.button), c.valid ? static_cast<int32_t>(c.actions.size()) : 0) << c.name;
        // An emptied button's label moves one place to the right behind a star, so 60 characters
        // become the star and the first 59. A button without actions counts as valid and keeps its
        // label.
        EXPECT_EQ(label(c.button), c.valid ? longLabel : "*" + longLabel.substr(0, 59)) << c.name;
        // For button 2 the mismatch is in slot 2 alone, class type 9 against the 14 in kY's cell,
        // yet its matching first and third actions go as well. Emptied slots are zero in every
        // field, whereas deleting a cell's actions clears the class type alone.
        const std::vector<Action> kept = c.valid ? c.actions : std::vector<Action>(3, Action{0, 0, 0, 0, 0});
        EXPECT_EQ(slots(c.button, 1, static_cast<int32_t>(kept.size())), kept) << c.name;
    }
}

} // namespace
