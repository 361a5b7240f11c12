/*
 * Checks that reading a library symbol into the engine adds one symbol record, its draw ranges and
 * its draws. Expected values are built from the stored block, read separately through the index
 * functions, and compared with what the engine's getters return. The engine's tables grow with
 * each extraction, so the tests note their upper bounds beforehand and compare the difference.
 * Failures must show one message and leave a blank record, and a locked library must open after a
 * retry.
 */
#include "app/base/symbol_library_extract.h"

#include "app/base/record_packers.h"
#include "app/base/symbol_library_edit.h"
#include "app/base/symbol_library_index.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/library_builder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace shell;
using namespace platform::kernel;
using library_tests::LibraryWorkplace;

// Takes a fixed-width field that need not end in a zero byte. For a field of blanks
// find_last_not_of gives npos, npos + 1 is 0, and the result is empty.
std::string trimmedText(const char* text, size_t length) {
    std::string value(text, length);
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

// The stored symbol n of a library, read back through the store.
struct StoredSymbol {
    LibraryIndexEntry entry{};
    SymbolDataBlock block;
};

StoredSymbol storedSymbol(const std::string& path, int32_t n) {
    ScopedFile file;
    EXPECT_EQ(file.open(path, FileMode::Read), 0);
    StoredSymbol symbol;
    std::string data;
    int32_t error = 0;
    ReadLibrarySymbolData(file.handle(), n, symbol.entry, data, error);
    EXPECT_EQ(error, 0);
    // value() throws when the block does not decode, so a broken block ends the test here instead
    // of yielding an empty symbol.
    symbol.block = DecodeSymbolDataBlock(data).value();
    return symbol;
}

int32_t librarySymbolCount(const std::string& path) {
    ScopedFile file;
    EXPECT_EQ(file.open(path, FileMode::Read), 0);
    int32_t error = 0;
    return GetLibrarySymbolCount(file.handle(), error);
}

// Compares every byte of the two structures, so any padding counts as well.
bool sameDraw(const SymbolDraw& a, const SymbolDraw& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What the engine should hold after the symbol was read: for each frame and
// sub-list, the converted objects of exactly that frame and sub-list.
void expectExtracted(const StoredSymbol& symbol, int32_t index, int32_t drawsBefore) {
    LadSymbol record{};
    GETLADSYMBOLSTRUCTURE(index, &record);
    EXPECT_EQ(trimmedText(record.name, sizeof record.name), LibraryEntryName(symbol.entry).toStdString());
    EXPECT_EQ(int32_t{record.symbolClass}, int32_t{symbol.entry.symbolClass});
    EXPECT_EQ(int32_t{record.mapValue}, int32_t{symbol.block.flowMapValue});
    const int32_t frames = GETCLASSMAXFRAMES(symbol.entry.symbolClass);
    // The symbol owns 2 * frames ranges in a row from drawPointer on, and they must be the last in
    // the table. The check therefore holds only for the symbol extracted last.
    ASSERT_EQ(GETUBLADDRAWPTRS(), record.drawPointer - 1 + 2 * frames);
    int32_t placed = 0;
    for (int32_t f = 1; f <= frames; ++f) {
        for (int32_t s = 0; s <= 1; ++s) {
            std::vector<SymbolDraw> expected;
            // Slot 0 is skipped, as it is no drawing object. The others keep their stored order,
            // which the engine's range must keep too.
            for (size_t k = 1; k < symbol.block.objects.size(); ++k) {
                const DrawingObjectShort& object = symbol.block.objects[k];
                if (object.group == f && object.optionBits == s) {
                    expected.push_back(UnpackDrawRecord(DrawingObjectToDrawRecord(object)));
                }
            }
            // Two ranges for each frame, sub-list 0 first: with drawPointer 1, frame 2 and
            // sub-list 1 give 1 + 2 * 1 + 1 = 4.
            const int32_t range = record.drawPointer + 2 * (f - 1) + s;
            const int32_t first = GETLADDRAWPTRSSTART(range);
            const int32_t last = GETLADDRAWPTRSEND(range);
            SCOPED_TRACE("frame " + std::to_string(f) + " sub-list " + std::to_string(s));
            if (expected.empty()) {
                // An empty range runs from 0 to -1, so a loop from start to end does nothing.
                EXPECT_EQ(first, 0);
                EXPECT_EQ(last, -1);
                continue;
            }
            ASSERT_EQ(last - first + 1, static_cast<int32_t>(expected.size()));
            for (int32_t i = first; i <= last; ++i) {
                SymbolDraw draw{};
                GETLADDRAWSTRUCTURE(i, &draw);
                EXPECT_TRUE(sameDraw(draw, expected[static_cast<size_t>(i - first)])) << i;
            }
            placed += static_cast<int32_t>(expected.size());
        }
    }
    // Objects that match no frame or sub-list are not in placed, so the engine must not have
    // stored them either.
    EXPECT_EQ(GETUBLADDRAW(), drawsBefore + placed);
}

class ExtractLibrarySymbolTest : public ::testing::Test {
protected:
    void SetUp() override { library_tests::startEngine(); }

    // A library of one symbol whose objects lie in the frames and sub-lists given.
    std::string libraryWithObjects(const std::vector<std::pair<int16_t, int16_t>>& framesAndSubLists) {
        const std::string path = m_place.file("objects.slb");
        // Starts from an empty library and appends the block, so that frames and sub-lists outside
        // the class reach the file just as given.
        testing_support::writeLibrary(path, {});
        SymbolDataBlock block;
        for (const auto& [frame, subList] : framesAndSubLists) {
            DrawingObjectShort object{};
            object.group = frame;
            object.optionBits = subList;
            object.kind = 2;
            // Numbers the objects from 1, since slot 0 is already taken; otherwise equal objects
            // then differ, and a wrong order shows.
            object.values[0] = static_cast<int16_t>(block.objects.size());
            block.objects.push_back(object);
        }
        ScopedFile file;
        EXPECT_EQ(file.open(path, FileMode::ReadWrite), 0);
        // Symbol class 24 must match the class whose frame count the skipping test asks for.
        EXPECT_EQ(AppendLibrarySymbol(file.handle(), "Mixed", 10, 24, block), 0);
        return path;
    }

    LibraryWorkplace m_place;
};

TEST_F(ExtractLibrarySymbolTest, ReadsEverySymbolOfTheGeneratedLibrariesIntoItsFramesAndSubLists) {
    for (const std::string name : {"SYS_LIB.SLB", "new_lib.dat"}) {
        const std::string path = library_tests::kShippedLibraryFolder + "/" + name;
        if (name == "new_lib.dat") {
            // The default symbols are a copy-data file: paste them into a library to read them.
            testing_support::writeLibrary(m_place.file("defaults.slb"), {});
            ASSERT_EQ(PasteSymbolsIntoLibrary(QString::fromStdString(path), m_place.path("defaults.slb"), 0, -1, 0), 0);
        }
        const std::string library = name == "new_lib.dat" ? m_place.file("defaults.slb") : path;
        const int32_t count = librarySymbolCount(library);
        ASSERT_GT(count, 2) << name;
        for (int32_t n = 1; n <= count; ++n) {
            SCOPED_TRACE(name + " symbol " + std::to_string(n));
            // Taken anew for each symbol, because the draws of the earlier ones stay in the
            // engine.
            const int32_t drawsBefore = GETUBLADDRAW();
            int32_t index = 0;
            ASSERT_EQ(ExtractLibrarySymbol(QString::fromStdString(library), n, index), 0);
            // The new record must be the last one in the symbol table.
            EXPECT_EQ(index, GETUBLADSYMBOL());
            expectExtracted(storedSymbol(library, n), index, drawsBefore);
        }
    }
    EXPECT_TRUE(m_place.messages().empty());
}

TEST_F(ExtractLibrarySymbolTest, SkipsObjectsOutsideTheClassFramesAndSubLists) {
    const int32_t frames = GETCLASSMAXFRAMES(24);
    ASSERT_GT(frames, 0);
    struct Case {
        const char* what;
        std::vector<std::pair<int16_t, int16_t>> objects;
        int32_t placed;
    };
    // placed counts the objects with a frame from 1 to frames and sub-list 0 or 1. In the fourth
    // case {1, 2} and {0, 0} drop out and just {1, 1} stays.
    const Case cases[] = {
        {"no objects", {}, 0},
        {"frame 1 both sub-lists", {{1, 0}, {1, 0}, {1, 1}}, 3},
        {"a frame past the class's", {{1, 0}, {static_cast<int16_t>(frames + 1), 0}}, 1},
        {"sub-list 2 and frame 0", {{1, 2}, {0, 0}, {1, 1}}, 1},
        {"unsorted", {{static_cast<int16_t>(frames), 0}, {1, 0}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = libraryWithObjects(c.objects);
        const int32_t drawsBefore = GETUBLADDRAW();
        const int32_t pointersBefore = GETUBLADDRAWPTRS();
        int32_t index = 0;
        ASSERT_EQ(ExtractLibrarySymbol(QString::fromStdString(path), 1, index), 0);
        // All ranges of the class are added even when no object is placed.
        EXPECT_EQ(GETUBLADDRAWPTRS(), pointersBefore + 2 * frames);
        EXPECT_EQ(GETUBLADDRAW(), drawsBefore + c.placed);
        expectExtracted(storedSymbol(path, 1), index, drawsBefore);
    }
}

TEST_F(ExtractLibrarySymbolTest, AFailureShowsItsMessageAndLeavesABlankRecordWithoutDrawEntries) {
    const std::string library = m_place.file("four.slb");
    testing_support::writeLibrary(library, {{"A", 1}, {"B", 2}, {"C", 0}, {"D", 3}});
    // The last two bytes read as a count give 0x7878 = 30840 entries, far more than 400 bytes can
    // hold.
    testing_support::writeBytes(m_place.file("notes.txt"), std::string(400, 'x'));
    std::string damaged = testing_support::readBytes(library);
    damaged[183 + 5] = 9;  // the first block's object count no longer fits its length
    testing_support::writeBytes(m_place.file("damaged.slb"), damaged);
    struct Case {
        std::string path;
        int32_t symbol;
        std::string message;
    };
    // A symbol number outside a sound library gets this text, while a file that is missing,
    // damaged or no library gets the other.
    const std::string unknown = "An unknown error has occured while extracting a symbol from the library [Test Library].";
    const auto invalid = [&](const std::string& path) {
        return "The file '" + path + "' is either not a valid library file or the file is corrupted.";
    };
    const Case cases[] = {
        {library, 5, unknown},
        {library, 0, unknown},
        {m_place.file("notes.txt"), 1, invalid(m_place.file("notes.txt"))},
        {m_place.file("missing.slb"), 1, invalid(m_place.file("missing.slb"))},
        {m_place.file("damaged.slb"), 1, invalid(m_place.file("damaged.slb"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.symbol));
        const size_t shown = m_place.messages().size();
        const int32_t draws = GETUBLADDRAW();
        const int32_t pointers = GETUBLADDRAWPTRS();
        int32_t index = 0;
        EXPECT_EQ(ExtractLibrarySymbol(QString::fromStdString(c.path), c.symbol, index), -1);
        // A failed call still adds a symbol record and returns its index; the record must have
        // draw pointer 0 and class 0.
        EXPECT_EQ(index, GETUBLADSYMBOL());
        LadSymbol record{};
        GETLADSYMBOLSTRUCTURE(index, &record);
        EXPECT_EQ(int32_t{record.drawPointer}, 0);
        EXPECT_EQ(int32_t{record.symbolClass}, 0);
        EXPECT_EQ(GETUBLADDRAW(), draws);
        EXPECT_EQ(GETUBLADDRAWPTRS(), pointers);
        // Exactly one message for each failure; ASSERT, because back() below needs an entry.
        ASSERT_EQ(m_place.messages().size(), shown + 1);
        EXPECT_EQ(m_place.messages().back(), c.message);
    }
}

TEST_F(ExtractLibrarySymbolTest, RetryOpensALibraryAWriterHeldOnceItLetsGo) {
    const std::string library = m_place.file("held.slb");
    testing_support::writeLibrary(library, {{"A", 2}});
    library_tests::OtherOpen writer(library, FileLock::Exclusive);
    std::vector<platform::user::MessageBoxRequest> asked;
    platform::user::setMessageBoxPresenter([&](const platform::user::MessageBoxRequest& request) {
        asked.push_back(request);
        // The first answer is a retry while the writer still holds the file, so a second question
        // must follow. The writer lets go during that one, and the next attempt succeeds.
        if (asked.size() == 2) writer.close();
        return platform::user::MessageBoxAnswer{platform::user::IDRETRY, std::nullopt};
    });
    int32_t index = 0;
    const int32_t status = ExtractLibrarySymbol(QString::fromStdString(library), 1, index);
    // Removed before the test ends, because the presenter refers to the local variables asked and
    // writer.
    platform::user::setMessageBoxPresenter({});

    EXPECT_EQ(status, 0);
    ASSERT_EQ(asked.size(), 2u) << "asked again while the writer held it";
    EXPECT_EQ(asked[0].text, "The library [Test Library] is currently in use by another user or is locked. Unable to "
                             "access it at this time.");
    // The mask keeps just the button bits of the style, so other style bits do not affect the
    // comparison.
    EXPECT_EQ(asked[0].style & platform::user::kButtonsMask, platform::user::MB_RETRYCANCEL);
    // The 0 relies on an engine without draws after SetUp, and on the refused attempts adding
    // none.
    expectExtracted(storedSymbol(library, 1), index, 0);
}

} // namespace
