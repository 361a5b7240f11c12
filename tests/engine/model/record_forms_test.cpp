// Conversions between the short and long record forms: widening, narrowing,
// texts, bit-exact 32-bit fields, round trips of every record, the exports.

#include "tr10/record_forms.h"

#include "engine/model/record_forms.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

using namespace tr10::model;

namespace {

// Short is named by the caller and Long deduced from the argument, as in
// roundTrip<LadSymbolShort>(symbol). Both targets start zeroed, so a field that a conversion fails
// to write comes back as 0 instead of stack garbage.
template <class Short, class Long>
Long roundTrip(const Long& record) {
    Short stored{};
    longToShort(record, stored);
    Long back{};
    shortToLong(stored, back);
    return back;
}

// The text must fill the field exactly, since nothing is padded here; a shorter label has to bring
// its own NULs.
template <size_t N>
void putText(char (&field)[N], std::string_view text) {
    // A failed ASSERT leaves only this helper, which must therefore return void. The caller runs
    // on with its zeroed field.
    ASSERT_EQ(text.size(), N);
    std::memcpy(field, text.data(), N);
}

// Builds the string by length, so embedded NULs and trailing blanks take part in the comparison
// and a field without a terminator is not overrun.
template <size_t N>
std::string textOf(const char (&field)[N]) {
    return std::string(field, N);
}

// A text of n distinct printable characters.
std::string distinctText(size_t n) {
    std::string text;
    // '!' is 33, so the characters run from 33 to 122 and repeat after 90. The longest text used
    // here is 64, so a shifted or wrongly cut copy cannot look right.
    for (size_t i = 0; i < n; ++i) text += static_cast<char>('!' + i % 90);
    return text;
}

std::string blanks(size_t n) { return std::string(n, ' '); }

TEST(RecordForms, NarrowingKeepsTheLowBits) {
    struct Case {
        const char* name;
        // A member pointer lets one table reach fields that are int32_t in the long form but have
        // different widths in the short one.
        int32_t LadIndexCell::*field;
        int32_t stored;
        int32_t readBack;
    };
    // The expected values are the stored ones modulo the field width: 70000 - 65536 = 4464, 300 -
    // 256 = 44, -40000 + 65536 = 25536. A byte reads back unsigned, so -1 becomes 255, while 32768
    // in 16 bits turns into -32768. The smallest int32_t is written as a subtraction because
    // 2147483648 itself does not fit an int.
    const Case cases[] = {
        {"symbol pointer keeps its low 16 bits", &LadIndexCell::symbolPointer, 70000, 4464},
        {"frame keeps its low 8 bits", &LadIndexCell::frame, 300, 44},
        {"byte of -1 reads back as 255", &LadIndexCell::mapValue, -1, 255},
        {"16-bit field wraps to negative", &LadIndexCell::optionBits, 32768, -32768},
        {"negative 16-bit value beyond range", &LadIndexCell::groupNumber, -40000, 25536},
        {"32-bit field is kept whole", &LadIndexCell::runTimeStatus, -2147483647 - 1, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        LadIndexCell cell{};
        cell.*c.field = c.stored;
        EXPECT_EQ(roundTrip<LadIndexCellShort>(cell).*c.field, c.readBack) << c.name;
    }
}

TEST(RecordForms, WideningExtendsBySign) {
    struct Case {
        const char* name;
        // The short fields differ in type, so a single member pointer type cannot reach them all;
        // a lambda without captures converts to this function pointer and writes the field
        // directly.
        void (*store)(LadIndexCellShort&);
        int32_t LadIndexCell::*field;
        int32_t expected;
    };
    // The 16-bit cases have the top bit set and must come out negative. Bytes must not: 200 read
    // as a signed byte would give -56.
    const Case cases[] = {
        {"16-bit 65535 is -1", [](LadIndexCellShort& s) { s.symbolPointer = static_cast<int16_t>(0xFFFF); },
         &LadIndexCell::symbolPointer, -1},
        {"16-bit 0x8000 is -32768", [](LadIndexCellShort& s) { s.descriptionText = static_cast<int16_t>(0x8000); },
         &LadIndexCell::descriptionText, -32768},
        {"byte 200 stays 200", [](LadIndexCellShort& s) { s.frame = 200; }, &LadIndexCell::frame, 200},
        {"byte 255 stays 255", [](LadIndexCellShort& s) { s.enabled = 255; }, &LadIndexCell::enabled, 255},
        {"32-bit value is copied", [](LadIndexCellShort& s) { s.runTimeStatus = -5; }, &LadIndexCell::runTimeStatus, -5},
    };
    for (const Case& c : cases) {
        LadIndexCellShort stored{};
        c.store(stored);
        LadIndexCell cell{};
        // Only the widening runs here. In a round trip the narrowing would drop the upper bits
        // again and hide a wrong extension.
        shortToLong(stored, cell);
        EXPECT_EQ(cell.*c.field, c.expected) << c.name;
    }
}

TEST(RecordForms, TextsArePaddedWithBlanksAndCut) {
    struct Case {
        const char* name;
        std::string (*roundTripText)(std::string_view);
        // Must be as long as the long form's field, or putText fails.
        std::string stored;
        std::string readBack;
    };
    // The short form holds fewer characters, and widening fills the rest with blanks: 56
    // characters are cut to 50 and come back with 6 blanks. The label "T7" plus two NULs loses the
    // NULs in the cut and returns as "T7" plus two blanks. Strings containing NULs are given a
    // length, since the constructor would otherwise stop at the first one.
    const Case cases[] = {
        {"library name of 56 keeps 50, then six blanks",
         [](std::string_view text) {
             LadSymbol symbol{};
             putText(symbol.libraryName, text);
             return textOf(roundTrip<LadSymbolShort>(symbol).libraryName);
         },
         distinctText(56), distinctText(50) + blanks(6)},
        {"symbol name of 32 keeps 25, then seven blanks",
         [](std::string_view text) {
             LadSymbol symbol{};
             putText(symbol.name, text);
             return textOf(roundTrip<LadSymbolShort>(symbol).name);
         },
         distinctText(32), distinctText(25) + blanks(7)},
        {"transformer label of two (NUL-filled) comes back with two blanks",
         [](std::string_view text) {
             Xfmr transformer{};
             // Index 6 is the last of the seven labels, so a copy loop that ends one too early
             // shows here.
             putText(transformer.terminalLabels[6], text);
             return textOf(roundTrip<XfmrShort>(transformer).terminalLabels[6]);
         },
         std::string("T7\0\0", 4), "T7  "},
        {"transformer label of four is stored as its first two",
         [](std::string_view text) {
             Xfmr transformer{};
             putText(transformer.terminalLabels[0], text);
             return textOf(roundTrip<XfmrShort>(transformer).terminalLabels[0]);
         },
         "H1H2", "H1  "},
        {"panel button label of 64 keeps 60",
         [](std::string_view text) {
             PanelButtonStructure button{};
             putText(button.label, text);
             return textOf(roundTrip<PanelButtonStructureShort>(button).label);
         },
         distinctText(64), distinctText(60) + blanks(4)},
        {"bytes are copied as they stand, NULs included",
         [](std::string_view text) {
             LadSymbol symbol{};
             putText(symbol.propertyText2, text);
             return textOf(roundTrip<LadSymbolShort>(symbol).propertyText2);
         },
         std::string("A\0B", 3) + blanks(37), std::string("A\0B", 3) + blanks(37)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.roundTripText(c.stored), c.readBack) << c.name;
}

TEST(RecordForms, SinglePrecisionFieldsKeepEveryBit) {
    // These patterns are ones that a comparison or conversion of floats could blur: -0 equals 0, a
    // NaN differs from itself, and a signalling NaN may be made quiet by arithmetic.
    const uint32_t patterns[] = {
        0xBFC00000u,  // -1.5
        0x80000000u,  // -0
        0x00000001u,  // smallest subnormal
        0x7F800001u,  // signalling NaN
        0xFFC12345u,  // negative quiet NaN with a payload
    };
    for (uint32_t bits : patterns) {
        LadIndexCell cell{};
        cell.property1 = std::bit_cast<float>(bits);
        // The complement gives the second field different bits from the first, so swapping the two
        // fields fails.
        cell.property2 = std::bit_cast<float>(~bits);
        const LadIndexCell back = roundTrip<LadIndexCellShort>(cell);
        EXPECT_EQ(std::bit_cast<uint32_t>(back.property1), bits) << std::hex << bits;
        EXPECT_EQ(std::bit_cast<uint32_t>(back.property2), ~bits) << std::hex << bits;
    }
}

TEST(RecordForms, CostIsStoredAsTwoHalvesLowFirst) {
    LadSymbol symbol{};
    // The top bit of the low half is set, making it negative as an int32_t. If it were
    // sign-extended into the high half, that half would read FFFFFFFF instead of 01234567.
    symbol.costLow = static_cast<int32_t>(0x89ABCDEFu);
    symbol.costHigh = 0x01234567;
    LadSymbolShort stored{};
    longToShort(symbol, stored);

    int64_t cost = 0;
    // The eight bytes span costLow and costHigh, so they are copied from the start of the record
    // rather than through a pointer to one field. memcpy also avoids a misaligned 64-bit read. On
    // a little-endian machine the low half must come first for the value to match.
    std::memcpy(&cost, reinterpret_cast<const unsigned char*>(&stored) + offsetof(LadSymbolShort, costLow), sizeof cost);
    EXPECT_EQ(cost, 0x0123456789ABCDEF);

    LadSymbol back{};
    shortToLong(stored, back);
    EXPECT_EQ(back.costLow, symbol.costLow);
    EXPECT_EQ(back.costHigh, symbol.costHigh);
}

TEST(RecordForms, CrossoverSettingsWidenInOrder) {
    // Eight bytes widen to eight 32-bit values. The 255 shows that they are read unsigned.
    const XoverStructureShort stored{{15, 16}, 3, 1, 0, {4, 255, 2}};
    XoverStructure settings{};
    shortToLong(stored, settings);
    const int32_t expected[] = {15, 16, 3, 1, 0, 4, 255, 2};
    int32_t actual[8];
    std::memcpy(actual, &settings, sizeof actual);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(actual[i], expected[i]) << "value " << i;
}

// Round trips of every two-form record. Any bytes make a valid short record,
// and its long form holds only values that fit the short fields, so filling
// the short form and widening it yields a long record with in-range values.
template <class S, class L>
struct Forms {
    using Short = S;
    using Long = L;
};

// Holds no state; it exists to give the typed tests their parameter, one Forms pair per run.
template <class T>
class RecordRoundTrip : public ::testing::Test {};

using TwoFormRecords = ::testing::Types<
    Forms<LadIndexCellShort, LadIndexCell>, Forms<LadSymbolShort, LadSymbol>,
    Forms<SymbolDrawShort, SymbolDraw>, Forms<DrawingObjectShort, DrawingObject>,
    Forms<LadAssignmentShort, LadAssignment>, Forms<CommonPointShort, CommonPoint>,
    Forms<PowerPointShort, PowerPoint>, Forms<XfmrShort, Xfmr>, Forms<FontOptionsShort, FontOptions>,
    Forms<DisplayStructureShort, DisplayStructure>, Forms<SymbolSizeStructureShort, SymbolSizeStructure>,
    Forms<PanelButtonStructureShort, PanelButtonStructure>>;

struct RecordName {
    template <class T>
    static std::string GetName(int) {
        const std::string mangled = typeid(typename T::Long).name();
        // GCC and Clang name a global type by its length and then its name, so "4Xfmr" becomes
        // "Xfmr" and serves as a readable test name.
        return mangled.substr(mangled.find_first_not_of("0123456789"));
    }
};

TYPED_TEST_SUITE(RecordRoundTrip, TwoFormRecords, RecordName);

// Every byte distinct and non-zero, so a field left out or misplaced shows.
template <class Record>
Record distinctBytes() {
    Record record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    // Values run from 1 to 255 and then start again at 1, so they are distinct only in records of
    // up to 255 bytes. A zero would look like a field that was not written.
    for (size_t i = 0; i < sizeof record; ++i) bytes[i] = static_cast<unsigned char>(1 + i % 255);
    return record;
}

template <class Record>
bool sameBytes(const Record& a, const Record& b) {
    // Comparing bytes rather than fields lets a NaN pattern in a float field match itself.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// This shows that no stored byte is lost or moved, but not how values are extended: a byte of 255
// widened to -1 would narrow back to 255 too. The widening test above covers that.
TYPED_TEST(RecordRoundTrip, ShortToLongToShortKeepsEveryByte) {
    using Short = typename TypeParam::Short;
    using Long = typename TypeParam::Long;
    const Short stored = distinctBytes<Short>();
    Long record{};
    shortToLong(stored, record);
    Short back{};
    longToShort(record, back);
    EXPECT_TRUE(sameBytes(back, stored));
}

TYPED_TEST(RecordRoundTrip, InRangeLongRecordSurvivesLongToShortToLong) {
    using Short = typename TypeParam::Short;
    using Long = typename TypeParam::Long;
    Long record{};
    shortToLong(distinctBytes<Short>(), record);
    // The extra characters of the long texts are blanks already, put there by the widening, so
    // cutting and padding them again changes nothing.
    EXPECT_TRUE(sameBytes(roundTrip<Short>(record), record));
}

TEST(RecordFormExports, ConvertLikeTheInternalFunctionsAndIgnoreNull) {
    const LadIndexCellShort stored = distinctBytes<LadIndexCellShort>();
    LadIndexCell expected{};
    shortToLong(stored, expected);

    LadIndexCell cell{};
    SHORTTOLONGLADINDEX(&stored, &cell);
    EXPECT_TRUE(sameBytes(cell, expected));

    LadIndexCellShort back{};
    LONGTOSHORTLADINDEX(&cell, &back);
    EXPECT_TRUE(sameBytes(back, stored));

    // Both records hold non-zero data by now, so an export that cleared its target on a null
    // argument would fail the two comparisons below.
    SHORTTOLONGLADINDEX(nullptr, &cell);
    LONGTOSHORTLADINDEX(&cell, nullptr);
    LONGTOSHORTLADINDEX(nullptr, &back);
    EXPECT_TRUE(sameBytes(cell, expected));
    EXPECT_TRUE(sameBytes(back, stored));
}

} // namespace
