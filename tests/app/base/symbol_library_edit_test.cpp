/*
 * Checks the edits made in place on an open library file: shifting its tail, appending, deleting
 * and swapping symbols. Each case writes a fresh file, opens it for reading and writing under an
 * exclusive lock, and passes the handle to the function under test. Results are judged twice over,
 * through the index reader and as raw bytes, so a library that reads well but has stray bytes
 * still fails. Refused edits must leave the bytes as they were.
 */
#include "app/base/symbol_library_edit.h"

#include "app/base/symbol_library_index.h"
#include "platform/kernel/errors.h"
#include "tests/support/library_builder.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace shell;
using namespace platform::kernel;
using testing_support::SymbolSpec;

// All cases share one path and one m_file, so a test that opens again must go on with the handle
// returned last.
class SymbolLibraryEdit : public ::testing::Test {
protected:
    FileHandle open(const std::vector<SymbolSpec>& symbols) {
        testing_support::writeLibrary(path(), symbols);
        EXPECT_EQ(m_file.open(path(), FileMode::ReadWrite, FileLock::Exclusive), 0);
        return m_file.handle();
    }
    // Takes raw bytes, so a test can open content that is no library at all.
    FileHandle openBytes(const std::string& bytes) {
        testing_support::writeBytes(path(), bytes);
        EXPECT_EQ(m_file.open(path(), FileMode::ReadWrite, FileLock::Exclusive), 0);
        return m_file.handle();
    }
    std::string path() const { return m_folder.file("test.slb"); }
    std::string bytes() const { return testing_support::readBytes(path()); }

    // Every symbol's name and first-object marks, read through the index.
    std::vector<std::string> symbolsRead(FileHandle handle) {
        std::vector<LibraryIndexEntry> entries;
        int32_t count = 0;
        int32_t error = 0;
        ReadLibraryIndex(handle, entries, count, error);
        EXPECT_EQ(error, 0);
        std::vector<std::string> symbols;
        for (int32_t n = 1; n <= count; ++n) {
            LibraryIndexEntry entry{};
            std::string data;
            ReadLibrarySymbolData(handle, n, entry, data, error);
            EXPECT_EQ(error, 0) << n;
            const auto block = DecodeSymbolDataBlock(data);
            EXPECT_TRUE(block);
            if (block) {
                // Slot 0 of objects is not counted, so a symbol One with two objects reads as
                // "One:2".
                symbols.push_back(LibraryEntryName(entry).toStdString() + ":" +
                                  std::to_string(block->objects.size() - 1));
            }
        }
        return symbols;
    }

    // The 37 bytes in front of the first entry must be the marker. An edit that moved blocks or
    // entries by a wrong distance would leave other bytes there.
    void expectMarkerInFrontOfTheIndex(FileHandle handle) {
        int32_t error = 0;
        const int64_t indexStart = GetLibraryIndexStart(handle, error);
        ASSERT_EQ(error, 0);
        EXPECT_EQ(bytes().substr(static_cast<size_t>(indexStart) - 37, 37), LibraryIndexMarker);
    }

    testing_support::TemporaryFolder m_folder;
    ScopedFile m_file;
};

TEST_F(SymbolLibraryEdit, ShiftingTheTailActsLikeMemmoveBothWays) {
    std::string original(100000, '\0');
    // Without the i / 251 term the pattern would repeat every 256 bytes, and a shift wrong by a
    // multiple of 256 would go unnoticed.
    for (size_t i = 0; i < original.size(); ++i) original[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    struct Case {
        int64_t from;
        int64_t distance;
    };
    // The cases cover overlapping moves of one byte, long moves both ways, the last byte moved to
    // the front, a distance of 0, and a start at the end of the file, where there is no tail.
    const Case cases[] = {{10, 1}, {10, -1}, {1000, 50000}, {60000, -50000}, {5, 99000}, {99999, -99999},
                          {40000, 0}, {100000, 5}, {500, 32767}, {70000, -32768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.distance));
        const FileHandle handle = openBytes(original);
        ASSERT_EQ(ShiftFileTail(handle, c.from, c.distance), 0);
        std::string expected = original;
        const auto from = static_cast<size_t>(c.from);
        const size_t tail = original.size() - std::min(from, original.size());
        if (tail > 0) {
            // A move towards the front does not shorten the file: from 60000 by -50000, 40000
            // bytes land at 10000 and the size stays 100000. A move towards the end grows it: from
            // 1000 by 50000 gives 150000.
            expected.resize(std::max(original.size(), from + c.distance + tail));
            std::memmove(expected.data() + from + c.distance, original.data() + from, tail);
        }
        EXPECT_TRUE(bytes() == expected);
    }
    const FileHandle handle = openBytes(original);
    // Starting at 10 and moving by -11 would land at -1, before the file begins.
    EXPECT_EQ(ShiftFileTail(handle, 10, -11), kIllegalFunctionCall);
    EXPECT_EQ(ShiftFileTail(handle, -1, 5), kIllegalFunctionCall);
    EXPECT_TRUE(bytes() == original);
}

TEST_F(SymbolLibraryEdit, AnAppendedSymbolIsLastAndItsBlockFollowsTheOthers) {
    const FileHandle handle = open({{"One", 2}, {"Two", 1}});
    int32_t error = 0;
    // Taken before the append, because the new block goes where the marker stood and the marker
    // moves behind it. Offsets count from 1, hence oldMarker + 1 below.
    const int64_t oldMarker = GetLibraryIndexStart(handle, error) - 37;
    ASSERT_EQ(AppendLibrarySymbol(handle, "Three", 14, 32, testing_support::blockOf({"Three", 3})), 0);
    LibraryIndexEntry entry{};
    ReadLibraryIndexEntryByNumber(error, handle, 3, entry);
    ASSERT_EQ(error, 0);
    const std::vector<int64_t> fields = {entry.dataOffset, entry.dataLength, entry.classType, entry.symbolClass};
    EXPECT_EQ(fields, (std::vector<int64_t>{oldMarker + 1, 149 + 3 * 36, 14, 32}));
    EXPECT_EQ(symbolsRead(handle), (std::vector<std::string>{"One:2", "Two:1", "Three:3"}));
    expectMarkerInFrontOfTheIndex(handle);
}

TEST_F(SymbolLibraryEdit, AppendRefusesAFullLibraryOrABlockWithoutObjectZero) {
    const FileHandle handle = open({{"One"}});
    SymbolDataBlock empty;
    // A default block already holds object zero, so it has to be cleared to get a block without
    // it.
    empty.objects.clear();
    const std::string before = bytes();
    EXPECT_EQ(AppendLibrarySymbol(handle, "x", 1, 1, empty), 1);
    std::string full = before;
    const int16_t count = 32767;
    std::memcpy(full.data() + full.size() - 2, &count, sizeof count);
    // The 32766 filler entries go between the marker and the one real entry, which makes 32767,
    // the most a 16-bit count can hold. The count was set first and stays in the last two bytes.
    full.insert(full.size() - 2 - 37, std::string(37 * 32766, 'x'));
    const FileHandle fullHandle = openBytes(full);
    EXPECT_EQ(AppendLibrarySymbol(fullHandle, "x", 1, 1, testing_support::blockOf({"x"})), 1);
    EXPECT_TRUE(bytes() == full);
}

TEST_F(SymbolLibraryEdit, DeletingKeepsTheMarkerAndEveryOtherSymbolReadable) {
    // Blocks lie in the file as A, B, C; swapping entries 2 and 3 makes the
    // library order A, C, B, so the last in order and the last block differ.
    struct Case {
        const char* name;
        bool swapped;
        // Position in the library order after the swap, not in the order of the blocks.
        int32_t number;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"first in order and in the file", false, 1, {"B:1", "C:2"}},
        {"last in order and in the file", false, 3, {"A:4", "B:1"}},
        {"last in order, block in the middle", true, 3, {"A:4", "C:2"}},
        {"block last in the file, not last in order", true, 2, {"A:4", "B:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileHandle handle = open({{"A", 4}, {"B", 1}, {"C", 2}});
        if (c.swapped) {
            ASSERT_EQ(SwapLibraryIndexEntries(handle, 2, 3), 0);
        }
        const int64_t sizeBefore = fileLength(handle);
        LibraryIndexEntry removed{};
        int32_t error = 0;
        // Read before the delete, since afterwards the number names another symbol or none.
        ReadLibraryIndexEntryByNumber(error, handle, c.number, removed);
        DeleteLibrarySymbol(handle, c.number, error);
        ASSERT_EQ(error, 0);
        // Exactly one entry and one block must go: for B, with one object, 37 + 185 = 222 bytes.
        EXPECT_EQ(fileLength(handle), sizeBefore - 37 - removed.dataLength);
        // When a block in front of others goes, those behind it move, so their symbols read
        // correctly only if their offsets were lowered as well.
        EXPECT_EQ(symbolsRead(handle), c.left);
        expectMarkerInFrontOfTheIndex(handle);
    }
}

TEST_F(SymbolLibraryEdit, DeletingEverySymbolLeavesAnEmptyLibrary) {
    const FileHandle handle = open({{"A", 1}, {"B", 2}, {"C", 3}});
    // Numbers close up after each delete, so 2, 1, 1 removes B, then A, then C.
    for (const int32_t n : {2, 1, 1}) {
        int32_t error = 0;
        DeleteLibrarySymbol(handle, n, error);
        ASSERT_EQ(error, 0);
    }
    testing_support::TemporaryFolder other;
    testing_support::writeLibrary(other.file("empty.slb"), {});
    EXPECT_TRUE(bytes() == testing_support::readBytes(other.file("empty.slb")));
}

TEST_F(SymbolLibraryEdit, SwappingExchangesEntriesNotBlocks) {
    const FileHandle handle = open({{"A", 1}, {"B", 2}, {"C", 3}});
    const std::string before = bytes();
    ASSERT_EQ(SwapLibraryIndexEntries(handle, 1, 3), 0);
    EXPECT_EQ(symbolsRead(handle), (std::vector<std::string>{"C:3", "B:2", "A:1"}));
    // Everything but the three entries and the count, the last 113 bytes, must be unchanged.
    EXPECT_EQ(bytes().substr(0, before.size() - 2 - 3 * 37), before.substr(0, before.size() - 2 - 3 * 37));
    EXPECT_EQ(SwapLibraryIndexEntries(handle, 1, 4), 1);
    EXPECT_EQ(SwapLibraryIndexEntries(handle, 0, 2), 1);
}

TEST_F(SymbolLibraryEdit, RefusedDeletesLeaveTheFileAsItWas) {
    testing_support::writeLibrary(path(), {{"A", 1}, {"B", 2}});
    const std::string intact = bytes();
    const size_t secondEntry = intact.size() - 2 - 37;
    std::string damaged = intact;
    const int32_t length = 5;
    // A length of 5 is below the 149 bytes of a block without objects, so the second entry is
    // damaged while the first stays sound.
    std::memcpy(damaged.data() + secondEntry + 33, &length, sizeof length);
    struct Case {
        const char* name;
        std::string bytes;
        int32_t number;
        int32_t error;
    };
    // A damaged entry refuses the delete of any other symbol too. The one-byte file cannot hold a
    // count, and a count of 9 needs 333 bytes of entries in a file of 102. The literal is given
    // its length because it contains a zero byte.
    const Case cases[] = {
        {"number 0", intact, 0, 1},
        {"number past the count", intact, 3, 1},
        {"another entry is damaged", damaged, 1, kLibraryDamaged},
        {"short file", "x", 1, kLibraryDamaged},
        {"count beyond the file", intact.substr(0, 100) + std::string("\x09\x00", 2), 1, kLibraryDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileHandle handle = openBytes(c.bytes);
        int32_t error = 0;
        DeleteLibrarySymbol(handle, c.number, error);
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(bytes() == c.bytes);
    }
}

} // namespace
