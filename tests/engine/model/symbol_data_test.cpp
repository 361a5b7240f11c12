// Finding a symbol by its names, and removing a symbol with its drawing data
// so that every other symbol keeps its picture and every cell its symbol.

#include "engine/state/data_file_tables.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// These class numbers index the class table, where SetUp gives them one and two frames. A frame
// has two drawings, so their symbols own two and four draw ranges.
constexpr int32_t kOneFrameClass = 10;
constexpr int32_t kTwoFrameClass = 11;

template <size_t N>
void putText(char (&field)[N], const std::string& text) {
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

std::string trimmed(const char* text, size_t length) {
    std::string result(text, length);
    // For a text of blanks only, the search returns npos, and npos + 1 wraps to 0, so the whole
    // string is erased.
    result.erase(result.find_last_not_of(' ') + 1);
    return result;
}

// A symbol as the program's loader appends it: the record, then 2F draw
// ranges, then each drawing's commands; a drawing of 0 commands is (0, -1).
struct SymbolSpec {
    const char* name;
    int32_t symbolClass;
    // Needs exactly two sizes for each frame of the class: pictureOf takes the number of ranges
    // from the class, and would run into the next symbol's ranges if fewer were given.
    std::vector<int32_t> drawingSizes;
};

void appendSymbol(const SymbolSpec& spec, const char* library = "LIBRARY") {
    const int32_t n = GETUBLADSYMBOL() + 1;
    SIZELADSYMBOLARRAY(n, 1);
    const int32_t pointer = GETUBLADDRAWPTRS() + 1;
    // The new upper bound is the last range of this symbol. With two ranges in the table, a symbol
    // of four drawings gets pointer 3 and the bound 3 + 4 - 1 = 6.
    SIZELADDRAWPTRSARRAY(pointer + static_cast<int32_t>(spec.drawingSizes.size()) - 1, 1);
    LadSymbol symbol{};
    putText(symbol.libraryName, library);
    putText(symbol.name, spec.name);
    symbol.symbolClass = spec.symbolClass;
    symbol.drawPointer = pointer;
    SETLADSYMBOLSTRUCTURE(n, &symbol);
    int32_t range = pointer;
    for (int32_t size : spec.drawingSizes) {
        const int32_t first = size > 0 ? GETUBLADDRAW() + 1 : 0;
        const int32_t last = size > 0 ? first + size - 1 : -1;
        if (size > 0) SIZELADDRAWARRAY(last, 1);
        for (int32_t i = first; size > 0 && i <= last; ++i) {
            SymbolDraw draw{};
            // For example, symbol 2 keeps its second drawing in range 4, so its three commands are
            // tagged 240, 241 and 242.
            draw.coordinates[0] = n * 100 + range * 10 + (i - first);  // a tag no other command has
            SETLADDRAWSTRUCTURE(i, &draw);
        }
        SETLADDRAWPTRSSTART(range, first);
        SETLADDRAWPTRSEND(range, last);
        ++range;
    }
}

std::string symbolName(int32_t n) {
    LadSymbol symbol{};
    GETLADSYMBOLSTRUCTURE(n, &symbol);
    return trimmed(symbol.name, sizeof symbol.name);
}

// The tags of each drawing of symbol n, from its draw pointer on.
using Picture = std::vector<std::vector<int32_t>>;

// An empty drawing still adds an empty list, so a drawing that slips to another position shows up
// as a difference. A start of 0 or below means empty, which also covers ranges lowered by a
// removal.
Picture pictureOf(int32_t n) {
    const int32_t drawings = 2 * GETCLASSMAXFRAMES(GETLADSYMBOLCLASS(n));
    Picture picture;
    for (int32_t range = GETLADSYMBOLDRAWPTR(n); range < GETLADSYMBOLDRAWPTR(n) + drawings; ++range) {
        std::vector<int32_t> tags;
        if (GETLADDRAWPTRSSTART(range) > 0) {
            for (int32_t i = GETLADDRAWPTRSSTART(range); i <= GETLADDRAWPTRSEND(range); ++i) {
                SymbolDraw draw{};
                GETLADDRAWSTRUCTURE(i, &draw);
                tags.push_back(draw.coordinates[0]);
            }
        }
        picture.push_back(tags);
    }
    return picture;
}

// Keyed by name because a removal changes the numbers of the later symbols; this needs names that
// differ from each other.
std::map<std::string, Picture> everyPicture() {
    std::map<std::string, Picture> pictures;
    for (int32_t n = 1; n <= GETUBLADSYMBOL(); ++n) pictures[symbolName(n)] = pictureOf(n);
    return pictures;
}

using CellAddress3 = std::tuple<int32_t, int32_t, int32_t>;

// What each used cell shows: a symbol's name, or its cell-kind code.
std::map<CellAddress3, std::string> everyCell(const std::vector<CellAddress3>& cells) {
    std::map<CellAddress3, std::string> shown;
    for (const auto& [rung, side, column] : cells) {
        const int32_t pointer = GETLADINDEXSYMBOLPTR(rung, side, column);
        // Only positive values are symbol numbers. Zero and the negative codes are kept as text,
        // so a removal that shifted them would be noticed.
        shown[{rung, side, column}] = pointer > 0 ? symbolName(pointer) : std::to_string(pointer);
    }
    return shown;
}

// Together 10 ranges and 12 commands. The symbols own ranges 1-2, 3-6, 7-8 and 9-10 and commands
// 1-3, 4-7, 8 and 9-12, and empty drawings stand first, last and in between.
const SymbolSpec kSymbols[] = {
    {"FIRST", kOneFrameClass, {2, 1}},
    {"EMPTY FIRST DRAWING", kTwoFrameClass, {0, 3, 1, 0}},
    {"THIRD", kOneFrameClass, {1, 0}},
    {"LAST", kOneFrameClass, {2, 2}},
};

class SymbolData : public ::testing::Test {
protected:
    // Also called by the tests themselves to start a case afresh, which is why the list of cells
    // is cleared before it is filled.
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        tr10::state::classTable()[kOneFrameClass].frames = 1;
        tr10::state::classTable()[kTwoFrameClass].frames = 2;
        SIZELADSYMBOLARRAY(0, 0);
        for (const SymbolSpec& spec : kSymbols) appendSymbol(spec);
        SIZELADINDEXARRAY(3, 3);
        m_cells.clear();
        // Symbols 2 and 4 are each used twice. The -4 is a cell code that must not be taken for
        // symbol 4 when pointers are lowered.
        const int32_t pointers[] = {1, 2, 3, 4, 4, -1, -4, 0, 2};
        for (size_t i = 0; i < std::size(pointers); ++i) {
            // The rung changes fastest and the column after every third value, so the nine cells
            // are distinct: index 4 gives (2, 0, 2) and index 8 gives (3, 0, 3).
            const CellAddress3 cell{static_cast<int32_t>(i % 3) + 1, static_cast<int32_t>(i % 2),
                                    static_cast<int32_t>(i / 3) + 1};
            SETLADINDEXSYMBOLPTR(std::get<0>(cell), std::get<1>(cell), std::get<2>(cell), pointers[i]);
            m_cells.push_back(cell);
        }
    }

    // Sizes of the symbol, draw-range and command tables.
    static std::tuple<int32_t, int32_t, int32_t> bounds() {
        return {GETUBLADSYMBOL(), GETUBLADDRAWPTRS(), GETUBLADDRAW()};
    }

    std::vector<CellAddress3> m_cells;
};

TEST_F(SymbolData, RemovalKeepsEveryOtherPictureAndCell) {
    struct RemovalCase {
        int32_t symbol;
        int32_t ranges;
        int32_t commands;
    };
    // The ranges and commands are those the symbol owns: symbol 2 has four drawings with 0 + 3 + 1
    // + 0 = 4 commands.
    const RemovalCase cases[] = {{1, 2, 3}, {2, 4, 4}, {3, 2, 1}, {4, 2, 4}};
    for (const RemovalCase& c : cases) {
        SetUp();
        const std::string removed = symbolName(c.symbol);
        std::map<std::string, Picture> pictures = everyPicture();
        pictures.erase(removed);
        std::map<CellAddress3, std::string> cells = everyCell(m_cells);
        // Taken before the removal as copies, so the expected bounds can be worked out from them
        // afterwards.
        const auto [symbols, ranges, commands] = bounds();

        DELETEDATAINLADARRAYS(c.symbol);

        EXPECT_EQ(bounds(), std::make_tuple(symbols - 1, ranges - c.ranges, commands - c.commands)) << removed;
        EXPECT_EQ(everyPicture(), pictures) << removed;
        for (auto& [cell, shown] : cells) {
            if (shown == removed) continue;  // the caller has emptied such cells first
            // Comparing names checks the lowering of pointers: once symbol 1 is gone, a cell that
            // held 4 must hold 3 to show LAST still.
            EXPECT_EQ(everyCell({cell})[cell], shown) << removed;
        }
    }
}

// An empty range is lowered by the removed commands like any other: (0, -1) becomes (-3, -4), with
// the end still below the start. The drawing after it moves from command 4 to command 1.
TEST_F(SymbolData, EmptyRangesAreLoweredAndStayEmpty) {
    DELETEDATAINLADARRAYS(1);  // 3 commands and 2 ranges go
    EXPECT_EQ(GETLADDRAWPTRSSTART(1), -3) << "the empty first drawing of the next symbol";
    EXPECT_EQ(GETLADDRAWPTRSEND(1), -4);
    EXPECT_EQ(GETLADDRAWPTRSSTART(2), 1);
}

TEST_F(SymbolData, RemovalsThatCannotBeDoneChangeNothing) {
    struct RefusalCase {
        const char* name;
        int32_t symbol;
        int32_t drawPointer;  // given to symbol 4 first; 0 keeps its own
        int32_t lastCommand;  // given to its last range first; 0 keeps its own
    };
    // With four symbols, 10 ranges and 12 commands, number 5 does not exist, a draw pointer of 10
    // would need range 11, and a last command of 40 lies beyond 12.
    const RefusalCase cases[] = {
        {"symbol 0", 0, 0, 0},
        {"negative symbol", -1, 0, 0},
        {"beyond the table", 5, 0, 0},
        {"ranges beyond their table", 4, 10, 0},
        {"commands beyond their table", 4, 0, 40},
    };
    for (const RefusalCase& c : cases) {
        SetUp();
        if (c.drawPointer) SETLADSYMBOLDRAWPTR(4, c.drawPointer);
        if (c.lastCommand) SETLADDRAWPTRSEND(GETUBLADDRAWPTRS(), c.lastCommand);
        // The state to compare with is read after the fields above were altered, so only a change
        // made by the removal call counts.
        const auto before = bounds();
        const std::map<std::string, Picture> pictures = everyPicture();
        const std::map<CellAddress3, std::string> cells = everyCell(m_cells);
        DELETEDATAINLADARRAYS(c.symbol);
        EXPECT_EQ(bounds(), before) << c.name;
        EXPECT_EQ(everyPicture(), pictures) << c.name;
        EXPECT_EQ(everyCell(m_cells), cells) << c.name;
    }
}

TEST_F(SymbolData, FindsASymbolByItsNames) {
    // SetUp has loaded four symbols, so these become 5 to 7. The two RELAY entries are alike in
    // both names, and the lower number must be returned.
    appendSymbol({"RELAY", kOneFrameClass, {1, 1}}, "MYLIB");      // symbol 5
    appendSymbol({"RELAY", kOneFrameClass, {1, 1}}, "MYLIB");      // symbol 6
    appendSymbol({"\xE9TAT", kOneFrameClass, {0, 0}}, "\xC9TAT");  // symbol 7
    struct FindCase {
        const char* name;
        const char* library;
        const char* symbol;
        int32_t found;
    };
    // Trailing blanks are ignored but leading ones are not, and both names have to match. The
    // accented case searches for a small letter where a capital is stored in the library name, and
    // the reverse in the symbol name.
    const FindCase cases[] = {
        {"lower case with trailing blanks, lower number of two", "mylib  ", "relay ", 5},
        {"a leading blank counts", " MYLIB", "RELAY", 0},
        {"library differs", "OTHERLIB", "RELAY", 0},
        {"accented letters match regardless of case", "\xE9tat", "\xC9TAT", 7},
        {"empty names match nothing", "", "", 0},
        {"null names match nothing", nullptr, nullptr, 0},
    };
    for (const FindCase& c : cases) EXPECT_EQ(ISSYMBOLLOADEDINLADSYMBOLARRAY(c.library, c.symbol), c.found) << c.name;
}

} // namespace
