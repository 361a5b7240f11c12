// The diagram's string tables and the adding and removing of their entries.

#include "engine/model/text_tables.h"

#include "engine/state/multi_cell_tables.h"
#include "engine/state/startup.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstring>

namespace tr10::model {

using state::recordAt;
using state::upperBoundOf;
using state::sizeTable;

// Hands out the live table, so a change made through the reference changes the engine's state.
state::Texts& textTable(TextTable which) {
    state::StringTables& texts = state::textObjects().texts;
    switch (which) {
    case TextTable::Description: return texts.descriptions;
    case TextTable::WireId: return texts.wireIds;
    case TextTable::TerminalId: return texts.terminalIds;
    case TextTable::Legend: return texts.legendTexts;
    case TextTable::Font: return texts.fontNames;
    case TextTable::LegendFont: return texts.legendFontNames;
    case TextTable::DrawingLayer: return texts.drawingLayerTexts;
    case TextTable::MultiCellSymbol: return state::multiCellDrawingTexts();
    }
    // Reached only by a value that is none of the enumerators, since each case returns.
    return texts.descriptions;
}

state::Texts* drawingTextTable(int32_t set) {
    if (set == 0) return &textTable(TextTable::DrawingLayer);
    if (set == 1) return &textTable(TextTable::MultiCellSymbol);
    return nullptr;
}

state::Texts* drawingTextTableById(int32_t tableId) {
    if (tableId == kDrawingLayerTextTableId) return drawingTextTable(0);
    if (tableId == kMultiCellTextTableId) return drawingTextTable(1);
    return nullptr;
}

// The buffer must already end in a NUL, because its length is measured as the room. "AB" put into
// five blanks leaves a NUL at index 2, so a second call finds room for two characters unless the
// caller refills the blanks.
void copyTextToBuffer(const std::string& text, char* buffer) {
    if (buffer == nullptr) return;
    const size_t room = std::strlen(buffer);
    const size_t length = std::min({text.size(), std::strlen(text.c_str()), room});
    std::memcpy(buffer, text.data(), length);
    // With no room left, the buffer's own NUL already ends the text.
    if (length < room) buffer[length] = '\0';
}

const std::string kNoText;

// The reference points into the table, so it must not be kept across an append or a removal.
const std::string& textEntry(const state::Texts& table, int32_t n) {
    const std::string* text = recordAt(table, n);
    return text ? *text : kNoText;
}

bool storeText(state::Texts& table, int32_t n, std::string_view text) {
    std::string* entry = recordAt(table, n);
    if (entry == nullptr || text.size() > state::kMaxTextLength) return false;
    entry->assign(text);
    return true;
}

// The text is copied once, straight into its entry: numbering the wires
// stores a text per wire end.
int32_t editTextElement(state::Texts& table, int32_t n, std::string_view text) {
    // all_of holds for an empty range, so an empty text counts as blank too. Testing before the
    // append keeps a refused text from growing the table.
    if (std::ranges::all_of(text, [](char c) { return c == ' '; }) || text.size() > state::kMaxTextLength) return 0;
    if (n == 0) {
        n = upperBoundOf(table) + 1;
        if (n >= 1 && n <= state::kLargestUpperBound) {
            table.emplace_back(text);
            return n;
        }
        if (!sizeTable(table, n, true)) return 0;
    }
    // The lower limit keeps entry 0 from being written; storeText refuses an index past the table.
    return n >= 1 && storeText(table, n, text) ? n : 0;
}

int32_t deleteTextElement(state::Texts& table, int32_t n) {
    if (n < 1 || n > upperBoundOf(table)) return 0;
    // Moving comes before shrinking, or the last text would be lost. With upper bound 4 and n = 2,
    // entries 3 and 4 move to 2 and 3, then the bound drops to 3.
    std::move(table.begin() + n + 1, table.end(), table.begin() + n);
    state::redimPreserveStringArray(table, upperBoundOf(table) - 1);
    return n;
}

} // namespace tr10::model
