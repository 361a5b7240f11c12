// The symbol table through its exports: sizing with and without keeping,
// single fields, the property block, and records outside the table.

#include "tr10.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <string>

// Its own namespace: the file is compiled in one unit with others.
namespace symbol_table_test {

namespace {

// The tests build sample records from a number, store them through the exports, read them back and
// compare whole records byte by byte. The fixture starts the engine before each test and fills
// records 1 to n with samples that carry their own number, so a record that moved, changed or was
// lost shows up as a mismatch. An emptied record is compared with one that the engine's own
// conversion makes from a zeroed short record.
template <size_t N>
void putText(char (&field)[N], const std::string& text) {
    // Text fields have a fixed width, padded with blanks and without a terminator. Text longer
    // than the field is cut at N.
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

// A record whose every field differs from an empty one.
LadSymbol sampleSymbol(int32_t tag) {
    // Starting from zeros gives every byte not set below a known value, which the byte comparison
    // in same() needs.
    LadSymbol symbol{};
    putText(symbol.libraryName, "LIB" + std::to_string(tag));
    putText(symbol.name, "SYM" + std::to_string(tag));
    putText(symbol.propertyText1, "first");
    putText(symbol.propertyText2, "second");
    // The offsets keep the numeric fields apart, so a value that lands in the wrong field is
    // noticed. Tag 7 gives class type 7, class 8, draw pointer 9, low cost 10, words 17 to 21,
    // values 27 and 28, and map value 37.
    symbol.classType = tag;
    symbol.symbolClass = tag + 1;
    symbol.drawPointer = tag + 2;
    symbol.costLow = tag + 3;
    symbol.costHigh = -1;
    for (int32_t i = 0; i < 5; ++i) symbol.propertyWords[i] = tag + 10 + i;
    symbol.propertyValues[0] = tag + 20;
    symbol.propertyValues[1] = tag + 21;
    symbol.mapValue = tag + 30;
    return symbol;
}

LadSymbol readSymbol(int32_t n) {
    LadSymbol symbol;
    // The 0xCD pattern marks bytes the export does not write. Without it a refused read could not
    // be told from a read of an empty record.
    std::memset(&symbol, 0xCD, sizeof symbol);
    GETLADSYMBOLSTRUCTURE(n, &symbol);
    return symbol;
}

LadSymbol emptySymbol() {
    const LadSymbolShort stored{};
    LadSymbol symbol{};
    SHORTTOLONGLADSYMBOL(&stored, &symbol);
    return symbol;
}

// Every byte counts, including the blanks after a text, so both records must be filled completely
// before they are compared.
bool same(const LadSymbol& a, const LadSymbol& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class SymbolTable : public ::testing::Test {
protected:
    // The first sizing test expects an upper bound of -1 right after this call, so the call must
    // also drop a table left by an earlier test.
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Records 1..n hold sample records tagged with their number.
    static void fill(int32_t n) {
        // The argument is the upper bound, not the count: n gives records 0 to n. Record 0 stays
        // empty because the loop starts at 1.
        SIZELADSYMBOLARRAY(n, 0);
        for (int32_t i = 1; i <= n; ++i) {
            const LadSymbol symbol = sampleSymbol(i);
            SETLADSYMBOLSTRUCTURE(i, &symbol);
        }
    }
};

TEST_F(SymbolTable, SizingWithoutKeepingEmptiesEveryRecord) {
    EXPECT_EQ(GETUBLADSYMBOL(), -1) << "no table before the first sizing";
    fill(5);
    SIZELADSYMBOLARRAY(5, 0);
    EXPECT_EQ(GETUBLADSYMBOL(), 5);
    for (int32_t i = 0; i <= 5; ++i) EXPECT_TRUE(same(readSymbol(i), emptySymbol())) << i;
}

TEST_F(SymbolTable, SizingWithKeepingKeepsTheRecordsInRange) {
    struct Case {
        const char* name;
        int32_t newBound;
        int32_t kept;
    };
    // The last number is the highest old record that survives, the smaller of 5 and the new bound.
    // Growing to 6 must leave record 6 empty. With bound 0 the record loop does not run and only
    // the bound is checked.
    const Case cases[] = {{"grow by one", 6, 5}, {"shrink", 3, 3}, {"same size", 5, 5}, {"to record 0 only", 0, 0}};
    for (const Case& c : cases) {
        // Each case resizes the table, so the five samples are stored anew before the next one.
        fill(5);
        SIZELADSYMBOLARRAY(c.newBound, 1);
        EXPECT_EQ(GETUBLADSYMBOL(), c.newBound) << c.name;
        for (int32_t i = 1; i <= c.newBound; ++i) {
            const LadSymbol expected = i <= c.kept ? sampleSymbol(i) : emptySymbol();
            EXPECT_TRUE(same(readSymbol(i), expected)) << c.name << ", record " << i;
        }
    }
}

TEST_F(SymbolTable, RefusedSizesLeaveTheTableAsItWas) {
    fill(3);
    // The largest bound a signed 16-bit number can hold is 32767, so 32768 is the first refused
    // size above it.
    for (int32_t n : {-1, 32768, INT_MAX}) {
        SIZELADSYMBOLARRAY(n, 0);
        EXPECT_EQ(GETUBLADSYMBOL(), 3) << n;
        EXPECT_TRUE(same(readSymbol(3), sampleSymbol(3))) << n;
    }
}

using Getter = int32_t (*)(int32_t);
using Setter = void (*)(int32_t, int32_t);

struct FieldCase {
    const char* name;
    Getter get;
    Setter set;
    // The pointer to member tells the test which field of the expected record to replace.
    int32_t LadSymbol::*longField;
    int32_t written;
    int32_t expected;
};

// The class fields and the map value keep 8 bits: 300 - 256 = 44 and 263 - 256 = 7, while 200
// stays 200 because the class byte is read unsigned. The draw pointer keeps 16 bits and is read
// signed: 70000 - 65536 = 4464, and 65535 comes back as -1.
const FieldCase kFieldCases[] = {
    {"class type 300", GETLADSYMBOLCLASSTYPE, SETLADSYMBOLCLASSTYPE, &LadSymbol::classType, 300, 44},
    {"class 300", GETLADSYMBOLCLASS, SETLADSYMBOLCLASS, &LadSymbol::symbolClass, 300, 44},
    {"class 200 stays positive", GETLADSYMBOLCLASS, SETLADSYMBOLCLASS, &LadSymbol::symbolClass, 200, 200},
    {"draw pointer low 16 bits", GETLADSYMBOLDRAWPTR, SETLADSYMBOLDRAWPTR, &LadSymbol::drawPointer, 70000, 4464},
    {"draw pointer sign-extended", GETLADSYMBOLDRAWPTR, SETLADSYMBOLDRAWPTR, &LadSymbol::drawPointer, 65535, -1},
    {"map value", GETLADSYMBOLMAPVALUE, SETLADSYMBOLMAPVALUE, &LadSymbol::mapValue, 263, 7},
};

TEST_F(SymbolTable, SingleFieldsKeepTheirLowBitsInTheirOwnField) {
    for (const FieldCase& c : kFieldCases) {
        fill(8);
        c.set(7, c.written);
        EXPECT_EQ(c.get(7), c.expected) << c.name;
        LadSymbol expected = sampleSymbol(7);
        // Only the field under test gets its new value; the rest of the sample stands for what the
        // setter must leave alone.
        expected.*c.longField = c.expected;
        EXPECT_TRUE(same(readSymbol(7), expected)) << c.name << ": no other field changes";
        EXPECT_TRUE(same(readSymbol(8), sampleSymbol(8))) << c.name << ": no other record changes";
    }
}

TEST_F(SymbolTable, PropertyBlockIsCopiedWholeAndAlone) {
    fill(7);
    SymbolProperties block{};
    // The texts fill their fields to the last byte, so a copy that stops early or adds a
    // terminator would differ.
    std::memset(block.propertyText1, 'a', sizeof block.propertyText1);
    std::memset(block.propertyText2, 'b', sizeof block.propertyText2);
    block.costLow = 1000;
    block.costHigh = 2;
    // The words run from -100 to -104. They are 16-bit in the block and are compared below with
    // the wider fields of the long record, so their sign must survive the widening.
    for (int16_t i = 0; i < 5; ++i) block.propertyWords[i] = static_cast<int16_t>(-100 - i);
    block.propertyValues[0] = 77;
    block.propertyValues[1] = -77;
    SETLADSYMBOLPROPERTY(7, &block);

    SymbolProperties back{};
    GETLADSYMBOLPROPERTY(7, &back);
    EXPECT_EQ(std::memcmp(&back, &block, sizeof block), 0);

    LadSymbol expected = sampleSymbol(7);
    std::memcpy(expected.propertyText1, block.propertyText1, sizeof block.propertyText1);
    std::memcpy(expected.propertyText2, block.propertyText2, sizeof block.propertyText2);
    expected.costLow = block.costLow;
    expected.costHigh = block.costHigh;
    for (int i = 0; i < 5; ++i) expected.propertyWords[i] = block.propertyWords[i];
    expected.propertyValues[0] = block.propertyValues[0];
    expected.propertyValues[1] = block.propertyValues[1];
    EXPECT_TRUE(same(readSymbol(7), expected)) << "name, library, classes, draw pointer and map value stay";
}

TEST_F(SymbolTable, RecordsOutsideTheTableAreNeverTouched) {
    fill(6);
    const LadSymbol sample = sampleSymbol(99);
    SymbolProperties block{};
    std::memset(&block, 'x', sizeof block);
    // The table holds records 0 to 6, so -1 and 7 are the nearest indexes outside it.
    for (int32_t n : {-1, 7, INT_MAX, INT_MIN}) {
        SETLADSYMBOLSTRUCTURE(n, &sample);
        SETLADSYMBOLCLASS(n, 3);
        SETLADSYMBOLPROPERTY(n, &block);
        EXPECT_EQ(GETLADSYMBOLCLASS(n), 0) << n;
        // The expected record carries the same 0xCD pattern that readSymbol lays down before the
        // call.
        EXPECT_TRUE(same(readSymbol(n), [] {
            LadSymbol untouched;
            std::memset(&untouched, 0xCD, sizeof untouched);
            return untouched;
        }())) << n << ": the caller's record is left alone";
    }
    // Index 1 is valid here, so these two calls test the null pointer alone. The loop below shows
    // that record 1 kept its sample.
    SETLADSYMBOLSTRUCTURE(1, nullptr);
    GETLADSYMBOLPROPERTY(1, nullptr);
    EXPECT_EQ(GETUBLADSYMBOL(), 6);
    for (int32_t i = 1; i <= 6; ++i) EXPECT_TRUE(same(readSymbol(i), sampleSymbol(i))) << i;
}

} // namespace

} // namespace symbol_table_test
