/*
 * Pins the byte layout of a library file and the behaviour of the functions that read its index.
 * Symbol blocks start at byte 183, followed by a 37-byte marker line, one 37-byte entry per symbol
 * and a 16-bit count in the last two bytes, so the index is located from the end of the file. The
 * fixture writes a library or raw bytes to one path and opens it, and the tests pass the handle to
 * the readers. Results come back together with an error number, and several tests start that
 * number at an odd value to see whether it is set or left alone. The damage tests patch single
 * fields of an intact file.
 */
#include "app/base/symbol_library_index.h"

#include "app/base/symbol_library_edit.h"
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

class SymbolLibraryIndex : public ::testing::Test {
protected:
    // Writes the library and opens it for reading and writing.
    FileHandle open(const std::vector<SymbolSpec>& symbols) {
        testing_support::writeLibrary(path(), symbols);
        return reopen();
    }
    FileHandle openBytes(const std::string& bytes) {
        testing_support::writeBytes(path(), bytes);
        return reopen();
    }
    // One ScopedFile serves each opening, so a test should use only the handle from its latest
    // call.
    FileHandle reopen() {
        EXPECT_EQ(m_file.open(path(), FileMode::ReadWrite, FileLock::Exclusive), 0);
        return m_file.handle();
    }
    std::string path() const { return m_folder.file("test.slb"); }

    testing_support::TemporaryFolder m_folder;
    ScopedFile m_file;
};

TEST_F(SymbolLibraryIndex, AnEmptyLibraryIs222BytesWithItsIndexAt220) {
    // The first library takes 588 bytes. Writing the empty one over it shows that the file is cut
    // back to 222 and not merely overwritten at the front.
    open({{"Old", 5}});
    const FileHandle handle = open({});  // written over the larger file
    EXPECT_EQ(fileLength(handle), 222);
    int32_t error = 5;
    EXPECT_EQ(GetLibrarySymbolCount(handle, error), 0);
    // The index starts at length - 2 - 37 * count, here 222 - 2 - 0 = 220, which is where the
    // count itself lies.
    EXPECT_EQ(GetLibraryIndexStart(handle, error), 220);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(GetLibraryIndexSize(handle), 0);
    const std::string bytes = testing_support::readBytes(path());
    EXPECT_EQ(bytes.substr(133, 50), "Test Library" + std::string(38, ' '));
    EXPECT_EQ(bytes.substr(183, 37), LibraryIndexMarker);
    EXPECT_EQ(bytes.substr(220), std::string(2, '\0'));
}

TEST_F(SymbolLibraryIndex, TheFirstSymbolTakesTheMarkerLinesPlace) {
    const FileHandle handle = open({{"Contact", 3}});
    int32_t error = 0;
    LibraryIndexEntry entry{};
    ReadLibraryIndexEntryByNumber(error, handle, 1, entry);
    ASSERT_EQ(error, 0);
    // The values are copied into a vector because the entry's fields are packed. dataOffset counts
    // from 1, so 184 means byte 183. The length is 149 + 3 * 36 = 257, and 10 and 24 are the
    // builder's default classes.
    const std::vector<int32_t> fields = {entry.dataOffset, entry.dataLength, entry.classType, entry.symbolClass};
    EXPECT_EQ(fields, (std::vector<int32_t>{184, 149 + 3 * 36, 10, 24}));
    EXPECT_EQ(LibraryEntryName(entry), "Contact");
    // The block ends at 183 + 257 = 440. The marker line has moved there from 183, and the index
    // follows it at 477.
    EXPECT_EQ(GetLibraryIndexStart(handle, error), 183 + 149 + 3 * 36 + 37);
    EXPECT_EQ(GetLibraryIndexSize(handle), 37);
    const std::string bytes = testing_support::readBytes(path());
    EXPECT_EQ(bytes.substr(183 + 149 + 3 * 36, 37), LibraryIndexMarker);
}

TEST_F(SymbolLibraryIndex, ShortFilesHaveNoCountAndLeaveTheErrorAlone) {
    // Neither file can hold the two-byte count. The count is then -1 while the error stays as it
    // was, so a caller has to look at the count too and not just at the error.
    for (const std::string& bytes : {std::string(), std::string("x")}) {
        SCOPED_TRACE(bytes.size());
        const FileHandle handle = openBytes(bytes);
        int32_t error = 42;
        EXPECT_EQ(GetLibrarySymbolCount(handle, error), -1);
        EXPECT_EQ(error, 42);
        std::vector<LibraryIndexEntry> entries;
        int32_t count = 0;
        ReadLibraryIndex(handle, entries, count, error);
        EXPECT_EQ(count, -1);
        EXPECT_EQ(error, 42);
        // Unlike the count, the index start does report a short file through the error.
        EXPECT_EQ(GetLibraryIndexStart(handle, error), 0);
        EXPECT_EQ(error, -1);
    }
}

TEST_F(SymbolLibraryIndex, ReadsTheWholeIndexInLibraryOrder) {
    const FileHandle handle = open({{"One", 1}, {"Two", 0, 7, 7}, {"Three", 2}});
    std::vector<LibraryIndexEntry> entries;
    int32_t count = 0;
    int32_t error = 0;
    ReadLibraryIndex(handle, entries, count, error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(count, 3);
    // Three symbols give four elements. Element 0 is a blank entry, so a symbol's number can be
    // used directly as its index.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(std::string(entries[0].name, 25), std::string(25, ' '));
    EXPECT_EQ(LibraryEntryName(entries[1]), "One");
    EXPECT_EQ(LibraryEntryName(entries[2]), "Two");
    const int16_t secondClass = entries[2].symbolClass;  // packed fields are compared as copies
    EXPECT_EQ(secondClass, 7);
    EXPECT_EQ(LibraryEntryName(entries[3]), "Three");
    // Reading the whole index leaves the position at the count, after the last entry; it is not
    // put back where it was.
    EXPECT_EQ(filePosition(handle), fileLength(handle) - 2);
}

TEST_F(SymbolLibraryIndex, FindIgnoresCaseAndBlanks) {
    const FileHandle handle = open({{"Motor"}, {"Relay Coil"}, {"Lamp"}});
    struct Case {
        const char* name;
        int32_t number;
    };
    // A name must match in full: "Relay" does not find "Relay Coil", and an empty name finds
    // nothing. A name that is not found gives number 0 and position 0, without an error.
    const Case cases[] = {{"relay coil", 2}, {"  RELAY COIL  ", 2}, {"Lamp", 3}, {"lamp ", 3}, {"Relay", 0}, {"", 0}};
    int32_t error = 0;
    const int64_t indexStart = GetLibraryIndexStart(handle, error);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t number = -1;
        const int64_t position = FindLibrarySymbol(handle, c.name, number, error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(number, c.number);
        // Entries are 37 bytes apart, so Lamp, number 3, lies 74 bytes after the index start.
        EXPECT_EQ(position, c.number == 0 ? 0 : indexStart + 37 * (c.number - 1));
        EXPECT_EQ(FindLibrarySymbolNumber(error, handle, c.name), c.number);
    }
}

TEST_F(SymbolLibraryIndex, UniqueNamesCountUpAndCutTheBase) {
    const std::string long25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    std::vector<SymbolSpec> symbols = {{"Relay"}, {long25}};
    // Takes _1 to _9 for the long name, so the next free number has two digits.
    for (int k = 1; k <= 9; ++k) symbols.push_back({long25.substr(0, 23) + "_" + std::to_string(k)});
    const FileHandle handle = open(symbols);
    int32_t error = 0;
    // The clash ignores case and outer blanks, but the result keeps the caller's own lower case.
    EXPECT_EQ(UniqueLibrarySymbolName(handle, " relay ", error), "relay_1");
    // Names are held to 25 characters. "_1" leaves 23 for the base, while "_10" leaves only 22.
    EXPECT_EQ(UniqueLibrarySymbolName(handle, QString::fromStdString(long25), error),
              QString::fromStdString(long25.substr(0, 22) + "_10"));
    EXPECT_EQ(error, 0);

    ASSERT_EQ(AppendLibrarySymbol(handle, "Relay_1", 10, 24, testing_support::blockOf({"x"})), 0);
    EXPECT_EQ(UniqueLibrarySymbolName(handle, "Relay", error), "Relay_2");
    // The long name is free in an empty library and still gets a suffix, so a caller must find out
    // first whether there is a clash. This comes last because open({}) overwrites the library used
    // above.
    EXPECT_EQ(UniqueLibrarySymbolName(open({}), QString::fromStdString(long25), error),
              QString::fromStdString(long25.substr(0, 23) + "_1"));
}

TEST_F(SymbolLibraryIndex, ReadsASymbolsBlockThroughItsEntry) {
    const FileHandle handle = open({{"First", 2}, {"Second", 4, 14, 31}});
    LibraryIndexEntry entry{};
    std::string data;
    int32_t error = 0;
    ReadLibrarySymbolData(handle, 2, entry, data, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(LibraryEntryName(entry), "Second");
    ASSERT_EQ(data.size(), 149u + 4 * 36);
    const std::optional<SymbolDataBlock> block = DecodeSymbolDataBlock(data);
    ASSERT_TRUE(block);
    // Four objects were asked for, and the block carries one more in front. The last therefore has
    // index 4, and its marker value is 4.
    ASSERT_EQ(block->objects.size(), 5u);
    EXPECT_EQ(block->objects[4].values[0], 4);
    EXPECT_EQ(block->version, 1.0f);

    // Valid numbers here are 1 and 2. For others the error is 1 and data is emptied, so the block
    // read above cannot be mistaken for a new result.
    for (const int32_t n : {0, 3, -1}) {
        SCOPED_TRACE(n);
        ReadLibrarySymbolData(handle, n, entry, data, error);
        EXPECT_EQ(error, 1);
        EXPECT_TRUE(data.empty());
    }
}

TEST_F(SymbolLibraryIndex, ObjectTotalsAndHowFullTheLibraryIs) {
    struct Case {
        const char* name;
        std::vector<SymbolSpec> symbols;
        int32_t total;
        int32_t percent;
    };
    // The percentage is of 32767 objects. 16383 is 49.998 % and shows as 50. At the ends, rounding
    // gives way: one object would round to 0 but shows 1, and 32766 would round to 100 but shows
    // 99, so 0 means empty and 100 means full.
    const Case cases[] = {
        {"empty", {}, 0, 0},
        {"one object shows 1 %", {{"a", 1}}, 1, 1},
        {"half", {{"a", 16000}, {"b", 383}}, 16383, 50},
        {"one below the capacity shows 99 %", {{"a", 32766}}, 32766, 99},
        {"full", {{"a", 32000}, {"b", 767}}, 32767, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileHandle handle = open(c.symbols);
        // An arbitrary position, which the call must restore.
        ASSERT_EQ(seekFile(handle, 7), 0);
        std::vector<float> progress;
        int32_t percent = -1;
        int32_t error = -1;
        // Progress starts at 10 and spans 50, so the last report is 60. It is reported once per
        // symbol, and an empty library reports nothing.
        EXPECT_EQ(GetLibraryObjectTotal(handle, percent, 10.0f, 50.0f, error,
                                        [&](float value) { progress.push_back(value); }),
                  c.total);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(percent, c.percent);
        EXPECT_EQ(filePosition(handle), 7);
        ASSERT_EQ(progress.size(), c.symbols.size());
        if (!progress.empty()) {
            EXPECT_EQ(progress.back(), 60.0f);
        }
    }
}

TEST_F(SymbolLibraryIndex, CountingSizingAndFindingPutThePositionBack) {
    const FileHandle handle = open({{"One"}, {"Two"}});
    ASSERT_EQ(seekFile(handle, 150), 0);
    int32_t error = 0;
    LibraryIndexEntry entry{};
    int32_t number = 0;
    GetLibrarySymbolCount(handle, error);
    GetLibraryIndexStart(handle, error);
    GetLibraryIndexSize(handle);
    ReadLibraryIndexEntryByNumber(error, handle, 2, entry);
    FindLibrarySymbol(handle, "two", number, error);
    // A search that fails must restore the position as well as one that succeeds.
    FindLibrarySymbol(handle, "none", number, error);
    EXPECT_EQ(filePosition(handle), 150);
}

TEST_F(SymbolLibraryIndex, CopyDataTotalsWalkTheItemsFromTheCurrentPosition) {
    const FileHandle handle = openBytes(testing_support::copyDataBytes({{"a", 3}, {"b", 0}, {"c", 5}}));
    ASSERT_EQ(seekFile(handle, kFirstCopyDataItemPosition), 0);
    int32_t error = -1;
    // The total is 3 + 0 + 5 = 8. The position is put back afterwards, so the next call starts
    // from the first item again.
    EXPECT_EQ(GetCopyDataObjectTotal(handle, 3, error), 8);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(filePosition(handle), kFirstCopyDataItemPosition);
    EXPECT_EQ(GetCopyDataObjectTotal(handle, 2, error), 3);
    // Asking for more items than the file holds gives 0 and an error, not the total of the three
    // that exist.
    EXPECT_EQ(GetCopyDataObjectTotal(handle, 4, error), 0);
    EXPECT_EQ(error, -1);
}

TEST_F(SymbolLibraryIndex, EntriesThatTheFileCannotHoldAreDamaged) {
    testing_support::writeLibrary(path(), {{"One", 2}, {"Two", 1}});
    const std::string intact = testing_support::readBytes(path());
    const size_t firstEntry = intact.size() - 2 - 2 * 37;
    // Overwrites one field of the first entry. The type of value decides how many bytes are
    // written, which is why the cases spell out int16_t and int32_t. In an entry the name takes
    // bytes 0 to 24, followed by class type at 25, class at 27, offset at 29 and length at 33.
    const auto patched = [&](size_t field, auto value) {
        std::string bytes = intact;
        std::memcpy(bytes.data() + firstEntry + field, &value, sizeof value);
        return bytes;
    };
    const int32_t goodLength = 149 + 2 * 36;
    const int32_t markerPosition = static_cast<int32_t>(firstEntry) - 37;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Offsets count from 1, so 183 points at the last byte of the description. The marker case
    // starts at marker - 221 + 1 counted from 0, so its 221 bytes run one byte into the marker
    // line.
    const Case cases[] = {
        {"class type 22", patched(25, int16_t{22})},
        {"class type -1", patched(25, int16_t{-1})},
        {"class 66", patched(27, int16_t{66})},
        {"offset inside the name", patched(29, int32_t{183})},
        {"block over the marker", patched(29, markerPosition - goodLength + 2)},
        {"length not 149 + 36 c", patched(33, goodLength + 1)},
        {"length below 149", patched(33, int32_t{148})},
        {"negative length", patched(33, int32_t{-36})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileHandle handle = openBytes(c.bytes);
        LibraryIndexEntry entry{};
        std::string data;
        int32_t error = 0;
        ReadLibrarySymbolData(handle, 1, entry, data, error);
        EXPECT_EQ(error, kLibraryDamaged);
        std::vector<LibraryIndexEntry> entries;
        int32_t count = 7;
        // A single bad entry makes the whole index unreadable: the count drops from 7 to 0 rather
        // than covering the good entry.
        ReadLibraryIndex(handle, entries, count, error);
        EXPECT_EQ(error, kLibraryDamaged);
        EXPECT_EQ(count, 0);
        int32_t percent = 0;
        GetLibraryObjectTotal(handle, percent, -1, 0, error);
        EXPECT_EQ(error, kLibraryDamaged);
    }
}

TEST_F(SymbolLibraryIndex, CountsThatTheFileCannotHoldAreDamaged) {
    testing_support::writeLibrary(path(), {{"One", 2}});
    const std::string intact = testing_support::readBytes(path());
    // The file is 480 bytes long. Ten entries would put the index at 480 - 2 - 370 = 108, inside
    // the header, so such a count cannot be true.
    for (const int16_t count : {int16_t{-1}, int16_t{10}, int16_t{32767}}) {
        SCOPED_TRACE(count);
        std::string bytes = intact;
        std::memcpy(bytes.data() + bytes.size() - 2, &count, sizeof count);
        const FileHandle handle = openBytes(bytes);
        int32_t error = 0;
        EXPECT_EQ(GetLibraryIndexStart(handle, error), 0);
        EXPECT_EQ(error, kLibraryDamaged);
        int32_t number = 0;
        FindLibrarySymbol(handle, "One", number, error);
        EXPECT_EQ(error, kLibraryDamaged);
    }
}

} // namespace
