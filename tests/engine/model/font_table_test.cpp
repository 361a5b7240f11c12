// Font-table upkeep: adding names, the holders of font indexes (text styles,
// drawing-layer and multi-cell text boxes) and the clean-up that renumbers them.

#include "engine/state/pane_tables.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tr10::state;

namespace {

// Runs each test after LIBMAIN has answered 1. A failed ASSERT inside a helper returns only from
// that helper, so the test body goes on with whatever the tables then hold.
class FontTable : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Font numbers count from 1, so names[0] becomes font 1. Sizing comes first because the loop
    // writes into the entries it provides.
    static void setFonts(const std::vector<std::string>& names) {
        ASSERT_EQ(SIZEFONTTABLEARRAY(static_cast<int32_t>(names.size())), 1);
        for (size_t i = 0; i < names.size(); ++i) SETFONTNAME(static_cast<int32_t>(i + 1), names[i].c_str());
    }
    static std::vector<std::string> fonts() {
        std::vector<std::string> names;
        for (int32_t n = 1; n <= GETUBFONTTABLE(); ++n) {
            // GETFONTNAME gets a bare pointer and no capacity, so the string must already have the
            // name's full length before the call.
            std::string buffer(static_cast<size_t>(GETFONTNAMELENGTH(n)), ' ');
            GETFONTNAME(n, buffer.data());
            names.push_back(buffer);
        }
        return names;
    }

    // The description style in all three of its records.
    static void setDescriptionFont(int32_t index) {
        PaneTables& styles = panes();
        styles.descriptionStyles[0].font = styles.descriptionStyles[1].font = styles.descriptionStyle100.font = index;
    }
    static std::vector<int32_t> descriptionFonts() {
        const PaneTables& styles = panes();
        return {styles.descriptionStyles[0].font, styles.descriptionStyles[1].font, styles.descriptionStyle100.font};
    }

    // Objects of a set, each given as (kind, font index).
    static void setObjects(int32_t set, const std::vector<std::pair<int32_t, int32_t>>& objects) {
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(set, static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            DrawingObject object{};
            object.kind = objects[i].first;
            // The index goes into the same slot whatever the kind, so a line can carry a number
            // there that is not a font.
            object.values[tr10::kValueFont] = objects[i].second;
            SETDRAWINGOBJECTSTRUCTURE(set, static_cast<int32_t>(i + 1), &object);
        }
    }
    static int32_t fontOf(int32_t set, int32_t n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(set, n, &object);
        return object.values[tr10::kValueFont];
    }

    // One multi-cell symbol whose ranges (range number, first, last) are given.
    static void setMultiCellRanges(const std::vector<std::array<int32_t, 3>>& ranges) {
        ASSERT_EQ(SIZEMULTICELLSYMBOLARRAY(1, 0), 1);
        MultiCellSymbol symbol{};
        // The range number is a direct, zero-based index into objectRanges; ranges not listed stay
        // {0, 0}.
        for (const auto& [range, first, last] : ranges) symbol.objectRanges[range] = {first, last};
        SETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
    }
};

// "times new roman  " finds entry 2 although that is stored with a leading blank, and the stored
// spelling stays. A new name is stored trimmed, and a blank one adds nothing and answers 0.
TEST_F(FontTable, AddingComparesTrimmedAndIgnoringCase) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        const char* added;
        int32_t index;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"empty table", {}, "  Arial ", 1, {"Arial"}},
        {"other case", {"Arial"}, "ARIAL", 1, {"Arial"}},
        {"blanks on both sides", {"Courier", " Times New Roman"}, "times new roman  ", 2,
         {"Courier", " Times New Roman"}},
        {"new name", {"Arial"}, "Courier New", 2, {"Arial", "Courier New"}},
        {"blank name", {"Arial"}, "   ", 0, {"Arial"}},
    };
    for (const Case& c : cases) {
        setFonts(c.before);
        EXPECT_EQ(ADDFONTNAMETOFONTTABLE(c.added), c.index) << c.name;
        EXPECT_EQ(fonts(), c.after) << c.name;
    }
}

// Entry 2 repeats entry 1, so fonts 1 and 2 become 1 and B moves from 3 to 2. The styles follow
// from 2 to 1 and both text boxes from 3 to 2. The line's 2 would read 1 if it were taken for a
// holder.
TEST_F(FontTable, UpdateMergesDuplicatesAndDropsUnusedNames) {
    setFonts({"A", "A", "B"});
    setDescriptionFont(2);
    setObjects(0, {{tr10::kObjectTextBox, 3}, {tr10::kObjectLine, 2}});
    setObjects(1, {{tr10::kObjectTextBox, 3}});
    setMultiCellRanges({{7, 1, 1}});

    UPDATEFONTTABLE();

    EXPECT_EQ(fonts(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(descriptionFonts(), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(fontOf(0, 1), 2);
    EXPECT_EQ(fontOf(1, 1), 2);
    EXPECT_EQ(fontOf(0, 2), 2) << "a line holds no font";
}

// Merging goes by exact spelling, unlike adding, so both entries survive. Only the third, which
// nothing holds, is dropped.
TEST_F(FontTable, UpdateKeepsNamesThatDifferOnlyInCase) {
    setFonts({"Arial", "ARIAL", "Unused"});
    setObjects(0, {{tr10::kObjectTextBox, 1}, {tr10::kObjectTextBox, 2}});
    UPDATEFONTTABLE();
    EXPECT_EQ(fonts(), (std::vector<std::string>{"Arial", "ARIAL"}));
}

TEST_F(FontTable, UpdateKeepsAndRenumbersAFontOnlyAPictureItemHolds) {
    setFonts({"Unused", "Item"});
    // The text box is object 2 of set 1 and is reached only through range 25. Without that range
    // no holder would keep font 2, which becomes font 1 once the unused first name goes.
    setObjects(1, {{tr10::kObjectLine, 0}, {tr10::kObjectTextBox, 2}});
    setMultiCellRanges({{0, 1, 1}, {25, 2, 2}});
    UPDATEFONTTABLE();
    EXPECT_EQ(fonts(), std::vector<std::string>{"Item"});
    EXPECT_EQ(fontOf(1, 2), 1);
}

TEST_F(FontTable, HoldersAreStylesAndTextBoxesInRangesEachOnce) {
    setDescriptionFont(2);
    panes().terminalIdStyles[0].font = 6;
    // Object 1 lies in two overlapping ranges, object 2 in none, and the
    // range reaching past the set is cut at its end.
    setObjects(1, {{tr10::kObjectTextBox, 3}, {tr10::kObjectTextBox, 4}, {tr10::kObjectLine, 0}});
    setMultiCellRanges({{0, 1, 1}, {3, 0, 1}, {4, 3, 999}});

    EXPECT_EQ(ISFONTTABLEPTRVALID(3), 1);
    EXPECT_EQ(ISFONTTABLEPTRVALID(4), 0) << "a text box outside every range";
    EXPECT_EQ(ISFONTTABLEPTRVALID(6), 1) << "pane 0's record stands for its style";

    // Object 1 must end at 3 + 10 = 13; shifting it once for each range that covers it would give
    // 23.
    OFFSETFONTTABLEPTRS(3, 10);
    EXPECT_EQ(fontOf(1, 1), 13);
    EXPECT_EQ(fontOf(1, 2), 4);
    EXPECT_EQ(descriptionFonts(), (std::vector<int32_t>{2, 2, 2}));

    CHANGEFONTTABLEPTR(2, 5);
    EXPECT_EQ(descriptionFonts(), (std::vector<int32_t>{5, 5, 5}));
    EXPECT_EQ(ISFONTTABLEPTRVALID(2), 0);
}

} // namespace
