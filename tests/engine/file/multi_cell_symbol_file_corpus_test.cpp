// A replay of damaged multi-cell symbol data files, made here from intact
// ones rather than stored: files cut at and inside every record, counts and
// lengths negative and huge, picture items 0 and 26, cell addresses outside
// the block, and every byte flipped. No file may crash the reader or read
// outside a table (the sanitizer build checks); each either adds one whole
// symbol (result 0) or fails with the diagram exactly as it was.

#include "engine/state/ladder_index.h"
#include "engine/state/multi_cell_tables.h"
#include "engine/state/text_object_tables.h"
#include "tr10.h"

#include "engine/file/multi_cell_symbol_file.h"
#include "engine/model/multi_cell_symbols.h"
#include "engine/state/engine_state.h"
#include "tests/support/sample_diagram.h"
#include "tests/engine/file/sample_symbol.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace multi_cell_symbol_file_corpus_test {
namespace {

using tr10::model::MultiCellSymbolDefinition;

struct Damaged {
    std::string what;
    std::string bytes;
};

template <class Value>
std::string patched(std::string bytes, size_t offset, Value value) {
    if (offset + sizeof value <= bytes.size()) std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

constexpr int32_t kHugeValues[] = {-1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                   32768};

class DamagedSymbolFiles : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::setUpSymbolGrid(12, 8);
        // A symbol already in the diagram, and a wire beside the free room.
        std::string path = m_folder.file("first.TIO");
        testing_support::writeBytes(path, tr10::file::encodeMultiCellSymbolFile(m_definition));
        int32_t symbol = 0, rung = 0, column = 0;
        ASSERT_EQ(LOADMULTICELLSYMBOLDATAFILE(path.c_str(), 2, 1, 1, &symbol, &rung, &column), 0);
        SETLADINDEXRBLINE(2, 1, 1, 1);
    }

    // Loads each file in turn. A failure must change nothing; a success must
    // add exactly one whole symbol, after which the diagram is put back.
    // Returns how many files loaded.
    int32_t replay(const std::vector<Damaged>& corpus) {
        const tr10::state::EngineState saved = tr10::state::engineState();
        const auto before = testing_support::diagramTables();
        const std::string path = m_folder.file("damaged.TIO");
        int32_t loaded = 0;
        for (const Damaged& file : corpus) {
            testing_support::writeBytes(path, file.bytes);
            int32_t symbol = -7, rung = -7, column = -7;
            const int32_t result = LOADMULTICELLSYMBOLDATAFILE(path.c_str(), 2, 2, 2, &symbol, &rung, &column);
            if (result != 0) {
                EXPECT_TRUE(result >= -6 && result <= -1) << file.what << ": " << result;
                EXPECT_TRUE(symbol == -7 && rung == -7 && column == -7) << file.what;
                EXPECT_EQ(testing_support::tableDifference(before, testing_support::diagramTables()), "")
                    << file.what << ": the diagram changed";
                continue;
            }
            ++loaded;
            expectWholeSymbol(symbol, rung, column, saved, file.what);
            tr10::state::engineState() = saved;
        }
        EXPECT_EQ(testing_support::tableDifference(before, testing_support::diagramTables()), "");
        return loaded;
    }

    // The new symbol is the last one; its block's cells, and no others, became
    // -4; its ranges tile the objects appended after the old ones.
    static void expectWholeSymbol(int32_t number, int32_t rung, int32_t column, const tr10::state::EngineState& saved,
                                  const std::string& what) {
        ASSERT_EQ(tr10::state::multiCellSymbols().size(), saved.multiCellSymbols.size() + 1) << what;
        ASSERT_EQ(static_cast<size_t>(number), saved.multiCellSymbols.size()) << what;
        const MultiCellSymbol& symbol = tr10::state::multiCellSymbols().back();
        EXPECT_TRUE(symbol.firstRung == rung && symbol.firstColumn == column) << what;
        const tr10::model::Block block = tr10::model::blockOf(symbol);
        for (int32_t r = 0; r <= 12; ++r) {
            for (int32_t s = 0; s <= 1; ++s) {
                for (int32_t c = 0; c <= 8; ++c) {
                    const int32_t was = saved.ladderIndex.cell(r, s, c)->symbolPointer;
                    const int32_t is = tr10::state::ladderIndex().cell(r, s, c)->symbolPointer;
                    EXPECT_EQ(is, tr10::model::isBlockCell(block, r, s, c) ? -4 : was) << what;
                }
            }
        }
        const int32_t oldLast = static_cast<int32_t>(saved.multiCellObjects.size()) - 1;
        const int32_t last = static_cast<int32_t>(tr10::state::multiCellObjects().size()) - 1;
        EXPECT_EQ(tr10::state::multiCellObjectInfo().size(), tr10::state::multiCellObjects().size()) << what;
        int32_t next = oldLast + 1;
        std::vector<const MultiCellObjectRange*> ranges;
        for (const MultiCellObjectRange& range : symbol.objectRanges) {
            if (range.first == 0 && range.last == 0) continue;
            ranges.push_back(&range);
        }
        std::sort(ranges.begin(), ranges.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (const MultiCellObjectRange* range : ranges) {
            EXPECT_EQ(range->first, next) << what;
            EXPECT_LE(range->first, range->last) << what;
            next = range->last + 1;
        }
        EXPECT_EQ(next, last + 1) << what;
        for (int32_t n = oldLast + 1; n <= last; ++n) {
            const DrawingObjectShort& object = tr10::state::multiCellObjects()[static_cast<size_t>(n)];
            if (object.kind != 10) continue;
            EXPECT_TRUE(object.values[7] >= 0 &&
                        object.values[7] < static_cast<int32_t>(tr10::state::multiCellDrawingTexts().size()))
                << what;
            EXPECT_TRUE(object.values[4] >= 1 &&
                        object.values[4] < static_cast<int32_t>(tr10::state::textObjects().texts.fontNames.size()))
                << what;
        }
    }

    testing_support::TemporaryFolder m_folder;
    const MultiCellSymbolDefinition m_definition = testing_support::sampleStripDefinition();
};

TEST_F(DamagedSymbolFiles, NoFileCutShortAddsHalfASymbol) {
    std::vector<size_t> starts;
    const std::string whole = tr10::file::encodeMultiCellSymbolFile(m_definition, &starts);
    starts.push_back(whole.size());
    std::vector<Damaged> corpus;
    for (const size_t start : starts) {
        for (const size_t cut : {start, start + 1, start + 3, start + 4, start + 5, start + 9}) {
            if (cut == 0 || cut >= whole.size()) continue;
            corpus.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut)});
        }
    }
    for (size_t cut = 1; cut < 140; ++cut) corpus.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut)});
    corpus.push_back({"whole", whole});
    EXPECT_GE(replay(corpus), 2) << "the whole file and the file ending before its last record load";
}

TEST_F(DamagedSymbolFiles, NoCountLengthItemOrAddressBeyondItsRangeAddsHalfASymbol) {
    std::vector<size_t> starts;
    const std::string whole = tr10::file::encodeMultiCellSymbolFile(m_definition, &starts);
    std::vector<Damaged> corpus;
    // Every value of every record, and of the header's fixed fields, set to
    // each of the extreme values: counts, lengths, items, addresses, kinds.
    for (size_t offset = 73; offset + 4 <= whole.size(); offset += 4) {
        for (const int32_t value : kHugeValues) {
            corpus.push_back({"value at " + std::to_string(offset) + " = " + std::to_string(value),
                              patched(whole, offset, value)});
        }
    }
    // Values are 4-byte aligned only from the header's end; cover the other
    // phase too.
    for (size_t offset = 133; offset + 4 <= whole.size(); offset += 4) {
        for (const int32_t value : {0, 26, 99}) {
            corpus.push_back({"value at " + std::to_string(offset) + " = " + std::to_string(value),
                              patched(whole, offset, value)});
        }
    }
    for (size_t offset = 135; offset + 4 <= whole.size(); offset += 4) {
        corpus.push_back({"unaligned at " + std::to_string(offset), patched(whole, offset, int32_t{-1})});
    }
    EXPECT_GT(replay(corpus), 0) << "colours, offsets and placements take any value";
}

TEST_F(DamagedSymbolFiles, NoFlippedByteAddsHalfASymbol) {
    const std::string whole = tr10::file::encodeMultiCellSymbolFile(m_definition);
    std::vector<Damaged> corpus;
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string bytes = whole;
        bytes[at] = static_cast<char>(bytes[at] ^ 0xFF);
        corpus.push_back({"byte " + std::to_string(at) + " flipped", std::move(bytes)});
    }
    replay(corpus);
}

TEST_F(DamagedSymbolFiles, RecordsAfterTheStreamsEndAreNotRead) {
    const std::string whole = tr10::file::encodeMultiCellSymbolFile(m_definition);
    std::vector<Damaged> corpus;
    for (const int32_t tag : {0, 15, 24, 26, 99, -1}) {
        std::string bytes = whole;
        bytes.append(reinterpret_cast<const char*>(&tag), sizeof tag);
        bytes.append(64, '\xFF');
        corpus.push_back({"tag " + std::to_string(tag) + " and garbage after the stream", bytes});
    }
    EXPECT_EQ(replay(corpus), 6) << "a tag of no later run ends the stream, whatever follows";
}

} // namespace
} // namespace multi_cell_symbol_file_corpus_test
