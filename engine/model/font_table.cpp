// Font-table upkeep. The holders of font indexes are the three text styles
// (each kept for pane 0, pane 1 and 100 %, with pane 0's record standing for
// all three), the drawing layer's text boxes and the multi-cell symbols' text
// boxes reached through their body and picture-item ranges.

#include "engine/model/font_table.h"

#include "engine/model/text_tables.h"
#include "engine/state/multi_cell_tables.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "tr10/constants.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tr10::model {

using state::upperBoundOf;
using state::sizeTable;

namespace {

// Keeps the font-name table and the indexes that point into it in step. fontHolders collects
// pointers to the indexes themselves; isFontIndexUsed reads through them, and changeFontIndex and
// offsetFontIndexes write through them by way of remapFontHolders. updateFontTable merges
// duplicates, empties unused names and then closes the gaps that both steps left. The pointers
// reach into live tables, so holders are gathered anew for each use and must not be kept while
// those tables are resized.
struct FontHolders {
    // Per text style its records' font indexes, pane 0's first.
    std::vector<std::vector<int32_t*>> styles;
    // Each text box once, even when ranges of multi-cell symbols overlap.
    std::vector<int16_t*> textBoxes;
};

void addStyle(FontHolders& holders, std::vector<FontOptions>& paneStyles, FontOptions& referenceStyle) {
    // A style without pane records is left out, because the users of the list take its first
    // record as pane 0's.
    if (paneStyles.empty()) return;
    std::vector<int32_t*> records;
    for (FontOptions& style : paneStyles) records.push_back(&style.font);
    records.push_back(&referenceStyle.font);
    holders.styles.push_back(std::move(records));
}

void addTextBox(FontHolders& holders, DrawingObjectShort& object) {
    if (object.kind == kObjectTextBox) holders.textBoxes.push_back(&object.values[kValueFont]);
}

void addMultiCellTextBoxes(FontHolders& holders) {
    state::DrawingObjects& objects = state::multiCellObjects();
    const std::vector<MultiCellSymbol>& symbols = state::multiCellSymbols();
    // An object in two overlapping ranges must be listed once. Listed twice, an index of 5 offset
    // by -1 would end as 3 instead of 4.
    std::vector<bool> seen(objects.size(), false);
    for (size_t s = 1; s < symbols.size(); ++s) {
        for (const MultiCellObjectRange& range : symbols[s].objectRanges) {
            // Ranges are cut to the objects that exist, from 1 to the upper bound, before they
            // index the table and seen.
            const int32_t last = std::min(range.last, upperBoundOf(objects));
            for (int32_t i = std::max(range.first, 1); i <= last; ++i) {
                if (seen[static_cast<size_t>(i)]) continue;
                seen[static_cast<size_t>(i)] = true;
                addTextBox(holders, objects[static_cast<size_t>(i)]);
            }
        }
    }
}

FontHolders fontHolders() {
    state::PaneTables& panes = state::panes();
    FontHolders holders;
    addStyle(holders, panes.descriptionStyles, panes.descriptionStyle100);
    addStyle(holders, panes.wireIdStyles, panes.wireIdStyle100);
    addStyle(holders, panes.terminalIdStyles, panes.terminalIdStyle100);
    state::DrawingObjects& layer = state::textObjects().drawingLayer.objects;
    for (size_t i = 1; i < layer.size(); ++i) addTextBox(holders, layer[i]);
    addMultiCellTextBoxes(holders);
    return holders;
}

// Gives every holder the index newIndex(its index); a style's three records
// all follow pane 0's.
template <class Remap>
void remapFontHolders(Remap newIndex) {
    FontHolders holders = fontHolders();
    for (const std::vector<int32_t*>& records : holders.styles) {
        // The new index is worked out once, before the loop overwrites the record it came from.
        // Whatever the other records held is replaced by pane 0's result.
        const int32_t index = newIndex(*records.front());
        for (int32_t* record : records) *record = index;
    }
    for (int16_t* textBox : holders.textBoxes) *textBox = static_cast<int16_t>(newIndex(*textBox));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Only the letters A to Z are folded; other bytes, accented letters among them, must match
    // exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&lower](char x, char y) { return lower(x) == lower(y); });
}

state::Texts& fontNames() { return textTable(TextTable::Font); }

void mergeIdenticalNames(state::Texts& fonts, int32_t n) {
    for (int32_t i = 1; i < n; ++i) {
        for (int32_t j = i + 1; j <= n; ++j) {
            if (fonts[static_cast<size_t>(j)] != fonts[static_cast<size_t>(i)]) continue;
            // Holders are redirected to the earlier entry and the later name is emptied, not
            // erased, so the indexes in between stay valid. For names A, B, A, holders of 3 get 1
            // and entry 3 becomes empty.
            changeFontIndex(j, i);
            fonts[static_cast<size_t>(j)].clear();
        }
    }
}

void dropUnusedNames(state::Texts& fonts, int32_t n) {
    for (int32_t i = 1; i <= n; ++i) {
        if (!isFontIndexUsed(i)) fonts[static_cast<size_t>(i)].clear();
    }
}

void closeGaps(state::Texts& fonts, int32_t n) {
    for (;;) {
        int32_t last = n;
        while (last > 0 && fonts[static_cast<size_t>(last)].empty()) --last;
        // Only entries before the last non-empty name count as gaps; empty ones after it are cut
        // off by the resize below.
        const auto gap = std::find_if(fonts.begin() + 1, fonts.begin() + last + 1,
                                      [](const std::string& name) { return name.empty(); });
        if (gap == fonts.begin() + last + 1) {
            sizeTable(fonts, last, true);
            return;
        }
        // Holders above the gap follow their names down. With A, empty, C, D the gap is 2, so
        // indexes 3 and 4 become 2 and 3 while C and D move to those places.
        offsetFontIndexes(static_cast<int32_t>(gap - fonts.begin()) + 1, -1);
        std::move(gap + 1, fonts.begin() + n + 1, gap);
        // The last slot was moved from, which leaves its text unspecified. Clearing it makes it a
        // trailing empty entry, so each round shortens the used part and the loop ends.
        fonts[static_cast<size_t>(n)].clear();
    }
}

} // namespace

int32_t addFontName(std::string_view name) {
    const std::string_view trimmed = trimBlanks(name);
    state::Texts& fonts = fontNames();
    for (int32_t i = 1; i <= upperBoundOf(fonts); ++i) {
        // A blank name is not refused: it matches the first blank entry if there is one.
        if (equalIgnoringCase(trimBlanks(fonts[static_cast<size_t>(i)]), trimmed)) return i;
    }
    return editTextElement(fonts, 0, trimmed);
}

bool isFontIndexUsed(int32_t index) {
    const FontHolders holders = fontHolders();
    // Only pane 0's record decides for a style, the same one remapFontHolders follows.
    return std::any_of(holders.styles.begin(), holders.styles.end(),
                       [index](const std::vector<int32_t*>& records) { return *records.front() == index; }) ||
           std::any_of(holders.textBoxes.begin(), holders.textBoxes.end(),
                       [index](const int16_t* textBox) { return *textBox == index; });
}

void changeFontIndex(int32_t oldIndex, int32_t newIndex) {
    remapFontHolders([=](int32_t index) { return index == oldIndex ? newIndex : index; });
}

void offsetFontIndexes(int32_t from, int32_t delta) {
    // An index equal to from moves too: with from 3 and delta -1, the indexes 2, 3 and 5 become 2,
    // 2 and 4.
    remapFontHolders([=](int32_t index) { return index >= from ? index + delta : index; });
}

void updateFontTable() {
    state::Texts& fonts = fontNames();
    // The bound holds for all three steps, since the table is resized only at the end of
    // closeGaps.
    const int32_t n = upperBoundOf(fonts);
    mergeIdenticalNames(fonts, n);
    dropUnusedNames(fonts, n);
    closeGaps(fonts, n);
}

} // namespace tr10::model
