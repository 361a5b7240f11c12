// The wire-label sheet through its exports: page and font, the label-count
// table with its searches, and the labels of a highlighted block's wire cells.

#include "tests/engine/model/block_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

using namespace block_fixture;

// Builds a record as the table keeps it: the name is padded with blanks to the full field and a
// longer one is cut, so no terminating NUL is present.
WireNumberLabelCount labelCount(const std::string& name, int32_t count, int32_t custom = 0) {
    WireNumberLabelCount record{};
    std::memset(record.name, ' ', sizeof record.name);
    std::memcpy(record.name, name.data(), std::min(name.size(), sizeof record.name));
    record.count = count;
    record.customFlag = custom;
    return record;
}

// Mode 0 copies record n into the caller's record. The record starts zeroed, so if nothing is
// copied the caller sees a count of 0 and a name of NULs.
WireNumberLabelCount readCount(int32_t n) {
    WireNumberLabelCount record{};
    EXPECT_EQ(ACCESSWIRENUMBERLABELCOUNTARRAY(0, n, &record), 0);
    return record;
}

// The length is passed explicitly because the field has no terminator; trailing blanks stay in the
// result and take part in comparisons.
std::string nameOf(const WireNumberLabelCount& record) { return {record.name, sizeof record.name}; }

// Mode -2 asks for the highest record number and needs no record. Slot 0 is not counted as a
// record, so an empty table answers 0.
int32_t upperBound() { return ACCESSWIRENUMBERLABELCOUNTARRAY(-2, 0, nullptr); }

class Labels : public ::testing::Test {
protected:
    // Starts the library anew for each test, so the label table is back at 0..0. A failed
    // assertion here makes the test body be skipped.
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Appends the records one at a time, as the program does.
    static void append(std::initializer_list<WireNumberLabelCount> records) {
        // Writing at one past the upper bound is what grows the table, so the bound is asked for
        // again before each record. The loop copies each record because the list's elements are
        // const, while the export's record parameter also serves for output.
        for (WireNumberLabelCount record : records) ACCESSWIRENUMBERLABELCOUNTARRAY(1, upperBound() + 1, &record);
    }
};

TEST_F(Labels, PageNameReadsNulsAsBlanks) {
    LabelDocument page{};
    std::memcpy(page.name, "Avery", 5);  // the other 43 bytes stay NUL
    page.viewMode = 2;
    ACCESSLABELDOCUMENT(1, &page);
    LabelDocument read;
    // Zeroed first so that the blanks found afterwards must have come from the library.
    std::memset(&read, 0, sizeof read);
    ACCESSLABELDOCUMENT(0, &read);
    EXPECT_EQ(std::string(read.name, sizeof read.name), "Avery" + std::string(43, ' '));
    EXPECT_EQ(read.viewMode, 2);
    // The change from NULs to blanks has to happen in the library's copy, not in the record passed
    // in.
    EXPECT_EQ(std::memcmp(page.name + 5, std::string(43, '\0').data(), 43), 0) << "the caller's record is not changed";
    ACCESSLABELDOCUMENT(0, nullptr);
}

// Unlike the page name, the font record comes back byte for byte: NULs after the font name are not
// turned into blanks, and the reserved bytes are kept too.
TEST_F(Labels, FontIsStoredUnchanged) {
    LabelDocumentFontInfo font{};
    std::memcpy(font.fontName, "Arial", 5);
    font.size = 8;
    font.reserved[99] = 0xAB;
    ACCESSLABELDOCUMENTFONTINFO(3, &font);
    LabelDocumentFontInfo read{};
    ACCESSLABELDOCUMENTFONTINFO(0, &read);
    EXPECT_EQ(std::memcmp(&read, &font, sizeof font), 0) << "NULs and all";
}

TEST_F(Labels, CountsAppendReadAndRemove) {
    EXPECT_EQ(upperBound(), 0) << "0..0 at start";
    append({labelCount("101", 2), labelCount("102", 3)});
    EXPECT_EQ(upperBound(), 2);

    // The table holds records 1 and 2, so number 3 would append and 4 would leave a gap.
    WireNumberLabelCount beyond = labelCount("999", 1);
    EXPECT_EQ(ACCESSWIRENUMBERLABELCOUNTARRAY(1, 4, &beyond), 0);
    EXPECT_EQ(upperBound(), 2) << "more than one past the end stores nothing";
    ACCESSWIRENUMBERLABELCOUNTARRAY(1, 3, nullptr);
    EXPECT_EQ(upperBound(), 2) << "no record, no growth";

    // A number inside the table replaces that record and leaves the upper bound alone.
    WireNumberLabelCount replaced = labelCount("102A", 5);
    ACCESSWIRENUMBERLABELCOUNTARRAY(1, 2, &replaced);
    EXPECT_EQ(readCount(2).count, 5);

    WireNumberLabelCount untouched = labelCount("keep", 9);
    ACCESSWIRENUMBERLABELCOUNTARRAY(0, 3, &untouched);
    EXPECT_EQ(untouched.count, 9) << "a record outside the table leaves the caller's alone";

    // Removing record 1 moves record 2 down into its place, so "102A" is then found at 1. Both
    // calls with mode -3 return 1, the upper bound after the call, whether or not something was
    // removed.
    EXPECT_EQ(ACCESSWIRENUMBERLABELCOUNTARRAY(-3, 1, nullptr), 1);
    EXPECT_EQ(nameOf(readCount(1)).substr(0, 4), "102A");
    EXPECT_EQ(ACCESSWIRENUMBERLABELCOUNTARRAY(-3, 2, nullptr), 1) << "outside 1..upper bound removes nothing";
    // An unknown mode returns 0 and changes nothing, while mode -1 empties the table.
    EXPECT_EQ(ACCESSWIRENUMBERLABELCOUNTARRAY(5, 1, nullptr), 0);
    EXPECT_EQ(ACCESSWIRENUMBERLABELCOUNTARRAY(-1, 0, nullptr), 0);
    EXPECT_EQ(upperBound(), 0);
}

TEST_F(Labels, NulsInNamesBecomeBlanks) {
    WireNumberLabelCount record{};
    // The NULs stand inside the name as well as behind it. A search by C string could not express
    // them, so it finds the record only once they are blanks.
    std::memcpy(record.name, "7\0\0X", 4);  // the rest is NUL too
    ACCESSWIRENUMBERLABELCOUNTARRAY(1, 1, &record);
    const std::string expected = "7  X" + std::string(36, ' ');
    EXPECT_EQ(nameOf(readCount(1)), expected);
    EXPECT_EQ(GETWIRENUMBERLABELCOUNTINDEXFORNAME("7  X"), 1);
}

TEST_F(Labels, Searches) {
    // Records 1 and 3 have the same name once outer blanks are ignored, and records 2 and 4 carry
    // the custom flag.
    append({labelCount("  A1 ", 2, 0), labelCount("B2", 3, 1), labelCount("A1", 4, 0), labelCount("C3", -1, 1)});
    struct NameCase {
        const char* name;
        int32_t found;
    };
    // Outer blanks are ignored on both sides and the first match wins, so "A1" gives 1 and not 3.
    // Case and inner blanks count, and an empty or null name finds nothing.
    const NameCase names[] = {{"A1", 1}, {" A1  ", 1}, {"a1", 0}, {"C3", 4}, {"", 0}, {nullptr, 0}, {"A 1", 0}};
    for (const NameCase& c : names) {
        EXPECT_EQ(GETWIRENUMBERLABELCOUNTINDEXFORNAME(c.name), c.found) << (c.name ? c.name : "null");
    }
    // Each pair is a position among the custom records and the record number expected for it: the
    // second custom record is number 4. Positions below 1 or past the last custom record give 0.
    const int32_t byCustom[][2] = {{1, 2}, {2, 4}, {3, 0}, {0, 0}, {-1, 0}};
    for (const auto& [k, found] : byCustom) EXPECT_EQ(GETWIRENUMBERLABELCOUNTINDEXBYCUSTOMINDEX(k), found) << k;
    // The negative count is included: 2 + 3 + 4 - 1 = 8. Adding INT_MAX to that would overflow, so
    // the next total has to stop at INT_MAX.
    EXPECT_EQ(GETTOTALWIRENUMBERLABELSUSED(), 8);
    append({labelCount("D4", INT_MAX)});
    EXPECT_EQ(GETTOTALWIRENUMBERLABELSUSED(), INT_MAX) << "held to the 32-bit range";
}

// A block of one side-1 row: a wire cell with a description and two terminal
// ids, a symbol cell with a description, a multi-cell-symbol cell and a
// second wire cell; outside the block a wire cell with the highest texts.
class BlockLabels : public Labels {
protected:
    void SetUp() override {
        Labels::SetUp();
        SIZELADINDEXARRAY(3, 5);
        // Texts are numbered from 1 in the order they are added: W1 is 1, S1 is 2, M1 is 3, W2 is
        // 4 and OUT is 5. The cells below refer to these numbers, so the order matters; the
        // terminal ids T1, T2 and TOUT are 1 to 3 likewise.
        for (const char* text : {"W1", "S1", "M1", "W2", "OUT"}) EDITELEMENTINDESCRIPTIONTEXTARRAY(0, text);
        for (const char* text : {"T1", "T2", "TOUT"}) EDITELEMENTINTERMINALIDTEXTARRAY(0, text);
        putTexts(1, -1, 1, 1, 2);
        putTexts(2, 7, 2, 0, 0);
        putTexts(3, -4, 3, 0, 0);
        // The terminal value -1 refers to no text. Clearing has to leave it as it is and must not
        // delete a text for it.
        putTexts(4, -1, 4, 0, -1);
        LadIndexCell outside{};
        outside.symbolPointer = -1;
        outside.descriptionText = 5;
        outside.leftTopTerminalIdText = 3;
        outside.rightBottomTerminalIdText = 3;
        SETLADINDEX(3, 1, 1, &outside);
    }

    static void putTexts(int32_t column, int32_t symbolPointer, int32_t description, int32_t leftTop,
                         int32_t rightBottom) {
        LadIndexCell cell{};
        cell.symbolPointer = symbolPointer;
        cell.descriptionText = description;
        cell.leftTopTerminalIdText = leftTop;
        cell.rightBottomTerminalIdText = rightBottom;
        SETLADINDEX(1, 1, column, &cell);
    }

    static std::string description(int32_t rung, int32_t column) {
        // A cell without a description has a number of 0 or below, which is returned as digits, so
        // "0" in the expected values means no text. The buffer gets its full length before the
        // export fills it, and a negative length is taken as 0.
        const int32_t n = GETLADINDEXDESCRIPTIONPTR(rung, 1, column);
        std::string text(static_cast<size_t>(std::max(GETDESCRIPTIONTEXTLENGTH(n), 0)), ' ');
        GETDESCRIPTIONTEXT(n, text.data());
        return n > 0 ? text : std::to_string(n);
    }

    // One row on rung 1, side 1, columns 1 to 4, which leaves the cell on rung 3 outside.
    const HighlightArea m_area = block({1, 1, 1, 0, 0, 4, 1});
};

// W1, W2, T1 and T2 go, leaving three descriptions and one terminal id. The remaining texts move
// down, so cells that refer to them must be renumbered, also outside the block: OUT goes from 5 to
// 3 and TOUT from 3 to 1. Reading OUT through its cell shows that the reference followed its text.
TEST_F(BlockLabels, ClearingDeletesOnlyTheWireCellsTexts) {
    CLEARHIGHLIGHTEDCELLSWIRELABELS(&m_area);
    EXPECT_EQ(GETUBDESCRIPTIONTEXT(), 3);
    EXPECT_EQ(GETUBTERMINALIDTEXT(), 1);
    struct Shown {
        int32_t rung;
        int32_t column;
        std::string description;
        int32_t leftTop;
        int32_t rightBottom;
    };
    const Shown shown[] = {
        {1, 1, "0", 0, 0}, {1, 2, "S1", 0, 0}, {1, 3, "M1", 0, 0}, {1, 4, "0", 0, -1}, {3, 1, "OUT", 1, 1},
    };
    for (const Shown& cell : shown) {
        EXPECT_EQ(description(cell.rung, cell.column), cell.description) << cell.rung << ", " << cell.column;
        EXPECT_EQ(GETLADINDEXLTTERMINALPTR(cell.rung, 1, cell.column), cell.leftTop) << cell.column;
        EXPECT_EQ(GETLADINDEXRBTERMINALPTR(cell.rung, 1, cell.column), cell.rightBottom) << cell.column;
    }
    // A null block must be accepted as nothing to clear.
    CLEARHIGHLIGHTEDCELLSWIRELABELS(nullptr);
}

TEST_F(BlockLabels, LockingTouchesOnlyWireCells) {
    // The status -1 is stored as flag value 1, not as -1; a status of 0 clears it again.
    SETHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(-1, &m_area);
    const int32_t locked[] = {1, 0, 0, 1, 0};
    for (int32_t column = 1; column <= 4; ++column) {
        EXPECT_EQ(block_fixture::cellAt(1, 1, column).flags, locked[column - 1]) << column;
    }
    EXPECT_EQ(block_fixture::cellAt(3, 1, 1).flags, 0) << "outside the block";
    SETHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(0, &m_area);
    for (int32_t column = 1; column <= 4; ++column) EXPECT_EQ(block_fixture::cellAt(1, 1, column).flags, 0) << column;
}

} // namespace
