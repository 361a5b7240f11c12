/*
 * Checks the packers that turn the engine's long records into their short stored form, and the
 * unpackers that widen them again. Packing returns nothing when a number does not fit its stored
 * width, whereas texts are cut to length. Typed tests run the same two checks over every record
 * kind, through a small struct that gives each kind's types and functions common names. The tests
 * after them pin down single fields, and conversions that have no packer: symbol properties,
 * drawing objects and old highlight areas.
 */
#include "app/base/record_packers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace shell;

// Compares records as raw memory, so every byte counts, and floats made of random bits compare
// equal even when they are NaN. Meant for plain records without pointers or owned members.
template <class Record>
std::string bytesOf(const Record& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// Byte ranges [first, end) of a long record that hold texts.
using TextRanges = std::vector<std::pair<size_t, size_t>>;

// One kind of record: its two forms, its pair of packers and the engine's
// own narrowing, and where its long form holds texts.
#define RECORD_KIND(Name, ShortType, LongType, pack, unpack, narrow, ...) \
    struct Name {                                                         \
        using Short = ShortType;                                          \
        using Long = LongType;                                            \
        static std::optional<Short> Pack(const Long& r) { return pack(r); } \
        static Long Unpack(const Short& s) { return unpack(s); }          \
        static void Narrow(const Long& r, Short& s) { narrow(&r, &s); }   \
        static TextRanges Texts() { return {__VA_ARGS__}; }               \
    };

// The trailing pairs are byte offsets into the long form, not the short one. A kind without them
// has an empty list, so each of its words is tested as a number. A text range left out here would
// make PackingNeverCutsANumber treat characters as numbers.
RECORD_KIND(CellKind, LadIndexCellShort, LadIndexCell, PackLadderCell, UnpackLadderCell, LONGTOSHORTLADINDEX)
RECORD_KIND(SymbolKind, LadSymbolShort, LadSymbol, PackSymbolRecord, UnpackSymbolRecord, LONGTOSHORTLADSYMBOL,
            {0, 88}, {100, 180})
RECORD_KIND(DrawKind, SymbolDrawShort, SymbolDraw, PackDrawRecord, UnpackDrawRecord, LONGTOSHORTSYMBOLDRAW)
RECORD_KIND(ObjectKind, DrawingObjectShort, DrawingObject, PackDrawingObject, UnpackDrawingObject,
            LONGTOSHORTSYMBOLDRAWEDIT)
RECORD_KIND(PowerPointKind, PowerPointShort, PowerPoint, PackPowerPoint, UnpackPowerPoint, LONGTOSHORTPOWERPOINT)
RECORD_KIND(TransformerKind, XfmrShort, Xfmr, PackTransformer, UnpackTransformer, LONGTOSHORTXFMR, {32, 60})
RECORD_KIND(AssignmentKind, LadAssignmentShort, LadAssignment, PackAssignment, UnpackAssignment,
            LONGTOSHORTLADASSIGNMENT)
RECORD_KIND(CommonPointKind, CommonPointShort, CommonPoint, PackCommonPoint, UnpackCommonPoint,
            LONGTOSHORTCOMMONPOINT)
RECORD_KIND(PanelButtonKind, PanelButtonStructureShort, PanelButtonStructure, PackPanelButton, UnpackPanelButton,
            LONGTOSHORTPBASSIGNMENT, {220, 284})
RECORD_KIND(TextStyleKind, FontOptionsShort, FontOptions, PackTextStyle, UnpackTextStyle, LONGTOSHORTFONTOPTIONS)
RECORD_KIND(DisplayKind, DisplayStructureShort, DisplayStructure, PackDisplayRecord, UnpackDisplayRecord,
            LONGTOSHORTDISPLAY)
RECORD_KIND(SymbolSizeKind, SymbolSizeStructureShort, SymbolSizeStructure, PackSymbolSize, UnpackSymbolSize,
            LONGTOSHORTSYMBOLSIZE)
#undef RECORD_KIND

template <class Kind>
class EveryRecordKind : public ::testing::Test {
protected:
    // A stored record of random bytes: every value it holds fits its width.
    typename Kind::Short randomStored() {
        typename Kind::Short stored;
        auto* bytes = reinterpret_cast<unsigned char*>(&stored);
        for (size_t i = 0; i < sizeof stored; ++i) bytes[i] = static_cast<unsigned char>(m_random() & 0xFF);
        return stored;
    }

    // The fixed seed gives the same records on every run, so a failing round can be repeated. The
    // fixture is built anew for each test, which restarts the sequence.
    std::mt19937 m_random{31};
};

using RecordKinds = ::testing::Types<CellKind, SymbolKind, DrawKind, ObjectKind, PowerPointKind, TransformerKind,
                                     AssignmentKind, CommonPointKind, PanelButtonKind, TextStyleKind, DisplayKind,
                                     SymbolSizeKind>;
// Instantiates each typed test below once per kind; a kind missing from the list above would go
// untested.
TYPED_TEST_SUITE(EveryRecordKind, RecordKinds);

// Starts from the short form, because any stored value can be widened and must then fit again. The
// packed result is held against the stored bytes and against the engine's own narrowing of the
// same long record.
TYPED_TEST(EveryRecordKind, PackingWhatFitsGivesBackEveryFieldAsTheEngineNarrowsIt) {
    for (int round = 0; round < 50; ++round) {
        const auto stored = this->randomStored();
        const auto wide = TypeParam::Unpack(stored);
        const auto packed = TypeParam::Pack(wide);
        // Has to stop the test on failure, since the lines below dereference the result.
        ASSERT_TRUE(packed) << "round " << round;
        EXPECT_EQ(bytesOf(*packed), bytesOf(stored));
        // Zeroed first, so that bytes the engine's narrowing leaves alone have a definite value in
        // the comparison.
        typename TypeParam::Short narrowed{};
        TypeParam::Narrow(wide, narrowed);
        EXPECT_EQ(bytesOf(*packed), bytesOf(narrowed));
        EXPECT_EQ(bytesOf(TypeParam::Unpack(*packed)), bytesOf(wide));
    }
}

// Whatever a word outside the texts holds, a pack either fails or keeps it.
TYPED_TEST(EveryRecordKind, PackingNeverCutsANumber) {
    // Widened from an all-zero record, so every number fits and only the one word changed below
    // can make the pack fail.
    const auto wide = TypeParam::Unpack(typename TypeParam::Short{});
    const TextRanges texts = TypeParam::Texts();
    // Walks the long record in four-byte steps; the bound keeps the copy below from writing past
    // its end.
    for (size_t offset = 0; offset + 4 <= sizeof wide; offset += 4) {
        const bool inText = std::any_of(texts.begin(), texts.end(), [offset](const auto& range) {
            return offset >= range.first && offset < range.second;
        });
        // Texts may be shortened by design, so the round trip need not hold there.
        if (inText) continue;
        // Values just past the widths in use: 256 exceeds a byte, -1 an unsigned byte, 32768 and
        // -32769 a signed 16-bit number, and 70000 any 16-bit number.
        for (const int32_t value : {256, -1, 32768, -32769, 70000}) {
            auto changed = wide;
            std::memcpy(reinterpret_cast<char*>(&changed) + offset, &value, sizeof value);
            const auto packed = TypeParam::Pack(changed);
            // A refusal is a correct answer. Only a pack that succeeds and returns a different
            // record fails the test.
            if (packed) {
                EXPECT_EQ(bytesOf(TypeParam::Unpack(*packed)), bytesOf(changed)) << offset << ": " << value;
            }
        }
    }
}

// Builds the cell by widening a stored one, so it is sure to pack until a test changes a field.
// The wire styles become 15 to 20, six distinct bytes that would show a shift or swap.
LadIndexCell sampleCell() {
    LadIndexCellShort stored{};
    stored.symbolPointer = 9;
    stored.enabled = 1;
    stored.property1 = 2.5f;
    stored.property2 = 7.25f;
    stored.soundChannel = 17;
    stored.flags = 1;
    for (uint8_t k = 0; k < 6; ++k) stored.wireStyles[k] = static_cast<uint8_t>(k + 15);
    return UnpackLadderCell(stored);
}

TEST(PackLadderCell, KeepsBothPropertiesTheSoundChannelAndTheTrailingBytes) {
    const LadIndexCell cell = sampleCell();
    EXPECT_EQ(cell.property1, 2.5f);
    EXPECT_EQ(cell.property2, 7.25f);
    const auto packed = PackLadderCell(cell);
    ASSERT_TRUE(packed);
    const float property1 = packed->property1;  // packed fields are compared as copies
    const float property2 = packed->property2;
    EXPECT_EQ(property1, 2.5f);
    EXPECT_EQ(property2, 7.25f);
    EXPECT_EQ(packed->soundChannel, 17);
    EXPECT_EQ(packed->flags, 1);
    // These are the bytes 15 to 20 set in sampleCell, in order. None is zero, so the literal is
    // compared at its full length.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(packed->wireStyles), 6), "\x0f\x10\x11\x12\x13\x14");
}

// Each row changes one field of a cell that packs, so the outcome depends on that field's stored
// width alone. The symbol pointer is signed 16-bit, because wires and transformer ends use
// negative values. Fault code, frame and test points are unsigned bytes, and the run-time status
// keeps all 32 bits.
TEST(PackLadderCell, WidthsDecideWhatFits) {
    struct Case {
        const char* name;
        void (*change)(LadIndexCell&);
        bool packs;
    };
    const Case cases[] = {
        {"negative symbol pointer (a wire)", [](LadIndexCell& c) { c.symbolPointer = -1; }, true},
        {"transformer end", [](LadIndexCell& c) { c.symbolPointer = -3; }, true},
        {"symbol pointer 32767", [](LadIndexCell& c) { c.symbolPointer = 32767; }, true},
        {"symbol pointer 32768", [](LadIndexCell& c) { c.symbolPointer = 32768; }, false},
        {"fault code 255", [](LadIndexCell& c) { c.faultCode = 255; }, true},
        {"fault code 300", [](LadIndexCell& c) { c.faultCode = 300; }, false},
        {"frame -1", [](LadIndexCell& c) { c.frame = -1; }, false},
        {"test point 256", [](LadIndexCell& c) { c.testPointPointers[5] = 256; }, false},
        {"status bits use all 32", [](LadIndexCell& c) { c.runTimeStatus = INT32_MIN; }, true},
        {"option bits -32768", [](LadIndexCell& c) { c.optionBits = -32768; }, true},
    };
    for (const Case& c : cases) {
        // Adds the row's name to failure messages, which would otherwise not tell which change was
        // at fault.
        SCOPED_TRACE(c.name);
        LadIndexCell cell = sampleCell();
        c.change(cell);
        const auto packed = PackLadderCell(cell);
        ASSERT_EQ(packed.has_value(), c.packs);
        if (packed) {
            EXPECT_EQ(bytesOf(UnpackLadderCell(*packed)), bytesOf(cell));
        }
    }
}

TEST(UnpackLadderCell, BytesWidenWithoutSign) {
    LadIndexCellShort stored{};
    // 200 is 0xC8, which sign extension would turn into -56. The symbol pointer next to it does
    // keep its sign.
    stored.faultCode = 200;
    stored.symbolPointer = -2;
    const LadIndexCell cell = UnpackLadderCell(stored);
    EXPECT_EQ(cell.faultCode, 200);
    EXPECT_EQ(cell.symbolPointer, -2);
}

TEST(PackSymbolRecord, CutsLongNamesAndUnpackPadsThem) {
    LadSymbol symbol = UnpackSymbolRecord(LadSymbolShort{});
    const std::string name(32, 'N');
    std::memcpy(symbol.name, name.data(), sizeof symbol.name);
    // The stored name holds 25 characters: Z at index 24 is the last one kept and Q at index 25
    // the first one lost. Widening fills the remaining 7 of 32 with blanks.
    symbol.name[24] = 'Z';
    symbol.name[25] = 'Q';
    const auto packed = PackSymbolRecord(symbol);
    ASSERT_TRUE(packed);
    EXPECT_EQ(std::string(packed->name, 25), std::string(24, 'N') + "Z");
    const LadSymbol back = UnpackSymbolRecord(*packed);
    EXPECT_EQ(std::string(back.name, 32), std::string(24, 'N') + "Z" + std::string(7, ' '));

    // Texts are cut, but a number one past the byte range makes the whole pack fail.
    symbol.classType = 256;
    EXPECT_FALSE(PackSymbolRecord(symbol));
}

TEST(PackTransformer, KeepsTwoCharactersOfEachLabel) {
    XfmrShort stored{};
    // Seven labels of two characters each, the sixth blank. The long form gives each label four
    // characters, padded with blanks.
    std::memcpy(stored.terminalLabels, "H1H3H2H4X1  X2", 14);
    stored.terminalLabels[5][1] = '\0';
    Xfmr transformer = UnpackTransformer(stored);
    EXPECT_EQ(std::string(transformer.terminalLabels[0], 4), "H1  ");
    // Only AB is stored; C and D are dropped without making the pack fail.
    std::memcpy(transformer.terminalLabels[0], "ABCD", 4);
    transformer.type = 4;
    const auto packed = PackTransformer(transformer);
    ASSERT_TRUE(packed);
    EXPECT_EQ(std::string(packed->terminalLabels[0], 2), "AB");
    std::memcpy(transformer.terminalLabels[1], "Z   ", 4);
    EXPECT_EQ(std::string(UnpackTransformer(*PackTransformer(transformer)).terminalLabels[1], 4), "Z   ");
}

TEST(UnpackSymbolProperties, CopiesTextsAndCostAndWidensTheOptions) {
    LibrarySymbolProperties properties = BlankLibrarySymbolProperties();
    std::memcpy(properties.text1, "Motor starter", 13);
    std::memcpy(properties.text2, "Catalogue 7", 11);
    // Needs more than 32 bits, so both halves of the cost must arrive for the value to survive.
    properties.cost = -1234567890123;
    const int16_t options[5] = {-2, 3, 32767, -32768, 5};
    std::copy(options, options + 5, properties.options);
    properties.reserved1 = -7;
    properties.reserved2 = 0x12345678;
    const SymbolPropertyWords words = UnpackSymbolProperties(properties);
    EXPECT_EQ(std::string(words.propertyText1, 40), "Motor starter" + std::string(27, ' '));
    EXPECT_EQ(std::string(words.propertyText2, 40), "Catalogue 7" + std::string(29, ' '));
    int64_t cost = 0;
    // The cost is split into two words, and copying eight bytes from the low one takes in the high
    // one that follows.
    std::memcpy(&cost, &words.costLow, sizeof cost);
    EXPECT_EQ(cost, -1234567890123);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(words.propertyWords[k], options[k]);
    EXPECT_EQ(words.propertyValues[0], -7);
    EXPECT_EQ(words.propertyValues[1], 0x12345678);
    // The block lands at bytes 100 to 215 of the engine's symbol record.
    EXPECT_EQ(offsetof(LadSymbol, propertyText1), 100u);
    // Two 40-byte texts, 8 bytes of cost, five option words and two values make 116 bytes, so the
    // next field starts at 216.
    EXPECT_EQ(offsetof(LadSymbol, mapValue), 100u + sizeof words);
}

TEST(DrawingObjectToDrawRecord, KeepsKindFlagsEightPointsAndColours) {
    DrawingObjectShort object{};
    object.optionBits = 1;
    object.group = 3;
    object.status = 2;
    object.kind = 7;
    object.lookFlags = 5;
    // The values run from -4 to 23 in steps of 3. The draw record takes the first eight, up to 17;
    // the last two, 20 and 23, have no place in it.
    for (int16_t k = 0; k < 10; ++k) object.values[k] = static_cast<int16_t>(k * 3 - 4);
    object.color1 = 0x0000FF;
    object.color2 = 0x434241;
    const SymbolDrawShort draw = DrawingObjectToDrawRecord(object);
    EXPECT_EQ(draw.command, 7);
    EXPECT_EQ(draw.flags, 5);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(draw.coordinates[k], k * 3 - 4);
    const int32_t pen = draw.penColor;  // packed fields are compared as copies
    const int32_t fill = draw.fillColor;
    EXPECT_EQ(pen, 0x0000FF);
    EXPECT_EQ(fill, 0x434241);
}

TEST(UnpackOldHighlightArea, PutsEachPartAtItsWords) {
    OldHighlightArea old{};
    old.leading[0] = 1;
    old.leading[1] = -5;
    old.leading[2] = 7;
    old.sides[0] = 200;
    old.sides[1] = 1;
    for (int16_t k = 0; k < 5; ++k) old.extent[k] = static_cast<int16_t>(10 + k);
    old.paneFlags[0] = 1;
    old.paneFlags[1] = 0;
    for (int16_t r = 0; r < 7; ++r) {
        const auto base = static_cast<int16_t>(100 * r);
        // Each number tells its source: rectangle 3 holds 300, 301, 302 and -3, so a misplaced
        // rectangle is recognisable in the output.
        old.rectangles[r] = {base, static_cast<int16_t>(base + 1), static_cast<int16_t>(base + 2),
                             static_cast<int16_t>(-r)};
    }
    old.moveOffsets[0] = -3;
    old.moveOffsets[1] = 4;

    const HighlightArea area = UnpackOldHighlightArea(old);
    int32_t words[38];
    std::memcpy(words, &area, sizeof words);
    // 12 leading words, six rectangles of four and two offsets make 38. Old rectangles 2 and 5 are
    // not carried over, and rectangle 6 fills the last two places.
    const std::vector<int32_t> expected = {
        1, -5, 7, 200, 1, 10, 11, 12, 13, 14, 1, 0,
        0, 1, 2, 0, 100, 101, 102, -1,          // rectangles 0 and 1
        300, 301, 302, -3, 400, 401, 402, -4,   // rectangles 3 and 4
        600, 601, 602, -6, 600, 601, 602, -6,   // rectangle 6 twice
        -3, 4,
    };
    EXPECT_EQ(std::vector<int32_t>(words, words + 38), expected);
}

} // namespace
