// The crossover table and settings through their exports: the derived mark
// list, the table's bounds and clearing, and the box sizes.

#include "engine/state/crossover_settings.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class Crossovers : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Both options must be stored before SETXOVERSELECTIONS, which derives the list from them. The
    // engine's compact record is then widened, and the result is the number of selections followed
    // by the three marks.
    static std::array<int32_t, 4> derive(int32_t connection, int32_t noConnection) {
        SETXOVERCONNECTION(connection);
        SETXOVERNOCONNECTION(noConnection);
        SETXOVERSELECTIONS();
        XoverStructure settings{};
        SHORTTOLONGXOVER(&tr10::state::crossover(), &settings);
        return {GETXOVERMAXSELECTIONS(), settings.markStyles[0], settings.markStyles[1], settings.markStyles[2]};
    }
};

TEST_F(Crossovers, SelectionsFollowTheTwoOptions) {
    struct Case {
        int32_t connection;
        int32_t noConnection;
        std::array<int32_t, 4> selectionsAndMarks;
    };
    // Each case starts from the list that (1, 0) derives: 2 over dot, hops.
    const Case cases[] = {
        {0, 0, {2, 0, 2, 3}},
        {1, 0, {2, 1, 2, 3}},
        {1, 1, {1, 1, 4, 3}},
        {0, 1, {2, 1, 2, 3}},
        {2, 0, {2, 1, 2, 3}},
        {0, 2, {2, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        // The starting list is part of the case: the last three rows expect exactly this list
        // again, so without this step the result of the row before could show through.
        derive(1, 0);
        EXPECT_EQ(derive(c.connection, c.noConnection), c.selectionsAndMarks)
            << c.connection << ", " << c.noConnection;
    }
}

TEST_F(Crossovers, SettersStoreTheLowByte) {
    // The settings are kept as bytes: 258 is 256 + 2 and reads back as 2, 257 as 1 and 256 as 0.
    SETXOVERMAXSELECTIONS(258);
    SETXOVERCONNECTION(257);
    SETXOVERNOCONNECTION(256);
    EXPECT_EQ(GETXOVERMAXSELECTIONS(), 2);
    EXPECT_EQ(GETXOVERCONNECTION(), 1);
    EXPECT_EQ(GETXOVERNOCONNECTION(), 0);
}

TEST_F(Crossovers, OneByOneDiagramHasOnlyEntryOneOne) {
    ASSERT_EQ(SIZELADXOVERARRAY(1, 1), 1);
    // Table entries are cut to the low byte as well, so 258 is stored as 2.
    SETLADXOVER(1, 1, 258);
    EXPECT_EQ(GETLADXOVER(1, 1), 2);
    // Entries count from 1, so 0 is outside just as 2 and -1 are. Such a write is dropped and such
    // a read gives 0.
    const std::array<std::array<int32_t, 2>, 5> outside{{{0, 1}, {1, 0}, {2, 1}, {1, 2}, {-1, -1}}};
    for (const auto& [rung, column] : outside) {
        SETLADXOVER(rung, column, 1);
        EXPECT_EQ(GETLADXOVER(rung, column), 0) << rung << ", " << column;
    }
    // Shows that none of the writes outside landed in the one real entry through a wrongly
    // computed offset.
    EXPECT_EQ(GETLADXOVER(1, 1), 2);
}

TEST_F(Crossovers, SizingClearsEveryEntryAndRefusesBadCounts) {
    ASSERT_EQ(SIZELADXOVERARRAY(3, 4), 1);
    SETLADXOVER(3, 4, 1);
    SETLADXOVER(2, 1, 2);
    EXPECT_EQ(GETLADXOVER(2, 1), 2);
    // Sizing to the same dimensions still clears the entries; there is no shortcut for an
    // unchanged size.
    ASSERT_EQ(SIZELADXOVERARRAY(3, 4), 1);
    EXPECT_EQ(GETLADXOVER(3, 4), 0);
    EXPECT_EQ(GETLADXOVER(2, 1), 0);

    SETLADXOVER(3, 4, 1);
    EXPECT_EQ(SIZELADXOVERARRAY(-1, 4), 0);
    // 32768 no longer fits a signed 16-bit count. In the next call both counts fit, but their
    // product of over a thousand million entries is refused.
    EXPECT_EQ(SIZELADXOVERARRAY(3, 32768), 0);
    EXPECT_EQ(SIZELADXOVERARRAY(32767, 32767), 0);
    // A refused size leaves the old table with its contents in place.
    EXPECT_EQ(GETLADXOVER(3, 4), 1);
}

TEST_F(Crossovers, BoxSizesOfTheTwoPanes) {
    EXPECT_EQ(GETXOVERBOXSIZE(0), 15);
    // Panes 0 and 1 have the same box size, and a pane number outside them gives 0.
    EXPECT_EQ(GETXOVERBOXSIZE(1), 15);
    EXPECT_EQ(GETXOVERBOXSIZE(2), 0);
    EXPECT_EQ(GETXOVERBOXSIZE(-1), 0);
}

} // namespace
