// A replay of damaged symbol libraries and copy-data files, made here from
// intact ones: cut short at every boundary and at the byte after it, and
// with counts, offsets and lengths set beyond what the file holds. Every
// reader must answer without crashing or reading outside the file (the
// sanitizer build checks), accept nothing a damaged index claims, and a
// refused delete must leave the file as it was. The operations on whole
// files (reading a symbol into the engine, pasting either way, deleting)
// either work soundly or show a message and change nothing.

#include "app/base/symbol_library_edit.h"
#include "app/base/symbol_library_extract.h"
#include "app/base/symbol_library_files.h"
#include "app/base/symbol_library_index.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/library_builder.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace symbol_library_corpus_test {

namespace {

using namespace shell;
using namespace platform::kernel;
using testing_support::SymbolSpec;

// Pairs the bytes of a damaged file with the words that name the damage in a failing test's trace.
struct Damaged {
    std::string what;
    std::string bytes;
};

// Overwrites sizeof value bytes at offset in a copy, so the caller's string stays intact. The type
// of value sets the width: int16_t for counts and classes, int32_t for offsets and lengths.
// Nothing checks the range, so offset plus that width must lie inside bytes.
template <class Value>
std::string patched(std::string bytes, size_t offset, Value value) {
    // Fields lie at unaligned places in the file, so the value is copied bytewise instead of being
    // stored through a typed pointer.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

// Builds one intact library of four symbols and hands damaged copies of its bytes to
// readEverything. Each step there writes the bytes to path() again before it runs, because the
// step before may have changed the file. A failed ASSERT leaves only the helper it stands in, so
// the later steps still run.
class DamagedLibraryCorpus : public ::testing::Test {
protected:
    void SetUp() override {
        library_tests::startEngine();
        // The last symbol's block comes first in the file once entries 1 and 4 are swapped.
        testing_support::writeLibrary(path(), {{"Coil", 3}, {"Lamp", 0}, {"Contact", 2}, {"Button", 5}});
        {
            // The inner scope ends before the bytes are read below, so the file is closed and
            // m_intact holds the swapped index.
            ScopedFile file;
            ASSERT_EQ(file.open(path(), FileMode::ReadWrite), 0);
            ASSERT_EQ(SwapLibraryIndexEntries(file.handle(), 1, 4), 0);
            int32_t count = 0;
            int32_t error = 0;
            ReadLibraryIndex(file.handle(), m_entries, count, error);
            ASSERT_EQ(error, 0);
            m_indexStart = GetLibraryIndexStart(file.handle(), error);
        }
        m_intact = testing_support::readBytes(path());
    }

    std::string path() const { return m_folder.file("damaged.slb"); }
    // Zero-based position of entry n, with n counted from 1. Blocks of 257, 149, 221 and 329 bytes
    // from byte 183 on put the marker at 1139 and the index at 1176, so entry 2 lies at 1213.
    size_t entryAt(size_t n) const { return static_cast<size_t>(m_indexStart) + 37 * (n - 1); }
    // dataOffset counts from 1: the block stored first has offset 184 and lies at byte 183.
    size_t blockAt(size_t n) const { return static_cast<size_t>(m_entries[n].dataOffset) - 1; }

    // Runs every reader over the file; what they accept must be sound.
    void readEverything(const Damaged& file) {
        SCOPED_TRACE(file.what);
        const int32_t accepted = readWithEveryReader(file.bytes);
        // The maximum keeps one delete, of symbol 1, for files whose index was refused.
        for (int32_t n = 1; n <= std::max(accepted, 1); ++n) deleteFromCopy(file.bytes, n);
        extractEach(file.bytes, accepted);
        pasteInto(file.bytes);
        deleteThroughTheOperation(file.bytes);
    }

    // A symbol is read whole, or the engine gains only the blank record.
    void extractEach(const std::string& bytes, int32_t accepted) {
        testing_support::writeNewFile(path(), bytes);
        // One number past the accepted count is tried as well, so a refused file still gets one
        // extraction.
        for (int32_t n = 1; n <= accepted + 1; ++n) {
            const int32_t draws = GETUBLADDRAW();
            const int32_t pointers = GETUBLADDRAWPTRS();
            int32_t index = 0;
            if (ExtractLibrarySymbol(QString::fromStdString(path()), n, index) == 0) continue;
            EXPECT_EQ(GETUBLADDRAW(), draws) << n;
            EXPECT_EQ(GETUBLADDRAWPTRS(), pointers) << n;
            EXPECT_EQ(GETLADSYMBOLDRAWPTR(index), 0) << n;
        }
    }

    // An intact copy pasted into the file: a sound library one symbol longer, or no change.
    void pasteInto(const std::string& bytes) {
        testing_support::writeNewFile(path(), bytes);
        testing_support::writeNewFile(m_place.file("copy.tmp"), testing_support::copyDataBytes({{"Pasted", 2}}));
        if (PasteSymbolsIntoLibrary(m_place.path("copy.tmp"), QString::fromStdString(path()), 2, -1, 0) != 0) {
            EXPECT_TRUE(testing_support::readBytes(path()) == bytes) << "a refused paste wrote";
            return;
        }
        expectSoundLibrary(bytes, +1);
    }

    // The whole-file delete of symbol 1: a sound library one symbol shorter, or no change.
    void deleteThroughTheOperation(const std::string& bytes) {
        testing_support::writeNewFile(path(), bytes);
        // This delete is judged by its message, not by a status: a message more than this count
        // means it was refused.
        const size_t shown = m_place.messages().size();
        DeleteLibrarySymbols(QString::fromStdString(path()), {0, 1}, -1, 0);
        if (m_place.messages().size() > shown) {
            EXPECT_TRUE(testing_support::readBytes(path()) == bytes) << "a refused delete wrote";
            return;
        }
        expectSoundLibrary(bytes, -1);
    }

    // The symbol count in path() must differ from the one in before by exactly change. The old
    // bytes go to a file of their own, since path() already holds the result.
    void expectSoundLibrary(const std::string& before, int32_t change) {
        std::vector<LibraryIndexEntry> entries;
        int32_t countBefore = 0;
        int32_t countAfter = 0;
        int32_t error = 0;
        testing_support::writeNewFile(m_folder.file("before.slb"), before);
        ScopedFile old;
        ASSERT_EQ(old.open(m_folder.file("before.slb"), FileMode::Read), 0);
        ReadLibraryIndex(old.handle(), entries, countBefore, error);
        ScopedFile changed;
        ASSERT_EQ(changed.open(path(), FileMode::Read), 0);
        ReadLibraryIndex(changed.handle(), entries, countAfter, error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(countAfter, countBefore + change);
        int32_t percent = 0;
        // The total also fails on a block whose own object count does not fit its entry, so it
        // checks the blocks and not just the index.
        GetLibraryObjectTotal(changed.handle(), percent, -1, 0, error);
        EXPECT_EQ(error, 0);
    }

    // How many symbols the index reader accepted.
    int32_t readWithEveryReader(const std::string& bytes) {
        testing_support::writeNewFile(path(), bytes);
        ScopedFile handle;
        // EXPECT, because ASSERT returns without a value and this function must return one.
        EXPECT_EQ(handle.open(path(), FileMode::Read, FileLock::Shared), 0);
        std::vector<LibraryIndexEntry> entries;
        int32_t count = 0;
        int32_t error = 0;
        ReadLibraryIndex(handle.handle(), entries, count, error);
        const int32_t accepted = error == 0 ? count : 0;
        // Numbers 0 and accepted + 1 name no symbol and are asked for on purpose: with four
        // accepted symbols n runs from 0 to 5.
        for (int32_t n = 0; n <= accepted + 1; ++n) {
            LibraryIndexEntry entry{};
            std::string data;
            ReadLibrarySymbolData(handle.handle(), n, entry, data, error);
            // Data handed out without an error must decode too, or the reader accepted a block
            // that the decoder refuses.
            if (error == 0) {
                EXPECT_TRUE(DecodeSymbolDataBlock(data)) << n;
            }
            ReadLibraryIndexEntryByNumber(error, handle.handle(), n, entry);
        }
        int32_t percent = 0;
        int32_t number = 0;
        // The results of these calls are not compared with anything; they run so that a crash or a
        // read outside the file shows.
        GetLibraryObjectTotal(handle.handle(), percent, -1, 0, error);
        FindLibrarySymbol(handle.handle(), "Contact", number, error);
        UniqueLibrarySymbolName(handle.handle(), "Contact", error);
        GetLibraryIndexSize(handle.handle());
        return accepted;
    }

    // A delete either changes nothing or leaves a readable library one symbol shorter.
    void deleteFromCopy(const std::string& bytes, int32_t n) {
        testing_support::writeNewFile(path(), bytes);
        ScopedFile handle;
        ASSERT_EQ(handle.open(path(), FileMode::ReadWrite, FileLock::Exclusive), 0);
        int32_t before = 0;
        int32_t error = 0;
        std::vector<LibraryIndexEntry> entries;
        ReadLibraryIndex(handle.handle(), entries, before, error);
        DeleteLibrarySymbol(handle.handle(), n, error);
        if (error != 0) {
            EXPECT_TRUE(testing_support::readBytes(path()) == bytes) << "a refused delete of " << n << " wrote";
            return;
        }
        int32_t after = 0;
        ReadLibraryIndex(handle.handle(), entries, after, error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(after, before - 1);
    }

    testing_support::TemporaryFolder m_folder;
    library_tests::LibraryWorkplace m_place;
    // Slot 0 is no symbol, so loops start at 1 and m_entries[n] belongs to symbol n.
    std::vector<LibraryIndexEntry> m_entries;
    int64_t m_indexStart = 0;
    // Every cut and patch is made from a copy of these bytes, so tests must leave them unchanged.
    std::string m_intact;
};

// The last two bytes of a library are its symbol count, so a cut makes whatever bytes now end the
// file stand in for it. The set drops repeats such as 183, which is also where the block of symbol
// 4 starts.
TEST_F(DamagedLibraryCorpus, CutsAtEveryBoundaryAreReadSafely) {
    std::set<size_t> boundaries = {0, 1, 2, 133, 183, static_cast<size_t>(m_indexStart) - 37, m_intact.size() - 2};
    for (size_t n = 1; n < m_entries.size(); ++n) {
        // Within an entry, 25 is the class type, 29 the data offset and 33 the length; byte 5 of a
        // block starts its object count.
        boundaries.insert({entryAt(n), entryAt(n) + 25, entryAt(n) + 29, entryAt(n) + 33, blockAt(n), blockAt(n) + 5});
    }
    // The intact file goes first, so a fault in the checks themselves shows without any damage.
    readEverything({"intact", m_intact});
    for (const size_t boundary : boundaries) {
        for (const size_t cut : {boundary, boundary + 1}) {
            if (cut < m_intact.size()) readEverything({"cut at " + std::to_string(cut), m_intact.substr(0, cut)});
        }
    }
}

// One bad entry is enough to refuse the whole index with a count of 0, even when the other three
// are sound. Damage inside a block is tried apart, through the calls that read blocks.
TEST_F(DamagedLibraryCorpus, CountsOffsetsAndLengthsBeyondTheFileAreDamage) {
    const size_t countAt = m_intact.size() - 2;
    const int32_t marker = static_cast<int32_t>(m_indexStart) - 37;
    std::vector<Damaged> index;
    // Even 40 entries would take 40 * 37 = 1480 bytes, more than the whole file of 1326, so the
    // index would start before the first byte.
    for (const int16_t count : {int16_t{-1}, int16_t{-32768}, int16_t{32767}, int16_t{40}}) {
        index.push_back({"count " + std::to_string(count), patched(m_intact, countAt, count)});
    }
    for (size_t n = 1; n < m_entries.size(); ++n) {
        const std::string entry = "entry " + std::to_string(n) + " ";
        const int32_t length = m_entries[n].dataLength;
        for (const int16_t type : {int16_t{-1}, int16_t{22}}) {
            index.push_back({entry + "class type " + std::to_string(type), patched(m_intact, entryAt(n) + 25, type)});
        }
        for (const int16_t symbolClass : {int16_t{-1}, int16_t{66}}) {
            index.push_back({entry + "class " + std::to_string(symbolClass),
                             patched(m_intact, entryAt(n) + 27, symbolClass)});
        }
        // Offsets count from 1, so 183 starts one byte before the first block, and marker - length
        // + 2 ends one byte inside the marker: Coil's 257 bytes at offset 884 cover bytes 883 to
        // 1139, where the marker begins.
        for (const int32_t offset : {0, -5, 183, marker - length + 2, marker, INT32_MAX}) {
            index.push_back({entry + "offset " + std::to_string(offset), patched(m_intact, entryAt(n) + 29, offset)});
        }
        // A sound length is 149 plus 36 for each object. 148 is one below the least; length + 1
        // and length - 36 + 1 break the step of 36, as Button's 329 turns into 330 and 294.
        for (const int32_t wrong : {-1, 0, 148, length + 1, length - 36 + 1, marker, INT32_MAX}) {
            index.push_back({entry + "length " + std::to_string(wrong), patched(m_intact, entryAt(n) + 33, wrong)});
        }
    }
    for (const Damaged& file : index) {
        readEverything(file);
        SCOPED_TRACE(file.what);
        // readEverything leaves its own result in path(), so the damaged bytes are written again
        // before the index is judged.
        testing_support::writeNewFile(path(), file.bytes);
        ScopedFile handle;
        ASSERT_EQ(handle.open(path(), FileMode::ReadWrite), 0);
        std::vector<LibraryIndexEntry> entries;
        int32_t count = 0;
        int32_t error = 0;
        ReadLibraryIndex(handle.handle(), entries, count, error);
        EXPECT_EQ(error, kLibraryDamaged);
        EXPECT_EQ(count, 0);
    }

    // A block whose own object count does not fit its entry's length.
    for (size_t n = 1; n < m_entries.size(); ++n) {
        // Turns the length rule round: Button's (329 - 149) / 36 gives 5 objects, so 6 is the
        // nearest count above that does not fit.
        const int16_t stored = static_cast<int16_t>((m_entries[n].dataLength - 149) / 36);
        for (const int16_t count : {int16_t(stored + 1), int16_t{-1}, int16_t{32767}}) {
            const Damaged file{"block " + std::to_string(n) + " count " + std::to_string(count),
                               patched(m_intact, blockAt(n) + 5, count)};
            readEverything(file);
            SCOPED_TRACE(file.what);
            testing_support::writeNewFile(path(), file.bytes);
            ScopedFile handle;
            ASSERT_EQ(handle.open(path(), FileMode::Read), 0);
            LibraryIndexEntry entry{};
            std::string data;
            int32_t error = 0;
            ReadLibrarySymbolData(handle.handle(), static_cast<int32_t>(n), entry, data, error);
            EXPECT_EQ(error, kLibraryDamaged);
            int32_t percent = 0;
            GetLibraryObjectTotal(handle.handle(), percent, -1, 0, error);
            EXPECT_EQ(error, kLibraryDamaged);
        }
    }
}

// In copy data each item is a 37-byte entry followed by its block, and the items start at byte
// 135. The caller says how many there are, here 3, so every cut loses something that number still
// claims.
TEST(DamagedCopyDataCorpus, EveryCutOrDamagedItemIsAnError) {
    testing_support::TemporaryFolder folder;
    library_tests::LibraryWorkplace place;
    testing_support::writeLibrary(place.file("intact.slb"), {{"Coil", 3}, {"Lamp", 0}});
    const std::string library = testing_support::readBytes(place.file("intact.slb"));
    const std::string intact = testing_support::copyDataBytes({{"Coil", 3}, {"Lamp", 0}, {"Contact", 2}});
    // Coil's item takes 37 + 149 + 108 = 294 bytes, so the second item, Lamp, starts at byte 429.
    const size_t second = 135 + 37 + 149 + 3 * 36;
    std::vector<Damaged> corpus;
    for (size_t cut = 135; cut < intact.size(); ++cut) {
        corpus.push_back({"cut at " + std::to_string(cut), intact.substr(0, cut)});
    }
    corpus.push_back({"class type", patched(intact, second + 25, int16_t{22})});
    corpus.push_back({"class", patched(intact, second + 27, int16_t{-1})});
    // 186 is one byte more than a block with one object, so it fits no object count.
    corpus.push_back({"length", patched(intact, second + 33, int32_t{149 + 37})});
    corpus.push_back({"negative length", patched(intact, second + 33, int32_t{-149})});
    corpus.push_back({"length past the end", patched(intact, second + 33, int32_t{149 + 36 * 1000})});
    // Lamp's length of 149 leaves no room for objects, so a count of 4 contradicts it.
    corpus.push_back({"block count", patched(intact, second + 37 + 5, int16_t{4})});
    for (const Damaged& file : corpus) {
        SCOPED_TRACE(file.what);
        testing_support::writeNewFile(folder.file("copy.tmp"), file.bytes);
        ScopedFile handle;
        ASSERT_EQ(handle.open(folder.file("copy.tmp"), FileMode::Read), 0);
        // The total reads on from the current position and must come back to it even when it
        // fails.
        ASSERT_EQ(seekFile(handle.handle(), 135), 0);
        int32_t error = 0;
        EXPECT_EQ(GetCopyDataObjectTotal(handle.handle(), 3, error), 0);
        EXPECT_NE(error, 0);
        EXPECT_EQ(filePosition(handle.handle()), 135);

        // Pasted, it is refused with a message and the library stays as it was.
        const size_t shown = place.messages().size();
        EXPECT_EQ(PasteSymbolsIntoLibrary(QString::fromStdString(folder.file("copy.tmp")), place.path("intact.slb"), 1,
                                          -1, 0),
                  -1);
        EXPECT_EQ(place.messages().size(), shown + 1);
        // The library is not written anew between cases, so a write by one refused paste would
        // fail the later cases too.
        EXPECT_TRUE(testing_support::readBytes(place.file("intact.slb")) == library);
    }
}

} // namespace

} // namespace symbol_library_corpus_test
