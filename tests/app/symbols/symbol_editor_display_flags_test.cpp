/*
 * Tests how display flags and text box texts are read from and written to the symbol editor's
 * selected objects. The flag tests pass hand-built lists straight to the functions, while the text
 * test goes through the shared editor state: it reads the properties on offer, then applies a
 * result to the object. The shared tables are sized anew before and after that test.
 */
#include "app/symbols/symbol_editor_display_flags.h"

#include "tests/app/base/library_workplace.h"

#include <gtest/gtest.h>

namespace {

using symbols::EditorObjectList;

DrawingObjectShort flagged(int16_t status, uint8_t flags) {
    DrawingObjectShort object{};
    object.group = 1;
    object.kind = tr10::kObjectLine;
    object.status = status;
    object.lookFlags = flags;
    return object;
}

EditorObjectList listOf(std::initializer_list<DrawingObjectShort> objects) {
    // Entry 0 is a blank placeholder; the real objects start at index 1, which is why the tests
    // below read list[1] onwards.
    EditorObjectList list(1);
    list.insert(list.end(), objects);
    return list;
}

// The answer has three values: 1 when the selected objects all have the bit, 0 when none has it,
// and -1 when they differ or nothing is selected. 0xFD is every bit except 2, so it must read as
// 0.
TEST(SymbolEditorDisplayFlags, ABitIsReadAcrossTheSelectedObjectsOnly) {
    constexpr int16_t kHandles = tr10::kObjectSelectedWithHandles;
    constexpr int16_t kSeveral = tr10::kObjectOneOfSeveralSelected;
    constexpr int16_t kContainer = tr10::kObjectGroupContainer;
    struct Case {
        const char* name;
        EditorObjectList list;
        int32_t expected;
    };
    const Case cases[] = {
        {"nothing at all", listOf({}), -1},
        {"nothing selected", listOf({flagged(0, 2)}), -1},
        {"the container does not count", listOf({flagged(kContainer, 2)}), -1},
        {"one selected with the bit", listOf({flagged(kHandles, 2), flagged(0, 0)}), 1},
        {"two selected without it", listOf({flagged(kSeveral, 0xFD), flagged(kSeveral, 0)}), 0},
        {"two selected differ", listOf({flagged(kSeveral, 0), flagged(kSeveral, 2)}), -1},
        {"an unselected one differs", listOf({flagged(kSeveral, 2), flagged(0, 0), flagged(kSeveral, 2)}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(symbols::GetSelectedDrawObjectsFlag(c.list, symbols::kHiddenWhileRunningBit), c.expected);
    }
}

TEST(SymbolEditorDisplayFlags, ABitIsSetAndClearedOnTheSelectedObjectsAloneKeepingTheOthers) {
    EditorObjectList list = listOf({flagged(tr10::kObjectSelectedWithHandles, 0x01), flagged(0, 0x01),
                                    flagged(tr10::kObjectOneOfSeveralSelected, 0x09),
                                    flagged(tr10::kObjectGroupContainer, 0)});
    // Sets 0x04 and leaves the other bits: 0x01 becomes 0x05 and 0x09 becomes 0x0D. The unselected
    // object and the container stay as they were.
    symbols::SetDisplayModeBit(list, symbols::kHiddenWhenPrintedBit, 1);
    EXPECT_EQ(list[1].lookFlags, 0x05);
    EXPECT_EQ(list[2].lookFlags, 0x01);
    EXPECT_EQ(list[3].lookFlags, 0x0D);
    EXPECT_EQ(list[4].lookFlags, 0x00);
    // Clears 0x01 only, so the 0x04 set before survives: 0x05 becomes 0x04 and 0x0D becomes 0x0C.
    symbols::SetDisplayModeBit(list, symbols::kHiddenWhileEditingBit, 0);
    EXPECT_EQ(list[1].lookFlags, 0x04);
    EXPECT_EQ(list[2].lookFlags, 0x01);
    EXPECT_EQ(list[3].lookFlags, 0x0C);
}

// A text box's text is stored packed into its colour 2, first character in
// the low byte, and only when the text was offered and changed.
TEST(SymbolEditorDisplayFlags, ATextBoxTextIsPackedIntoColourTwoOnlyWhenOfferedAndChanged) {
    library_tests::startEngine();
    symbols::SizeSymbolEditorTables();
    symbols::SymbolEditorState& state = symbols::EditorState();
    DrawingObjectShort box = flagged(tr10::kObjectSelectedWithHandles, 0);
    box.kind = tr10::kObjectTextBox;
    // Gives 0x00434241; the zero top byte is why the text read back has three characters and not
    // four.
    box.color2 = 'A' | 'B' << 8 | 'C' << 16;
    symbols::AppendWorkingObject(state, box);
    const symbols::DisplayPropertiesChoice choice = symbols::ReadDisplayProperties(state);
    ASSERT_TRUE(choice.showText);
    EXPECT_EQ(choice.text, "ABC");

    struct Case {
        const char* name;
        bool offered;
        QString text;
        int32_t expected;
    };
    // Blanks and an empty text are different: three blanks leave the colour alone, while an empty
    // text sets it to 0. Four characters fill all 32 bits.
    const Case cases[] = {
        {"two characters", true, "XY", 'X' | 'Y' << 8},
        {"four characters", true, "WXYZ", 'W' | 'X' << 8 | 'Y' << 16 | 'Z' << 24},
        {"three blanks keep it", true, "   ", box.color2},
        {"not offered", false, "XY", box.color2},
        {"emptied", true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have changed the colour, so each one starts again from ABC.
        state.working[1].color2 = box.color2;
        symbols::DisplayPropertiesChoice offered = choice;
        offered.showText = c.offered;
        symbols::DisplayPropertiesResult result;
        result.text = c.text;
        symbols::ApplyDisplayProperties(state, offered, result);
        EXPECT_EQ(state.working[1].color2, c.expected);
    }
    // The editor state is shared by the whole process, so the text box must not stay behind for
    // later tests.
    symbols::SizeSymbolEditorTables();
}

} // namespace
