// The display properties of the symbol editor's selected objects: what the
// display properties dialog opens with, and its results applied to them.
#pragma once

#include "app/symbols/symbol_editor_state.h"

#include <QString>
#include <array>
#include <cstdint>

namespace symbols {

// Bits of a drawing object's flags byte; a clear bit is the normal case.
inline constexpr int32_t kHiddenWhileEditingBit = 0;
inline constexpr int32_t kHiddenWhileRunningBit = 1;
inline constexpr int32_t kHiddenWhenPrintedBit = 2;
inline constexpr int32_t kNotTurnedWithSymbolBit = 3;
inline constexpr int32_t kDisplayFlagBits = 4;

// A text box's text that means "leave the text as it is".
inline constexpr char kUnchangedText[] = "   ";

// The bit's value (0 or 1) shared by every selected object (status 1 or 2)
// of objects 1.., -1 when two differ or none is selected.
int32_t GetSelectedDrawObjectsFlag(const EditorObjectList& list, int32_t bit);

// Sets (set not 0) or clears the flag bit on every selected object.
void SetDisplayModeBit(EditorObjectList& list, int32_t bit, int32_t set);

// What the dialog shows for the selection; -1 for a value the selected
// objects do not share.
struct DisplayPropertiesChoice {
    // The four flag bits 0..3: 0 clear, 1 set.
    std::array<int32_t, kDisplayFlagBits> flags{-1, -1, -1, -1};
    // The one selected object is a text box: its text is offered.
    bool showText = false;
    QString text = kUnchangedText;
    // Every selected object is a text box: their font size is offered.
    bool showFontSize = false;
    int32_t fontSize = -1;
    int32_t foreColor = -1;
    int32_t fillColor = -1;
    // 1 every selected object has a fill, 0 none, -1 some.
    int32_t fillKind = 0;
};

// The dialog's results; -1 (and kUnchangedText) leave a value as it is.
struct DisplayPropertiesResult {
    std::array<int32_t, kDisplayFlagBits> flags{-1, -1, -1, -1};
    int32_t foreColor = -1;
    int32_t fillColor = -1;
    int32_t fontSize = -1;
    QString text = kUnchangedText;
};

// Reads the choice from the working list's selected objects.
DisplayPropertiesChoice ReadDisplayProperties(const SymbolEditorState& state);

// Gives the selected objects every result that changes something; the text
// only when it was offered.
void ApplyDisplayProperties(SymbolEditorState& state, const DisplayPropertiesChoice& choice,
                            const DisplayPropertiesResult& result);

} // namespace symbols
