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

namespace {

using shell::FindComboItemData;

void nameStyle(DiagramWireStyle& style, const std::string& name) {
    std::memset(style.name, ' ', sizeof style.name);
    std::memcpy(style.name, name.data(), name.size());
}

// Styles 1 to 21 named "Style n", style 3 blank.
std::array<DiagramWireStyle, 22> tableWithoutStyle3() {
    std::array<DiagramWireStyle, 22> table{};
    shell::BlankWireStyles(table);
    for (size_t i = 1; i < table.size(); ++i) {
        if (i != 3) nameStyle(table[i], "  Style " + std::to_string(i));
    }
    return table;
}

TEST(WireStyleLists, ListTheNamedStylesWithTheirIndexesAsItemData) {
    testing_support::ensureWidgetApplication();
    QComboBox list;
    list.addItem("old");
    shell::FillWireStyleCombo(&list, tableWithoutStyle3());
    ASSERT_EQ(list.count(), 20);
    std::vector<int> data;
    for (int i = 0; i < list.count(); ++i) data.push_back(list.itemData(i, shell::kWireStyleIndexRole).toInt());
    std::vector<int> expected = {1, 2};
    for (int i = 4; i <= 21; ++i) expected.push_back(i);
    EXPECT_EQ(data, expected);
    EXPECT_EQ(list.itemText(2), "Style 4");

    struct Case {
        int32_t value;
        int32_t position;
    };
    for (const Case c : {Case{3, -1}, Case{4, 2}, Case{1, 0}, Case{21, 19}, Case{0, -1}}) {
        EXPECT_EQ(FindComboItemData(&list, c.value), c.position) << c.value;
    }
}

TEST(WireStyleLists, ARefillKeepsTheSelectedPosition) {
    testing_support::ensureWidgetApplication();
    shell::Program().reset();
    auto& styles = shell::Program().tables.DefaultWireStyles;
    styles = tableWithoutStyle3();
    QComboBox list;
    shell::RefillWireStyleCombo(&list);
    list.setCurrentIndex(5);
    nameStyle(styles[3], "Style 3");
    shell::RefillWireStyleCombo(&list);
    EXPECT_EQ(list.count(), 21);
    EXPECT_EQ(list.currentIndex(), 5) << "the position, not the style";
    EXPECT_EQ(list.currentText(), "Style 6");
    shell::Program().reset();
}

} // namespace
