// Deleting one text of a cell: the cell's index is cleared, the entry leaves
// its table and every cell's index into that table above it is lowered.

#include "engine/model/cell_maintenance.h"
#include "engine/state/engine_state.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace tr10::model;
using namespace tr10::state;

// Description, left/top and right/bottom terminal-id indexes of one cell.
using TextIndexes = std::array<int32_t, 3>;

struct CellAt {
    int32_t rung;
    int32_t side;
    int32_t column;
};

constexpr CellAt kTarget{1, 1, 1};
constexpr CellAt kOthers[] = {{2, 0, 3}, {1, 1, 2}};

void putIndexes(const CellAt& at, const TextIndexes& indexes) {
    SETLADINDEXDESCRIPTIONPTR(at.rung, at.side, at.column, indexes[0]);
    SETLADINDEXLTTERMINALPTR(at.rung, at.side, at.column, indexes[1]);
    SETLADINDEXRBTERMINALPTR(at.rung, at.side, at.column, indexes[2]);
}

TextIndexes indexesAt(const CellAt& at) {
    return {GETLADINDEXDESCRIPTIONPTR(at.rung, at.side, at.column),
            GETLADINDEXLTTERMINALPTR(at.rung, at.side, at.column),
            GETLADINDEXRBTERMINALPTR(at.rung, at.side, at.column)};
}

struct DeleteCase {
    const char* name;
    TextIndexes target;
    int32_t part;
    TextIndexes targetAfter;
    std::array<TextIndexes, 2> othersAfter;  // before: {4, 3, 1} and {5, 1, 4}
    int32_t descriptionsAfter;              // upper bounds; 5 of each before
    int32_t terminalIdsAfter;
};

const DeleteCase kCases[] = {
    {"description 3 of 5", {3, 0, 0}, 2, {0, 0, 0}, {{{3, 3, 1}, {4, 1, 4}}}, 4, 5},
    {"left/top terminal id 2", {0, 2, 0}, 3, {0, 0, 0}, {{{4, 2, 1}, {5, 1, 3}}}, 5, 4},
    {"right/bottom terminal id 1", {0, 3, 1}, 4, {0, 2, 0}, {{{4, 2, 1}, {5, 1, 3}}}, 5, 4},
    {"no text box", {-1, -1, -1}, 2, {-1, -1, -1}, {{{4, 3, 1}, {5, 1, 4}}}, 5, 5},
    {"no text yet", {0, 0, 0}, 3, {0, 0, 0}, {{{4, 3, 1}, {5, 1, 4}}}, 5, 5},
    {"index beyond the table", {9, 0, 0}, 2, {0, 0, 0}, {{{4, 3, 1}, {5, 1, 4}}}, 5, 5},
    {"wire-number part", {3, 3, 3}, 5, {3, 3, 3}, {{{4, 3, 1}, {5, 1, 4}}}, 5, 5},
};

TEST(CellMaintenance, DeletingOneCellText) {
    for (const DeleteCase& c : kCases) {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        SIZELADINDEXARRAY(3, 3);
        SIZEDESCRIPTIONTEXTARRAY(5);
        SIZETERMINALIDTEXTARRAY(5);
        putIndexes(kTarget, c.target);
        putIndexes(kOthers[0], {4, 3, 1});
        putIndexes(kOthers[1], {5, 1, 4});
        EngineState& state = engineState();
        deleteSymbolTextInArray(state.ladderIndex, state.textObjects.texts, kTarget.rung, kTarget.side,
                                kTarget.column, c.part);
        EXPECT_EQ(indexesAt(kTarget), c.targetAfter) << c.name;
        EXPECT_EQ(indexesAt(kOthers[0]), c.othersAfter[0]) << c.name;
        EXPECT_EQ(indexesAt(kOthers[1]), c.othersAfter[1]) << c.name;
        EXPECT_EQ(GETUBDESCRIPTIONTEXT(), c.descriptionsAfter) << c.name;
        EXPECT_EQ(GETUBTERMINALIDTEXT(), c.terminalIdsAfter) << c.name;
    }
}

TEST(CellMaintenance, DeletingAllCellTextKeepsTheTablesConsistent) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    SIZELADINDEXARRAY(3, 3);
    for (const char* text : {"D1", "D2"}) EDITELEMENTINDESCRIPTIONTEXTARRAY(0, text);
    for (const char* text : {"T1", "T2", "T3"}) EDITELEMENTINTERMINALIDTEXTARRAY(0, text);
    putIndexes(kTarget, {1, 1, 2});
    putIndexes(kOthers[0], {2, 3, 3});
    EngineState& state = engineState();
    deleteAllCellText(state.ladderIndex, state.textObjects.texts, kTarget.rung, kTarget.side, kTarget.column);
    EXPECT_EQ(indexesAt(kTarget), (TextIndexes{0, 0, 0}));
    EXPECT_EQ(indexesAt(kOthers[0]), (TextIndexes{1, 1, 1}));
    std::string text(2, ' ');
    GETTERMINALIDTEXT(1, text.data());
    EXPECT_EQ(text, "T3");
    GETDESCRIPTIONTEXT(1, text.data());
    EXPECT_EQ(text, "D2");
}

} // namespace
