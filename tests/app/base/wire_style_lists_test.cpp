/*
 * Checks the helpers that blank a wire style table and list it in a combo box. An entry carries
 * its style's index as item data, so a blank style makes positions and indexes drift apart, and
 * FindComboItemData leads from an index back to a position. RefillWireStyleCombo takes its table
 * from the shared program state, which the last test therefore fills and resets.
 */
#include "app/base/wire_style_lists.h"

#include "app/base/program_state.h"
#include "tests/support/widget_application.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(BlankWireStyles, BlanksEveryTextAndZeroesEveryNumberOfEveryRecord) {
    std::array<DiagramWireStyle, 3> table{};
    // Starts from 'x' in every byte, so that a field the blanking missed would show.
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

// Styles 1..21 named "Style n", but style 3 blank.
std::array<DiagramWireStyle, 22> namedStylesButThree() {
    std::array<DiagramWireStyle, 22> table{};
    shell::BlankWireStyles(table);
    for (size_t n = 1; n < table.size(); ++n) {
        if (n == 3) continue;
        // The two leading blanks must not reach the list, where the entry reads "Style 1".
        const std::string name = "  Style " + std::to_string(n);
        std::memcpy(table[n].name, name.data(), name.size());
    }
    return table;
}

TEST(WireStyleCombo, ListsTheNamedStylesWithTheirIndexes) {
    testing_support::ensureWidgetApplication();
    QComboBox list;
    list.addItem("old");
    shell::FillWireStyleCombo(list, namedStylesButThree());
    // 21 styles less the blank one; slot 0 and the old entry are not listed either.
    ASSERT_EQ(list.count(), 20);
    EXPECT_EQ(list.itemText(0), "Style 1");
    EXPECT_EQ(list.itemData(1).toInt(), 2);
    EXPECT_EQ(list.itemData(2).toInt(), 4) << "the blank style has no entry";
    EXPECT_EQ(list.itemData(19).toInt(), 21);
    for (const auto& [value, position] :
         {std::pair{3, -1}, std::pair{4, 2}, std::pair{1, 0}, std::pair{21, 19}, std::pair{0, -1}}) {
        EXPECT_EQ(shell::FindComboItemData(list, value), position) << value;
    }
}

TEST(WireStyleCombo, ARefillKeepsThePositionNotTheStyle) {
    testing_support::ensureWidgetApplication();
    shell::Program().tables.DefaultWireStyles = namedStylesButThree();
    QComboBox list;
    list.addItems({"a", "b", "c", "d", "e", "f"});
    list.setCurrentIndex(5);
    shell::RefillWireStyleCombo(list);
    // Position 5 is the sixth entry of 1, 2, 4, 5, 6, 7, so its data is 7.
    EXPECT_EQ(list.currentIndex(), 5);
    EXPECT_EQ(list.currentData().toInt(), 7);
    shell::Program().reset();
}

} // namespace
