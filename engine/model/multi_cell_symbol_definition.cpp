// Checking a multi-cell symbol definition and adding it as one new symbol.
// Everything the addition changes is saved first and put back whole when any
// step fails, memory running out included.

#include "engine/model/multi_cell_symbol_definition.h"

#include "engine/model/font_table.h"
#include "engine/model/multi_cell_symbols.h"
#include "engine/model/text_tables.h"
#include "engine/state/engine_state.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <new>

namespace tr10::model {

using state::engineState;
using state::EngineState;
using state::upperBoundOf;

namespace {

// Checks a multi-cell symbol definition and adds it to the engine state as one new symbol, whole
// or not at all. addMultiCellSymbol first refuses a bad definition or an occupied place, then
// copies the affected tables and cells with save and lets addToTables change them. When a step
// returns false or memory runs out, restore puts the copies back. The steps after the checks index
// arrays and use cell pointers without testing them again, so the checks must come first.
bool isByte(int32_t value) { return value >= 0 && value <= 255; }

bool isInBlock(const MultiCellCellAddress& at, const MultiCellSymbolDefinition& definition) {
    // Widened to 64 bits so that height + 1 and width + 1 cannot overflow for the largest 32-bit
    // sizes.
    const int64_t r = at.r, c = at.c;
    const int64_t height = definition.height, width = definition.width;
    // Horizontal cells have one row more than the height and vertical cells one column more than
    // the width. A block of width 2 and height 3 takes horizontal cells with r 1..4 and c 1..2,
    // and vertical cells with r 1..3 and c 1..3.
    if (at.s == kHorizontalSide) return r >= 1 && r <= height + 1 && c >= 1 && c <= width;
    if (at.s == kVerticalSide) return r >= 1 && r <= height && c >= 1 && c <= width + 1;
    return false;
}

const char* objectProblem(const MultiCellObjectDefinition& object) {
    if (!isByte(object.kind) || !isByte(object.displayBits)) return "an object kind or display value";
    // Text and font name are used for text boxes only, so other kinds pass whatever those fields
    // hold. For a text box a blank text is accepted, but a blank font name is not.
    if (object.kind != kObjectTextBox) return nullptr;
    if (object.text.size() > state::kMaxTextLength) return "a text";
    if (object.fontName.size() > state::kMaxTextLength || trimBlanks(object.fontName).empty()) {
        return "a font name";
    }
    return nullptr;
}

const char* objectsProblem(const std::vector<MultiCellObjectDefinition>& objects) {
    for (const MultiCellObjectDefinition& object : objects) {
        if (const char* problem = objectProblem(object)) return problem;
    }
    return nullptr;
}

// Everything an addition can change.
struct SavedTables {
    std::vector<MultiCellSymbol> symbols;
    state::DrawingObjects objects;
    std::vector<MultiCellSymbolObjectInfo> placements;
    state::Texts texts;
    state::Texts fonts;
    std::vector<LadIndexCellShort> cells;  // the block's, in walk order
};

SavedTables save(const EngineState& state, const Block& block) {
    // The values follow the member order of SavedTables. Copying can run out of memory, which does
    // no harm here because nothing has been changed yet.
    SavedTables saved{state.multiCellSymbols, state.multiCellObjects, state.multiCellObjectInfo,
                      state.multiCellDrawingTexts, state.textObjects.texts.fontNames, {}};
    walkBlock(block, [&](int32_t r, int32_t s, int32_t c) {
        saved.cells.push_back(*state.ladderIndex.cell(r, s, c));
        return true;
    });
    return saved;
}

// Runs after a failure that may be a lack of memory, so the tables are swapped rather than copied.
// The half-changed tables end up in saved and are freed with it.
void restore(EngineState& state, const Block& block, SavedTables& saved) noexcept {
    state.multiCellSymbols.swap(saved.symbols);
    state.multiCellObjects.swap(saved.objects);
    state.multiCellObjectInfo.swap(saved.placements);
    state.multiCellDrawingTexts.swap(saved.texts);
    state.textObjects.texts.fontNames.swap(saved.fonts);
    size_t n = 0;
    // Must walk the same block as save did, because the n-th saved cell is matched to its place by
    // order alone.
    walkBlock(block, [&](int32_t r, int32_t s, int32_t c) {
        *state.ladderIndex.cell(r, s, c) = saved.cells[n++];
        return true;
    });
}

// Fills a new object of set 1 and its placement; false when its text or
// font does not fit its table.
bool fillObject(EngineState& state, const MultiCellObjectDefinition& source, DrawingObjectShort& object,
                MultiCellSymbolObjectInfo& placement) {
    // Starts from zeros so that the fields not set below have a known value.
    object = DrawingObjectShort{};
    // The two byte casts lose nothing because definitionProblem has limited both values to 0..255.
    // The 16-bit casts keep the low 16 bits.
    object.kind = static_cast<uint8_t>(source.kind);
    object.lookFlags = static_cast<uint8_t>(source.displayBits);
    object.optionBits = static_cast<int16_t>(source.flags);
    object.group = static_cast<int16_t>(source.group);
    object.status = static_cast<int16_t>(source.status);
    object.color1 = source.foreColour;
    object.color2 = source.fillColour;
    placement = source.placement;
    if (source.kind != kObjectTextBox) {
        // Any other kind stores its six values in consecutive elements starting at kValueFont, the
        // same array in which a text box keeps its font, size and text numbers.
        for (size_t k = 0; k < source.values.size(); ++k) {
            object.values[kValueFont + k] = static_cast<int16_t>(source.values[k]);
        }
        return true;
    }
    // A text box carries no flow flag, so one given in the definition is dropped.
    placement.flowColorFlag = 0;
    int32_t text = 0;
    // A blank text is not stored and leaves the index at 0. For a text that is not blank, a 0 from
    // editTextElement means failure.
    if (!trimBlanks(source.text).empty()) {
        text = editTextElement(state.multiCellDrawingTexts, 0, source.text);
        if (text == 0) return false;
    }
    // This can add to the font table, which is why save copies the font names too. A text already
    // added when this fails is taken out again by restore.
    const int32_t font = addFontName(source.fontName);
    if (font == 0) return false;
    object.values[kValueFont] = static_cast<int16_t>(font);
    object.values[kValueFontSize] = static_cast<int16_t>(source.fontSize);
    object.values[kValueTextStyle] = static_cast<int16_t>(source.style);
    object.values[kValueText] = static_cast<int16_t>(text);
    object.values[kValueLineStyle] = static_cast<int16_t>(source.lineHeight);
    object.values[kValueLineWidth] = static_cast<int16_t>(source.frame);
    return true;
}

// Appends the objects to set 1 and its placements; the range they take, or
// (0, 0) for none. False when a table is full.
bool appendObjects(EngineState& state, const std::vector<MultiCellObjectDefinition>& objects,
                   MultiCellObjectRange& range) {
    // The range is left untouched, and the caller passes one that starts as (0, 0).
    if (objects.empty()) return true;
    // The max covers an empty table whose upper bound is below 0, so numbering starts at 1. With
    // an upper bound of 7, three objects take 8 to 10.
    const int32_t first = std::max(upperBoundOf(state.multiCellObjects), 0) + 1;
    const int32_t last = first + static_cast<int32_t>(objects.size()) - 1;
    // Both tables are sized to the same last number because object n and placement n belong
    // together. If the second sizing fails the first table stays longer, and the caller's restore
    // undoes that.
    if (last > kMaxDrawingObjects || !state::sizeTable(state.multiCellObjects, last, true) ||
        !state::sizeTable(state.multiCellObjectInfo, last, true)) {
        return false;
    }
    for (int32_t n = first; n <= last; ++n) {
        if (!fillObject(state, objects[static_cast<size_t>(n - first)], state.multiCellObjects[static_cast<size_t>(n)],
                        state.multiCellObjectInfo[static_cast<size_t>(n)])) {
            return false;
        }
    }
    range = {first, last};
    return true;
}

template <class Apply>
void forEachCellOf(EngineState& state, const std::vector<MultiCellCellValues>& records, const MultiCellSymbol& symbol,
                   Apply apply) {
    for (const MultiCellCellValues& record : records) {
        const CellPosition at = cellOfAddress(record.at, symbol.firstRung, symbol.firstColumn);
        // The pointer is not tested: definitionProblem has confirmed that each address lies in the
        // block, and save has already read every cell of that block.
        apply(*state.ladderIndex.cell(at.rung, at.side, at.column), record.values);
    }
}

void fillCells(EngineState& state, const MultiCellSymbolDefinition& definition, const MultiCellSymbol& symbol) {
    using Values = std::array<int32_t, 4>;
    forEachCellOf(state, definition.pictureItems, symbol, [](LadIndexCellShort& cell, const Values& v) {
        // The values go to elements 1 to 4 and element 0 is left alone. Each was checked to be a
        // valid item number, so it fits the byte.
        for (size_t k = 0; k < v.size(); ++k) cell.testPointPointers[k + 1] = static_cast<uint8_t>(v[k]);
    });
    forEachCellOf(state, definition.flowReferences, symbol, [](LadIndexCellShort& cell, const Values& v) {
        // In these cells the wire and terminal text fields hold the flow reference instead: rung
        // offset, side, column offset and end selector, in that order.
        cell.leftTopWireIdText = static_cast<int16_t>(v[0]);
        cell.rightBottomWireIdText = static_cast<int16_t>(v[1]);
        cell.leftTopTerminalIdText = static_cast<int16_t>(v[2]);
        cell.rightBottomTerminalIdText = static_cast<int16_t>(v[3]);
    });
    forEachCellOf(state, definition.xOffsets, symbol,
                  [](LadIndexCellShort& cell, const Values& v) { cell.property1 = static_cast<float>(v[0]); });
    forEachCellOf(state, definition.yOffsets, symbol,
                  [](LadIndexCellShort& cell, const Values& v) { cell.property2 = static_cast<float>(v[0]); });
    forEachCellOf(state, definition.conducting, symbol, [](LadIndexCellShort& cell, const Values& v) {
        // A zero leaves the status as it was rather than clearing it. The connecting lines below
        // follow the same rule.
        if (v[0] != 0) cell.runTimeStatus = 1;
    });
    forEachCellOf(state, definition.lines, symbol, [](LadIndexCellShort& cell, const Values& v) {
        if (v[0] != 0) SETCONNECTINGLINE(&cell.leftTopLine, 1, 0, 0, 0, 0);
        if (v[1] != 0) SETCONNECTINGLINE(&cell.rightBottomLine, 1, 0, 0, 0, 0);
    });
}

// The steps of an addition that change the tables; false when one fails.
bool addToTables(EngineState& state, const MultiCellSymbolDefinition& definition, const Block& block,
                 int32_t& number) {
    // The new symbol goes right after the last one, and the max makes the first number 1 even when
    // the table is empty.
    number = std::max(upperBoundOf(state.multiCellSymbols), 0) + 1;
    if (!state::sizeTable(state.multiCellSymbols, number, true)) return false;
    // The record is built in a local and copied into the table at the end, once the object ranges
    // are known. Starting from zeros gives (0, 0) to each picture item the definition does not
    // mention.
    MultiCellSymbol symbol{};
    std::memset(symbol.name, ' ', sizeof symbol.name);
    // The field is filled with blanks first, so a 5-byte name is followed by 43 of them. A name
    // longer than the field is cut, and no NUL is added.
    std::memcpy(symbol.name, definition.name.data(), std::min(definition.name.size(), sizeof symbol.name));
    symbol.firstRung = block.rung;
    symbol.firstColumn = block.column;
    symbol.width = block.width;
    symbol.height = block.height;
    symbol.dataFileValue = definition.dataFileValue;
    symbol.kind = definition.kind;
    walkBlock(block, [&state](int32_t r, int32_t s, int32_t c) {
        // Only the symbol pointer is replaced. The cell's other fields keep what they held unless
        // fillCells sets them.
        state.ladderIndex.cell(r, s, c)->symbolPointer = kCellMultiCellSymbol;
        return true;
    });
    if (!appendObjects(state, definition.body, symbol.objectRanges[0])) return false;
    for (const MultiCellItemDefinition& item : definition.items) {
        // Range 0 is the body, so an item's number is its index here. definitionProblem has kept
        // it within 1..25 and refused repeats, which would overwrite an earlier range.
        if (!appendObjects(state, item.objects, symbol.objectRanges[static_cast<size_t>(item.item)])) return false;
    }
    fillCells(state, definition, symbol);
    state.multiCellSymbols[static_cast<size_t>(number)] = symbol;
    return true;
}

} // namespace

const char* definitionProblem(const MultiCellSymbolDefinition& definition) {
    if (definition.width < 1 || definition.height < 1) return "the block's size";
    if (const char* problem = objectsProblem(definition.body)) return problem;
    int64_t objects = static_cast<int64_t>(definition.body.size());
    // One bit more than the last item, so an item number is used directly as the index.
    std::bitset<kLastPictureItem + 1> seen;
    for (const MultiCellItemDefinition& item : definition.items) {
        // The range tests must stand before the lookup, because || stops there and keeps a wrong
        // number from indexing the set.
        if (item.item < 1 || item.item > kLastPictureItem || seen[static_cast<size_t>(item.item)]) {
            return "a picture item number";
        }
        seen[static_cast<size_t>(item.item)] = true;
        if (const char* problem = objectsProblem(item.objects)) return problem;
        objects += static_cast<int64_t>(item.objects.size());
    }
    // This limits the definition on its own. The objects already in the table are taken into
    // account later, when appendObjects compares the last number with the same limit.
    if (objects > kMaxDrawingObjects) return "the number of objects";
    for (const auto* records : {&definition.pictureItems, &definition.flowReferences, &definition.xOffsets,
                                &definition.yOffsets, &definition.conducting, &definition.lines}) {
        for (const MultiCellCellValues& record : *records) {
            if (!isInBlock(record.at, definition)) return "a cell address";
        }
    }
    for (const MultiCellCellValues& record : definition.pictureItems) {
        for (const int32_t item : record.values) {
            // Unlike the number of a defined item, 0 is accepted here. An item number without a
            // definition also passes.
            if (item < 0 || item > kLastPictureItem) return "a cell's picture item";
        }
    }
    return nullptr;
}

CellPosition cellOfAddress(const MultiCellCellAddress& at, int32_t firstRung, int32_t firstColumn) {
    // With first rung 10 and first column 5, the horizontal address r = 1, c = 2 is rung 10,
    // column 6, and the vertical address r = 1, c = 2 is rung 11, column 6.
    return {firstRung + at.r - 1 + (at.s == kVerticalSide ? 1 : 0), at.s, firstColumn + at.c - 1};
}

int32_t addMultiCellSymbol(const MultiCellSymbolDefinition& definition, int32_t rung, int32_t column) {
    // The definition is checked first, so the area test is given a width and height of at least 1.
    if (definitionProblem(definition) != nullptr ||
        !isAreaEmptyForMultiCellSymbol(rung, column, definition.width, definition.height) || rung < 1 || column < 1) {
        return 0;
    }
    EngineState& state = engineState();
    const Block block{rung, column, definition.width, definition.height};
    int32_t number = 0;
    // Two levels are needed: the outer one catches a failure of save, when there is nothing to
    // undo, and the inner one catches a failure during the changes, while saved still exists to
    // restore from.
    try {
        SavedTables saved = save(state, block);
        bool added = false;
        try {
            added = addToTables(state, definition, block, number);
        } catch (const std::bad_alloc&) {
            added = false;
        }
        if (!added) {
            restore(state, block, saved);
            return 0;
        }
    } catch (const std::bad_alloc&) {
        return 0;  // nothing was changed before the tables were saved
    }
    // Reached only after the record and its object ranges are stored, so a failed addition never
    // starts this recalculation.
    setAllMultiCellSymbolObjectValues();
    setMultiCellSymbolOutlineRect(number);
    setAllMultiCellSymbolPictureItemPtrs();
    return number;
}

} // namespace tr10::model
