/*
 * Loads library files for the symbol browser and checks the resulting symbol count, picture
 * ranges, draw commands and failure codes. Libraries are written to a work folder by a builder,
 * then extended with a hand-made symbol or patched at byte level to provoke a refusal. The engine
 * has to be started before a load, which the fixture does for its tests; the message texts are
 * tested without it.
 */
#include "app/symbols/library_loading.h"

#include "app/base/record_packers.h"
#include "app/base/symbol_library_edit.h"
#include "app/base/symbol_library_index.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/library_builder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using symbols::LibraryLoadFailure;
using testing_support::SymbolSpec;

class LibraryLoading : public ::testing::Test {
protected:
    void SetUp() override { library_tests::startEngine(); }

    // The mark goes into the first coordinate, so a test can tell which object a loaded command
    // came from.
    DrawingObjectShort object(int16_t list, int16_t frame, int16_t mark) {
        DrawingObjectShort made{};
        made.optionBits = list;
        made.group = frame;
        made.kind = 2;
        made.values[0] = mark;
        return made;
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on with the library
    // as it was.
    void appendSymbol(const std::string& path, const std::vector<DrawingObjectShort>& objects) {
        platform::kernel::ScopedFile file;
        ASSERT_EQ(file.open(path, platform::kernel::FileMode::ReadWrite), 0);
        shell::SymbolDataBlock block;
        block.objects.insert(block.objects.end(), objects.begin(), objects.end());
        ASSERT_EQ(shell::AppendLibrarySymbol(file.handle(), "Mixed", 10, 24, block), 0);
    }
    static void patch(const std::string& path, std::streamoff at, const void* bytes, std::streamsize count) {
        // Opening for both input and output keeps the existing bytes, so only the patched range
        // changes; a missing file is not created.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(at);
        file.write(static_cast<const char*>(bytes), count);
    }
    // Takes no browser state: the command is fetched by number from storage outside m_state, so a
    // load must come first.
    SymbolDraw command(int32_t n) {
        SymbolDraw read{};
        GETLIBPICDATASTRUCTURE(n, &read);
        return read;
    }

    library_tests::LibraryWorkplace m_place;
    symbols::LibraryBrowserState m_state;
};

TEST_F(LibraryLoading, TakesEachSymbolsFrameOneListZeroObjectsInOrder) {
    const std::string path = m_place.file("lib.slb");
    testing_support::writeLibrary(path, {{"Two", 2}, {"Empty", 0}});
    // Of these four, only marks 31 and 33 are in both list 0 and frame 1; 32 fails on its list and
    // 34 on its frame.
    appendSymbol(path, {object(0, 1, 31), object(1, 1, 32), object(0, 1, 33), object(0, 2, 34)});
    ASSERT_EQ(symbols::ReadLibraryFileForBrowser(QString::fromStdString(path), m_state, -1, 0),
              LibraryLoadFailure::None);
    EXPECT_EQ(m_state.LibrarySymbolCount, 3);
    ASSERT_EQ(m_state.LibraryPictureRanges.size(), 3u);
    EXPECT_EQ(m_state.LibraryPictureRanges[0].first, 1);
    EXPECT_EQ(m_state.LibraryPictureRanges[0].last, 2);
    // A symbol without objects gets the empty range 0 to -1, so a loop from first to last does
    // nothing. The next symbol continues at 3, right after the 2 that ended the first symbol's
    // range.
    EXPECT_EQ(m_state.LibraryPictureRanges[1].first, 0);
    EXPECT_EQ(m_state.LibraryPictureRanges[1].last, -1);
    EXPECT_EQ(m_state.LibraryPictureRanges[2].first, 3);
    EXPECT_EQ(m_state.LibraryPictureRanges[2].last, 4);
    EXPECT_EQ(m_state.PictureCommandCount, 4);
    // The fill counts stored objects, including the two that are not taken: 2 + 0 + 4 = 6.
    EXPECT_EQ(m_state.LibraryPercentFull, 1) << "six objects of 32,767 round up to 1 %";
    // The expected object goes through the same packing and unpacking, so both sides are compared
    // in the form a draw command has.
    const SymbolDraw expected = shell::UnpackDrawRecord(shell::DrawingObjectToDrawRecord(object(0, 1, 33)));
    EXPECT_EQ(command(4).coordinates[0], expected.coordinates[0]);
    EXPECT_NE(command(3).coordinates[0], expected.coordinates[0]);
}

TEST_F(LibraryLoading, ReadsAHandleItsCallerKeepsOpen) {
    const std::string path = m_place.file("lib.slb");
    testing_support::writeLibrary(path, {{"One"}, {"Two"}});
    platform::kernel::ScopedFile file;
    ASSERT_EQ(file.open(path, platform::kernel::FileMode::Read), 0);
    // Moves the file position away from the start, so the reader has to seek for itself and cannot
    // rely on where the caller left it.
    platform::kernel::seekFile(file.handle(), 100);
    EXPECT_EQ(symbols::ReadOpenLibraryForBrowser(QString::fromStdString(path), file.handle(), m_state, -1, 0),
              LibraryLoadFailure::None);
    EXPECT_EQ(m_state.LibrarySymbolCount, 2);
    FileKindHeader header{};
    platform::kernel::seekFile(file.handle(), 0);
    EXPECT_EQ(shell::ReadFileKindHeader(file.handle(), header), 0) << "still open";
}

TEST_F(LibraryLoading, RefusesWhatItCannotRead) {
    const std::string newer = m_place.file("newer.slb");
    testing_support::writeLibrary(newer, {{"One"}});
    const float version = 1.01f;
    // The patch offsets, here and for the count below, depend on the layout that writeLibrary
    // produces; if that changes, they would hit other fields.
    patch(newer, 75, &version, sizeof version);
    const std::string cut = m_place.file("cut.slb");
    testing_support::writeLibrary(cut, {{"One"}});
    const int16_t tooMany = 3;
    patch(cut, 188, &tooMany, sizeof tooMany);
    const std::string huge = m_place.file("huge.slb");
    // 16,384 + 16,384 = 32,768 objects, one more than the 32,767 a library can hold.
    testing_support::writeLibrary(huge, {{"A", 16384}, {"B", 16384}});
    struct Case {
        std::string path;
        LibraryLoadFailure failure;
    };
    for (const Case& c : std::vector<Case>{{m_place.file("none.slb"), LibraryLoadFailure::FileMissing},
                                           {newer, LibraryLoadFailure::Newer},
                                           {cut, LibraryLoadFailure::Unreadable},
                                           {huge, LibraryLoadFailure::Unreadable}}) {
        // A new state for each case keeps one failed load from influencing the next.
        symbols::LibraryBrowserState state;
        EXPECT_EQ(symbols::ReadLibraryFileForBrowser(QString::fromStdString(c.path), state, -1, 0), c.failure)
            << c.path;
    }
}

TEST(LibraryLoadMessages, SayWhatFailed) {
    EXPECT_EQ(symbols::LibraryLoadMessage(LibraryLoadFailure::NotFound, "Motors x"),
              "The library 'MOTORS X' cannot be found.");
    EXPECT_EQ(symbols::LibraryLoadMessage(LibraryLoadFailure::FileMissing, "Motors"),
              "The library MOTORS cannot be found.");
    EXPECT_EQ(symbols::LibraryLoadMessage(LibraryLoadFailure::Unreadable, "Motors"),
              "Error reading the library [Motors].");
}

} // namespace
