// Connecting-line codes, dashed-line bits under orientation changes, motor
// reaction-switch bits and transformer cell codes.

#include "outside/convert/tr10convert.h"

#include <gtest/gtest.h>

namespace {

uint8_t setLine(uint8_t code, int32_t f1, int32_t f2, int32_t f3, int32_t f4, int32_t save) {
    SETCONNECTINGLINE(&code, f1, f2, f3, f4, save);
    return code;
}

TEST(CellCodes, SetConnectingLineBuildsTheCurrentCodeFromFourFlags) {
    EXPECT_EQ(setLine(0x00, 1, 0, 0, 0, 0), 0x01);
    EXPECT_EQ(setLine(0x00, -1, -1, 0, -1, 0), 0x0B);  // any non-zero flag counts
    EXPECT_EQ(setLine(0x3F, 0, 0, 0, 0, 0), 0x30);     // without save the saved half stays
}

TEST(CellCodes, SaveFlagKeepsThePreviousCodeInTheUpperHalf) {
    EXPECT_EQ(setLine(0x09, 1, 0, 0, 0, 1), 0x91);
    EXPECT_EQ(setLine(0xA5, 0, 1, 0, 0, 1), 0x52);
    int32_t longCode = 0x1200 | 0x09;
    SETCONNECTINGLINELONG(&longCode, 1, 1, 0, 0, 1);
    EXPECT_EQ(longCode, 0x1293);  // bits above the byte are kept
}

TEST(CellCodes, ClearConnectingLineBufferKeepsTheCurrentCode) {
    uint8_t code = 0x9B;
    CLEARCONNECTINGLINEBUFFER(&code);
    EXPECT_EQ(code, 0x0B);
}

// Dashed bit k-1 belongs to connection point k; the pairs are those whose
// points change places under each orientation.
TEST(CellCodes, RotateExtraLineStyleBitsMovesBitsWithTheirPoints) {
    struct Case {
        const char* name;
        int32_t side;
        int32_t orientation;
        int32_t bits;
        int32_t expected;
    };
    const Case cases[] = {
        {"half turn swaps 1-4, 2-3, 5-6", 1, 0x1, 0b010011, 0b101100},
        {"half turn on a vertical cell too", 0, 0x1, 0b000001, 0b001000},
        {"flip bit 2 on a horizontal cell swaps 1-2, 3-4", 1, 0x4, 0b010101, 0b011010},
        {"flip bit 3 on a vertical cell swaps 1-2, 3-4", 0, 0x8, 0b000001, 0b000010},
        {"flip bit 2 on a vertical cell swaps 1-3, 2-4, 5-6", 0, 0x4, 0b010011, 0b101100},
        {"flip bit 3 on a horizontal cell swaps 1-3, 2-4, 5-6", 1, 0x8, 0b100000, 0b010000},
        {"no orientation changes nothing", 1, 0x0, 0b110101, 0b110101},
        {"bits above the six points are kept", 1, 0x1, 0x100 | 0b000001, 0x100 | 0b001000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t moved = ROTATEEXTRALINESTYLEBITS(c.side, c.orientation, c.bits);
        EXPECT_EQ(moved, c.expected);
        EXPECT_EQ(ROTATEEXTRALINESTYLEBITS(c.side, c.orientation, moved), c.bits);  // its own inverse
    }
}

constexpr int32_t kReactionBits = 0x1FE;  // bits 1..8

TEST(CellCodes, SetMotorStatusBitsTouchesOnlyBitsOneToEight) {
    for (int32_t event = 0; event <= 7; ++event) {
        for (const int32_t before : {0, -1, 0x5A5A5A5A, static_cast<int32_t>(0xA5A5A5A5u)}) {
            int32_t status = before;
            SETMOTORSTATUSBITS(&status, event);
            EXPECT_EQ(status & ~kReactionBits, before & ~kReactionBits) << "event " << event;
            if (event < 1 || event > 6) {
                EXPECT_EQ(status, before) << "event " << event;
            }
        }
    }
}

// Bits 1..4 drive the normal-run switches (activate NC, release NC, activate
// NO, release NO), bits 5..8 the overload switches the same way.
TEST(CellCodes, SetMotorStatusBitsPerEvent) {
    struct Case {
        int32_t event;
        int32_t expected;
    };
    const Case cases[] = {
        {1, 0b0'1111'0101'0},  // start: normal-run switches act, overload work untouched
        {2, 0b0'1010'1010'0},  // stop: every switch releases
        {3, 0b0'1010'1111'0},  // overload cleared: overload switches release, run work untouched
        {4, 0b0'1010'0101'0},  // rotor free or phase back: run again, overload released
        {5, 0b0'0101'1010'0},  // stalled: run switches release, overload switches act
        {6, 0b0'0101'0101'0},  // overloaded: both act
    };
    for (const Case& c : cases) {
        int32_t status = 0x1 | kReactionBits;  // running, every bit pending
        SETMOTORSTATUSBITS(&status, c.event);
        EXPECT_EQ(status, 0x1 | c.expected) << "event " << c.event;
    }
}

TEST(CellCodes, IsCellPartOfXfmr) {
    for (int32_t pointer = -10; pointer <= 10; ++pointer) {
        int32_t expected = 0;
        if (pointer >= 2 && pointer <= 6) expected = 2;
        if (pointer == -2) expected = 1;
        if (pointer == -3) expected = 3;
        EXPECT_EQ(ISCELLPARTOFXFMR(pointer), expected) << "pointer " << pointer;
    }
}

TEST(CellCodes, AreCellsPartOfSameXfmr) {
    struct Case {
        const char* name;
        int32_t pointer1, rung1, side1, column1;
        int32_t pointer2, rung2, side2, column2;
        int32_t expected;
    };
    const Case cases[] = {
        {"upper end and its middle", -2, 2, 1, 4, 3, 3, 1, 4, 1},
        {"lower end and its middle", -3, 4, 1, 4, 6, 3, 1, 4, 1},
        {"both ends of one transformer", -2, 2, 1, 4, -3, 4, 1, 4, 1},
        {"left end and its middle on side 0", -2, 5, 0, 2, 4, 5, 0, 3, 1},
        {"right end and its middle on side 0", -3, 5, 0, 4, 5, 5, 0, 3, 1},
        {"a side-0 end against a middle on side 1", -2, 5, 0, 2, 4, 5, 1, 3, 0},
        {"touching ends of stacked transformers", -3, 4, 1, 4, -2, 5, 1, 4, 0},
        {"one middle cell with itself", 2, 3, 1, 4, 2, 3, 1, 4, 1},
        {"two middle cells", 2, 3, 1, 4, 2, 6, 1, 4, 0},
        {"code 0", 0, 3, 1, 4, 2, 3, 1, 4, 0},
        {"code 7", 7, 3, 1, 4, 2, 3, 1, 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ARECELLSPARTOFSAMEXFMR(c.pointer1, c.rung1, c.side1, c.column1, c.pointer2, c.rung2, c.side2,
                                         c.column2),
                  c.expected)
            << c.name;
    }
}

} // namespace
