#include "tests/support/sample_diagram.h"

#include <gtest/gtest.h>

namespace {

using testing_support::DiagramTables;

TEST(TableDifference, NamesEachTableThatDiffersWithItsFirstDifferentByte) {
    struct Case {
        const char* name;
        DiagramTables after;
        std::string difference;
    };
    const DiagramTables before = {{"ladder index", std::string("\x01\x02\x03", 3)}, {"symbols", "ab"}};
    const Case cases[] = {
        {"equal", before, ""},
        {"a byte changed", {{"ladder index", std::string("\x01\x7f\x03", 3)}, {"symbols", "ab"}},
         "\"ladder index\": 3 bytes before, 3 after; first difference at byte 1 (0x02 -> 0x7f)\n"},
        {"a table grew", {{"ladder index", std::string("\x01\x02\x03", 3)}, {"symbols", "abc"}},
         "\"symbols\": 2 bytes before, 3 after; first difference at byte 2 (end -> 0x63)\n"},
        {"a table missing", {{"ladder index", std::string("\x01\x02\x03", 3)}}, "2 tables before, 1 after\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(testing_support::tableDifference(before, c.after), c.difference) << c.name;
}

} // namespace
