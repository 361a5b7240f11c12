// The diagram's string tables: descriptions, wire ids, terminal ids, legend
// texts, font names and the two text-box sets; sizing, reading, storing,
// and adding and removing entries.
#pragma once

#include "engine/state/text_object_tables.h"
#include "platform/text/blanks.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tr10::model {

enum class TextTable {
    Description,
    WireId,
    TerminalId,
    Legend,
    Font,
    LegendFont,
    DrawingLayer,     // text boxes of drawing-object set 0
    MultiCellSymbol,  // text boxes of drawing-object set 1
};

state::Texts& textTable(TextTable which);

// The text-box table of drawing-object set 0 or 1; null for any other set.
state::Texts* drawingTextTable(int32_t set);

// The text-box table with that id (kDrawingLayerTextTableId or
// kMultiCellTextTableId); null for any other id.
state::Texts* drawingTextTableById(int32_t tableId);

using platform::text::trimBlanks;

// Copies a text into a caller's buffer of blanks ended by a NUL: the blanks
// are the room. The text is cut at its first NUL byte and at the room; a NUL
// ends it when room is left, so no byte beyond the blanks is written.
void copyTextToBuffer(const std::string& text, char* buffer);

// The empty text that stands for none.
extern const std::string kNoText;

// Text n, or kNoText when n is outside the table.
const std::string& textEntry(const state::Texts& table, int32_t n);

// Stores the text as entry n; false (nothing stored) when n is outside the
// table or the text is longer than the file can hold.
bool storeText(state::Texts& table, int32_t n, std::string_view text);

// Stores a text that is not blank at index n, or appends it when n is 0.
// Returns the index used, or 0 when the text is blank, n is outside 1..upper
// bound, or the text or the grown table would not fit the file.
int32_t editTextElement(state::Texts& table, int32_t n, std::string_view text);

// Removes entry n, moving the later entries down one place. Returns n, or 0
// when n is outside 1..upper bound. Indexes held elsewhere are not renumbered.
int32_t deleteTextElement(state::Texts& table, int32_t n);

} // namespace tr10::model
