// The apply dialog's widget-free work: the diagram's wire-number list split
// into entries, the pages labels need from a start, the totals line with
// its limits, the label size caption and the row groups' places.

#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/output/wire_label_row_layout.h"
#include "app/output/wire_label_rows.h"
#include "app/output/wire_label_totals.h"
#include "tests/support/qstring_printer.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace wire_label_rows_test {

// A comma ends an entry only when the text before it closes with a semicolon and a count. In
// "1,2;3;5,7;1" the first comma follows a bare "1" and stays in the text; the second follows ";5",
// so the entry is "1,2;3" with 5 places, and "7" with 1 is left.
TEST(DiagramWireNumbers, EachEntryTakesItsCountAfterItsLastSemicolon) {
    const struct {
        const char* name;
        const char* delimited;
        std::vector<std::pair<QString, int32_t>> expected;
    } cases[] = {
        {"none", "", {}},
        {"plain", "W1;3,W2;2", {{"W1", 3}, {"W2", 2}}},
        {"a comma inside a number", "A,B;2,C;1", {{"A,B", 2}, {"C", 1}}},
        {"a semicolon inside a number", "X;Y;4", {{"X;Y", 4}}},
        {"both, and digits after a comma", "1,2;3;5,7;1", {{"1,2;3", 5}, {"7", 1}}},
        {"a tail without a count is dropped", "W1;3,broken", {{"W1", 3}}},
        {"a line break stays for the rows to replace", "L\r\n2;1", {{"L\r\n2", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<QString, int32_t>> got;
        for (const output::DiagramWireNumber& number : output::ParseUniqueWireNumbers(QString::fromUtf8(c.delimited))) {
            got.emplace_back(number.text, number.places);
        }
        EXPECT_EQ(got, c.expected);
    }
}

// Labels run across before they run down, so a start at (column, row) loses (row - 1) * 6 + column
// - 1 positions. From (3, 2) that is 8: 40 labels fill the page of 48 exactly, 41 need a second
// page, and 89 come to 97 positions and a third page. No labels, or a negative number, need no
// page whatever the start.
TEST(LabelPages, TheFirstPageLosesThePositionsBeforeTheStart) {
    // "Generic Labels": 6 labels across, 8 down.
    const struct {
        int32_t labels, column, row, pages;
    } cases[] = {
        {0, 1, 1, 0},  {-3, 2, 2, 0}, {48, 1, 1, 1}, {49, 1, 1, 2}, {48, 2, 1, 2},
        {1, 6, 8, 1},  {2, 6, 8, 2},  {40, 3, 2, 1}, {41, 3, 2, 2}, {89, 3, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.labels << " labels from (" << c.column << ", " << c.row << ")");
        EXPECT_EQ(output::CountPagesNeeded(c.labels, c.column, c.row, 6, 8), c.pages);
    }
    // With no labels across, a page holds nothing and there is no page size to divide by, so the
    // answer is 0.
    EXPECT_EQ(output::CountPagesNeeded(5, 1, 1, 0, 8), 0) << "a page without labels";
}

// Both limits are inclusive: 2500 labels on 100 pages pass. Labels are tested before pages, so
// with 2501 and 101, where both are exceeded, only the label limit is named. The spaces after the
// page count belong to the text even when no limit follows.
TEST(LabelTotals, TheLineNamesTheFirstLimitPassedAndOkIsRefusedWithItsMessage) {
    const output::WireLabelTotals within = output::WireLabelTotalsLine(2500, 100);
    EXPECT_EQ(within.text, "Total Labels Selected: 2500,   Total Pages Needed: 100      ");
    EXPECT_FALSE(within.overLimit);
    EXPECT_FALSE(output::WireLabelLimitMessage(2500, 100));

    const output::WireLabelTotals labels = output::WireLabelTotalsLine(2501, 101);
    EXPECT_EQ(labels.text,
              "Total Labels Selected: 2501,   Total Pages Needed: 101      (The Maximum Number Of Labels Is 2500)");
    EXPECT_TRUE(labels.overLimit);
    EXPECT_EQ(output::WireLabelLimitMessage(2501, 101),
              "The maximum number of labels allowed is 2500. You currently need 2501. You will need to reduce the "
              "label count values before you can continue.");

    const output::WireLabelTotals pages = output::WireLabelTotalsLine(2500, 250);
    EXPECT_EQ(pages.text,
              "Total Labels Selected: 2500,   Total Pages Needed: 250      (The Maximum Number of Pages Is 100)");
    EXPECT_TRUE(pages.overLimit);
    EXPECT_EQ(output::WireLabelLimitMessage(2500, 250),
              "The maximum number of pages allowed is 100. You current need 250. You will need to reduce the label "
              "count values or select a label template that has more labels on it before you can continue.");
}

// Sizes are in twips, 1440 to the inch, and scale 0 means inches, 1 millimetres. A width of 881 is
// 0.6118 inches, shown as 0.61, or 15.54 mm, shown as 15.5. Inches drop trailing zeros, so 720
// reads 0.5 and not 0.50.
TEST(LabelSize, InchesToTwoDecimalsOrMillimetresToOne) {
    LabelDocument page = documents::DefaultLabelTemplate();
    const struct {
        int32_t width, height, scale;
        const char* caption;
    } cases[] = {
        {2880, 1440, 0, "Label Size: 2 x 1 Inches"},
        {2880, 1440, 1, "Label Size: 50.8mm x 25.4mm"},
        {1440, 720, 0, "Label Size: 1 x 0.5 Inches"},
        {881, 1000, 0, "Label Size: 0.61 x 0.69 Inches"},
        {881, 1000, 1, "Label Size: 15.5mm x 17.6mm"},
    };
    for (const auto& c : cases) {
        page.labelWidth = c.width;
        page.labelHeight = c.height;
        EXPECT_EQ(output::LabelSizeCaption(page, c.scale), c.caption);
    }
}

// The first size is 8940 by 1755 twips, exactly two groups and three lines with a margin of 300 on
// every side. Twenty rows at two to a line then make 10 lines in all. A 600 wide area has no room
// for a group, yet one is still given, so the row count is never divided by zero.
TEST(RowGroups, LinesFillTheWidthAndTheHeightFromTheFirstRowShown) {
    // A group is 3945 twips wide and steps 4395 across, 435 down, from (300, 300).
    const output::VisibleRows two =
        output::CountVisibleRows(300 + 3945 + 450 + 3945 + 300, 300 + 435 * 2 + 285 + 300, 20);
    EXPECT_EQ(two.perLine, 2);
    EXPECT_EQ(two.lines, 3);
    EXPECT_EQ(output::CountRowLines(two, 20), 10);
    const output::VisibleRows narrow = output::CountVisibleRows(600, 600, 3);
    EXPECT_EQ(narrow.perLine, 1) << "at least one group";
    EXPECT_EQ(narrow.lines, 1);
    EXPECT_EQ(output::CountVisibleRows(20000, 20000, 2).lines, 1) << "no more lines than the rows need";

    // Three lines of two would hold six rows, but the list ends at row 9. The five rows fall as 5
    // and 6, 7 and 8, then 9 alone, which is why places[2] is back at the left edge one step down
    // and places[4] two steps down.
    const std::vector<output::RowPlace> places =
        output::PlaceWireNumberRows(5, 300 + 3945 + 450 + 3945 + 300, 300 + 435 * 2 + 285 + 300, 9);
    ASSERT_EQ(places.size(), 5u) << "rows 5 to 9";
    EXPECT_EQ(places[0].row, 5);
    EXPECT_EQ(places[1].left, 300 + 4395);
    EXPECT_EQ(places[2].left, 300);
    EXPECT_EQ(places[2].top, 300 + 435);
    EXPECT_EQ(places[4].top, 300 + 2 * 435);
}

} // namespace wire_label_rows_test
