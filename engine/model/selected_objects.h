// What the selected drawing objects (status 1 or 2) have in common, and the
// changes the drawing-tool options make to all of them at once.
#pragma once

#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"

#include <cstdint>
#include <span>

namespace tr10::model {

// A table's elements 0..upper bound; element 0 holds no object.
using ObjectSpan = std::span<DrawingObjectShort>;

// A value of a drawing object that the selection shares.
enum class ObjectValue {
    ForeColour,
    FillColour,  // common only when a selected object has a kind with a filled twin
    LineStyle,
    OptionBits,
    FontIndex,  // common only when a text object (kind 10 or 14) is selected
    FontSize,   // of the selected text objects only
    TextStyle,
};

// Bits firstBit .. firstBit + bitCount - 1 of a value; the whole value by default.
struct ValuePart {
    ObjectValue value;
    int32_t firstBit = 0;
    int32_t bitCount = 32;
};

constexpr ValuePart kLockedPart{ObjectValue::OptionBits, kLockedBit, 1};
constexpr ValuePart kLockToGridPart{ObjectValue::OptionBits, kLockToGridBit, 1};
constexpr ValuePart kAutoSizePart{ObjectValue::OptionBits, kAutoSizeBit, 1};

// The part's value shared by the selected objects that take part; -1 when
// two differ or none takes part.
int32_t commonSelectedValue(ObjectSpan objects, ValuePart part);

// Gives every selected object that takes part the value (a one-bit part:
// set for any non-zero value; a wider part: the value's low bits). Returns
// how many objects it set.
int32_t setSelectedValue(ObjectSpan objects, ValuePart part, int32_t value);

// Bit 1 of the option bits from the lock flag and bit 2 from the auto-size
// flag (non-zero sets). Returns how many objects it set.
int32_t setLockToGrid(ObjectSpan objects, int32_t lock, int32_t autoSize);

// Bit n of the selected objects' option bits, in table order, into list[1],
// list[2], ..., never past list[upperBound]. Returns how many objects are
// selected; 0, writing nothing, for a bit outside 0..15.
int32_t selectedOptionBits(ObjectSpan objects, int32_t bit, std::span<int32_t> list);

// Sets bit n of the selected objects' option bits from list[1], list[2], ...
// (non-zero sets) in table order while the list lasts. Returns how many.
int32_t setSelectedOptionBits(ObjectSpan objects, int32_t bit, std::span<const int32_t> list);

// 1 when at least one selected object is of a filled kind and none is not,
// 0 when none is (or nothing is selected), -1 when both occur.
int32_t selectedFillProperty(ObjectSpan objects);

// Whether the selected objects' kinds have filled twins (1) or not (0); -1
// when they differ or nothing is selected.
int32_t selectedConvertibility(ObjectSpan objects);

// Turns every selected object into its filled or hollow twin (see
// convertFilledKind). Returns how many selected objects it visited.
int32_t convertSelectedFilledKinds(ObjectSpan objects, bool toFilled, int32_t fillColour);

// The selection by kind: the first selected object's kind (-1 when text
// boxes and other kinds are mixed, 0 when nothing is selected), the counts,
// and whether two kinds other than the text box occur.
struct SelectedKinds {
    int32_t result = 0;
    int32_t selected = 0;
    int32_t textBoxes = 0;
    int32_t others = 0;
    bool othersDiffer = false;
};
SelectedKinds selectedKinds(ObjectSpan objects);

// How many selected objects have the kind.
int32_t countSelectedOfKind(ObjectSpan objects, int32_t kind);

// Font operations 1 to 10 on the selected objects: odd operations read the
// common font index, bold, italic, underline or alignment, the even one after
// each sets it. Any other operation does nothing and returns 0.
int32_t accessSelectedFont(ObjectSpan objects, int32_t operation, int32_t value);

// The entry of sizes[1..] above 0 nearest to the size, the first of equally
// near ones; sizes[0] when none is above 0 (0 for an empty list).
int32_t closestFontSize(std::span<const int32_t> sizes, int32_t size);

// Every selected text object takes the listed size nearest to its own when
// that is above 0. Returns how many did; -1 for a list without entries after
// entry 0.
int32_t setSelectedToClosestFontSize(ObjectSpan objects, std::span<const int32_t> sizes);

// The text index of the first selected text box when every selected text box
// shows the same text (an index of 0 or less shows the empty text), -1 when
// two texts differ, 0 when no text box is selected.
int32_t commonTextBoxText(ObjectSpan objects, const state::Texts& texts);

// Gives every selected text box the text: a text blank after trimming
// removes the box's text (renumbering the others), another one overwrites
// its entry or is appended for a box without one. Returns how many boxes
// changed.
int32_t setSelectedTextBoxesText(ObjectSpan objects, state::Texts& texts, const std::string& text);

} // namespace tr10::model
