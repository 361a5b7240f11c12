// The display properties of the symbol editor's selected objects: reading
// them for the dialog and applying its results.

#include "app/symbols/symbol_editor_display_flags.h"

#include "app/symbols/symbol_editor_objects.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <optional>

namespace symbols {

namespace display_flags {

// Characters held in one 32-bit value, a byte each; the buffer in unpackText adds one for the
// closing zero.
constexpr int32_t kPackedCharacters = 4;

bool isSelected(const DrawingObjectShort& object) {
    return object.status == tr10::kObjectSelectedWithHandles || object.status == tr10::kObjectOneOfSeveralSelected;
}

// Shifts the bit down to position 0 and masks off the rest: lookFlags 5 gives 1, 0, 1, 0 for bits
// 0 to 3.
int32_t flagBit(const DrawingObjectShort& object, int32_t bit) { return (object.lookFlags >> bit) & 1; }

// Element 0 is unused, so a list of 4 elements has 3 objects, and the last object's index equals
// this count.
int32_t objectCount(const SymbolEditorState& state) { return static_cast<int32_t>(state.working.size()) - 1; }

// The number of the first selected text box; none when there is none.
std::optional<size_t> firstSelectedTextBox(const EditorObjectList& list) {
    for (size_t n = 1; n < list.size(); ++n) {
        if (isSelected(list[n]) && list[n].kind == tr10::kObjectTextBox) return n;
    }
    return std::nullopt;
}

QString unpackText(int32_t packed) {
    // The engine writes no further than the blanks it is given.
    char text[kPackedCharacters + 1] = "    ";
    GETASCIIZSTRINGFROMLONGASCIICODE(packed, text);
    return platform::text::fromCp1252(text);
}

} // namespace display_flags

int32_t GetSelectedDrawObjectsFlag(const EditorObjectList& list, int32_t bit) {
    // Here -1 stands for no value seen yet, which is also the answer when nothing is selected. The
    // first selected object sets the value and the first one that differs ends the search: 1, 1
    // gives 1, while 1, 0 gives -1.
    int32_t shared = -1;
    for (size_t n = 1; n < list.size(); ++n) {
        if (!display_flags::isSelected(list[n])) continue;
        const int32_t value = display_flags::flagBit(list[n], bit);
        if (shared == -1) {
            shared = value;
        } else if (value != shared) {
            return -1;
        }
    }
    return shared;
}

void SetDisplayModeBit(EditorObjectList& list, int32_t bit, int32_t set) {
    for (size_t n = 1; n < list.size(); ++n) {
        if (!display_flags::isSelected(list[n])) continue;
        if (set != 0) {
            SETBIT(&list[n].lookFlags, bit);
        } else {
            CLEARBIT(&list[n].lookFlags, bit);
        }
    }
}

DisplayPropertiesChoice ReadDisplayProperties(const SymbolEditorState& state) {
    const int32_t table = state.workingTableId;
    // The engine's calls reach the working list by its table number and this count, while the
    // flags and the text are read from the list directly.
    const int32_t count = display_flags::objectCount(state);
    const int32_t selected = GETTOTALRESIZEFLAGSSET(table, count);
    const int32_t textBoxes = GETTOTALHIGHLIGHTEDOBJECTTYPE(table, count, tr10::kObjectTextBox);
    DisplayPropertiesChoice choice;
    const std::optional<size_t> textBox = display_flags::firstSelectedTextBox(state.working);
    // One text box selected alone is also the first selected one, so its packed text can be taken
    // from color2.
    if (selected == 1 && textBoxes == 1 && textBox) {
        choice.showText = true;
        choice.text = display_flags::unpackText(state.working[*textBox].color2);
    }
    // The test for more than 0 matters with nothing selected, where 0 would equal 0 and a font
    // size would be offered.
    if (textBoxes > 0 && textBoxes == selected) {
        choice.showFontSize = true;
        choice.fontSize = GETHIGHLIGHTEDOBJECTSFONTSIZE(table, count);
    }
    for (int32_t bit = 0; bit < kDisplayFlagBits; ++bit) {
        choice.flags[static_cast<size_t>(bit)] = GetSelectedDrawObjectsFlag(state.working, bit);
    }
    choice.foreColor = GETHIGHLIGHTEDOBJECTSFORECOLOR(table, count);
    choice.fillColor = GETHIGHLIGHTEDOBJECTSFILLCOLOR(table, count);
    choice.fillKind = GETHIGHLIGHTEDOBJECTSFILLCOLORPROPERTY(table, count);
    return choice;
}

void ApplyDisplayProperties(SymbolEditorState& state, const DisplayPropertiesChoice& choice,
                            const DisplayPropertiesResult& result) {
    for (int32_t bit = 0; bit < kDisplayFlagBits; ++bit) {
        const int32_t value = result.flags[static_cast<size_t>(bit)];
        // Results of 1, -1, 0, -1 set bit 0, clear bit 2 and leave bits 1 and 3 as each object has
        // them.
        if (value != -1) SetDisplayModeBit(state.working, bit, value);
    }
    const int32_t table = state.workingTableId;
    const int32_t count = display_flags::objectCount(state);
    if (result.foreColor != -1) SETHIGHLIGHTEDOBJECTSFORECOLOR(table, count, result.foreColor);
    if (result.fillColor != -1) SETHIGHLIGHTEDOBJECTSFILLCOLOR(table, count, result.fillColor);
    if (result.fontSize != -1) SETHIGHLIGHTEDOBJECTSFONTSIZE(table, count, result.fontSize);
    const std::optional<size_t> textBox = display_flags::firstSelectedTextBox(state.working);
    // The result carries no object number, so the text box is looked up again; showText keeps a
    // text from reaching the first of several selected boxes.
    if (choice.showText && result.text != kUnchangedText && textBox) {
        state.working[*textBox].color2 = PackTextToLong(result.text);
    }
}

} // namespace symbols
