// The bit helpers change exactly one bit of exactly one byte.

#include "outside/convert/tr10convert.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

struct BitCase {
    const char* name;
    uint32_t before;
    int32_t bit;
    uint32_t afterSet;
    uint32_t afterClear;
    uint32_t afterToggle;
};

constexpr BitCase kBitCases[] = {
    {"bit 0 of zero", 0x0u, 0, 0x1u, 0x0u, 0x1u},
    {"bit 31 of zero", 0x0u, 31, 0x80000000u, 0x0u, 0x80000000u},
    {"bit 9 already set", 0xFFFFFFFFu, 9, 0xFFFFFFFFu, 0xFFFFFDFFu, 0xFFFFFDFFu},
    {"bit 15 among others", 0x00FF00FFu, 15, 0x00FF80FFu, 0x00FF00FFu, 0x00FF80FFu},
    {"bit 32 is ignored", 0x12345678u, 32, 0x12345678u, 0x12345678u, 0x12345678u},
    {"bit -1 is ignored", 0x12345678u, -1, 0x12345678u, 0x12345678u, 0x12345678u},
};

// The value is a copy, so each helper starts from the case's own bits and not from the previous
// helper's result.
uint32_t applied(void (*change)(void*, int32_t), uint32_t value, int32_t bit) {
    change(&value, bit);
    return value;
}

TEST(Bits, SetClearToggleAndChangeTouchOnlyTheirBit) {
    for (const BitCase& c : kBitCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(applied(SETBIT, c.before, c.bit), c.afterSet);
        EXPECT_EQ(applied(CLEARBIT, c.before, c.bit), c.afterClear);
        EXPECT_EQ(applied(TOGGLEBIT, c.before, c.bit), c.afterToggle);
        uint32_t changed = c.before;
        // Any non-zero state such as -1 sets the bit. The clear below starts from that result and
        // still gives afterClear, since only this one bit differs.
        CHANGEBIT(&changed, c.bit, -1);
        EXPECT_EQ(changed, c.afterSet);
        CHANGEBIT(&changed, c.bit, 0);
        EXPECT_EQ(changed, c.afterClear);
    }
}

TEST(Bits, ExamineBitAnswersExactlyOneOrZero) {
    // Bits 0, 15 and 31 are set. Bit 31 is the sign bit, so a plain right shift of the signed
    // value would give -1 instead of 1.
    const int32_t value = static_cast<int32_t>(0x80008001u);
    for (int32_t bit = 0; bit <= 31; ++bit) {
        const int32_t expected = (bit == 0 || bit == 15 || bit == 31) ? 1 : 0;
        EXPECT_EQ(EXAMINEBIT(&value, bit), expected) << "bit " << bit;
    }
    EXPECT_EQ(EXAMINEBIT(&value, 32), 0);
    EXPECT_EQ(EXAMINEBIT(nullptr, 0), 0);
}

// A drawing object's flags byte may be passed on its own: the bytes around it
// must stay as they are.
TEST(Bits, ASingleByteCanBePassed) {
    std::array<uint8_t, 5> record{0xAA, 0x00, 0x55, 0xAA, 0x55};
    // The flags byte goes from 0x00 to 0x08 and then 0x09; clearing bit 2 of its neighbour turns
    // 0x55 into 0x51.
    SETBIT(&record[1], 3);
    TOGGLEBIT(&record[1], 0);
    EXPECT_EQ(EXAMINEBIT(&record[1], 3), 1);
    CLEARBIT(&record[2], 2);
    const std::array<uint8_t, 5> expected{0xAA, 0x09, 0x51, 0xAA, 0x55};
    EXPECT_EQ(record, expected);
}

TEST(Bits, ShiftBitsLeft) {
    EXPECT_EQ(SHIFTBITSLEFT(1, 0), 1);
    EXPECT_EQ(SHIFTBITSLEFT(3, 4), 48);
    EXPECT_EQ(SHIFTBITSLEFT(1, 31), static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(SHIFTBITSLEFT(-1, 8), static_cast<int32_t>(0xFFFFFF00u));
    // C++ leaves a shift of a 32-bit value by 32 or by a negative count undefined, so the helper
    // has to give 0 itself.
    EXPECT_EQ(SHIFTBITSLEFT(1, 32), 0);
    EXPECT_EQ(SHIFTBITSLEFT(1, -1), 0);
}

} // namespace
