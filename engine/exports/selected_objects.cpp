// Exports: common values of the selected drawing objects and changes to all
// of them.

#include "tr10/selected_objects.h"

#include "engine/model/drawing_objects.h"
#include "engine/model/drawing_selection.h"
#include "engine/model/selected_objects.h"
#include "engine/model/text_result.h"
#include "engine/model/text_tables.h"

#include <algorithm>

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace selected_objects_exports {

using namespace tr10::model;

namespace {

// Set 0 is the drawing layer. The span is fetched anew for each call and not stored, so it cannot
// outlive a change to the table behind it.
ObjectSpan drawingLayer() { return objectsOfSet(0); }

tr10::state::Texts& drawingLayerTexts() { return textTable(TextTable::DrawingLayer); }

// Entries 0..count of a caller's list; empty for a null list, entry 0 alone
// for a count below 0.
template <class Value>
std::span<Value> listOf(Value* list, int32_t count) {
    // A null list gives a span of size 0, which the model functions can tell from a real list, as
    // that has at least entry 0.
    if (list == nullptr) return {};
    // The count is an upper bound, not a length: 4 gives five entries and -3 gives one. It is
    // raised to 0 before the cast, because a negative number would turn into a huge size. The
    // caller's array must really hold that many entries.
    return {list, static_cast<size_t>(std::max(count, 0)) + 1};
}

void put(int32_t* out, int32_t value) {
    if (out) *out = value;
}

} // namespace

// The exports with objectTable and count work on the objects that objectsOfTable finds for them,
// while those without these arguments use the drawing layer.
TR10_API int32_t GETHIGHLIGHTEDOBJECTSFORECOLOR(int32_t objectTable, int32_t count) {
    return commonSelectedValue(objectsOfTable(objectTable, count), {ObjectValue::ForeColour});
}

TR10_API int32_t GETHIGHLIGHTEDOBJECTSFILLCOLOR(int32_t objectTable, int32_t count) {
    return commonSelectedValue(objectsOfTable(objectTable, count), {ObjectValue::FillColour});
}

TR10_API int32_t SETHIGHLIGHTEDOBJECTSFORECOLOR(int32_t objectTable, int32_t count, int32_t colour) {
    return setSelectedValue(objectsOfTable(objectTable, count), {ObjectValue::ForeColour}, colour);
}

TR10_API int32_t SETHIGHLIGHTEDOBJECTSFILLCOLOR(int32_t objectTable, int32_t count, int32_t colour) {
    return setSelectedValue(objectsOfTable(objectTable, count), {ObjectValue::FillColour}, colour);
}

TR10_API int32_t GETHIGHLIGHTEDOBJECTSFILLCOLORPROPERTY(int32_t objectTable, int32_t count) {
    return selectedFillProperty(objectsOfTable(objectTable, count));
}

TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSISCONVERTABLEFILLEDTYPE(void) {
    return selectedConvertibility(drawingLayer());
}

TR10_API int32_t CONVERTDOHIGHLIGHTEDOBJECTSFILLEDTYPE(int32_t toFilled, int32_t fillColour) {
    return convertSelectedFilledKinds(drawingLayer(), toFilled != 0, fillColour);
}

TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSLINESTYLE(void) {
    return commonSelectedValue(drawingLayer(), {ObjectValue::LineStyle});
}

TR10_API int32_t SETDOHIGHLIGHTEDOBJECTSLINESTYLE(int32_t style) {
    return setSelectedValue(drawingLayer(), {ObjectValue::LineStyle}, style);
}

TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSLOCKTOGRID(void) {
    // Reads through a named part instead of a plain ObjectValue, and the auto-size export does the
    // same with another part. Both go through commonSelectedValue, so a mixed selection is
    // reported by the same rule as for colours.
    return commonSelectedValue(drawingLayer(), kLockToGridPart);
}

TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSLOCKTOGRIDAUTOSIZE(void) {
    return commonSelectedValue(drawingLayer(), kAutoSizePart);
}

TR10_API int32_t SETDOHIGHLIGHTEDOBJECTSLOCKTOGRID(int32_t lock, int32_t autoSize) {
    // Both numbers go on unreduced, unlike the flags tested with != 0 elsewhere, so values other
    // than 0 and 1 reach setLockToGrid.
    return setLockToGrid(drawingLayer(), lock, autoSize);
}

TR10_API int32_t GETALLDOHIGHLIGHTEDOBJECTSLOCKTOGRID(int32_t bit, int32_t* list, int32_t upperBound) {
    // The list is filled for the caller and needs upperBound + 1 entries, because entry 0 counts
    // as well.
    return selectedOptionBits(drawingLayer(), bit, listOf(list, upperBound));
}

TR10_API int32_t SETALLDOHIGHLIGHTEDOBJECTSLOCKTOGRID(int32_t bit, const int32_t* list, int32_t upperBound) {
    // The const pointer makes listOf return a read-only span, so this call cannot alter the
    // caller's list.
    return setSelectedOptionBits(drawingLayer(), bit, listOf(list, upperBound));
}

TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSLOCKED(void) { return highlightedObjectsLocked(); }

TR10_API int32_t SETDOHIGHLIGHTEDOBJECTSLOCKED(int32_t locked) {
    return setSelectedValue(drawingLayer(), kLockedPart, locked);
}

TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSTYPE(int32_t* selected, int32_t* textBoxes, int32_t* unused1,
                                            int32_t* unused2, int32_t* others, int32_t* othersDiffer) {
    // The selection is examined once, so all the outputs and the result describe the same state.
    const SelectedKinds kinds = selectedKinds(drawingLayer());
    put(selected, kinds.selected);
    put(textBoxes, kinds.textBoxes);
    // These two outputs are still set to 0, so a caller that reads them gets a defined value.
    put(unused1, 0);
    put(unused2, 0);
    put(others, kinds.others);
    // Written only when the kinds differ and never reset to 0, so the caller must clear
    // othersDiffer before the call to be able to read it afterwards.
    if (kinds.othersDiffer) put(othersDiffer, 1);
    return kinds.result;
}

TR10_API int32_t GETTOTALHIGHLIGHTEDOBJECTTYPE(int32_t objectTable, int32_t count, int32_t kind) {
    return countSelectedOfKind(objectsOfTable(objectTable, count), kind);
}

TR10_API int32_t ACCESSDOHIGHLIGHTEDOBJECTSFONT(int32_t operation, int32_t value) {
    return accessSelectedFont(drawingLayer(), operation, value);
}

TR10_API int32_t GETHIGHLIGHTEDOBJECTSFONTSIZE(int32_t objectTable, int32_t count) {
    return commonSelectedValue(objectsOfTable(objectTable, count), {ObjectValue::FontSize});
}

TR10_API int32_t SETHIGHLIGHTEDOBJECTSFONTSIZE(int32_t objectTable, int32_t count, int32_t size) {
    return setSelectedValue(objectsOfTable(objectTable, count), {ObjectValue::FontSize}, size);
}

TR10_API int32_t GETCLOSESTFONTSIZEINARRAY(const int32_t* sizes, int32_t count, int32_t size) {
    // The sizes run from entry 0 to count inclusive, so an array of six sizes is passed with a
    // count of 5.
    return closestFontSize(listOf(sizes, count), size);
}

TR10_API int32_t SETDOHIGHLIGHTEDTEXTBOXESTOCLOSESTFONTSIZE(const int32_t* sizes, int32_t count) {
    return setSelectedToClosestFontSize(drawingLayer(), listOf(sizes, count));
}

TR10_API int32_t GETHIGHLIGHTEDTEXTBOXESTEXTARRAYINDEX(int32_t objectTable, int32_t count) {
    // The text table is the drawing layer's whichever objectTable is passed, so the index returned
    // refers to that table.
    return commonTextBoxText(objectsOfTable(objectTable, count), drawingLayerTexts());
}

TR10_API int32_t SETHIGHLIGHTEDTEXTBOXESTEXT(int32_t objectTable, int32_t count, const char* text) {
    // Uses the same text table as the getter above, so an index read there after this call refers
    // to the texts changed here.
    return setSelectedTextBoxesText(objectsOfTable(objectTable, count), drawingLayerTexts(), textArgument(text));
}

} // namespace selected_objects_exports
