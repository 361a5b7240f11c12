// The multi-cell symbol and placement tables through their exports: sizing
// with and without keeping, and records copied as they are.

#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Sizes a table, stores a record with recognisable bytes as record 2 and
// checks what sizing with and without keeping leaves of it.
template <class Record>
void checkTable(int32_t (*size)(int32_t, int32_t), int32_t (*upper)(), void (*get)(int32_t, Record*),
                void (*set)(int32_t, const Record*)) {
    Record record;
    std::memset(&record, 0x5A, sizeof record);
    ASSERT_EQ(size(2, 0), 1);
    set(2, &record);
    set(3, &record);  // outside the table: nothing

    Record back{};
    get(2, &back);
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0);

    EXPECT_EQ(size(4, 1), 1);
    EXPECT_EQ(upper(), 4);
    get(2, &back);
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0) << "keep";

    EXPECT_EQ(size(32768, 1), 0);
    EXPECT_EQ(size(-1, 0), 0);
    EXPECT_EQ(upper(), 4);

    EXPECT_EQ(size(4, 0), 1);
    get(2, &back);
    const Record zero{};
    EXPECT_EQ(std::memcmp(&back, &zero, sizeof zero), 0) << "re-created";
}

TEST(MultiCellTables, SymbolsSizeAndCopyWhole) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    EXPECT_EQ(GETUBMULTICELLSYMBOLS(), 0);
    checkTable<MultiCellSymbol>(SIZEMULTICELLSYMBOLARRAY, GETUBMULTICELLSYMBOLS, GETMULTICELLSYMBOLSTRUCTURE,
                                SETMULTICELLSYMBOLSTRUCTURE);
}

TEST(MultiCellTables, PlacementsSizeAndCopyWhole) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    EXPECT_EQ(GETUBMULTICELLSYMBOLOBJECTINFO(), 0);
    checkTable<MultiCellSymbolObjectInfo>(SIZEMULTICELLSYMBOLOBJECTINFOARRAY, GETUBMULTICELLSYMBOLOBJECTINFO,
                                          GETMULTICELLSYMBOLOBJECTINFOSTRUCTURE,
                                          SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE);
}

} // namespace
