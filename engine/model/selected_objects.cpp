// Common values of the selected drawing objects and changes to all of them.

#include "engine/model/selected_objects.h"

#include "engine/model/drawing_layer.h"
#include "engine/model/drawing_objects.h"
#include "engine/model/text_tables.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace tr10::model {
namespace {

// Finds what the selected drawing objects have in common and writes one value into all of them.
// The objects are walked in table order from element 1, and those that isSelected rejects are
// passed over. A ValuePart names a field and some of its bits: commonSelectedValue cuts those bits
// out of each object and compares them, while setSelectedValue merges new bits into the field and
// stores it back. The grid-lock and font calls are built on these two. Text box texts need their
// own handling, because an object holds just an index into a separate text table.
bool isTextObject(const DrawingObjectShort& object) {
    return object.kind == kObjectTextBox || object.kind == kObjectLegendText;
}

bool hasFilledTwin(const DrawingObjectShort& object) {
    return ISDRAWINGOBJECTACONVERTABLEFILLEDTYPE(object.kind) == 1;
}

// Calls visit for every selected object, in table order.
template <class Visit>
void forEachSelected(ObjectSpan objects, Visit visit) {
    // Starting at 1 skips the unused element 0, and an empty span gives no pass at all.
    for (size_t i = 1; i < objects.size(); ++i) {
        if (isSelected(objects[i])) visit(objects[i]);
    }
}

// The value shared by the selected objects that take part: nothing when none
// does, -1 when two differ.
template <class TakesPart, class Value>
std::optional<int32_t> sharedValue(ObjectSpan objects, TakesPart takesPart, Value value) {
    std::optional<int32_t> shared;
    forEachSelected(objects, [&](const DrawingObjectShort& object) {
        // Once shared is -1 it stays -1, so a later object that matches the first one cannot hide
        // an earlier difference.
        if (!takesPart(object) || shared == -1) return;
        const int32_t own = value(object);
        shared = !shared || *shared == own ? own : -1;
    });
    return shared;
}

bool anySelected(ObjectSpan objects, bool (*test)(const DrawingObjectShort&)) {
    bool found = false;
    // The walk goes on after a hit, but test is no longer called once found is true.
    forEachSelected(objects, [&](const DrawingObjectShort& object) { found = found || test(object); });
    return found;
}

bool anyObject(const DrawingObjectShort&) { return true; }

// Which selected objects a value is read from and written to.
bool takesPart(ObjectValue value, const DrawingObjectShort& object) {
    // Only the font size is limited to text objects; for the other values every selected object is
    // read and written.
    return value != ObjectValue::FontSize || isTextObject(object);
}

// Which selected object a common value needs at least one of.
auto referenceTest(ObjectValue value) {
    // This test decides only whether a common value exists. With one convertible object selected,
    // the fill colours of all selected objects are still compared.
    if (value == ObjectValue::FillColour) return &hasFilledTwin;
    if (value == ObjectValue::FontIndex) return &isTextObject;
    return &anyObject;
}

int32_t rawValue(const DrawingObjectShort& object, ObjectValue value) {
    switch (value) {
    case ObjectValue::ForeColour: return object.color1;
    case ObjectValue::FillColour: return object.color2;
    case ObjectValue::LineStyle: return object.values[kValueLineStyle];
    case ObjectValue::OptionBits: return object.optionBits;
    case ObjectValue::FontIndex: return object.values[kValueFont];
    case ObjectValue::FontSize: return object.values[kValueFontSize];
    case ObjectValue::TextStyle: return object.values[kValueTextStyle];
    }
    return 0;
}

void storeRawValue(DrawingObjectShort& object, ObjectValue value, int32_t raw) {
    // Fields other than the two colours keep just the low 16 bits, so a raw value of 70000 would
    // be stored as 4464.
    const auto low16 = static_cast<int16_t>(raw);
    switch (value) {
    case ObjectValue::ForeColour: object.color1 = raw; break;
    case ObjectValue::FillColour: object.color2 = raw; break;
    case ObjectValue::LineStyle: object.values[kValueLineStyle] = low16; break;
    case ObjectValue::OptionBits: object.optionBits = low16; break;
    case ObjectValue::FontIndex: object.values[kValueFont] = low16; break;
    case ObjectValue::FontSize: object.values[kValueFontSize] = low16; break;
    case ObjectValue::TextStyle: object.values[kValueTextStyle] = low16; break;
    }
}

bool isWhole(const ValuePart& part) { return part.bitCount >= 32; }

// Needs a bitCount below 32, since shifting a 32-bit value by 32 is undefined; callers test
// isWhole first. A count of 4 gives 15.
uint32_t lowBits(const ValuePart& part) { return (1u << part.bitCount) - 1u; }

int32_t partOf(int32_t raw, const ValuePart& part) {
    if (isWhole(part)) return raw;
    // The shift binds tighter than the mask: raw 0x53 with first bit 4 and one bit becomes 5, then
    // 1. Working unsigned keeps a negative raw value from shifting in sign bits.
    return static_cast<int32_t>(static_cast<uint32_t>(raw) >> part.firstBit & lowBits(part));
}

int32_t withPart(int32_t raw, const ValuePart& part, int32_t value) {
    if (isWhole(part)) return value;
    // A one-bit part takes any non-zero value as 1; masking alone would turn 2 into 0.
    const uint32_t field = part.bitCount == 1 ? (value != 0 ? 1u : 0u) : static_cast<uint32_t>(value) & lowBits(part);
    const uint32_t mask = lowBits(part) << part.firstBit;
    // Bits outside the part survive. Clearing bit 4 of 0x53 uses mask 0x10 and gives 0x43.
    return static_cast<int32_t>((static_cast<uint32_t>(raw) & ~mask) | field << part.firstBit);
}

constexpr int32_t kLastOptionBit = 15;

ValuePart optionBit(int32_t bit) { return {ObjectValue::OptionBits, bit, 1}; }

} // namespace

int32_t commonSelectedValue(ObjectSpan objects, ValuePart part) {
    // Checked first because sharedValue would otherwise report a value that no selected object
    // really uses, such as a fill colour when no selected kind has a filled twin.
    if (!anySelected(objects, referenceTest(part.value))) return -1;
    return sharedValue(
               objects, [&](const DrawingObjectShort& object) { return takesPart(part.value, object); },
               [&](const DrawingObjectShort& object) { return partOf(rawValue(object, part.value), part); })
        .value_or(-1);
}

int32_t setSelectedValue(ObjectSpan objects, ValuePart part, int32_t value) {
    int32_t set = 0;
    forEachSelected(objects, [&](DrawingObjectShort& object) {
        if (!takesPart(part.value, object)) return;
        storeRawValue(object, part.value, withPart(rawValue(object, part.value), part, value));
        ++set;
    });
    return set;
}

int32_t setLockToGrid(ObjectSpan objects, int32_t lock, int32_t autoSize) {
    // Both calls rewrite the same option field, but each replaces only its own bit, so the second
    // keeps what the first stored.
    setSelectedValue(objects, kAutoSizePart, autoSize);
    return setSelectedValue(objects, kLockToGridPart, lock);
}

int32_t selectedOptionBits(ObjectSpan objects, int32_t bit, std::span<int32_t> list) {
    if (bit < 0 || bit > kLastOptionBit) return 0;
    int32_t count = 0;
    forEachSelected(objects, [&](const DrawingObjectShort& object) {
        const size_t entry = static_cast<size_t>(++count);
        // Counting continues when the list is full: four selected objects and a list of size 3
        // fill list[1] and list[2] and return 4.
        if (entry < list.size()) list[entry] = partOf(object.optionBits, optionBit(bit));
    });
    return count;
}

int32_t setSelectedOptionBits(ObjectSpan objects, int32_t bit, std::span<const int32_t> list) {
    if (bit < 0 || bit > kLastOptionBit) return 0;
    int32_t count = 0;
    forEachSelected(objects, [&](DrawingObjectShort& object) {
        const size_t entry = static_cast<size_t>(count) + 1;
        // Here the count stops with the list, so the result is at most list.size() - 1, and 0 for
        // an empty list.
        if (entry >= list.size()) return;
        object.optionBits = static_cast<int16_t>(withPart(object.optionBits, optionBit(bit), list[entry]));
        ++count;
    });
    return count;
}

int32_t selectedFillProperty(ObjectSpan objects) {
    bool filled = false;
    bool hollow = false;
    forEachSelected(objects, [&](const DrawingObjectShort& object) {
        (ISDRAWINGOBJECTAFILLEDTYPE(object.kind) == 1 ? filled : hollow) = true;
    });
    if (filled && hollow) return -1;
    return filled ? 1 : 0;
}

int32_t selectedConvertibility(ObjectSpan objects) {
    // The optional is empty only when nothing is selected, and that also becomes -1.
    return sharedValue(objects, anyObject, [](const DrawingObjectShort& object) {
               return ISDRAWINGOBJECTACONVERTABLEFILLEDTYPE(object.kind);
           }).value_or(-1);
}

int32_t convertSelectedFilledKinds(ObjectSpan objects, bool toFilled, int32_t fillColour) {
    int32_t visited = 0;
    forEachSelected(objects, [&](DrawingObjectShort& object) {
        convertFilledKind(object, toFilled, fillColour);
        // Counts every selected object, whether or not its kind changed.
        ++visited;
    });
    return visited;
}

SelectedKinds selectedKinds(ObjectSpan objects) {
    SelectedKinds kinds;
    int32_t firstOtherKind = 0;
    forEachSelected(objects, [&](const DrawingObjectShort& object) {
        // The first selected object sets the result, even if it is a text box; the mixed case
        // replaces it after the walk.
        if (kinds.selected++ == 0) kinds.result = object.kind;
        if (object.kind == kObjectTextBox) {
            ++kinds.textBoxes;
            return;
        }
        if (kinds.others++ == 0) firstOtherKind = object.kind;
        // Compares with the first kind that is no text box. A line and a rectangle give
        // othersDiffer true, while result stays the kind of the first.
        kinds.othersDiffer = kinds.othersDiffer || object.kind != firstOtherKind;
    });
    if (kinds.textBoxes > 0 && kinds.others > 0) kinds.result = -1;
    return kinds;
}

int32_t countSelectedOfKind(ObjectSpan objects, int32_t kind) {
    int32_t count = 0;
    forEachSelected(objects, [&](const DrawingObjectShort& object) { count += object.kind == kind ? 1 : 0; });
    return count;
}

int32_t accessSelectedFont(ObjectSpan objects, int32_t operation, int32_t value) {
    // Operations 1 and 2, 3 and 4, ... read and set these parts in turn.
    static constexpr std::array<ValuePart, 5> kFontParts{{
        {ObjectValue::FontIndex},
        {ObjectValue::TextStyle, 4, 1},  // bold
        {ObjectValue::TextStyle, 5, 1},  // italic
        {ObjectValue::TextStyle, 6, 1},  // underline
        {ObjectValue::TextStyle, 0, 4},  // alignment
    }};
    if (operation < 1 || operation > 2 * static_cast<int32_t>(kFontParts.size())) return 0;
    // Integer division pairs the operations: 5 and 6 both give index 2, italic, and then the odd
    // one reads and the even one sets.
    const ValuePart& part = kFontParts[static_cast<size_t>(operation - 1) / 2];
    return operation % 2 == 1 ? commonSelectedValue(objects, part) : setSelectedValue(objects, part, value);
}

int32_t closestFontSize(std::span<const int32_t> sizes, int32_t size) {
    if (sizes.empty()) return 0;
    int32_t closest = sizes[0];
    // A size counts only when it is nearer than 32000; otherwise sizes[0] remains the answer.
    int64_t closestDistance = 32000;
    for (size_t i = 1; i < sizes.size(); ++i) {
        const int64_t distance = std::llabs(int64_t{sizes[i]} - size);
        // The strict comparison keeps the earlier of two equally near sizes: for 9 in a list with
        // 8 and then 10, 8 wins.
        if (sizes[i] > 0 && distance < closestDistance) {
            closest = sizes[i];
            closestDistance = distance;
        }
    }
    return closest;
}

int32_t setSelectedToClosestFontSize(ObjectSpan objects, std::span<const int32_t> sizes) {
    if (sizes.size() < 2) return -1;
    int32_t changed = 0;
    forEachSelected(objects, [&](DrawingObjectShort& object) {
        if (!isTextObject(object)) return;
        // The result can be sizes[0] when no later entry is above 0, which is why it is tested
        // again before it is stored.
        const int32_t closest = closestFontSize(sizes, object.values[kValueFontSize]);
        if (closest <= 0) return;
        object.values[kValueFontSize] = static_cast<int16_t>(closest);
        ++changed;
    });
    return changed;
}

int32_t commonTextBoxText(ObjectSpan objects, const state::Texts& texts) {
    const std::string* reference = nullptr;
    int32_t firstIndex = 0;
    bool differ = false;
    forEachSelected(objects, [&](const DrawingObjectShort& object) {
        if (object.kind != kObjectTextBox) return;
        const int32_t index = object.values[kValueText];
        const std::string& text = index > 0 ? textEntry(texts, index) : kNoText;
        // A null reference marks that no text box has been met yet; firstIndex cannot, as 0 is
        // also a valid index of a box without text.
        if (reference == nullptr) {
            reference = &text;
            firstIndex = index;
        }
        // Compares contents, not indexes, so two boxes with separate entries holding equal text
        // count as the same.
        differ = differ || text != *reference;
    });
    return differ ? -1 : firstIndex;
}

int32_t setSelectedTextBoxesText(ObjectSpan objects, state::Texts& texts, const std::string& text) {
    const bool blank = trimBlanks(text).empty();
    int32_t changed = 0;
    // Loops by index rather than through forEachSelected because deleteObjectText needs the
    // object's position in the table.
    for (size_t i = 1; i < objects.size(); ++i) {
        DrawingObjectShort& box = objects[i];
        if (!isSelected(box) || box.kind != kObjectTextBox) continue;
        if (blank) {
            changed += deleteObjectText(objects, texts, static_cast<int32_t>(i)) ? 1 : 0;
            continue;
        }
        // A box without a text passes 0, which asks for a new entry; the index returned is stored
        // because it may differ from the old one.
        const int32_t index = editTextElement(texts, std::max<int32_t>(box.values[kValueText], 0), text);
        // An index of 0 means no entry was written, so the box keeps its old index and is not
        // counted.
        if (index == 0) continue;
        box.values[kValueText] = static_cast<int16_t>(index);
        ++changed;
    }
    return changed;
}

} // namespace tr10::model
