/*
 * Runs the library browser's menu commands by number against small libraries written to disk, then
 * reads back the files, the questions asked and the window's state. SetUp leaves Test Library, the
 * file lib.slb with symbols S1 to S4, loaded in the window. A test then marks symbols, queues the
 * answers to the message boxes and fires the command; the answers must be queued first, because
 * the command asks while it runs. Refused commands are checked by comparing the folder's bytes
 * before and after.
 */
#include "app/base/app_message_box.h"
#include "app/base/file_kind_headers.h"
#include "app/base/progress_window.h"
#include "app/base/symbol_library_index.h"
#include "app/symbols/symbols_window_port.h"
#include "platform/kernel/file_claims.h"
#include "tests/app/forms/symbols/library_window_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/recorded_progress.h"
#include "tests/support/scripted_file_browser.h"

#include <QComboBox>
#include <QDir>
#include <algorithm>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <memory>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace {

using library_window_tests::DrawnSymbol;
using library_window_tests::LibraryWindowTest;
using platform::user::IDCANCEL;
using platform::user::IDNO;
using platform::user::IDOK;
using platform::user::IDYES;

using Names = std::vector<std::string>;

using testing_support::ProgressRecorder;

// A symbols port that notes the create-library dialog's setups.
struct CreateLibrarySetup {
    // 0 when the dialog is opened for a new library, 1 when it is opened to rename the loaded one.
    int32_t setupType;
    // Comes without the extension: lib.slb arrives as lib. It is empty for a new library.
    QString fileName;
    QString description;
};

// Stands in for the real dialogs: ShowCreateLibrary keeps its arguments in call order, and the
// other calls do nothing, so a command that opens a dialog returns at once.
class RecordingSymbolsPort : public symbols::SymbolsWindowPort {
public:
    void ShowClassColorDescriptions() override {}
    void ShowClassPicker() override {}
    void ShowSymbolEditor() override {}
    symbols::SymbolSaveAsAnswer ShowSymbolSaveAs() override { return {}; }
    void ShowSymbolProperties() override {}
    void ShowCreateLibrary(int32_t setupType, const QString& fileName, const QString& description) override {
        setups.push_back({setupType, fileName, description});
    }
    std::vector<CreateLibrarySetup> setups;
};

class LibraryCommands : public LibraryWindowTest {
protected:
    void SetUp() override {
        LibraryWindowTest::SetUp();
        // Cut and copy write SL_Copy.TMP into this folder, so it is made before a test fires them.
        QDir().mkpath(shell::Program().ApplicationFolders.TempFolder);
        // The program and the test share one recorder, so the values reported during a command can
        // be read from m_progress afterwards.
        shell::Program().windows.ProgressWindows = m_progress;
        writeLibrary("lib.slb", contacts(4));
        m_window->ClearLibrary();
        load("Test Library");
    }

    QString path(const std::string& name) const { return QString::fromStdString(m_place.file(name)); }

    // The symbol names of a library or copy-data file, trimmed.
    Names names(const std::string& name, bool copyData = false) const {
        platform::kernel::ScopedFile file;
        // A file that does not open yields a marker instead of an empty list, so a library with no
        // symbols can be told from one that is not there.
        if (file.open(m_place.file(name), platform::kernel::FileMode::Read) != 0) return {"<missing>"};
        Names found;
        if (!copyData) {
            std::vector<shell::LibraryIndexEntry> entries;
            int32_t count = 0;
            int32_t error = 0;
            shell::ReadLibraryIndex(file.handle(), entries, count, error);
            // Entries are counted from 1, so the loop runs up to and including count and leaves
            // slot 0 alone.
            for (int32_t n = 1; n <= count; ++n) found.push_back(trimmed(entries[static_cast<size_t>(n)]));
            return found;
        }
        // Copy data is laid out as a file kind header, a 16-bit count, and then for each symbol
        // its index entry followed directly by its data.
        FileKindHeader header{};
        int16_t count = 0;
        if (shell::ReadFileKindHeader(file.handle(), header) != 0 || header.kind != shell::kSymbolCopyDataFile ||
            platform::kernel::readFile(file.handle(), &count, sizeof count) != 0) {
            return {"<not copy data>"};
        }
        for (int16_t n = 0; n < count; ++n) {
            shell::LibraryIndexEntry entry{};
            shell::ReadLibraryIndexEntry(file.handle(), entry);
            // The data is read and dropped just to move the file position on to the next entry;
            // without this the next entry would be read from the middle of the symbol's data.
            std::string block(static_cast<size_t>(entry.dataLength), '\0');
            platform::kernel::readFile(file.handle(), block.data(), entry.dataLength);
            found.push_back(trimmed(entry));
        }
        return found;
    }
    static std::string trimmed(const shell::LibraryIndexEntry& entry) {
        return shell::LibraryEntryName(entry).trimmed().toStdString();
    }

    // Every file of the library folder with its bytes.
    std::map<std::string, QByteArray> folderBytes() const {
        std::map<std::string, QByteArray> bytes;
        // QDir::Files leaves out subfolders, so a file written inside one, such as the copy data
        // in temp, does not show up in a comparison.
        for (const QString& name : QDir(folder()).entryList(QDir::Files)) {
            bytes[name.toStdString()] = testing_support::fileBytes(folder() + "/" + name);
        }
        return bytes;
    }

    // Marks the displayed symbols at the positions, in that order.
    void mark(const std::vector<int32_t>& positions) {
        // Earlier marks are dropped first, so the selection ends up holding just these positions.
        // Their order matters: copy and delete write the symbols in the order they were marked.
        m_window->ResetCopySelections();
        m_window->SetLibraryCopyMode(true);
        for (const int32_t position : positions) m_window->MarkLibrarySymbol(position);
    }
    void loadTrash() {
        // The window must show the trash before its symbols can be marked, since marks are
        // positions in the displayed library. The helper returns void because ASSERT needs that.
        m_window->ChooseLibraryByDescription("TRASH CAN");
        ASSERT_EQ(shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].name, "TRASH_CA.SLB");
    }
    // With no message yet this gives an empty text, so a search in it fails the expectation rather
    // than reading past the end.
    std::string lastMessage() const { return messages().empty() ? std::string() : messages().back(); }
    QStringList listed() const {
        QStringList items;
        const QComboBox* list = m_window->lstLibraries;
        for (int n = 0; n < list->count(); ++n) items << list->itemText(n).trimmed();
        return items;
    }

    std::shared_ptr<ProgressRecorder> m_progress = std::make_shared<ProgressRecorder>();
};

TEST_F(LibraryCommands, CopyWritesTheMarksInOrderAndPasteInsertsBeforeTheCurrentSymbol) {
    mark({3, 1});
    fire(22);
    // Symbol 3 was marked before symbol 1, so S3 comes first in the file although it stands later
    // in the library.
    EXPECT_EQ(names("temp/SL_Copy.TMP", true), (Names{"S3", "S1"}));
    // Element 0 is the current symbol's position and the marks follow it: current 1, then marks 3
    // and 1.
    EXPECT_EQ(m_window->LibrarySelection, (std::vector<int32_t>{1, 3, 1})) << "the marks stay";
    openMenu(2);
    EXPECT_TRUE(m_window->GetMenuItemEnable(23)) << "Paste is offered";

    // With position 2 current, the paste goes in before S2. The library already has an S3 and an
    // S1, so the copies become S3_1 and S1_1.
    m_window->LibrarySelection[0] = 2;
    fire(23);
    EXPECT_EQ(names("lib.slb"), (Names{"S1", "S3_1", "S1_1", "S2", "S3", "S4"}));
    EXPECT_EQ(m_window->LibrarySelection.size(), 1u) << "the marks end at a paste";
    // A current position of 0 means no symbol, and the paste goes to the end. S3 and S3_1 are both
    // taken by now, so the next copy is S3_2.
    m_window->LibrarySelection[0] = 0;
    fire(23);
    EXPECT_EQ(names("lib.slb"), (Names{"S1", "S3_1", "S1_1", "S2", "S3", "S4", "S3_2", "S1_2"})) << "at the end";
    // Four symbols at the start and two from each of the two pastes make 8.
    EXPECT_EQ(m_window->LibrarySymbolCount, 8) << "shown again";
}

TEST_F(LibraryCommands, SelectAllMarksEveryShownSymbolAndUnselectClearsThem) {
    fire(25);
    EXPECT_EQ(m_window->LibrarySelection, (std::vector<int32_t>{1, 1, 2, 3, 4}));
    EXPECT_TRUE(m_window->LibraryCopyMode);
    fire(26);
    // Unselecting drops the marks but keeps element 0, the current symbol.
    EXPECT_EQ(m_window->LibrarySelection, (std::vector<int32_t>{1}));
    EXPECT_FALSE(m_window->LibraryCopyMode);
}

TEST_F(LibraryCommands, CutDeletesWithoutTheTrash) {
    mark({2});
    // No answer is queued, because cut asks nothing. The symbol survives just in the copy data,
    // and no trash library is created for it.
    fire(21);
    EXPECT_EQ(names("lib.slb"), (Names{"S1", "S3", "S4"}));
    EXPECT_EQ(names("temp/SL_Copy.TMP", true), (Names{"S2"}));
    EXPECT_FALSE(QFile::exists(path("TRASH_CA.SLB")));
    EXPECT_EQ(m_window->LibrarySymbolCount, 3);
}

TEST_F(LibraryCommands, DeleteAsksAndNoChangesNothing) {
    writeLibrary("TRASH_CA.SLB", {{"Old1"}, {"Old2"}}, "TRASH CAN");
    struct Case {
        const char* name;
        bool inTrash;
        std::vector<int32_t> marks;
        const char* question;
    };
    // The question names the symbol when one is marked and speaks of selected symbols when there
    // are more; the trash has its own wording, as deleting there is final.
    const std::vector<Case> cases = {
        {"one symbol", false, {2}, "Send S2 to trash bin?"},
        {"several symbols", false, {2, 3}, "Send selected symbols to TRASH CAN?"},
        {"one in the trash", true, {2}, "Remove Old2 from trash bin?"},
        {"several in the trash", true, {1, 2}, "Remove selected symbols from TRASH CAN?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading comes before marking, because position 2 is S2 in one library and Old2 in the
        // other.
        c.inTrash ? loadTrash() : load("Test Library");
        mark(c.marks);
        const auto before = folderBytes();
        m_place.answerNext(IDNO);
        fire(24);
        const platform::user::MessageBoxRequest& asked = m_place.requests().back();
        EXPECT_EQ(asked.text, c.question);
        using namespace platform::user;
        // MB_DEFBUTTON2 makes No the default, so pressing Enter by habit deletes nothing.
        EXPECT_EQ(asked.style, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        EXPECT_EQ(asked.caption, shell::kDefaultMessageTitle);
        EXPECT_EQ(folderBytes(), before);
    }
}

TEST_F(LibraryCommands, DeleteSendsToANewTrashAndDeletingThereRemovesForGood) {
    mark({3, 1});
    // Values recorded while the libraries were loaded are dropped, so the checks below see one
    // run, which must never go back and must end at 100.
    m_progress->values.clear();
    m_place.answerNext(IDYES);
    fire(24);
    EXPECT_EQ(names("lib.slb"), (Names{"S2", "S4"}));
    // The trash did not exist before. It is created here and takes the symbols in the order of the
    // marks, 3 and then 1.
    EXPECT_EQ(names("TRASH_CA.SLB"), (Names{"S3", "S1"}));
    ASSERT_FALSE(m_progress->values.empty());
    EXPECT_EQ(m_progress->values.back(), 100.0f);
    EXPECT_TRUE(std::is_sorted(m_progress->values.begin(), m_progress->values.end()))
        << ::testing::PrintToString(m_progress->values);
    // A copy of the library as it was before the delete is kept in the folder for modified
    // libraries.
    EXPECT_TRUE(QFile::exists(path("modified/Library Before Delete.Slb")));
    EXPECT_GE(m_window->lstLibraries->findText("TRASH CAN"), 0) << "the new trash is listed at once";
    EXPECT_EQ(m_window->lstLibraries->currentText(), "Test Library");

    loadTrash();
    EXPECT_EQ(shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].extra.trimmed(), "TRASH CAN");
    save(m_window.get(), "library_browser_trash");
    // Position 1 of the trash is S3, which went in first, so S1 is what remains.
    mark({1});
    m_place.answerNext(IDYES);
    fire(24);
    EXPECT_EQ(names("TRASH_CA.SLB"), (Names{"S1"}));
    EXPECT_EQ(names("lib.slb"), (Names{"S2", "S4"})) << "nothing goes back";
}

TEST_F(LibraryCommands, CopyingFromTheTrashAndPastingRestores) {
    mark({4});
    m_place.answerNext(IDYES);
    fire(24);
    loadTrash();
    mark({1});
    fire(22);
    load("Test Library");
    // Position 0 pastes at the end. S4 gets its old name back without a suffix, as the library no
    // longer holds an S4.
    m_window->LibrarySelection[0] = 0;
    fire(23);
    EXPECT_EQ(names("lib.slb"), (Names{"S1", "S2", "S3", "S4"}));
}

TEST_F(LibraryCommands, EmptyingTheTrashLeavesItEmpty) {
    writeLibrary("TRASH_CA.SLB", {{"Old1"}, {"Old2"}}, "TRASH CAN");
    loadTrash();
    m_place.answerNext(IDNO);
    // Command 13 empties the library when it is the trash, and deletes the file when it is any
    // other.
    fire(13);
    EXPECT_EQ(names("TRASH_CA.SLB"), (Names{"Old1", "Old2"}));
    m_place.answerNext(IDYES);
    fire(13);
    EXPECT_EQ(m_place.requests().back().text, "Empty the TRASH CAN?");
    // An empty list also proves that the file is still there, since a missing one would read as a
    // marker.
    EXPECT_EQ(names("TRASH_CA.SLB"), Names{});
    EXPECT_EQ(m_window->windowTitle(), "Symbol Library - TRASH CAN,  0% Full");
}

TEST_F(LibraryCommands, DeletingALibraryMovesItsSymbolsToTheTrash) {
    m_place.answerNext(IDNO);
    fire(13);
    EXPECT_EQ(m_place.requests().back().text, "Delete the Test Library library?");
    EXPECT_TRUE(QFile::exists(path("lib.slb")));
    m_place.answerNext(IDYES);
    fire(13);
    EXPECT_FALSE(QFile::exists(path("lib.slb")));
    EXPECT_EQ(names("TRASH_CA.SLB"), (Names{"S1", "S2", "S3", "S4"}));
    EXPECT_EQ(m_window->windowTitle(), "Symbol Library (No Library Loaded)");
    EXPECT_EQ(listed(), QStringList{"TRASH CAN"});
}

TEST_F(LibraryCommands, ALibraryTheTrashCannotHoldIsDeletedOnlyOnOk) {
    // 163 symbols of 200 objects leave the trash 167 objects of room.
    std::vector<DrawnSymbol> full(163, DrawnSymbol{"T", 10, 24, {200}});
    // Gives each symbol its own name, T0 to T162.
    for (size_t n = 0; n < full.size(); ++n) full[n].name = "T" + std::to_string(n);
    writeLibrary("TRASH_CA.SLB", full, "TRASH CAN");
    // One symbol of 200 objects is 33 more than the 167 the trash still has room for.
    writeLibrary("lib.slb", {{"Big", 10, 24, {200}}});
    load("Test Library");
    const QByteArray trash = testing_support::fileBytes(path("TRASH_CA.SLB"));
    // Cancel is tried first because it leaves lib.slb in place for the second round; after OK the
    // library is gone. The first answer confirms the delete and the second replies to the message
    // about space.
    for (const int32_t answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        m_place.answerNext(IDYES);
        m_place.answerNext(answer);
        fire(13);
        EXPECT_NE(lastMessage().find("does not have enough free space"), std::string::npos);
        EXPECT_EQ(QFile::exists(path("lib.slb")), answer == IDCANCEL);
        EXPECT_EQ(testing_support::fileBytes(path("TRASH_CA.SLB")), trash);
    }
}

TEST_F(LibraryCommands, ALibraryAnotherProcessHoldsIsNotChanged) {
    writeLibrary("TRASH_CA.SLB", {{"Old1"}}, "TRASH CAN");
    struct Case {
        const char* name;
        int32_t command;
        bool asks;
    };
    const std::vector<Case> cases = {{"cut", 21, false}, {"delete", 24, true}, {"delete library", 13, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load("Test Library");
        mark({2});
        const auto before = folderBytes();
        // The lock is taken after the library is loaded, marked and read, so the fired command is
        // the first to meet it.
        library_tests::OtherOpen other(m_place.file("lib.slb"), platform::kernel::FileLock::Exclusive);
        if (c.asks) m_place.answerNext(IDYES);
        fire(c.command);
        EXPECT_NE(lastMessage().find("in use by another user or is locked"), std::string::npos);
        other.close();
        EXPECT_EQ(folderBytes(), before);
    }
}

// The window claims the library it shows, so that another running copy of
// the program neither renames nor deletes it, and lets it go while it is
// hidden or shows none; a library another copy shows is not deleted here either.
TEST_F(LibraryCommands, ALibraryShownInAnotherCopyIsNotDeleted) {
    const std::string library = m_place.file("lib.slb");
    // Tries a claim as a second copy of the program would, with a claim object that lives just for
    // the call.
    const auto claimedBy = [&library](platform::kernel::ClaimKind kind) {
        platform::kernel::FileClaim otherCopy;
        return otherCopy.take(library, kind);
    };
    using platform::kernel::ClaimKind;
    using platform::kernel::ClaimResult;
    EXPECT_EQ(claimedBy(ClaimKind::Exclusive), ClaimResult::ClaimedElsewhere) << "shown here";
    platform::kernel::FileClaim otherCopy;
    // A shared claim is granted beside the window's own, as two copies may show the same library;
    // an exclusive one was refused above.
    ASSERT_EQ(otherCopy.take(library, ClaimKind::Shared), ClaimResult::Claimed);
    const auto before = folderBytes();
    m_place.answerNext(IDYES);
    fire(13);
    EXPECT_EQ(lastMessage(), "The library 'Test Library' is shown in another Trellisande window and cannot be "
                             "deleted while it is shown there.");
    EXPECT_EQ(folderBytes(), before);
    // The title goes on after a comma with how full the library is, so the part before it is
    // compared.
    EXPECT_EQ(m_window->windowTitle().section(',', 0, 0), "Symbol Library - Test Library") << "still shown";
    otherCopy.release();
    EXPECT_EQ(claimedBy(ClaimKind::Exclusive), ClaimResult::ClaimedElsewhere) << "still claimed here";
    m_window->hide();
    EXPECT_EQ(claimedBy(ClaimKind::Exclusive), ClaimResult::Claimed) << "a hidden window shows none";
    m_window->show();
    EXPECT_EQ(claimedBy(ClaimKind::Exclusive), ClaimResult::ClaimedElsewhere) << "shown again";
    m_window->ClearLibrary();
    EXPECT_EQ(claimedBy(ClaimKind::Exclusive), ClaimResult::Claimed) << "shown nowhere";
}

TEST_F(LibraryCommands, ALockedTrashStopsTheDeleteUnlessRetried) {
    writeLibrary("TRASH_CA.SLB", {{"Old1"}}, "TRASH CAN");
    mark({2});
    const auto before = folderBytes();
    library_tests::OtherOpen other(m_place.file("TRASH_CA.SLB"), platform::kernel::FileLock::Shared);
    // Yes confirms the delete, and Cancel then declines to retry the locked trash. The symbol must
    // stay in lib.slb, as it never reached the trash.
    m_place.answerNext(IDYES);
    m_place.answerNext(IDCANCEL);
    fire(24);
    EXPECT_EQ(lastMessage(), "The library 'TRASH CAN' is in use by another user or is locked.");
    EXPECT_EQ(m_place.requests().back().style, platform::user::MB_RETRYCANCEL | platform::user::MB_ICONEXCLAMATION);
    EXPECT_EQ(folderBytes(), before);
    other.close();
}

TEST_F(LibraryCommands, AFileWhereTheBackupFolderBelongsStopsTheDelete) {
    const QString backup = shell::Program().ApplicationFolders.ModifiedLibraryFolder;
    // A plain file under the folder's name keeps the folder from being created. It is written
    // before the bytes are noted, so it belongs to the state that must not change.
    ASSERT_TRUE(testing_support::writeFileBytes(backup, "in the way"));
    mark({1});
    const auto before = folderBytes();
    m_place.answerNext(IDYES);
    fire(24);
    EXPECT_EQ(lastMessage(), "An error has occured while trying to create the folder " +
                                 backup.toUpper().toStdString() +
                                 ". The Trellisande needs this folder when deleting symbols. Unable to delete symbol.");
    EXPECT_EQ(folderBytes(), before);
}

// The mend: the library file cannot go, so it stays listed and shown.
TEST_F(LibraryCommands, ALibraryFileThatCannotBeDeletedIsReported) {
    const std::string library = m_place.file("lib.slb");
    const int descriptor = ::open(library.c_str(), O_RDONLY);
    int flags = 0;
    ASSERT_GE(descriptor, 0);
    // The immutable flag keeps Linux from deleting the file. Setting it needs a privilege and a
    // file system that knows the flag; where either is lacking, the test is skipped.
    if (::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0 ||
        (flags |= FS_IMMUTABLE_FL, ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags)) != 0) {
        ::close(descriptor);
        GTEST_SKIP() << "the file cannot be made undeletable here";
    }
    m_place.answerNext(IDYES);
    fire(13);
    // The flag is cleared before the expectations, so that the file can be removed again however
    // they turn out.
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    ::close(descriptor);
    EXPECT_NE(lastMessage().find("could not be deleted"), std::string::npos);
    EXPECT_TRUE(QFile::exists(path("lib.slb")));
    // The symbols reach the trash before the file is deleted, so after the failure they stand in
    // both libraries.
    EXPECT_EQ(names("TRASH_CA.SLB"), (Names{"S1", "S2", "S3", "S4"}));
    EXPECT_TRUE(listed().contains("Test Library"));
    EXPECT_EQ(m_window->LibrarySymbolCount, 4);
}

TEST_F(LibraryCommands, SetLibraryPathListsTheChosenFolderWithNoneLoaded) {
    QDir().mkpath(path("other"));
    writeLibrary("other/a.slb", contacts(1), "Other Library");
    testing_support::BrowserScript script;
    testing_support::installScriptedFileBrowser(script);
    // The script has no answer yet, so this run counts as cancelled and the list stays as it was.
    fire(14);
    EXPECT_EQ(listed(), QStringList{"Test Library"}) << "cancelled";
    script.answer(path("other") + "/");
    // The chosen folder comes back with trailing blanks, and the folder stored below must be free
    // of them.
    script.folder = path("other") + "  ";
    fire(14);
    ASSERT_EQ(script.runs.size(), 2u);
    EXPECT_EQ(script.runs[0].setupType, shell::kCustomBrowserSetup);
    EXPECT_EQ(script.runs[0].startFolder, folder());
    EXPECT_EQ(script.customSettings.at(0).caption, "Library Path");
    EXPECT_EQ(shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].folder, path("other"));
    EXPECT_EQ(listed(), QStringList{"Other Library"});
    EXPECT_EQ(m_window->windowTitle(), "Symbol Library (No Library Loaded)");
}

TEST_F(LibraryCommands, NewAndRenameOpenTheCreateLibraryDialog) {
    auto port = std::make_shared<RecordingSymbolsPort>();
    // The port is put in place before the commands run, since they open the dialog through it.
    shell::Program().windows.SymbolsWindows = port;
    fire(11);
    fire(12);
    ASSERT_EQ(port->setups.size(), 2u);
    EXPECT_EQ(port->setups[0].setupType, 0);
    EXPECT_EQ(port->setups[0].fileName, "");
    EXPECT_EQ(port->setups[0].description, "");
    EXPECT_EQ(port->setups[1].setupType, 1);
    EXPECT_EQ(port->setups[1].fileName, "lib");
    EXPECT_EQ(port->setups[1].description.trimmed(), "Test Library");
}

} // namespace
