#include "app/base/wire_style_lists.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

TEST(BlankWireStyles, BlanksEveryTextAndZeroesEveryNumberOfEveryRecord) {
    std::array<DiagramWireStyle, 3> table{};
    for (DiagramWireStyle& style : table) std::memset(&style, 'x', sizeof style);
    shell::BlankWireStyles(table);
    for (const DiagramWireStyle& style : table) {
        EXPECT_EQ(std::string(style.name, 32), std::string(32, ' '));
        EXPECT_EQ(std::string(style.text1, 16) + std::string(style.text2, 16), std::string(32, ' '));
        EXPECT_EQ(std::string(style.text3, 8), std::string(8, ' '));
        EXPECT_EQ(style.value1, 0);
        EXPECT_EQ(style.color, 0);
        EXPECT_EQ(style.value2, 0);
    }
}

} // namespace
