// The packers convert through the engine's own short/long conversions; one
// table per record names the 32-bit words of the long form that are stored
// narrower, and packing refuses a record whose words do not fit them.

#include "app/base/record_packers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>

namespace shell {
namespace {

// Byte holds 0 to 255 and Int16 holds -32768 to 32767; fitsWidth turns each name into its range.
enum class StoredWidth { Byte, Int16 };

// A run of consecutive 32-bit words of a long record stored in one narrower width.
struct NarrowRun {
    // The offset is counted in the long record, not in the stored one, and each following word of
    // the run lies four bytes further on.
    size_t firstByte;
    int32_t words;
    StoredWidth width;
};

// Only the first member of a run is named, so the words after it are reached by position. The
// offset follows a member that moves, but the word count is written by hand and must be changed
// along with the record.
#define RUN(Record, member, words, width) NarrowRun{offsetof(Record, member), words, StoredWidth::width}

// A new run starts where the stored width changes. For example, 300 in symbolPointer passes as an
// Int16, while 300 in any of the eleven words from leftTopLine on makes PackLadderCell return no
// record. Words outside the runs are not checked at all, so a narrowed word left out of the table
// would reach the engine's conversion unchecked.
constexpr NarrowRun kLadderCellRuns[] = {
    RUN(LadIndexCell, symbolPointer, 1, Int16),     RUN(LadIndexCell, leftTopLine, 11, Byte),
    RUN(LadIndexCell, leftTopWireIdText, 7, Int16), RUN(LadIndexCell, enabled, 2, Byte),
    RUN(LadIndexCell, faultCode, 3, Byte),          RUN(LadIndexCell, groupNumber, 1, Int16),
    RUN(LadIndexCell, mapValue, 1, Byte),           RUN(LadIndexCell, optionBits, 1, Int16),
};
constexpr NarrowRun kSymbolRuns[] = {
    RUN(LadSymbol, classType, 2, Byte),
    RUN(LadSymbol, drawPointer, 1, Int16),
    RUN(LadSymbol, propertyWords, 5, Int16),
    RUN(LadSymbol, mapValue, 1, Byte),
};
constexpr NarrowRun kDrawRuns[] = {
    RUN(SymbolDraw, command, 2, Byte),
    RUN(SymbolDraw, coordinates, 8, Int16),
};
// The run over values covers ten words, two more than the eight coordinates of a draw command in
// kDrawRuns.
constexpr NarrowRun kDrawingObjectRuns[] = {
    RUN(DrawingObject, optionBits, 3, Int16),
    RUN(DrawingObject, kind, 2, Byte),
    RUN(DrawingObject, values, 10, Int16),
};
constexpr NarrowRun kPowerPointRuns[] = {
    RUN(PowerPoint, kind, 1, Byte), RUN(PowerPoint, setNumber, 1, Int16), RUN(PowerPoint, position, 7, Byte),
    RUN(PowerPoint, rung, 1, Int16), RUN(PowerPoint, side, 1, Byte),     RUN(PowerPoint, column, 3, Int16),
};
constexpr NarrowRun kTransformerRuns[] = {
    RUN(Xfmr, rung, 1, Int16),
    RUN(Xfmr, side, 1, Byte),
    RUN(Xfmr, column, 1, Int16),
    RUN(Xfmr, type, 5, Byte),
};
constexpr NarrowRun kAssignmentRuns[] = {
    RUN(LadAssignment, rung, 1, Int16),
    RUN(LadAssignment, side, 1, Byte),
    RUN(LadAssignment, column, 1, Int16),
    RUN(LadAssignment, symbolClass, 7, Byte),
};
constexpr NarrowRun kCommonPointRuns[] = {
    RUN(CommonPoint, rung, 1, Int16),
    RUN(CommonPoint, side, 1, Byte),
    RUN(CommonPoint, column, 1, Int16),
};
// The arrays of eleven are checked as whole runs, so one value out of range in any element refuses
// the whole button.
constexpr NarrowRun kPanelButtonRuns[] = {
    RUN(PanelButtonStructure, rungs, 11, Int16),      RUN(PanelButtonStructure, sides, 11, Byte),
    RUN(PanelButtonStructure, columns, 11, Int16),    RUN(PanelButtonStructure, classTypes, 22, Byte),
    RUN(PanelButtonStructure, values, 7, Int16),      RUN(PanelButtonStructure, value8, 2, Byte),
};
constexpr NarrowRun kTextStyleRuns[] = {
    RUN(FontOptions, font, 1, Int16),
    RUN(FontOptions, color, 21, Int16),
};
constexpr NarrowRun kDisplayRuns[] = {RUN(DisplayStructure, cellWidth, 9, Int16)};
constexpr NarrowRun kSymbolSizeRuns[] = {RUN(SymbolSizeStructure, symbolSize, 4, Int16)};

#undef RUN

// The byte range is unsigned: -1 fits an Int16 but not a Byte, and 255 is the largest value a Byte
// takes.
bool fitsWidth(int32_t value, StoredWidth width) {
    return width == StoredWidth::Byte ? value >= 0 && value <= 255 : value >= -32768 && value <= 32767;
}

// Walks the record as raw bytes, so one template serves all the long records. The compiler does
// not check that the table belongs to the record; a wrong pairing would test the wrong words.
template <class Long, size_t Runs>
bool fitsStoredWidths(const Long& record, const NarrowRun (&runs)[Runs]) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (const NarrowRun& run : runs) {
        for (int32_t k = 0; k < run.words; ++k) {
            int32_t value = 0;
            // Copying the four bytes out reads the word without needing an int32_t object or any
            // alignment at that offset.
            std::memcpy(&value, bytes + run.firstByte + 4 * static_cast<size_t>(k), sizeof value);
            if (!fitsWidth(value, run.width)) return false;
        }
    }
    return true;
}

// The engine's conversion returns nothing and so cannot report a value that does not fit; the
// check therefore has to come before it. The number of runs is taken from the table's array type.
template <class Short, class Long, size_t Runs>
std::optional<Short> packChecked(const Long& record, const NarrowRun (&runs)[Runs],
                                 void (*narrow)(const Long*, Short*)) {
    if (!fitsStoredWidths(record, runs)) return std::nullopt;
    // Starting from zero gives any byte the conversion leaves unwritten a fixed value in the
    // stored record.
    Short stored{};
    narrow(&record, &stored);
    return stored;
}

template <class Long, class Short>
Long unpackWith(const Short& stored, void (*widen)(const Short*, Long*)) {
    Long record{};
    widen(&stored, &record);
    return record;
}

} // namespace

// One pack and unpack pair: the long record, its runs and the engine's conversions.
#define PACKERS(Pack, Unpack, Long, Runs, narrow, widen)                                            \
    std::optional<Long##Short> Pack(const Long& record) { return packChecked(record, Runs, narrow); } \
    Long Unpack(const Long##Short& stored) { return unpackWith(stored, widen); }

// The stored type's name is made by appending Short, so this line defines PackLadderCell returning
// std::optional<LadIndexCellShort> and UnpackLadderCell taking a LadIndexCellShort. A mismatched
// conversion does not compile, but a table of another record does, so check the Runs argument when
// adding a line.
PACKERS(PackLadderCell, UnpackLadderCell, LadIndexCell, kLadderCellRuns, LONGTOSHORTLADINDEX, SHORTTOLONGLADINDEX)
PACKERS(PackSymbolRecord, UnpackSymbolRecord, LadSymbol, kSymbolRuns, LONGTOSHORTLADSYMBOL, SHORTTOLONGLADSYMBOL)
PACKERS(PackDrawRecord, UnpackDrawRecord, SymbolDraw, kDrawRuns, LONGTOSHORTSYMBOLDRAW, SHORTTOLONGSYMBOLDRAW)
PACKERS(PackDrawingObject, UnpackDrawingObject, DrawingObject, kDrawingObjectRuns, LONGTOSHORTSYMBOLDRAWEDIT,
        SHORTTOLONGSYMBOLDRAWEDIT)
PACKERS(PackPowerPoint, UnpackPowerPoint, PowerPoint, kPowerPointRuns, LONGTOSHORTPOWERPOINT, SHORTTOLONGPOWERPOINT)
PACKERS(PackTransformer, UnpackTransformer, Xfmr, kTransformerRuns, LONGTOSHORTXFMR, SHORTTOLONGXFMR)
PACKERS(PackAssignment, UnpackAssignment, LadAssignment, kAssignmentRuns, LONGTOSHORTLADASSIGNMENT,
        SHORTTOLONGLADASSIGNMENT)
PACKERS(PackCommonPoint, UnpackCommonPoint, CommonPoint, kCommonPointRuns, LONGTOSHORTCOMMONPOINT,
        SHORTTOLONGCOMMONPOINT)
PACKERS(PackPanelButton, UnpackPanelButton, PanelButtonStructure, kPanelButtonRuns, LONGTOSHORTPBASSIGNMENT,
        SHORTTOLONGPBASSIGNMENT)
PACKERS(PackTextStyle, UnpackTextStyle, FontOptions, kTextStyleRuns, LONGTOSHORTFONTOPTIONS, SHORTTOLONGFONTOPTIONS)
PACKERS(PackDisplayRecord, UnpackDisplayRecord, DisplayStructure, kDisplayRuns, LONGTOSHORTDISPLAY,
        SHORTTOLONGDISPLAY)
PACKERS(PackSymbolSize, UnpackSymbolSize, SymbolSizeStructure, kSymbolSizeRuns, LONGTOSHORTSYMBOLSIZE,
        SHORTTOLONGSYMBOLSIZE)

#undef PACKERS

SymbolPropertyWords UnpackSymbolProperties(const LibrarySymbolProperties& properties) {
    SymbolPropertyWords words{};
    std::memcpy(words.propertyText1, properties.text1, sizeof words.propertyText1);
    std::memcpy(words.propertyText2, properties.text2, sizeof words.propertyText2);
    // One copy fills costLow and the costHigh right behind it, the low half first as the platform
    // stores it. A cost of 12345 gives costLow 12345 and costHigh 0.
    std::memcpy(&words.costLow, &properties.cost, sizeof properties.cost);
    for (size_t k = 0; k < std::size(properties.options); ++k) words.propertyWords[k] = properties.options[k];
    words.propertyValues[0] = properties.reserved1;
    words.propertyValues[1] = properties.reserved2;
    return words;
}

LibrarySymbolProperties PackSymbolProperties(const SymbolProperties& properties) {
    // The blank record supplies the contents of any field that is not set below.
    LibrarySymbolProperties stored = BlankLibrarySymbolProperties();
    std::memcpy(stored.text1, properties.propertyText1, sizeof stored.text1);
    std::memcpy(stored.text2, properties.propertyText2, sizeof stored.text2);
    // The low half goes through uint32_t first; widened as a signed number, a negative costLow
    // would overwrite the high half with ones. With costHigh 1 and costLow -1 the result is
    // 8589934591. Shifting the high half as unsigned also keeps a negative cost's bits intact.
    const uint64_t cost = (static_cast<uint64_t>(static_cast<uint32_t>(properties.costHigh)) << 32) |
                          static_cast<uint32_t>(properties.costLow);
    stored.cost = static_cast<int64_t>(cost);
    std::copy(std::begin(properties.propertyWords), std::end(properties.propertyWords), std::begin(stored.options));
    stored.reserved1 = properties.propertyValues[0];
    stored.reserved2 = properties.propertyValues[1];
    return stored;
}

SymbolDrawShort DrawingObjectToDrawRecord(const DrawingObjectShort& object) {
    SymbolDrawShort draw{};
    draw.command = object.kind;
    draw.flags = object.lookFlags;
    // The size comes from the shorter destination, which is what leaves out the object's last two
    // values.
    std::memcpy(draw.coordinates, object.values, sizeof draw.coordinates);
    draw.penColor = object.color1;
    draw.fillColor = object.color2;
    return draw;
}

// Lays the record out as a flat list of 32-bit words in the order of HighlightArea's fields, then
// copies the list over it. The order of the put calls is therefore the layout itself.
HighlightArea UnpackOldHighlightArea(const OldHighlightArea& old) {
    std::array<int32_t, 38> words{};
    size_t next = 0;
    const auto put = [&](std::initializer_list<int32_t> values) {
        for (const int32_t value : values) words[next++] = value;
    };
    // A rectangle has the same four-number form as a symbol size record, so the symbol size
    // conversion widens it; the size names here stand for left, top, right and bottom.
    const auto putRectangle = [&](int32_t rectangle) {
        const SymbolSizeStructure wide = UnpackSymbolSize(old.rectangles[rectangle]);
        put({wide.symbolSize, wide.horizontalLineLength, wide.verticalLineLength, wide.wireOffset});
    };
    // The first three calls fill words 0 to 11; the old record's two unused bytes are passed over.
    put({old.leading[0], old.leading[1], old.leading[2], old.sides[0], old.sides[1]});
    put({old.extent[0], old.extent[1], old.extent[2], old.extent[3], old.extent[4]});
    put({old.paneFlags[0], old.paneFlags[1]});
    // Six rectangles of four words fill words 12 to 35. Rectangle 6 is listed twice because the
    // new record has two places for it.
    for (const int32_t rectangle : {0, 1, 3, 4, 6, 6}) putRectangle(rectangle);
    put({old.moveOffsets[0], old.moveOffsets[1]});
    HighlightArea area{};
    // The calls above write 12 + 24 + 2 = 38 words, exactly the array's size. This check catches a
    // change in the record's size, but not a change in the order of its fields.
    static_assert(sizeof area == sizeof words, "HighlightArea is 38 words");
    std::memcpy(&area, words.data(), sizeof area);
    return area;
}

} // namespace shell
