// The symbol menu's commands on a placed symbol, the orientation helpers,
// the power-point conversions, the multi-cell menu's delete and the tool
// windows of the diagram-clip mode.

#include "app/editing/symbol_commands.h"

#include "app/base/command_bar.h"
#include "app/base/pending_calls.h"
#include "app/base/record_packers.h"
#include "app/base/tool_windows.h"
#include "app/editing/orientation.h"
#include "app/editing/symbol_placing.h"
#include "app/forms/shell/main_menus.h"
#include "outside/convert/tr10convert.h"
#include "tests/support/context_menu_recorder.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <array>
#include <cstring>
#include <vector>

namespace {

using shell::PendingCalls;
using shell::Program;
using namespace platform::user;

// Runs the symbol menu's commands on one symbol at a fixed test cell and compares the cell, the
// modified flag and the undo state afterwards. placeOfClass puts a fresh symbol there and clears
// the flag and the pending calls, run hands the cell's current contents to ExecuteSymbolCommand,
// and packed reads the result. The orientation tests compare cells as text, so that one path of
// turns and flips can be held against another. The last tests leave the test cell and cover power
// points, the clip mode and the multi-cell menu.
constexpr int32_t kRung = 3, kSide = 1, kColumn = 3;

class SymbolCommandsTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        // The set a test puts down is then the first one, which is why the conversion tests can
        // read its kind at index 1.
        SIZEPOWERPOINTARRAY(0);
        SIZEXFMRARRAY(0);
    }

    // The first class of the class group; 0 when none is.
    static int32_t classOfGroup(int32_t group) {
        for (int32_t symbolClass = 1; symbolClass < 256; ++symbolClass) {
            if (ISSYMBOLACLASSOF(group, symbolClass) != 0) return symbolClass;
        }
        return 0;
    }
    // A symbol of the class placed at the test cell, fresh.
    static int32_t placeOfClass(int32_t symbolClass) {
        // Sizing the array anew clears the test cell, so defects, frames and turns of an earlier
        // placement do not carry over.
        SIZELADINDEXARRAY(6, 6);
        const int32_t symbol = testing_support::addLibrarySymbol("Default Library", "Test", 3, symbolClass);
        editing::PlaceSymbol(kRung, kSide, kColumn, symbol, 1);
        // Placing a symbol changes the diagram, so the flag is cleared afterwards; an argument of
        // 0 clears it and 2 reads it. What a test then finds comes from the command it runs.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        shell::ClearPendingCalls();
        return symbol;
    }
    static LadIndexCellShort packed() {
        LadIndexCell cell{};
        GETLADINDEX(kRung, kSide, kColumn, &cell);
        // A cell that cannot be packed comes back as an empty one, so the tests fail on a
        // comparison rather than on a missing value.
        return shell::PackLadderCell(cell).value_or(LadIndexCellShort{});
    }
    static void run(int32_t command, int32_t symbolClass = 0) {
        // Packed anew on every call, so a second command starts from what the first one left in
        // the cell. The frame is passed separately as well.
        const LadIndexCellShort cell = packed();
        editing::ExecuteSymbolCommand(command, 0, kRung, kSide, kColumn, cell, cell.frame, 3, symbolClass);
    }
    // The fields an orientation sets, as text for a readable failure.
    static std::string orientationFields(const LadIndexCellShort& cell) {
        std::string text = std::to_string(cell.rotation) + " lines " + std::to_string(cell.leftTopLine) + "/" +
                           std::to_string(cell.rightBottomLine) + " stubs " + std::to_string(cell.lineShortBits) +
                           " dashed " + std::to_string(cell.lineStyleBits) + " styles";
        for (const uint8_t style : cell.wireStyles) text += " " + std::to_string(style);
        return text;
    }
    // The test cell as a fresh placement in the orientation gives it, with
    // the dashed bits and wire styles given to the unturned symbol moved along.
    static std::string placedTurned(int32_t symbolClass, int32_t orientation) {
        placeOfClass(symbolClass);
        giveLineStyles();
        // Command 2 is the half turn, 23 the vertical flip and 24 the horizontal one. The line
        // styles are set before the command, as it is the command that has to move them.
        if (orientation != 0) run(orientation == editing::kHalfTurnBit ? 2 : orientation == editing::kFlipVerticalBit ? 23 : 24);
        return orientationFields(packed());
    }
    // Distinct dashed bits and wire styles on the unturned cell.
    static void giveLineStyles() {
        LadIndexCell cell{};
        GETLADINDEX(kRung, kSide, kColumn, &cell);
        cell.lineStyleBits = 0b100101;
        // Six different values, 1 to 6, show exactly which entries changed places; with equal ones
        // a wrong swap would go unseen.
        for (uint8_t i = 0; i < 6; ++i) cell.wireStyles[i] = static_cast<uint8_t>(i + 1);
        SETLADINDEX(kRung, kSide, kColumn, &cell);
    }
};

TEST(OrientationBits, TwoFlipsAreAHalfTurnAndAHalfTurnWithAFlipIsTheOtherFlip) {
    // Half turn is 1 and the flips are 4 and 8. So 12 = 4 + 8 becomes 1, 5 = 1 + 4 becomes 8, and
    // 9 = 1 + 8 becomes 4; a single bit or none stays as it is.
    const std::array<std::pair<int32_t, int32_t>, 8> cases = {
        {{12, 1}, {5, 8}, {9, 4}, {0, 0}, {1, 1}, {2, 2}, {4, 4}, {8, 8}}};
    for (const auto& [bits, normal] : cases) EXPECT_EQ(editing::NormalizeOrientationBits(bits), normal) << bits;
}

TEST(OrientationBits, APairOfWireStylesSwapsOnlyWhenOneOfItsEntriesTakesAStyle) {
    struct Case {
        const char* name;
        int32_t side;
        int32_t orientation;
        std::array<int32_t, 6> entries;
        std::array<uint8_t, 6> expected;
    };
    // With these entries the first and fifth take a style. In a half turn the first is paired with
    // the fourth and the fifth with the sixth, so both pairs swap, while the second and third,
    // which take none, stay. When both entries of a pair take a style, nothing swaps either.
    const std::array<int32_t, 6> firstTakes = {2, 0, 0, 0, 2, 0};
    const std::array<int32_t, 6> allTake = {2, 2, 2, 2, 2, 2};
    const Case cases[] = {
        {"half turn", 1, 1, firstTakes, {4, 2, 3, 1, 6, 5}},
        {"half turn, every entry takes one", 1, 1, allTake, {1, 2, 3, 4, 5, 6}},
        {"flip 2 on a rung cell", 1, 4, firstTakes, {2, 1, 3, 4, 5, 6}},
        {"flip 3 on a column cell", 0, 8, firstTakes, {2, 1, 3, 4, 5, 6}},
        {"flip 2 on a column cell", 0, 4, firstTakes, {3, 2, 1, 4, 6, 5}},
        {"flip 3 on a rung cell", 1, 8, firstTakes, {3, 2, 1, 4, 6, 5}},
        {"no orientation", 1, 0, firstTakes, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SymbolLineCode code{};
        std::copy(c.entries.begin(), c.entries.end(), code.points);
        std::array<uint8_t, 6> styles = {1, 2, 3, 4, 5, 6};
        editing::SwapLineWireStyles(c.side, c.orientation, code, styles);
        EXPECT_EQ(styles, c.expected) << c.name;
    }
}

TEST_F(SymbolCommandsTest, TurnsAndFlipsEndAsTheSymbolPlacedSoWouldBe) {
    for (int32_t symbolClass = 1; symbolClass <= 40; ++symbolClass) {
        ClassStructure record{};
        GETCLASSSTRUCTURE(symbolClass, &record);
        // Classes whose record has no line style are left out of the comparison.
        if (record.lineStyle == 0) continue;
        // The three reference texts are made first, each from a fresh placement. The combinations
        // below start from fresh placements too, so no turn carries over from one check to the
        // next.
        const std::string halfTurn = placedTurned(symbolClass, editing::kHalfTurnBit);
        const std::string flippedHorizontally = placedTurned(symbolClass, editing::kFlipHorizontalBit);
        const std::string plain = placedTurned(symbolClass, 0);
        EXPECT_NE(halfTurn, plain) << "the turn is stored, class " << symbolClass;

        placedTurned(symbolClass, editing::kHalfTurnBit);
        run(2);
        EXPECT_EQ(orientationFields(packed()), plain) << "turned twice, class " << symbolClass;
        // A vertical flip followed by a horizontal one must give the half turn, and further down a
        // half turn followed by a vertical flip must give the horizontal flip. These are the rules
        // of the orientation bits, checked here on stored cells with their lines and styles.
        placedTurned(symbolClass, editing::kFlipVerticalBit);
        run(24);
        EXPECT_EQ(orientationFields(packed()), halfTurn) << "flipped both ways, class " << symbolClass;
        placedTurned(symbolClass, editing::kHalfTurnBit);
        run(23);
        EXPECT_EQ(orientationFields(packed()), flippedHorizontally) << "turned, flipped, class " << symbolClass;
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    }
}

TEST_F(SymbolCommandsTest, CellCommandsSetTheCellAndLeaveTheDiagramModifiedWithoutUndo) {
    struct Case {
        int32_t command;
        int32_t defect;
        int32_t bits;
        float property1;
    };
    // The cell starts with defect 6, bit properties 0b101 and property 1 equal to 5.
    const Case cases[] = {
        {5, 3, 5, 5}, {6, 0, 5, 5}, {7, 6, 5, 5}, {8, 7, 5, 5}, {9, 0, 5, 5}, {16, 5, 5, 5}, {17, 4, 5, 5},
        {31, 6, 1, 5}, {32, 6, 5, 5}, {37, 6, 5, 0}, {38, 6, 5, 1}, {41, 6, 4, 5},
    };
    for (const Case& c : cases) {
        placeOfClass(1);
        SETLADINDEXDEFECTIVE(kRung, kSide, kColumn, 6);
        SETLADINDEXBITPROPERTY(kRung, kSide, kColumn, 0b101);
        SETLADINDEXPROPERTY1(kRung, kSide, kColumn, 5);
        // Cleared again after the direct writes above, so that the flag read below was set by the
        // command.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        shell::ClearPendingCalls();
        run(c.command, 1);
        float property1 = -1;
        GETLADINDEXPROPERTY1(kRung, kSide, kColumn, &property1);
        EXPECT_EQ(GETLADINDEXDEFECTIVE(kRung, kSide, kColumn), c.defect) << c.command;
        EXPECT_EQ(GETLADINDEXBITPROPERTY(kRung, kSide, kColumn), c.bits) << c.command;
        EXPECT_EQ(property1, c.property1) << c.command;
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1) << c.command;
        // An undo point would leave its kind here; 0 means that none was made.
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << c.command;
    }
}

TEST_F(SymbolCommandsTest, HighlightGroupCommandsAndNoChoiceLeaveTheDiagramAlone) {
    placeOfClass(1);
    // The cell holds the pointer as a negative number and the highlight group takes it without the
    // sign, 4 for -4.
    SETLADINDEXASSIGNMENTPTR(kRung, kSide, kColumn, -4);
    run(11, 1);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(0), 4);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPTYPES(0), 1);
    // The symbol in the cell is still of class 1. The class handed to the command decides the
    // group type, so passing 6 turns the type from 1 to 2.
    run(11, 6);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPTYPES(0), 2) << "a common point's group";
    run(12, 1);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(0), 0);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPTYPES(0), 0);
    const LadIndexCellShort before = packed();
    // Command 0 stands for a menu closed without a choice. The packed cell is compared byte by
    // byte, and neither the modified flag nor the undo state may be touched.
    run(0, 1);
    const LadIndexCellShort after = packed();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    EXPECT_EQ(count("DisableUndoRedo"), 0);
}

TEST_F(SymbolCommandsTest, AMaintainedPushButtonLockedDownIsReleasedByUnlock) {
    const int32_t pushButton = classOfGroup(5);
    ASSERT_NE(pushButton, 0);
    placeOfClass(pushButton);
    // Pressing puts the button in frame 1, and command 5 then locks it with a defect. Unlocking
    // must undo both: the defect goes to 0 and the frame returns to 0 without another press.
    run(3, pushButton);
    ASSERT_EQ(GETLADINDEXFRAME(kRung, kSide, kColumn), 1);
    run(5, pushButton);
    run(6, pushButton);
    EXPECT_EQ(GETLADINDEXFRAME(kRung, kSide, kColumn), 0);
    EXPECT_EQ(GETLADINDEXDEFECTIVE(kRung, kSide, kColumn), 0);
}

TEST_F(SymbolCommandsTest, PowerPointsConvertBetweenTheThreeKinds) {
    ASSERT_EQ(testing_support::putPowerPoints({2, 1, 2}, {3, 1, 2}), 0);
    const struct {
        void (*convert)(int32_t, int32_t, int32_t);
        int32_t kind;
    } steps[] = {{editing::ConvertPowerPointToThreePhase, 3},
                 {editing::ConvertPowerPointToSinglePhase2Wire, 1},
                 {editing::ConvertPowerPointToSinglePhase3Wire, 2}};
    for (const auto& step : steps) {
        step.convert(2, 1, 2);
        EXPECT_EQ(GETPOWERPOINTPOWERTYPE(1), step.kind);
    }
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
}

TEST_F(SymbolCommandsTest, AConversionWithNoFreeCellLeavesTheSetAfterTheEnginesMessage) {
    // Two rungs by two columns with two sides make 8 cells. The set takes 2 and wires fill the
    // other 6, so a third point has no place to go.
    SIZELADINDEXARRAY(2, 2);
    ASSERT_EQ(testing_support::putPowerPoints({1, 1, 1}, {1, 1, 2}), 0);
    for (int32_t rung = 1; rung <= 2; ++rung) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t column = 1; column <= 2; ++column) {
                // Skips the cells of the set itself, which a wire would otherwise overwrite.
                if (GETLADINDEXSYMBOLPTR(rung, side, column) == 0) testing_support::putWire(rung, side, column);
            }
        }
    }
    editing::ConvertPowerPointToSinglePhase3Wire(1, 1, 1);
    EXPECT_EQ(m_messages.requests().size(), 1u);
    // The kind is still 1, so a conversion that fails does not leave the set half changed.
    EXPECT_EQ(GETPOWERPOINTPOWERTYPE(1), 1);
}

TEST_F(SymbolCommandsTest, TheClipModeGivesBackTheLibraryTheToolbarAndTheMenusAsTheyWere) {
    shell::ShowSymbolLibrary(true);
    ASSERT_TRUE(m_library->isVisible());
    Program().Settings.toolBarDisplay = 0;
    CommandBar* menu = m_window->commandbarMainMenu;
    BuildMainMenu(*menu);
    Program().windows.MainMenu = menu;
    for (int32_t id = 1; id <= 9; ++id) ASSERT_NE(menu->find(id), nullptr) << id;
    // One entry is disabled beforehand. Ending the mode must bring back the state each entry had;
    // simply enabling all nine would fail the check for entry 3.
    CommandBar::setEnabled(menu->find(3), false);
    editing::SuspendToolWindows(0);
    Program().session.DiagramClipMode = true;
    EXPECT_FALSE(m_library->isVisible());
    for (int32_t id = 1; id <= 9; ++id) EXPECT_FALSE(CommandBar::isEnabled(menu->find(id))) << id;

    // Drops whatever the suspending queued, so the empty list checked below speaks for the end of
    // the mode alone.
    shell::ClearPendingCalls();
    editing::EndDiagramClipMode();
    EXPECT_FALSE(Program().session.DiagramClipMode);
    EXPECT_TRUE(m_library->isVisible());
    for (int32_t id = 1; id <= 9; ++id) EXPECT_EQ(CommandBar::isEnabled(menu->find(id)), id != 3) << id;
    EXPECT_TRUE(PendingCalls().empty()) << "no toolbar moved, no tool resumed";
    // Program() outlives the test while the menu belongs to its window, so the pointer is cleared
    // here.
    Program().windows.MainMenu = nullptr;
}

TEST_F(SymbolCommandsTest, TheMultiCellDeleteAnsweredNoKeepsTheSymbol) {
    const int32_t symbol = testing_support::addMultiCellSymbol(2, 2, 2, 1);
    testing_support::ContextMenuRecorder menus;
    // Both the menu choice and the answer to the question are queued before the menu is shown,
    // because the call runs through both before it returns.
    menus.choose("Delete");
    m_messages.answerNext(IDNO);
    editing::ShowMultiCellSymbolMenu(symbol);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "Are you sure you want to delete the Block?");
    EXPECT_EQ(GETUBMULTICELLSYMBOLS(), 1);
    EXPECT_NE(Program().CurrentHighlightArea.set, 0) << "the symbol's block stays selected";
    EXPECT_EQ(count("SaveUndoSnapshot"), 0) << "nothing was deleted";
}

} // namespace
