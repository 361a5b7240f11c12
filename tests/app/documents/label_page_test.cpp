/*
 * Checks the rules a sheet of labels must keep, the places its labels get, and the ranges of a
 * label's font. Most page tests start from one passing page and change a few fields, so that the
 * code returned can be put down to that change. ValidateLabelPage answers 1 for a pass and a
 * negative code for a failure, and shows a message only when asked to; LabelGrid hands each cell
 * to a callback, which the tests use to collect the places. All sizes are in twips, 1440 to the
 * inch.
 */
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "platform/user/message_box.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using documents::ValidateLabelPage;

// A page that passes every check: letter paper, 1 x 0.5 inch labels.
LabelDocument goodPage() {
    LabelDocument page = documents::DefaultLabelTemplate();
    // Later numbers count on there being no bottom tape: a cell's height of 770 is the label's 720
    // and a top tape of 50 alone.
    page.bottomTape = 0;
    return page;
}

// One way to spoil the good page, with the answer it must get. The code alone does not name the
// rule, as -4 and -15 each stand for several checks; only the message tells those apart.
struct FailingPage {
    std::function<void(LabelDocument&)> change;
    int32_t code;
    std::string title;
    std::string inches;
    // Used for scale 1; a message that names no measure reads alike in both units.
    std::string millimetres;  // empty: the same text
};

// Many values lie one twip past a limit: 31681 is 22 * 1440 + 1, 69121 is 48 * 1440 + 1, and 359
// is a quarter inch less one. Margins of 5941 on both sides leave 12240 - 11882 = 358 twips of
// letter width. Texts are compared to the letter, so a change of wording in the program needs the
// same change here.
const std::vector<FailingPage>& failingPages() {
    // Built once, at the first call, and shared by reference; the rows are const, so each use must
    // change a page of its own.
    static const std::vector<FailingPage> pages = {
        {[](LabelDocument& p) { p.pageWidth = 1439; }, -1, "Invalid Width Setting",
         "The width of the paper must be a minimum of 1 inch.",
         "The width of the paper must be a minimum of 25.4 millimeters."},
        {[](LabelDocument& p) { p.pageWidth = 31681; }, -2, "Invalid Width Setting",
         "The width of the paper cannot exceed 22 inches.", "The width of the paper cannot exceed than 558.8 millimeters."},
        {[](LabelDocument& p) { p.pageHeight = 1439; }, -3, "Invalid Height Setting",
         "The height of the paper must be a minimum of 1 inch.",
         "The height of the paper must be a minimum of 25.4 millimeters."},
        {[](LabelDocument& p) { p.pageHeight = 69121; }, -4, "Invalid Height Setting",
         "The height of the paper cannot exceed 48 inches.", "The height of the paper cannot exceed 1219.2 millimeters."},
        {[](LabelDocument& p) { p.leftMargin = -1; }, -5, "Invalid Left Margin Setting",
         "The left margin cannot be less than zero.", ""},
        {[](LabelDocument& p) { p.rightMargin = -1; }, -6, "Invalid Right Margin Setting",
         "The right margin cannot be less than zero.", ""},
        {[](LabelDocument& p) { p.topMargin = -1; }, -7, "Invalid Top Margin Setting",
         "The top margin cannot be less than zero.", ""},
        {[](LabelDocument& p) { p.bottomMargin = -1; }, -8, "Invalid Bottom Margin Setting",
         "The bottom margin cannot be less than zero.", ""},
        {[](LabelDocument& p) { p.leftMargin = p.rightMargin = 5941; }, -9, "Invalid Margin Setting",
         "The combined total of the left and right margins is too large for the current width of the paper. You must "
         "increase the width of the paper or reduce one or both margin values.",
         ""},
        {[](LabelDocument& p) { p.topMargin = p.bottomMargin = 7741; }, -10, "Invalid Margin Setting",
         "The combined total of the top and bottom margins is too large for the current height of the paper. You must "
         "increase the height of the paper or reduce one or both margin values.",
         ""},
        {[](LabelDocument& p) { p.labelWidth = 359; }, -11, "Invalid Label Width",
         "The width of the label must be a minimum of .25 inches.",
         "The width of the label must be a minimum of 6.3 millimeters."},
        {[](LabelDocument& p) { p.labelWidth = 2881; }, -12, "Invalid Label Width",
         "The width of the label cannot be larger than 2 inches.",
         "The width of the label cannot be larger than 50.8 millimeters."},
        {[](LabelDocument& p) { p.leftTape = -1; }, -15, "Invalid Tape Height Setting",
         "The tape width cannot be less than zero.", ""},
        {[](LabelDocument& p) { p.rightTape = 31681; }, -4, "Invalid Height Setting",
         "The width of the tape cannot exceed 22 inches.", "The width of the tape cannot exceed 558.8 millimeters."},
        {[](LabelDocument& p) { p.labelHeight = 359; }, -13, "Invalid Label Height",
         "The height of the label must be a minimum of .25 inches.",
         "The height of the label must be a minimum of 6.3 millimeters."},
        {[](LabelDocument& p) { p.labelHeight = 2881; }, -14, "Invalid Label Height",
         "The height of the label cannot be larger than 2 inches.",
         "The height of the label cannot be larger than 50.8 millimeters."},
        {[](LabelDocument& p) { p.bottomTape = -1; }, -15, "Invalid Tape Height Setting",
         "The tape height cannot be less than zero.", ""},
        {[](LabelDocument& p) { p.topTape = 69121; }, -4, "Invalid Height Setting",
         "The height of the tape cannot exceed 48 inches.", "The height of the tape cannot exceed 1219.2 millimeters."},
        {[](LabelDocument& p) { p.leftTape = 9200; }, -16, "Invalid Label Width",
         "The width of the label is too large for the current width of the paper. You must increase the width of the "
         "paper or reduce the width of the label.",
         ""},
        {[](LabelDocument& p) { p.bottomTape = 14000; }, -17, "Invalid Label Height",
         "The height of the label and the height of the tape combined is too large for the current height of the "
         "paper. You must increase the height of the paper or reduce the height of the label.",
         ""},
        {[](LabelDocument& p) { p.columnSpace = -1; }, -18, "Invalid Column Space Setting",
         "The column space cannot be less than zero.", ""},
        {[](LabelDocument& p) { p.rowSpace = -1; }, -19, "Invalid Row Space Setting",
         "The row space cannot be less than zero.", ""},
        {[](LabelDocument& p) { p.columnSpace = 9200; }, -20, "Invalid Column Space",
         "The column space is too large for the current width of the paper and the width of thelabel. You must "
         "increase the width of the paper or reduce the width of the label.",
         ""},
        {[](LabelDocument& p) { p.rowSpace = 13681; }, -21, "Invalid Row Space",
         "The row space is too large for the current height of the paper and the height of the label. You must "
         "increase the height of the paper or reduce the height of the label or reduce the height of the tape.",
         ""},
    };
    return pages;
}

TEST(LabelPageChecks, EachFailingPageGivesItsCodeAndMessageInBothUnits) {
    // Even with messages allowed, a good page passes; without this, the failures below could come
    // from the base page and not from the change.
    EXPECT_EQ(ValidateLabelPage(0, goodPage(), true), 1);
    for (const FailingPage& failing : failingPages()) {
        // A fresh page for each row, so no earlier change can trip an earlier check.
        LabelDocument page = goodPage();
        failing.change(page);
        for (const int32_t scale : {0, 1}) {
            // A new recorder for each unit keeps the count at zero to begin with. The silent call
            // comes first and must leave it empty; the second call must then add exactly one
            // message.
            platform::user::MessageBoxRecorder messages;
            EXPECT_EQ(ValidateLabelPage(scale, page, false), failing.code) << failing.inches;
            EXPECT_TRUE(messages.requests().empty());
            EXPECT_EQ(ValidateLabelPage(scale, page, true), failing.code);
            ASSERT_EQ(messages.requests().size(), 1u) << failing.inches;
            const platform::user::MessageBoxRequest& shown = messages.requests().front();
            const std::string& metric = failing.millimetres.empty() ? failing.inches : failing.millimetres;
            EXPECT_EQ(shown.text, scale == 1 ? metric : failing.inches);
            EXPECT_EQ(shown.caption, failing.title);
            // The style can hold more than the icon, so only the icon's bits are compared.
            EXPECT_EQ(shown.style & platform::user::kIconMask, platform::user::MB_ICONASTERISK);
        }
    }
}

TEST(LabelPageChecks, LimitsAndTheOrderOfTheChecks) {
    // All margins, tapes and spaces are zero here, and paper and label have the smallest sizes
    // allowed, so this pass shows that the lower limits themselves are valid.
    LabelDocument page{};
    page.pageWidth = page.pageHeight = 1440;
    page.labelWidth = page.labelHeight = 360;
    EXPECT_EQ(ValidateLabelPage(0, page, false), 1);
    page.pageWidth = 1439;
    EXPECT_EQ(ValidateLabelPage(0, page, false), -1);

    page = goodPage();
    // 48 * 1440 = 69120, the tallest paper, is still allowed.
    page.pageHeight = 69120;
    EXPECT_EQ(ValidateLabelPage(0, page, false), 1);
    page = goodPage();
    // Two rules are broken at once, and the code shows which check comes first.
    page.topTape = 69121;
    page.labelHeight = 300;
    EXPECT_EQ(ValidateLabelPage(0, page, false), -13) << "the label height is checked before the tapes' heights";

    // Inside width 1800 with a 1440 label: the column space may take the rest, no more.
    page = goodPage();
    page.pageWidth = 3240;
    // 3240 - 2 * 720 leaves 1800 inside the margins, and 1800 - 1440 leaves 360 for the column
    // space; 361 is one twip too many.
    page.leftMargin = page.rightMargin = 720;
    page.columnSpace = 360;
    EXPECT_EQ(ValidateLabelPage(0, page, false), 1);
    page.columnSpace = 361;
    EXPECT_EQ(ValidateLabelPage(0, page, false), -20);

    // Two huge margins fail rather than wrap around into a pass.
    page = goodPage();
    // Added in 32 bits, the two would typically wrap to -2 and seem to fit on any paper.
    page.leftMargin = page.rightMargin = INT_MAX;
    EXPECT_EQ(ValidateLabelPage(0, page, false), -9);
}

struct Cell {
    int64_t labelX;
    int64_t labelY;
    // Lets whole vectors of cells be compared, order included.
    bool operator==(const Cell&) const = default;
};

// Keeps only each label's corner, in the order the grid visits the cells.
std::vector<Cell> labelPlaces(const LabelDocument& page) {
    std::vector<Cell> cells;
    documents::LabelGrid(page, [&cells](const documents::LabelCell& cell) { cells.push_back({cell.labelX, cell.labelY}); });
    return cells;
}

// Uses the template as it comes, with its own bottom tape, unlike goodPage. Labels are visited row
// by row, left to right. The sixth column starts at 881 + 5 * 1800 = 9881, and its label ends at
// 11321, within the 12240 of letter paper.
TEST(LabelGrid, GenericLabelsHoldSixByEight) {
    const LabelDocument generic = documents::DefaultLabelTemplate();
    EXPECT_EQ(ValidateLabelPage(0, generic, false), 1);
    std::vector<Cell> expected;
    for (int64_t row = 0; row < 8; ++row) {
        for (int64_t column = 0; column < 6; ++column) expected.push_back({881 + 1800 * column, 720 + 1800 * row});
    }
    EXPECT_EQ(labelPlaces(generic), expected);
    int32_t perRow = 0;
    int32_t rows = 0;
    documents::CountLabelsOnPage(generic, perRow, rows);
    EXPECT_EQ(perRow, 6);
    EXPECT_EQ(rows, 8);
}

TEST(LabelGrid, TapesShiftTheLabelAndTheSmallestPageHoldsFourByFour) {
    LabelDocument page{};
    page.pageWidth = page.pageHeight = 1440;
    page.labelWidth = page.labelHeight = 360;
    int32_t perRow = 0;
    int32_t rows = 0;
    documents::CountLabelsOnPage(page, perRow, rows);
    // 1440 / 360 = 4 each way: the last label ends exactly at the paper's edge and still counts.
    EXPECT_EQ(perRow, 4);
    EXPECT_EQ(rows, 4);

    page = goodPage();
    page.leftTape = 100;
    page.topTape = 50;
    std::vector<documents::LabelCell> cells;
    documents::LabelGrid(page, [&cells](const documents::LabelCell& cell) { cells.push_back(cell); });
    ASSERT_FALSE(cells.empty());
    // The cell stays at the left margin of 881; only the label within it moves past the left tape,
    // to 981. Tapes add to the cell's size: 1440 + 100 = 1540 across and 720 + 50 = 770 down. The
    // label's top is also 770, but from the top margin of 720 and the tape.
    EXPECT_EQ(cells[0].x, 881);
    EXPECT_EQ(cells[0].labelX, 981);
    EXPECT_EQ(cells[0].labelY, 770);
    EXPECT_EQ(cells[0].width, 1540);
    EXPECT_EQ(cells[0].height, 770);
}

// A step of zero would repeat the same place for ever, so the grid must visit no cell. First the
// columns stand still, with 0 + 0, then the rows, with 100 - 100. ValidateLabelPage refuses such
// sizes, but LabelGrid is called here without it and has to hold by itself.
TEST(LabelGrid, APageWhoseCellsDoNotAdvanceIsWalkedOverNothing) {
    LabelDocument page = goodPage();
    page.labelWidth = 0;
    page.columnSpace = 0;
    EXPECT_TRUE(labelPlaces(page).empty());
    page = goodPage();
    page.labelHeight = 100;
    page.rowSpace = -100;
    EXPECT_TRUE(labelPlaces(page).empty());
}

// The default font must pass first, so each refusal below comes from the one field changed. The
// colour is the first value past 24 bits, and the offset is one twip over an inch. A bold of 1 is
// refused, so a C++ true, which converts to 1, cannot be stored there. The blank name fills its
// whole array with spaces and leaves no terminating null.
TEST(LabelFont, RangesOfEveryField) {
    EXPECT_TRUE(documents::ValidateLabelFont(documents::DefaultLabelFont()));
    const std::vector<std::pair<const char*, std::function<void(LabelDocumentFontInfo&)>>> failing = {
        {"size 200", [](LabelDocumentFontInfo& f) { f.size = 200; }},
        {"size 0", [](LabelDocumentFontInfo& f) { f.size = 0; }},
        {"alignment 3", [](LabelDocumentFontInfo& f) { f.alignment = 3; }},
        {"blank name", [](LabelDocumentFontInfo& f) { std::fill(std::begin(f.fontName), std::end(f.fontName), ' '); }},
        {"bold 1", [](LabelDocumentFontInfo& f) { f.bold = 1; }},
        {"colour", [](LabelDocumentFontInfo& f) { f.color = 0x1000000; }},
        {"offset", [](LabelDocumentFontInfo& f) { f.offsets[3] = 1441; }},
        {"line spacing", [](LabelDocumentFontInfo& f) { f.lineSpacing = 89; }},
        {"reserved", [](LabelDocumentFontInfo& f) { f.reserved2 = 11; }},
    };
    for (const auto& [name, change] : failing) {
        // Starts from the default again, so the changes do not add up.
        LabelDocumentFontInfo font = documents::DefaultLabelFont();
        change(font);
        EXPECT_FALSE(documents::ValidateLabelFont(font)) << name;
    }
}

} // namespace
