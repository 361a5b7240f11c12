// Conversions between the short and long record forms. Each record's fields
// are listed once; both directions walk that list.

#include "engine/model/record_forms.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace tr10::model {
namespace {

// Copies records field by field between a packed short form and a long form. shortToLong and
// longToShort go through widenRecord or narrowRecord, which view the short record as bytes and
// call the convertFields list for its type; each FIELD then reaches convertField, and Widen or
// Narrow does the copying. Field sizes come from the record declarations, so a changed type needs
// no edit here. A new member does: until it is listed, both directions silently pass it over.
template <class T>
constexpr bool kIsText = std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, char>;

// Texts: the bytes as they stand, cut at the destination's length or padded
// with blanks up to it; no NUL is added.
void copyText(const void* from, size_t fromSize, void* to, size_t toSize) {
    // A 4-byte text going into 10 bytes keeps 4 and gains 6 blanks; 10 bytes going into 4 keep the
    // first 4 and the fill has length 0. A long text that is stored short and read back therefore
    // has blanks where its tail was.
    const size_t kept = std::min(fromSize, toSize);
    std::memcpy(to, from, kept);
    std::memset(static_cast<unsigned char*>(to) + kept, ' ', toSize - kept);
}

// Short field to long field. Short fields are read through their bytes: a
// member of a packed record cannot be bound to a reference.
struct Widen {
    // Short has to be named by the caller, because the byte pointer no longer tells the field's
    // length. Long is deduced as the whole array, so sizeof gives its full length.
    template <class Short, class Long>
    static void text(const unsigned char* shortField, Long& longField) {
        copyText(shortField, sizeof(Short), longField, sizeof(Long));
    }

    template <class Short, class Long>
    static void value(const unsigned char* shortField, Long& longField) {
        Short value;
        // A packed field may sit at any address, so it is copied into an aligned local before it
        // is used as a value.
        std::memcpy(&value, shortField, sizeof value);
        // Equal sizes are never converted, even if the two types differ; only the bits are carried
        // over.
        if constexpr (sizeof(Short) == sizeof(Long)) {
            std::memcpy(&longField, &value, sizeof longField);  // bit for bit, NaN payloads included
        } else {
            // The byte 0xFF becomes 255 from a uint8_t field and -1 from an int8_t field.
            longField = static_cast<Long>(value);  // the short type's sign decides the extension
        }
    }
};

// Long field to short field.
struct Narrow {
    // Swaps the roles of the sizes: the short field is now the destination, so it decides where
    // the text is cut or how far it is padded.
    template <class Short, class Long>
    static void text(unsigned char* shortField, const Long& longField) {
        copyText(longField, sizeof(Long), shortField, sizeof(Short));
    }

    // Does no range check and reports no loss; a caller that needs the full value must check it
    // beforehand.
    template <class Short, class Long>
    static void value(unsigned char* shortField, const Long& longField) {
        Short value;
        if constexpr (sizeof(Short) == sizeof(Long)) {
            std::memcpy(&value, &longField, sizeof value);
        } else {
            // For an int16_t field 70000 becomes 4464, and for a uint8_t field 300 becomes 44.
            value = static_cast<Short>(longField);  // keeps the low bits
        }
        // The result goes out through memcpy for the same reason it is read that way in Widen: the
        // packed field may be unaligned.
        std::memcpy(shortField, &value, sizeof value);
    }
};

// One field in either direction; arrays element by element down to texts and
// single values.
template <class Direction, class Short, class Bytes, class Long>
void convertField(Bytes* shortField, Long& longField) {
    // Has to come before the array case, since a text is an array too and would otherwise be
    // converted character by character. Only plain char counts as text; an array of uint8_t is
    // treated as numbers.
    if constexpr (kIsText<Short>) {
        Direction::template text<Short>(shortField, longField);
    } else if constexpr (std::is_array_v<Short>) {
        using Element = std::remove_extent_t<Short>;
        // Texts never get here, so they alone may differ in length between the forms.
        static_assert(std::extent_v<Short> == std::extent_v<Long>, "both forms hold as many elements");
        for (size_t i = 0; i < std::extent_v<Short>; ++i) {
            // The short side advances by the size of the short element, so element 2 of an int16_t
            // array is read 4 bytes in, while the long side uses ordinary indexing. An array of
            // arrays recurses once more for each dimension.
            convertField<Direction, Element>(shortField + i * sizeof(Element), longField[i]);
        }
    } else {
        // Reached for single values, including the elements handed down by the array case.
        Direction::template value<Short>(shortField, longField);
    }
}

// Names a member once: the short field by its byte address and declared type,
// the long field by reference.
#define FIELD(member)                                                \
    convertField<Direction, decltype(ShortRecord::member)>(          \
        shortBytes + offsetof(ShortRecord, member), longRecord.member)

// The field lists, in record order.

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, LadIndexCellShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    // The convertFields templates differ only in their requires clause, so the ShortRecord named
    // by the caller selects the list. The order of the lines does not affect the result, because
    // offsetof locates each field on its own.
    FIELD(symbolPointer);
    FIELD(leftTopLine);
    FIELD(rightBottomLine);
    FIELD(lineCode);
    FIELD(lineStyleBits);
    FIELD(lineShortBits);
    FIELD(testPointPointers);
    FIELD(leftTopWireIdText);
    FIELD(rightBottomWireIdText);
    FIELD(leftTopTerminalIdText);
    FIELD(rightBottomTerminalIdText);
    FIELD(descriptionText);
    FIELD(assignmentPointer);
    FIELD(secondAssignmentPointer);
    FIELD(enabled);
    FIELD(rotation);
    FIELD(runTimeStatus);
    FIELD(faultCode);
    FIELD(frame);
    FIELD(highlight);
    FIELD(groupNumber);
    FIELD(mapValue);
    FIELD(optionBits);
    FIELD(property1);
    FIELD(property2);
    FIELD(soundChannel);
    FIELD(flags);
    FIELD(wireStyles);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, LadSymbolShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    FIELD(libraryName);
    FIELD(name);
    FIELD(classType);
    FIELD(symbolClass);
    FIELD(drawPointer);
    FIELD(propertyText1);
    FIELD(propertyText2);
    FIELD(costLow);
    FIELD(costHigh);
    FIELD(propertyWords);
    FIELD(propertyValues);
    FIELD(mapValue);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, SymbolDrawShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    FIELD(command);
    FIELD(flags);
    FIELD(coordinates);
    FIELD(penColor);
    FIELD(fillColor);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, DrawingObjectShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    // The first four values are the two points that widenByObject reads as x, y, x, y.
    FIELD(optionBits);
    FIELD(group);
    FIELD(status);
    FIELD(kind);
    FIELD(lookFlags);
    FIELD(values);
    FIELD(color1);
    FIELD(color2);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, LadAssignmentShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    FIELD(rung);
    FIELD(side);
    FIELD(column);
    FIELD(symbolClass);
    FIELD(key);
    FIELD(positionBits);
    FIELD(lastShownDelay);
    FIELD(value2);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, CommonPointShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    FIELD(rung);
    FIELD(side);
    FIELD(column);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, PowerPointShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    FIELD(kind);
    FIELD(setNumber);
    FIELD(position);
    FIELD(pointsInSet);
    FIELD(entryNumber);
    FIELD(displayId);
    FIELD(transformerIndex);
    FIELD(placed);
    FIELD(colorIndex);
    FIELD(rung);
    FIELD(side);
    FIELD(column);
    FIELD(mapColumn);
    FIELD(mapRow);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, XfmrShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    // accessTransformer uses this list in both directions. Rung, side and column are what
    // transformerAtCell compares, so storing a record with another position changes where the
    // transformer is found.
    FIELD(rung);
    FIELD(side);
    FIELD(column);
    FIELD(type);
    FIELD(labelled);
    FIELD(rotated);
    FIELD(enabled);
    FIELD(firstSecondary);
    FIELD(terminalLabels);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, FontOptionsShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    FIELD(font);
    FIELD(size);
    FIELD(color);
    FIELD(style);
    FIELD(xOffsets);
    FIELD(yOffsets);
    FIELD(widths);
    FIELD(heights);
    FIELD(value1);
    FIELD(value2);
    FIELD(lineHeight);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, DisplayStructureShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    FIELD(cellWidth);
    FIELD(cellHeight);
    FIELD(totalWidth);
    FIELD(totalHeight);
    FIELD(leftMargin);
    FIELD(upperMargin);
    FIELD(rightMargin);
    FIELD(lowerMargin);
    FIELD(overlap);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, SymbolSizeStructureShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    FIELD(symbolSize);
    FIELD(horizontalLineLength);
    FIELD(verticalLineLength);
    FIELD(wireOffset);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, XoverStructureShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    // Used for widening only, since no longToShort is defined for the crossover settings.
    FIELD(markBoxSize);
    FIELD(markStyleCount);
    FIELD(connectionFlag);
    FIELD(noConnectionFlag);
    FIELD(markStyles);
}

template <class Direction, class ShortRecord, class Bytes, class Long>
    requires std::same_as<ShortRecord, PanelButtonStructureShort>
void convertFields(Bytes* shortBytes, Long& longRecord) {
    // setPanelButton stores a record through this list without checking it. A count of 12 is kept
    // as given and is limited only when lastSlotInUse is asked, and target numbers too large for
    // their fields lose their high bits.
    FIELD(rungs);
    FIELD(sides);
    FIELD(columns);
    FIELD(classTypes);
    FIELD(actionCodes);
    FIELD(label);
    FIELD(values);
    FIELD(value8);
    FIELD(actionCount);
}

#undef FIELD

template <class ShortRecord, class LongRecord>
void widenRecord(const ShortRecord& source, LongRecord& destination) {
    // Any object may be read through unsigned char, which makes this view legal. The const is
    // carried along in the Bytes parameter, so the source cannot be written by mistake.
    convertFields<Widen, ShortRecord>(reinterpret_cast<const unsigned char*>(&source), destination);
}

template <class ShortRecord, class LongRecord>
void narrowRecord(const LongRecord& source, ShortRecord& destination) {
    // Long is deduced as a const type here, which lets the same field list serve a source that is
    // only read. Listed fields are all overwritten, while bytes of the destination that no field
    // covers keep what they held.
    convertFields<Narrow, ShortRecord>(reinterpret_cast<unsigned char*>(&destination), source);
}

} // namespace

// Builds both functions for one record by pasting Short to its name, so the two forms must be
// called Record and RecordShort.
#define RECORD_FORMS(Record)                                                                            \
    void shortToLong(const Record##Short& source, Record& destination) { widenRecord(source, destination); } \
    void longToShort(const Record& source, Record##Short& destination) { narrowRecord(source, destination); }

// Each name needs a convertFields list for its short type; without one no template satisfies its
// constraint and the build stops here.
RECORD_FORMS(LadIndexCell)
RECORD_FORMS(LadSymbol)
RECORD_FORMS(SymbolDraw)
RECORD_FORMS(DrawingObject)
RECORD_FORMS(LadAssignment)
RECORD_FORMS(CommonPoint)
RECORD_FORMS(PowerPoint)
RECORD_FORMS(Xfmr)
RECORD_FORMS(FontOptions)
RECORD_FORMS(DisplayStructure)
RECORD_FORMS(SymbolSizeStructure)
RECORD_FORMS(PanelButtonStructure)

#undef RECORD_FORMS

// The crossover settings are kept short and only handed out long.
void shortToLong(const XoverStructureShort& source, XoverStructure& destination) {
    // Written out by hand because RECORD_FORMS would define the narrowing direction as well.
    widenRecord(source, destination);
}

} // namespace tr10::model
