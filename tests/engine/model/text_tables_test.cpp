// The string tables through their exports: reading into blank buffers,
// sizing, the file's limits, and adding and removing entries.

#include "tr10.h"

#include "engine/model/text_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace tr10::model;
using namespace tr10::state;

namespace {

// One set of tests runs over eight string tables, each described by a row of function pointers to
// its exports. Texts are stored by index and read back into a buffer that the caller has filled
// with blanks. A second, smaller suite covers the four tables that can also append, replace and
// remove single entries; its rows point back to the first ones, so both suites share the reading
// helper. Every test starts the engine first and then sizes the table it uses.
struct StringTableExports {
    const char* name;
    TextTable table;  // to place texts no export can pass (an inner NUL)
    int32_t (*size)(int32_t);
    int32_t (*resize)(int32_t);
    int32_t (*upper)();
    void (*get)(int32_t, char*);
    int32_t (*set)(int32_t, const char*);
    int32_t (*length)(int32_t);
};

// The drawing texts share one group of exports that take a set number, 0 or 1, and a keep flag.
// The lambdas fix both, so these tables fit the same signatures as the others. They capture
// nothing, which lets them convert to plain function pointers. kEditableTables refers to the first
// four rows by position, so new rows belong after them.
const StringTableExports kStringTables[] = {
    {"Description", TextTable::Description, SIZEDESCRIPTIONTEXTARRAY, RESIZEDESCRIPTIONTEXTARRAY,
     GETUBDESCRIPTIONTEXT, GETDESCRIPTIONTEXT, SETDESCRIPTIONTEXT, GETDESCRIPTIONTEXTLENGTH},
    {"WireId", TextTable::WireId, SIZEWIREIDTEXTARRAY, RESIZEWIREIDTEXTARRAY, GETUBWIREIDTEXT, GETWIREIDTEXT,
     SETWIREIDTEXT, GETWIREIDTEXTLENGTH},
    {"TerminalId", TextTable::TerminalId, SIZETERMINALIDTEXTARRAY, RESIZETERMINALIDTEXTARRAY, GETUBTERMINALIDTEXT,
     GETTERMINALIDTEXT, SETTERMINALIDTEXT, GETTERMINALIDTEXTLENGTH},
    {"Legend", TextTable::Legend, SIZELEGENDTEXTARRAY, RESIZELEGENDTEXTARRAY, GETUBLEGENDTEXT, GETLEGENDTEXT,
     SETLEGENDTEXT, GETLEGENDTEXTLENGTH},
    {"Font", TextTable::Font, SIZEFONTTABLEARRAY, RESIZEFONTTABLEARRAY, GETUBFONTTABLE, GETFONTNAME, SETFONTNAME,
     GETFONTNAMELENGTH},
    {"LegendFont", TextTable::LegendFont, SIZELEGENDFONTTABLEARRAY, RESIZELEGENDFONTTABLEARRAY,
     GETUBLEGENDFONTTABLE, GETLEGENDFONTNAME, SETLEGENDFONTNAME, GETLEGENDFONTNAMELENGTH},
    {"DrawingLayer", TextTable::DrawingLayer, [](int32_t n) { return SIZEDRAWINGTEXTARRAY(0, n, 0); },
     [](int32_t n) { return SIZEDRAWINGTEXTARRAY(0, n, 1); }, [] { return GETUBDRAWINGTEXT(0); },
     [](int32_t n, char* buffer) { GETDRAWINGTEXT(0, n, buffer); },
     [](int32_t n, const char* text) { return SETDRAWINGTEXT(0, n, text); },
     [](int32_t n) { return GETDRAWINGTEXTLENGTH(0, n); }},
    {"MultiCellSymbol", TextTable::MultiCellSymbol, [](int32_t n) { return SIZEDRAWINGTEXTARRAY(1, n, 0); },
     [](int32_t n) { return SIZEDRAWINGTEXTARRAY(1, n, 1); }, [] { return GETUBDRAWINGTEXT(1); },
     [](int32_t n, char* buffer) { GETDRAWINGTEXT(1, n, buffer); },
     [](int32_t n, const char* text) { return SETDRAWINGTEXT(1, n, text); },
     [](int32_t n) { return GETDRAWINGTEXTLENGTH(1, n); }},
};

// GoogleTest finds this function by the argument's type and prints the table's name when a test
// fails, instead of the raw bytes of the row.
void PrintTo(const StringTableExports& exports, std::ostream* out) { *out << exports.name; }

// Reads a text the way the program does: its length, then a buffer of that
// many blanks and a NUL.
std::string readText(const StringTableExports& exports, int32_t n) {
    // For an empty text the buffer has no blanks, and data() points directly at the string's own
    // NUL.
    std::string buffer(static_cast<size_t>(exports.length(n)), ' ');
    exports.get(n, buffer.data());
    // Building from c_str() ends the result at the first NUL, so blanks left behind the text are
    // not returned.
    return std::string(buffer.c_str());
}

class StringTable : public ::testing::TestWithParam<StringTableExports> {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
    const StringTableExports& t() const { return GetParam(); }
};

TEST_P(StringTable, StoresAndReadsTexts) {
    ASSERT_EQ(t().size(3), 1);
    EXPECT_EQ(t().upper(), 3);
    EXPECT_EQ(t().set(2, "Pump start"), 1);
    EXPECT_EQ(readText(t(), 2), "Pump start");
    EXPECT_EQ(t().length(2), 10);
    // A null text is accepted and stored as an empty one; the result is still 1.
    EXPECT_EQ(t().set(3, nullptr), 1);
    EXPECT_EQ(readText(t(), 3), "");
}

TEST_P(StringTable, EmptyTextFillsOnlyTheTerminatorOfAOneByteBuffer) {
    ASSERT_EQ(t().size(1), 1);
    // The leading NUL means a buffer with no blanks, and the X behind it would reveal a write past
    // the terminator.
    char buffer[2] = {'\0', 'X'};
    t().get(1, buffer);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'X');
}

TEST_P(StringTable, InnerNulCutsTheTextButNotItsLength) {
    ASSERT_EQ(t().size(1), 1);
    // The setter takes a NUL-terminated text and would store only AB, so the entry is written
    // directly into the table.
    textTable(t().table)[1] = std::string("AB\0CD", 5);
    EXPECT_EQ(t().length(1), 5);
    std::string buffer(5, ' ');
    t().get(1, buffer.data());
    // The stored text has 5 characters, but only AB and a terminator are written. The last two of
    // the five blanks stay as they were.
    EXPECT_EQ(buffer, std::string("AB\0  ", 5));
}

TEST_P(StringTable, WritesNoMoreThanTheBlanksOfTheBuffer) {
    ASSERT_EQ(t().size(1), 1);
    ASSERT_EQ(t().set(1, "Overload"), 1);
    // The export is given no size, so the room is taken from what the buffer holds: three blanks
    // before the NUL. Of Overload only Ove fits, and the NUL and the X stay in place. A caller
    // must therefore fill the buffer before each read.
    char buffer[] = "   \0X";
    t().get(1, buffer);
    EXPECT_EQ(std::string(buffer, 5), std::string("Ove\0X", 5));
}

TEST_P(StringTable, ResizingKeepsWhatStaysInRangeAndSizingClears) {
    ASSERT_EQ(t().size(3), 1);
    // Entries 1 to 3 get the texts a, b and c.
    for (int32_t n = 1; n <= 3; ++n) t().set(n, std::string(1, static_cast<char>('a' + n - 1)).c_str());
    EXPECT_EQ(t().resize(2), 1);
    EXPECT_EQ(t().upper(), 2);
    EXPECT_EQ(readText(t(), 2), "b");
    EXPECT_EQ(t().resize(4), 1);
    EXPECT_EQ(readText(t(), 1), "a");
    // Shrinking to 2 dropped c for good, so growing to 4 brings entry 3 back empty.
    EXPECT_EQ(readText(t(), 3), "");
    // The bound is already 4, yet sizing still clears the entries; only resizing keeps them.
    EXPECT_EQ(t().size(4), 1);
    EXPECT_EQ(readText(t(), 1), "");
}

TEST_P(StringTable, IndexesOutsideTheTableDoNothing) {
    ASSERT_EQ(t().size(2), 1);
    // With bound 2, index 3 is the first one past the end, and 40000 lies beyond any size the
    // table accepts.
    for (int32_t n : {-1, 3, 40000}) {
        EXPECT_EQ(t().set(n, "x"), 0) << n;
        EXPECT_EQ(t().length(n), 0) << n;
        char buffer[] = "  ";
        t().get(n, buffer);
        EXPECT_STREQ(buffer, "  ") << n;
    }
    EXPECT_EQ(t().upper(), 2);
}

TEST_P(StringTable, RefusesWhatTheFileCouldNotHold) {
    ASSERT_EQ(t().size(1), 1);
    ASSERT_EQ(t().set(1, "kept"), 1);
    // The longest accepted text has 32767 characters. One more is refused, and the old text stays.
    EXPECT_EQ(t().set(1, std::string(32768, 'x').c_str()), 0);
    EXPECT_EQ(readText(t(), 1), "kept");
    EXPECT_EQ(t().set(1, std::string(32767, 'x').c_str()), 1);
    for (int32_t bound : {-1, 32768}) {
        EXPECT_EQ(t().size(bound), 0) << bound;
        EXPECT_EQ(t().resize(bound), 0) << bound;
    }
    // The four refused calls above left the bound at 1. The highest accepted bound is 32767, the
    // same number as for the text length.
    EXPECT_EQ(t().upper(), 1);
    EXPECT_EQ(t().size(32767), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, StringTable, ::testing::ValuesIn(kStringTables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingText, SetsOtherThanZeroAndOneDoNothing) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    for (int32_t set : {-1, 2}) {
        EXPECT_EQ(SIZEDRAWINGTEXTARRAY(set, 5, 0), 0);
        // A result of 0 is also the bound of a table that holds only entry 0, so callers cannot
        // recognise an unknown set by it.
        EXPECT_EQ(GETUBDRAWINGTEXT(set), 0);
        EXPECT_EQ(SETDRAWINGTEXT(set, 0, "x"), 0);
        EXPECT_EQ(GETDRAWINGTEXTLENGTH(set, 0), 0);
        char buffer[] = " ";
        GETDRAWINGTEXT(set, 0, buffer);
        EXPECT_STREQ(buffer, " ");
    }
    // The sizing to 5 did not reach either of the two real sets.
    EXPECT_EQ(GETUBDRAWINGTEXT(0), 0);
    EXPECT_EQ(GETUBDRAWINGTEXT(1), 0);
}

struct TextElementExports {
    const StringTableExports* table;
    int32_t (*edit)(int32_t, const char*);
    int32_t (*remove)(int32_t);
};

const TextElementExports kEditableTables[] = {
    {&kStringTables[0], EDITELEMENTINDESCRIPTIONTEXTARRAY, DELETEELEMENTINDESCRIPTIONTEXTARRAY},
    {&kStringTables[1], EDITELEMENTINWIREIDTEXTARRAY, DELETEELEMENTINWIREIDTEXTARRAY},
    {&kStringTables[2], EDITELEMENTINTERMINALIDTEXTARRAY, DELETEELEMENTINTERMINALIDTEXTARRAY},
    {&kStringTables[3], EDITELEMENTINLEGENDTEXTARRAY, DELETEELEMENTINLEGENDTEXTARRAY},
};

void PrintTo(const TextElementExports& exports, std::ostream* out) { *out << exports.table->name; }

class TextElement : public ::testing::TestWithParam<TextElementExports> {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
    const StringTableExports& t() const { return *GetParam().table; }

    // An ASSERT returns only from this helper, so a failed sizing is recorded but the calling test
    // carries on.
    void fill(const std::vector<std::string>& texts) {
        ASSERT_EQ(t().size(static_cast<int32_t>(texts.size())), 1);
        for (size_t i = 0; i < texts.size(); ++i) t().set(static_cast<int32_t>(i + 1), texts[i].c_str());
    }
    std::vector<std::string> contents() const {
        std::vector<std::string> texts;
        // Entry 0 is left out, because the edit exports use index 0 to mean append.
        for (int32_t n = 1; n <= t().upper(); ++n) texts.push_back(readText(t(), n));
        return texts;
    }
};

TEST_P(TextElement, BlankTextsStoreNothing) {
    fill({"keep"});
    EXPECT_EQ(GetParam().edit(0, "   "), 0);
    EXPECT_EQ(GetParam().edit(0, nullptr), 0);
    // A blank text does not clear an existing entry either: entry 1 still reads keep.
    EXPECT_EQ(GetParam().edit(1, " "), 0);
    EXPECT_EQ(contents(), std::vector<std::string>{"keep"});
}

TEST_P(TextElement, IndexZeroAppendsAndOthersReplaceUntrimmed) {
    // An empty list sizes the table to bound 0, so the first appended text becomes entry 1.
    fill({});
    EXPECT_EQ(GetParam().edit(0, " K1 "), 1);
    EXPECT_EQ(GetParam().edit(0, "K2"), 2);
    // The result is the index written: 1 and 2 for the appended texts, then 1 for the replacement.
    // The blank behind K3 is kept.
    EXPECT_EQ(GetParam().edit(1, "K3 "), 1);
    EXPECT_EQ(contents(), (std::vector<std::string>{"K3 ", "K2"}));
}

TEST_P(TextElement, RefusesIndexesPastTheEndAndWhatTheFileCouldNotHold) {
    fill({"a", "b"});
    EXPECT_EQ(GetParam().edit(3, "x"), 0);
    EXPECT_EQ(GetParam().edit(-1, "x"), 0);
    EXPECT_EQ(GetParam().edit(1, std::string(32768, 'x').c_str()), 0);
    EXPECT_EQ(contents(), (std::vector<std::string>{"a", "b"}));
    // At bound 32767 the table is full, so an append is refused with 0 and the bound does not
    // move.
    ASSERT_EQ(t().resize(32767), 1);
    EXPECT_EQ(GetParam().edit(0, "x"), 0);
    EXPECT_EQ(t().upper(), 32767);
}

TEST_P(TextElement, RemovingMovesLaterEntriesDown) {
    fill({"a", "b", "c"});
    EXPECT_EQ(GetParam().remove(0), 0);
    EXPECT_EQ(GetParam().remove(4), 0);
    // The result is the removed index, and 0 means nothing was removed. Taking out b moves c from
    // 3 to 2, so the second removal of index 2 takes out c, by then the last entry.
    EXPECT_EQ(GetParam().remove(2), 2);
    EXPECT_EQ(contents(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(GetParam().remove(2), 2);
    EXPECT_EQ(contents(), std::vector<std::string>{"a"});
}

INSTANTIATE_TEST_SUITE_P(EditableTables, TextElement, ::testing::ValuesIn(kEditableTables),
                         [](const auto& info) { return std::string(info.param.table->name); });

} // namespace
