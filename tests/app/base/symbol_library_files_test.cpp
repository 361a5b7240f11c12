/*
 * Runs the copy, paste, delete, create, rename and find operations on real library files in a
 * scratch folder and checks what they leave on disk. A typical test writes a library with the
 * builder, calls one operation, then reads the library back, either decoded through contentsOf or
 * as raw bytes. The workplace records the message boxes shown and supplies answers queued
 * beforehand, so an answer must be queued before the call that asks. The later tests provoke
 * failures with a competing lock, failing writes and a file size limit. There the usual demand is
 * that the library ends up byte for byte as it was.
 */
#include "app/base/symbol_library_files.h"

#include "app/base/file_kind_headers.h"
#include "app/base/symbol_library_edit.h"
#include "app/base/symbol_library_index.h"
#include "app/base/symbol_library_messages.h"
#include "platform/user/message_box.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/library_builder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace shell;
using namespace platform::kernel;
using library_tests::BrowserStandIn;
using library_tests::LibraryWorkplace;
using testing_support::SymbolSpec;

// Copy and paste show this text when the library is held elsewhere; delete words its second
// sentence differently. The name in brackets is the description stored in the library, not its
// file name.
const std::string kInUse =
    "The library [Test Library] is currently in use by another user or is locked. Unable to access it at this time.";

// The names of a library's symbols in library order, and the first object's
// marker value of each, read through the store.
struct LibraryContents {
    std::vector<std::string> names;
    std::vector<int32_t> objectCounts;
};

// Takes the count from the index, then reads each symbol through its own entry, so a name and its
// object count come from the same entry. A block that cannot be decoded makes value() throw, which
// fails the test.
LibraryContents contentsOf(const std::string& path) {
    ScopedFile file;
    EXPECT_EQ(file.open(path, FileMode::Read), 0);
    std::vector<LibraryIndexEntry> entries;
    int32_t count = 0;
    int32_t error = 0;
    ReadLibraryIndex(file.handle(), entries, count, error);
    EXPECT_EQ(error, 0);
    LibraryContents contents;
    // Symbols are numbered from 1, so the loop includes count itself.
    for (int32_t n = 1; n <= count; ++n) {
        LibraryIndexEntry entry{};
        std::string data;
        ReadLibrarySymbolData(file.handle(), n, entry, data, error);
        EXPECT_EQ(error, 0) << n;
        contents.names.push_back(LibraryEntryName(entry).toStdString());
        // A decoded block holds one object more than the number given in the SymbolSpec, so {"C",
        // 3} decodes to 4 objects and is reported as 3.
        contents.objectCounts.push_back(static_cast<int32_t>(DecodeSymbolDataBlock(data).value().objects.size()) - 1);
    }
    return contents;
}

std::vector<std::string> namesOf(const std::string& path) { return contentsOf(path).names; }

class LibraryFilesTest : public ::testing::Test {
protected:
    std::string library() const { return m_place.file("lib.slb"); }
    QString libraryPath() const { return m_place.path("lib.slb"); }
    // Writes the symbols as a copy data file. A second call with the same name replaces the first
    // file. The name matters to a paste: del_dat.tmp makes it speak of the trash can.
    QString copyFile(const std::vector<SymbolSpec>& symbols, const std::string& name = "copy.tmp") {
        testing_support::writeNewFile(m_place.file(name), testing_support::copyDataBytes(symbols));
        return m_place.path(name);
    }
    // Where a paste keeps the library's earlier bytes.
    std::string pasteBackup() const { return m_place.file("temp/Library Before Paste.Slb"); }

    LibraryWorkplace m_place;
};

TEST_F(LibraryFilesTest, CopyWritesACopyDataFileOfTheListAndSetsTheFlag) {
    testing_support::writeLibrary(library(), {{"A", 1}, {"B", 2}, {"C", 3}});
    // The flag has to start out false, or finding it true afterwards would prove nothing about the
    // copy.
    ASSERT_FALSE(Program().LibraryCopyDataFlag);
    std::vector<float> progress;
    // Element 0 of a symbol list is an unused slot, so {0, 3, 1} means symbol 3 and then symbol 1.
    // Progress starts at 0 and spans 100, and two symbols report 50 and 100.
    const int32_t result = CopySymbolsToCopyFile(libraryPath(), m_place.path("SL_Copy.TMP"), {0, 3, 1}, 0, 100,
                                                 [&](float value) { progress.push_back(value); });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Program().LibraryCopyDataFlag);
    EXPECT_EQ(progress, (std::vector<float>{50, 100}));

    const std::string bytes = testing_support::readBytes(m_place.file("SL_Copy.TMP"));
    FileKindHeader header{};
    std::memcpy(&header, bytes.data(), sizeof header);
    EXPECT_EQ(int32_t{header.kind}, kSymbolCopyDataFile);
    // The item count is a 16-bit number at byte 133, low byte first, so 02 00 means two items.
    EXPECT_EQ(bytes.substr(133, 2), std::string("\x02\x00", 2));
    // Pasted into an empty library, the copy gives back C and A.
    testing_support::writeLibrary(m_place.file("empty.slb"), {});
    ASSERT_EQ(PasteSymbolsIntoLibrary(m_place.path("SL_Copy.TMP"), m_place.path("empty.slb"), 0, -1, 0), 0);
    // The order is that of the list, not of the source library, and the object counts 3 and 1 show
    // that each block travelled with its name.
    EXPECT_EQ(namesOf(m_place.file("empty.slb")), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(contentsOf(m_place.file("empty.slb")).objectCounts, (std::vector<int32_t>{3, 1}));
}

TEST_F(LibraryFilesTest, PastePlacesTheSymbolsBeforeTheEntryOrAtTheEnd) {
    struct Case {
        int32_t before;
        std::vector<std::string> names;
    };
    // The number names the entry to paste in front of: 2 puts X and Y between A and B. Both 0 and
    // 6, one past the last of five entries, append at the end.
    const Case cases[] = {
        {2, {"A", "X", "Y", "B", "C", "D", "E"}},
        {1, {"X", "Y", "A", "B", "C", "D", "E"}},
        {5, {"A", "B", "C", "D", "X", "Y", "E"}},
        {0, {"A", "B", "C", "D", "E", "X", "Y"}},
        {6, {"A", "B", "C", "D", "E", "X", "Y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The library is written afresh for each case, since the paste before it changed it. C has
        // no extra objects, which puts a block of the smallest size among those that must move.
        testing_support::writeLibrary(library(), {{"A", 1}, {"B", 2}, {"C", 0}, {"D", 4}, {"E", 5}});
        EXPECT_EQ(PasteSymbolsIntoLibrary(copyFile({{"X", 2}, {"Y", 3}}), libraryPath(), c.before, -1, 0), 0);
        const LibraryContents contents = contentsOf(library());
        EXPECT_EQ(contents.names, c.names);
        // The expected counts are looked up by name, so a block that ended up under a neighbour's
        // entry shows even when the names are in the right order.
        const std::map<std::string, int32_t> objectsOf{{"A", 1}, {"B", 2}, {"C", 0}, {"D", 4},
                                                       {"E", 5}, {"X", 2}, {"Y", 3}};
        std::vector<int32_t> objects;
        for (const std::string& name : c.names) objects.push_back(objectsOf.at(name));
        EXPECT_EQ(contents.objectCounts, objects) << "each block stays with its entry";
    }
    EXPECT_TRUE(m_place.messages().empty());
}

TEST_F(LibraryFilesTest, PastedNamesTheLibraryHoldsBecomeUnique) {
    testing_support::writeLibrary(library(), {{"RELAY "}, {"Lamp"}});
    BrowserStandIn browser;
    EXPECT_EQ(PasteSymbolsIntoLibrary(copyFile({{"Relay"}, {"Relay"}, {"Relay"}, {"Coil"}}), libraryPath(), 0, -1, 0), 0);
    // Names clash regardless of case and outer blanks, so "Relay" meets "RELAY ". Each pasted
    // symbol counts as taken for the next, which gives _1, _2 and _3, while Coil has no clash and
    // keeps its name.
    EXPECT_EQ(namesOf(library()), (std::vector<std::string>{"RELAY", "Lamp", "Relay_1", "Relay_2", "Relay_3", "Coil"}));
    // One repaint for each of the four pasted symbols.
    EXPECT_EQ(browser.repaints, 4);
}

TEST_F(LibraryFilesTest, APasteOfNothingChangesNothingButWritesTheBackup) {
    testing_support::writeLibrary(library(), {{"A"}});
    const std::string before = testing_support::readBytes(library());
    // An empty copy file is a success, not an error. The backup is written all the same and equals
    // the untouched library.
    EXPECT_EQ(PasteSymbolsIntoLibrary(copyFile({}), libraryPath(), 0, -1, 0), 0);
    EXPECT_EQ(testing_support::readBytes(library()), before);
    EXPECT_EQ(testing_support::readBytes(pasteBackup()), before);
}

TEST_F(LibraryFilesTest, AFullLibraryRefusesAPasteAndTheTrashAsksWhetherToGoOn) {
    // 32767 objects is a library's whole capacity, so one more object is too many and the paste
    // must refuse before it changes the library.
    testing_support::writeLibrary(library(), {{"Big", 32767}});
    const std::string before = testing_support::readBytes(library());
    EXPECT_EQ(PasteSymbolsIntoLibrary(copyFile({{"One", 1}}), libraryPath(), 0, -1, 0), -1);
    ASSERT_EQ(m_place.messages().size(), 1u);
    EXPECT_EQ(m_place.messages()[0], "The Test Library library does not have enough free space to support the number "
                                     "of symbols that you are trying to paste into it. Remove some of symbols from the "
                                     "library or reduce the number of symbols that you are trying to paste.");
    EXPECT_EQ(testing_support::readBytes(library()), before);

    struct Case {
        int32_t answer;
        int32_t result;
    };
    // The same paste from del_dat.tmp asks instead of refusing. OK returns -2, which lets a caller
    // go on without the trash, and Cancel returns -1. The full library is not written in either
    // case.
    for (const Case c : {Case{platform::user::IDOK, -2}, Case{platform::user::IDCANCEL, -1}}) {
        m_place.answerNext(c.answer);
        EXPECT_EQ(PasteSymbolsIntoLibrary(copyFile({{"One", 1}}, "del_dat.tmp"), libraryPath(), 0, -1, 0), c.result);
        EXPECT_EQ(testing_support::readBytes(library()), before);
    }
    const platform::user::MessageBoxRequest& trash = m_place.requests().back();
    EXPECT_EQ(trash.text, "The TRASH CAN does not have enough free space to support the number of symbols that are "
                          "being deleted.\r\rSelect OK to continue deleting the symbols without adding any of them to "
                          "the TRASH CAN or select CANCEL to end before anything is deleted.");
    // Cancel is the default button, so pressing Enter straight away chooses the answer that
    // deletes nothing.
    EXPECT_EQ(platform::user::defaultButtonOf(trash.style), platform::user::IDCANCEL);
}

TEST_F(LibraryFilesTest, DeleteRemovesTheListedSymbolsInAnyOrderAndFollowsTheBrowser) {
    // Removing a symbol renumbers those after it, so the list's numbers must be taken as they
    // stood before the delete. Both orders of 3 and 1 therefore have to remove A and C.
    for (const LibrarySymbolList& list : {LibrarySymbolList{0, 3, 1}, LibrarySymbolList{0, 1, 3}}) {
        testing_support::writeLibrary(library(), {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}});
        const std::string before = testing_support::readBytes(library());
        BrowserStandIn browser;
        // The browser stands on D, number 4. A and C both lie before it, so it must move to 4 - 2
        // = 2 to stay on the same symbol.
        browser.current = 4;
        DeleteLibrarySymbols(libraryPath(), list, -1, 0);
        EXPECT_EQ(namesOf(library()), (std::vector<std::string>{"B", "D", "E"}));
        EXPECT_EQ(browser.current, 2) << "D is the second symbol now";
        // The browser is reset once for the whole delete, not once per symbol.
        EXPECT_EQ(browser.resets, 1);
        EXPECT_EQ(testing_support::readBytes(m_place.file("modified/Library Before Delete.Slb")), before);
    }
    EXPECT_TRUE(m_place.messages().empty());
}

TEST_F(LibraryFilesTest, ANewLibraryIsEmptyOrHoldsTheDefaultSymbols) {
    std::filesystem::create_directories(m_place.file("Library"));
    std::filesystem::copy_file(library_tests::kShippedLibraryFolder + "/new_lib.dat", m_place.file("Library/new_lib.dat"));
    // The expected default names are obtained by pasting the shipped new_lib.dat into an empty
    // library, so the test holds no list of its own that would have to follow that file.
    testing_support::writeLibrary(m_place.file("defaults.slb"), {});
    ASSERT_EQ(PasteSymbolsIntoLibrary(m_place.path("Library/new_lib.dat"), m_place.path("defaults.slb"), 0, -1, 0), 0);
    const std::vector<std::string> defaults = namesOf(m_place.file("defaults.slb"));
    ASSERT_FALSE(defaults.empty());

    struct Case {
        std::string file;
        bool defaults;
        bool holdsDefaults;
    };
    // A library named TRASH_CA, in either case, starts empty even when defaults are asked for.
    // Only Mine passes both conditions.
    const Case cases[] = {{"Plain", false, false}, {"TRASH_CA", true, false}, {"trash_ca", true, false}, {"Mine", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = m_place.file(c.file + ".SLB");
        // A longer file already stands at the path. Creating the library must replace it, and the
        // size check below would catch leftover bytes.
        testing_support::writeBytes(path, std::string(1000, 'o'));
        // The file name and the description are passed with blanks around them, which must be
        // trimmed: " Plain " still makes Plain.SLB.
        CreateLibraryFile(QString::fromStdString(m_place.file("")), " " + QString::fromStdString(c.file) + " ", ".SLB",
                          "  My Symbols ", c.defaults);
        const std::string bytes = testing_support::readBytes(path);
        if (!c.holdsDefaults) {
            // An empty library is 133 header bytes, 50 for the description, 37 for the marker line
            // and 2 for the count: 222.
            EXPECT_EQ(bytes.size(), 222u);
        }
        EXPECT_EQ(bytes.substr(133, 50), "My Symbols" + std::string(40, ' '));
        EXPECT_EQ(namesOf(path), c.holdsDefaults ? defaults : std::vector<std::string>{});
    }
    EXPECT_TRUE(m_place.messages().empty());
}

// A library another program holds, reading or writing it, is reported as in
// use and nothing else once the user cancels.
TEST_F(LibraryFilesTest, RenameWritesTheNameOnlyIntoALibraryItCanHold) {
    const QString folder = QString::fromStdString(m_place.file(""));
    testing_support::writeLibrary(m_place.file("Named.slb"), {{"A"}});
    // The library is named without an extension. Named.slb and, further down, Notes.SLB are both
    // found that way.
    EXPECT_TRUE(SetLibraryDescription(folder, "Named", " New Name "));
    const std::string named = testing_support::readBytes(m_place.file("Named.slb"));
    // The description field is 50 characters padded with blanks: 8 for the trimmed name and 42
    // blanks.
    EXPECT_EQ(named.substr(133, 50), "New Name" + std::string(42, ' '));

    // Even a shared lock held elsewhere stops the rename, because writing needs the file to
    // itself.
    for (const FileLock lock : {FileLock::Shared, FileLock::Exclusive}) {
        library_tests::OtherOpen other(m_place.file("Named.slb"), lock);
        m_place.answerNext(platform::user::IDCANCEL);
        EXPECT_FALSE(SetLibraryDescription(folder, "Named", "Other Name"));
        other.close();
    }
    EXPECT_EQ(testing_support::readBytes(m_place.file("Named.slb")), named);
    const std::string inUse = LibraryInUseMessage().toStdString();
    EXPECT_EQ(m_place.messages(), (std::vector<std::string>{inUse, inUse}));

    // 400 bytes are enough to contain the description field at 133 to 182, so only a check of the
    // content can keep the name from being written into a file that is no library.
    const std::string notes(400, 'n');
    testing_support::writeBytes(m_place.file("Notes.SLB"), notes);
    EXPECT_FALSE(SetLibraryDescription(folder, "Notes", "Name"));
    EXPECT_EQ(testing_support::readBytes(m_place.file("Notes.SLB")), notes);
    ASSERT_EQ(m_place.messages().size(), 3u);
    EXPECT_EQ(m_place.messages()[2],
              "The file '" + m_place.file("Notes.SLB") + "' is either not a valid library file or the file is corrupted.");
}

TEST_F(LibraryFilesTest, FindsTheFirstLibraryOfTheNameInNameOrder) {
    testing_support::writeLibrary(m_place.file("b.SLB"), {}, "Tools");
    testing_support::writeLibrary(m_place.file("c.slb"), {}, "Motors");
    testing_support::writeLibrary(m_place.file("d.slb"), {}, "Motors");
    testing_support::writeLibrary(m_place.file("e.txt"), {}, "Lamps");
    // a.slb is a copy of the Tools library with its first byte changed. It sorts before b.SLB, so
    // a search that did not check the header would return it.
    std::string damaged = testing_support::readBytes(m_place.file("b.SLB"));
    damaged[0] = 'X';
    testing_support::writeBytes(m_place.file("a.slb"), damaged);
    const QString folder = QString::fromStdString(m_place.file(""));
    // Trailing blanks in the wanted description are ignored, but case is not, as "motors" shows.
    // Of the two Motors libraries c.slb comes first by name. e.txt fails on its extension alone.
    EXPECT_EQ(FindLibraryFileByDescription("Motors  ", folder), "c.slb");
    EXPECT_EQ(FindLibraryFileByDescription("Tools", folder), "b.SLB") << "the damaged a.slb is passed over";
    EXPECT_EQ(FindLibraryFileByDescription("motors", folder), "");
    EXPECT_EQ(FindLibraryFileByDescription("Lamps", folder), "");
}

TEST_F(LibraryFilesTest, ALibraryAnotherOpenHoldsIsReportedAndLeftAlone) {
    testing_support::writeLibrary(library(), {{"A"}, {"B"}});
    const std::string before = testing_support::readBytes(library());
    const QString copy = copyFile({{"X"}});
    library_tests::OtherOpen other(library(), FileLock::Shared);

    // Copying only reads, yet it is refused too, and no output file may be left behind.
    EXPECT_EQ(CopySymbolsToCopyFile(libraryPath(), m_place.path("out.tmp"), {0, 1}, -1, 0), -1);
    m_place.answerNext(platform::user::IDCANCEL);
    EXPECT_EQ(PasteSymbolsIntoLibrary(copy, libraryPath(), 0, -1, 0), -1);
    // Delete returns nothing, so its refusal shows only in the message and in the unchanged bytes.
    DeleteLibrarySymbols(libraryPath(), {0, 1}, -1, 0);

    EXPECT_EQ(testing_support::readBytes(library()), before);
    EXPECT_FALSE(std::filesystem::exists(m_place.file("out.tmp")));
    EXPECT_EQ(m_place.messages(),
              (std::vector<std::string>{kInUse, kInUse,
                                        "The library [Test Library] is currently in use by another user or is locked. "
                                        "Unable to delete symbols at this time."}));
    // Request 1 belongs to the paste, which offers Retry; that is why an answer was queued for it
    // above.
    EXPECT_EQ(m_place.requests()[1].style & platform::user::kButtonsMask, platform::user::MB_RETRYCANCEL);

    // Retry opens it again once the other lets go.
    platform::user::setMessageBoxPresenter([&](const platform::user::MessageBoxRequest&) {
        other.close();
        return platform::user::MessageBoxAnswer{platform::user::IDRETRY, std::nullopt};
    });
    EXPECT_EQ(PasteSymbolsIntoLibrary(copy, libraryPath(), 0, -1, 0), 0);
    platform::user::setMessageBoxPresenter({});
    EXPECT_EQ(namesOf(library()), (std::vector<std::string>{"A", "B", "X"}));
}

TEST_F(LibraryFilesTest, AWriteThatFailsPartWayLeavesTheLibraryAsItWas) {
    struct Case {
        const char* what;
        // How many writes succeed after the backup before one fails. A paste of X and Y writes
        // shift, shift, count, entry X, block X, entry Y, block Y, so 0 stops the first shift, 3
        // the entry of X and 6 the block of Y.
        int64_t goodWrites;
        bool paste;
    };
    const Case cases[] = {
        {"paste, first shift", 0, true},      {"paste, first entry", 3, true},
        {"paste, last block", 6, true},       {"delete, first symbol's block", 2, false},
        {"delete, second symbol's entry", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::writeLibrary(library(), {{"A", 2}, {"B", 3}, {"C", 1}, {"D", 4}});
        const std::string before = testing_support::readBytes(library());
        const QString copy = copyFile({{"X", 2}, {"Y", 1}});
        // Messages pile up over the cases, so each case is measured against the number shown
        // before it.
        const size_t shown = m_place.messages().size();
        // The backup is one write of its own; a paste of two items then writes
    // two shifts, the count and an entry and a block per item, and a delete
    // the count, two shifts and each moved block's entry per symbol.
        failWritesAfter(c.goodWrites + 1, 1);
        if (c.paste) {
            EXPECT_NE(PasteSymbolsIntoLibrary(copy, libraryPath(), 2, -1, 0), 0);
        } else {
            DeleteLibrarySymbols(libraryPath(), {0, 4, 1}, -1, 0);
        }
        // Ends the injected failures before the next case prepares its files.
        failWritesAfter(0, 0);
        // Only one write was made to fail, so the ones that put the library back go through, and a
        // single message is shown rather than a second one about a failed restore.
        EXPECT_EQ(testing_support::readBytes(library()), before);
        EXPECT_EQ(m_place.messages().size(), shown + 1);
    }
    EXPECT_EQ(m_place.messages().back(),
              "An unknown error has occured while deleting a symbol from the library [Test Library].");
}

TEST_F(LibraryFilesTest, ARestoreThatFailsNamesTheBackup) {
    testing_support::writeLibrary(library(), {{"A", 2}, {"B", 3}});
    // The backup and two writes of the delete succeed. The following 1000 fail, which covers the
    // restore as well.
    failWritesAfter(3, 1000);
    DeleteLibrarySymbols(libraryPath(), {0, 1}, -1, 0);
    failWritesAfter(0, 0);
    const std::string backup = m_place.file("modified/Library Before Delete.Slb");
    ASSERT_EQ(m_place.messages().size(), 2u);
    EXPECT_EQ(m_place.messages()[0], "The library [Test Library] could not be put back as it was before the change. A "
                                     "copy of it from before the change is kept in '" + backup + "'.");
    // The message is only of use if the backup it names is complete, so the backup is read as a
    // library and must hold both symbols.
    EXPECT_EQ(contentsOf(backup).names, (std::vector<std::string>{"A", "B"}));
}

TEST_F(LibraryFilesTest, APasteThatRunsOutOfRoomLeavesTheLibraryAsItWas) {
    testing_support::writeLibrary(library(), {{"A", 200}, {"B", 3}});
    const std::string before = testing_support::readBytes(library());
    // The block of X takes 149 + 400 * 36 = 14549 bytes, far beyond the 1000 bytes of growth the
    // child is allowed.
    const QString copy = copyFile({{"X", 400}});
    ASSERT_EQ(::mkdir(m_place.file("temp").c_str(), 0700), 0);

    // The child may write no file beyond the library's size and a little more,
    // so the paste fails part-way through growing the library.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The limit cannot be raised again without privilege and the ignored signal affects the whole
    // process, so both are confined to a child. With SIGXFSZ ignored, a write past the limit fails
    // with an error instead of killing the process.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = before.size() + 1000;
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        const int32_t result = PasteSymbolsIntoLibrary(copy, libraryPath(), 1, -1, 0);
        // Failed expectations in the child would not reach the parent, so the outcome is reduced
        // to the exit status. _exit also skips the fixture's destructors, leaving the clean-up to
        // the parent.
        const bool told = m_place.messages().size() == 1 &&
                          m_place.messages()[0] == "An unknown error has occured while pasting symbols in library. "
                                                   "Unable to continue with pasting process.";
        ::_exit(result > 0 && told ? 0 : 1);
    }
    int wait = 0;
    ASSERT_EQ(::waitpid(child, &wait, 0), child);
    // Tells a normal exit from death by a signal, for which the exit status would mean nothing.
    ASSERT_TRUE(WIFEXITED(wait));
    EXPECT_EQ(WEXITSTATUS(wait), 0) << "an error number with the pasting message";
    // The child worked on the same file, so its restore is visible here. Putting back the old size
    // stays within the limit.
    EXPECT_EQ(testing_support::readBytes(library()), before);
}

} // namespace
