// The shipped multi-cell symbols: their readable source, the data files the
// build generates from it (byte for byte what the writer makes of the
// source), and each file loaded into a diagram as the program loads it.

#include "tr10.h"

#include "engine/file/multi_cell_symbol_file.h"
#include "engine/model/multi_cell_symbols.h"
#include "tests/engine/file/sample_symbol.h"
#include "tests/support/temporary_folder.h"
#include "tools/multi_cell_symbols/symbol_source.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using multi_cell_symbols::SymbolFile;

// A failed read shows up as a non-fatal failure carrying the reader's message, and the caller then
// gets an empty list, so a loop over it runs zero times instead of touching a missing value.
std::vector<SymbolFile> source() {
    std::string error;
    auto files = multi_cell_symbols::readSymbolSource(TRELLISANDE_SYMBOL_SOURCE, error);
    EXPECT_TRUE(files.has_value()) << error;
    return files.value_or(std::vector<SymbolFile>{});
}

std::string generatedPath(const SymbolFile& file) {
    return std::string(TRELLISANDE_DATA_FOLDER) + "/" + file.folder + "/" + file.name;
}

TEST(ShippedMultiCellSymbols, TheSourceHoldsEveryKindInItsFolder) {
    const std::vector<SymbolFile> files = source();
    std::set<int32_t> kinds;
    // Kinds run from 1 to 4 and index both arrays directly, so entry 0 is only a filler: kind 2
    // picks "Terminal Strips" and ".TIO".
    const char* const folders[] = {"", "PLC IO Modules", "Terminal Strips", "Variable Speed Drive Modules",
                                   "Soft Starter Modules"};
    const char* const extensions[] = {"", ".PIO", ".TIO", ".VIO", ".SIO"};
    for (const SymbolFile& file : files) {
        const int32_t kind = file.definition.kind;
        // Has to stop the test, not just report, because the kind is used as an array index a few
        // lines further on.
        ASSERT_TRUE(kind >= 1 && kind <= 4) << file.name;
        kinds.insert(kind);
        EXPECT_EQ(file.folder, folders[kind]) << file.name;
        EXPECT_TRUE(file.name.ends_with(extensions[kind])) << file.name;
        EXPECT_FALSE(file.definition.body.empty()) << file.name;
        EXPECT_FALSE(file.definition.items.empty()) << file.name;
        EXPECT_FALSE(file.definition.flowReferences.empty()) << file.name;
        EXPECT_FALSE(file.definition.conducting.empty()) << file.name;
        EXPECT_EQ(tr10::model::definitionProblem(file.definition), nullptr) << file.name;
    }
    // Comparing the whole set proves that each of the four kinds has at least one file.
    EXPECT_EQ(kinds, (std::set<int32_t>{1, 2, 3, 4}));
}

TEST(ShippedMultiCellSymbols, TheGeneratedFilesAreWhatTheWriterMakesOfTheSource) {
    // Two separate reads of the source must encode to the same bytes, so a reader whose order or
    // values changed between runs would be caught here as well as a stale data file.
    const std::vector<SymbolFile> again = source();
    const std::vector<SymbolFile> files = source();
    ASSERT_EQ(files.size(), again.size());
    for (size_t n = 0; n < files.size(); ++n) {
        const std::string bytes = testing_support::readBytes(generatedPath(files[n]));
        EXPECT_EQ(bytes, tr10::file::encodeMultiCellSymbolFile(files[n].definition)) << files[n].name;
        EXPECT_EQ(bytes, tr10::file::encodeMultiCellSymbolFile(again[n].definition)) << "read again";
    }
}

TEST(ShippedMultiCellSymbols, EachFileLoadsOverExactlyItsBlock) {
    for (const SymbolFile& file : source()) {
        // Set up again for each file, since every load is expected to give symbol number 1 at rung
        // 2, column 2.
        testing_support::setUpSymbolGrid(12, 8);
        const int32_t kind = file.definition.kind;
        int32_t symbol = 0, rung = 0, column = 0;
        ASSERT_EQ(LOADMULTICELLSYMBOLDATAFILE(generatedPath(file).c_str(), kind, 2, 2, &symbol, &rung, &column), 0)
            << file.name;
        EXPECT_EQ((std::array{symbol, rung, column}), (std::array{1, 2, 2})) << file.name;
        MultiCellSymbol record{};
        GETMULTICELLSYMBOLSTRUCTURE(1, &record);
        const tr10::model::Block block = tr10::model::blockOf(record);
        // Walks the whole grid on both sides, borders included, so the equality works both ways: a
        // block cell without -4 fails, and so does a -4 outside the block.
        for (int32_t r = 0; r <= 12; ++r) {
            for (int32_t s = 0; s <= 1; ++s) {
                for (int32_t c = 0; c <= 8; ++c) {
                    EXPECT_EQ(GETLADINDEXSYMBOLPTR(r, s, c) == -4, tr10::model::isBlockCell(block, r, s, c))
                        << file.name << " (" << r << "," << s << "," << c << ")";
                }
            }
        }
        // Every edge cell given items shows its plain item with no wire near.
        for (const auto& cell : file.definition.pictureItems) {
            // The file's cell addresses are turned into grid positions using the rung and column
            // that the load returned.
            const tr10::model::CellPosition at = tr10::model::cellOfAddress(cell.at, rung, column);
            LadIndexCell loaded{};
            GETLADINDEX(at.rung, at.side, at.column, &loaded);
            EXPECT_EQ(loaded.testPointPointers[0], cell.values[0]) << file.name;
        }
        // The remainder picks the next kind and wraps round, so 1 asks for 2 and 4 asks for 1: a
        // valid kind, yet not the file's own, which must give -2.
        EXPECT_EQ(LOADMULTICELLSYMBOLDATAFILE(generatedPath(file).c_str(), kind % 4 + 1, 2, 2, &symbol, &rung,
                                              &column),
                  -2)
            << file.name << " asked for as another kind";
    }
}

} // namespace
