// The library browser's File and Edit commands, each a row of its menu's
// table: the questions, the copy files and the order of the store's steps.

#include "app/symbols/library_commands.h"

#include "app/base/app_message_box.h"
#include "app/base/browser_setups.h"
#include "app/base/events.h"
#include "app/base/file_browser.h"
#include "app/base/file_helpers.h"
#include "app/base/local_path.h"
#include "app/base/locked_files.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "app/base/shown_library.h"
#include "app/base/shown_symbols.h"
#include "app/base/symbol_library_files.h"
#include "app/base/symbol_library_messages.h"
#include "app/base/wait_pointer.h"
#include "app/symbols/symbol_editor_entry.h"
#include "app/symbols/symbols_window_port.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"

#include <QFileInfo>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace symbols {

namespace library_commands {

using platform::user::IDRETRY;
using platform::user::IDYES;

// A paste into the trash that leaves the symbols safe to delete: done, or
// the user chose to delete without the trash.
constexpr int32_t kPasted = 0;
constexpr int32_t kDeleteWithoutTrash = -2;
constexpr float kNoProgress = -1;

shell::RecentFile& librarySlot() { return shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles]; }
QString libraryPath() { return shell::CombinePath(librarySlot().folder, librarySlot().name); }
QString tempFile(const char* name) { return shell::CombinePath(shell::Program().ApplicationFolders.TempFolder, name); }

QString trashFileName() { return QString(shell::kTrashLibraryFileName) + shell::kLibraryExtension; }

// The trash file of the library folder, whatever the case of its name; its
// own name when there is none yet.
QString trashPath() {
    const QString path = shell::CombinePath(librarySlot().folder, trashFileName());
    return shell::pathFromLocal(platform::kernel::pathAsOnDisk(shell::localPath(path)));
}

// Builds the trash library at its path anew, empty.
void buildEmptyTrash(const QString& path) {
    const QString name = shell::FileNameOfPath(path);
    const qsizetype dot = name.lastIndexOf('.');
    shell::CreateLibraryFile(librarySlot().folder, name.left(dot), name.mid(dot), shell::kTrashLibraryName, false);
}

bool ask(const QString& question) {
    return shell::AppMsgBoxStyle(question, platform::user::MB_YESNO, platform::user::MB_ICONQUESTION,
                                 platform::user::MB_DEFBUTTON2, shell::kDefaultMessageTitle) == IDYES;
}

QString trimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == ' ') --end;
    return text.left(end);
}

shell::SymbolLibraryBrowser* browser() { return shell::Program().windows.LibraryBrowser; }
bool trashShown() { return IsTrashLibraryName(librarySlot().extra); }
void showLibraryAgain() { browser()->LoadLibraryInSymbolLibrary(-1, kNoProgress, 0); }

// The marks, copied: the store's delete clears the browser's own.
std::vector<int32_t> marks() { return browser()->LibrarySelectionList(); }

// The symbol with that number as the browser shows it; number 0 (none) where
// the library shows none.
shell::LibrarySymbolRef shownRef(int32_t entry) {
    const std::optional<shell::ShownSymbol> shown = browser()->ShownLibrarySymbol(entry);
    return shown ? shell::LibrarySymbolRef(*shown) : shell::LibrarySymbolRef(0);
}

// The listed symbols as the browser shows them, which the store finds by
// name when it acts: another running copy may have changed the library since.
shell::LibrarySymbolList shownList(const std::vector<int32_t>& numbers) {
    shell::LibrarySymbolList list{0};
    for (size_t n = 1; n < numbers.size(); ++n) list.push_back(shownRef(numbers[n]));
    return list;
}

// Every symbol of the library as the browser shows it, in library order.
std::vector<shell::ShownSymbol> shownLibrary() {
    std::vector<shell::ShownSymbol> every;
    for (int32_t entry = 1; entry <= browser()->LoadedLibrarySymbolCount(); ++entry) {
        const std::optional<shell::ShownSymbol> shown = browser()->ShownLibrarySymbol(entry);
        if (shown) every.push_back(*shown);
    }
    return every;
}

// Runs the change with the library held exclusively, while it holds just
// what the browser shows; otherwise says so, shows the library as it is and
// changes nothing. True once the change ran.
bool whileHeldAsShown(const QString& path, const std::vector<shell::ShownSymbol>& shown,
                      const std::function<void()>& change) {
    bool asShown = false;
    {
        platform::kernel::ScopedFile library;
        if (shell::OpenLockedFile(library, path, platform::kernel::FileMode::Read,
                                  platform::kernel::FileLock::Exclusive) != 0) {
            shell::ShowLibraryWarning(shell::LibraryInUseMessage());
            return false;
        }
        asShown = shell::LibraryHoldsAsShown(library.handle(), shown);
        if (asShown) change();
    }
    if (!asShown) shell::ReportStaleSymbol(std::nullopt);
    return asShown;
}

// Refuses a change of a library another running copy shows; true when refused.
bool refusedAsShownElsewhere(const shell::LibraryChangeClaim& claim, const char* change) {
    if (!claim.shownElsewhere()) return false;
    shell::AppMsgBox(shell::LibraryShownElsewhereMessage(librarySlot().extra, QString::fromLatin1(change)),
                     platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
    return true;
}

// The trash file's length, with the file opened for reading and writing
// under the store's lock; a missing trash is 0 and is not created here.
int32_t trashLength(const QString& path, int64_t& length) {
    length = 0;
    if (!shell::IsExistingFile(path)) return 0;
    platform::kernel::ScopedFile file;
    const int32_t error = shell::OpenLockedFile(file, path, platform::kernel::FileMode::ReadWrite,
                                                platform::kernel::FileLock::Exclusive);
    if (error == 0) length = platform::kernel::fileLength(file.handle());
    return error;
}

bool trashInUseAnsweredRetry() {
    return shell::AppMsgBoxStyle(QStringLiteral("The library 'TRASH CAN' is in use by another user or is locked."),
                                 platform::user::MB_RETRYCANCEL, platform::user::MB_ICONEXCLAMATION, 0,
                                 shell::kDefaultMessageTitle) == IDRETRY;
}

// Copies the listed symbols of the library into the trash through the
// transfer file, the trash made where there is none, reporting 1 to 80
// percent where a callback is given; true when they may be deleted from the
// library. A paste that failed with an error number stops the delete as a
// refused one does: no symbol is lost.
bool copyIntoTrash(const shell::LibrarySymbolList& list, const shell::ProgressCallback& progress = {}) {
    const QString transfer = tempFile(shell::kTrashCopyFileName);
    if (shell::CopySymbolsToCopyFile(libraryPath(), transfer, list, 1, 40, progress) != 0) return false;
    if (!EnsureTrashLibrary()) return false;
    const int32_t pasted = shell::PasteSymbolsIntoLibrary(transfer, trashPath(), 0, 41, 39, progress);
    return pasted == kPasted || pasted == kDeleteWithoutTrash;
}

// ---- File ------------------------------------------------------------------------

void newLibrary() { ShowCreateLibrary(0, QString(), QString()); }

void renameLibrary() {
    if (librarySlot().name.isEmpty()) return;
    ShowCreateLibrary(1, librarySlot().name.section('.', 0, 0), librarySlot().extra);
}

// The file stays when it cannot be deleted: its symbols are then in the trash
// as copies, and the library is still listed and shown. A library another
// running copy shows is not touched, nor one that holds other symbols than
// this window shows: it is deleted only as the user saw it.
void deleteLibrary() {
    if (!ask("Delete the " + trimmedRight(librarySlot().extra) + " library?")) return;
    const shell::WaitPointer hourglass;
    const shell::LibraryChangeClaim change(libraryPath());
    if (refusedAsShownElsewhere(change, "deleted")) return;
    const QString path = libraryPath();
    const std::vector<shell::ShownSymbol> shown = shownLibrary();
    if (!whileHeldAsShown(path, shown, [] {})) return;
    shell::LibrarySymbolList every{0};
    every.insert(every.end(), shown.begin(), shown.end());
    if (!copyIntoTrash(every)) return;
    shell::FileErrorResult removed;
    if (!whileHeldAsShown(path, shown, [&] { removed = shell::DeleteFiles(path); })) return;
    if (removed.number != 0) {
        shell::AppMsgBox("The library file '" + path + "' could not be deleted: " + removed.description +
                             " Its symbols have been copied into the TRASH CAN.",
                         platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
        return;
    }
    browser()->ClearLibrary();
    showLibraryAgain();
}

// Emptied only as the user saw it, and not while another running copy shows it.
void emptyTrash() {
    if (!ask(QStringLiteral("Empty the TRASH CAN?"))) return;
    const shell::WaitPointer hourglass;
    const shell::LibraryChangeClaim change(libraryPath());
    if (refusedAsShownElsewhere(change, "emptied")) return;
    if (whileHeldAsShown(libraryPath(), shownLibrary(), [] { buildEmptyTrash(libraryPath()); })) showLibraryAgain();
}

void deleteLibraryOrEmptyTrash() {
    if (librarySlot().name.isEmpty()) return;
    trashShown() ? emptyTrash() : deleteLibrary();
}

void setLibraryPath() {
    std::unique_ptr<shell::FileBrowser> files = shell::LoadFileBrowser();
    if (const auto settings = shell::CustomBrowserUse(QStringLiteral("Library Path"), QString())) {
        files->CustomSettings(*settings);
    }
    QString folder = librarySlot().folder;
    files->Setup(shell::kNoOwnerHandle, shell::kCustomBrowserSetup, folder, QString(), false, false);
    if (files->PRV_Cancel) return;
    librarySlot().folder = files->PRV_RetPath.trimmed();
    browser()->ClearLibrary();
}

// ---- Edit ------------------------------------------------------------------------

// Writes the marked symbols to the library clipboard; nothing without marks.
bool copyToClipboard(const shell::LibrarySymbolList& list) {
    const QString clipboard = tempFile(shell::kSymbolCopyFileName);
    return list.size() > 1 && shell::CopySymbolsToCopyFile(libraryPath(), clipboard, list, kNoProgress, 0) == 0;
}

// The marks stay; a successful copy lets Paste be chosen.
void copySymbols() {
    const shell::WaitPointer hourglass;
    copyToClipboard(shownList(marks()));
}

// Cut symbols do not go to the trash. A failed copy changed nothing, and
// the library, held elsewhere, is not read again.
void cutSymbols() {
    const shell::WaitPointer hourglass;
    const shell::LibrarySymbolList list = shownList(marks());
    if (copyToClipboard(list) && shell::DeleteLibrarySymbols(libraryPath(), list, kNoProgress, 0)) showLibraryAgain();
}

// The pasted symbols stand before the current one, or at the end without one.
void pasteSymbols() {
    const shell::WaitPointer hourglass;
    browser()->ResetCopySelections();
    const shell::LibrarySymbolRef before = shownRef(browser()->LibrarySelectionList().front());
    const int32_t result =
        shell::PasteSymbolsIntoLibrary(tempFile(shell::kSymbolCopyFileName), libraryPath(), before, kNoProgress, 0);
    if (result == kPasted) showLibraryAgain();
}

QString deleteQuestion(const std::vector<int32_t>& list, bool inTrash) {
    if (list.size() > 2) {
        return inTrash ? QStringLiteral("Remove selected symbols from TRASH CAN?")
                       : QStringLiteral("Send selected symbols to TRASH CAN?");
    }
    const std::optional<shell::LibraryIndexEntry> entry = browser()->LoadedLibraryEntry(list[1]);
    const QString name = entry ? trimmedRight(shell::LibraryEntryName(*entry)) : QString();
    return inTrash ? "Remove " + name + " from trash bin?" : "Send " + name + " to trash bin?";
}

bool backupFolderReady() {
    const QString folder = shell::Program().ApplicationFolders.ModifiedLibraryFolder;
    if (shell::CreateOwnerOnlyFolder(folder).number == 0) return true;
    shell::AppMsgBox("An error has occured while trying to create the folder " + folder.toUpper() +
                         ". The Trellisande needs this folder when deleting symbols. Unable to delete symbol.",
                     platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
    return false;
}

// A symbol another running copy took away meanwhile is reported once the
// progress window is gone.
void sendToTrash(const shell::LibrarySymbolList& list) {
    const shell::HeldStaleReport reportAfterProgress;
    const std::unique_ptr<shell::ProgressWindow> window = shell::ShowWorkProgress(QStringLiteral("Deleting Symbols"));
    const shell::ProgressCallback progress = window->Progress();
    if (!copyIntoTrash(list, progress)) return;
    if (shell::DeleteLibrarySymbols(libraryPath(), list, 81, 10, progress)) showLibraryAgain();
    window->SetCurrentValue(100, 0);
}

// The symbols are named as the question shows them, before it is asked.
void deleteSymbols() {
    const std::vector<int32_t> marked = marks();
    if (marked.size() < 2) return;
    const shell::LibrarySymbolList list = shownList(marked);
    const bool inTrash = trashShown();
    if (!ask(deleteQuestion(marked, inTrash)) || !backupFolderReady()) return;
    const shell::WaitPointer hourglass;
    if (!inTrash) {
        sendToTrash(list);
    } else if (shell::DeleteLibrarySymbols(libraryPath(), list, 0, 100)) {
        showLibraryAgain();
    }
    shell::ProcessPendingEvents();
}

void selectAll() {
    browser()->ResetCopySelections();
    browser()->SetLibraryCopyMode(true);
    const auto shown = static_cast<int32_t>(browser()->DisplayedLibrarySymbols().size());
    for (int32_t position = 1; position < shown; ++position) browser()->MarkLibrarySymbol(position);
}

void unselect() { browser()->ResetCopySelections(); }

using Command = void (*)();
constexpr std::array<Command, 5> kFileCommands = {OpenEditorForNewSymbol, newLibrary, renameLibrary,
                                                  deleteLibraryOrEmptyTrash, setLibraryPath};
constexpr std::array<Command, 7> kEditCommands = {OpenEditorForCurrentSymbol, cutSymbols, copySymbols, pasteSymbols,
                                                  deleteSymbols, selectAll, unselect};

template <size_t N>
void run(const std::array<Command, N>& commands, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= N) return;
    // Index 0 opens the symbol editor, which needs no browser; the others act on it.
    if (index > 0 && browser() == nullptr) return;
    commands[static_cast<size_t>(index)]();
}

} // namespace library_commands

void SymbolLibraryDiagramMenuFileSelect(int32_t index) {
    library_commands::run(library_commands::kFileCommands, index);
}

void SymbolLibraryMenuEditSelect(int32_t index) { library_commands::run(library_commands::kEditCommands, index); }

bool IsTrashLibraryName(const QString& description) {
    return description.trimmed().toUpper() == QLatin1String(shell::kTrashLibraryName);
}

bool EnsureTrashLibrary() {
    const QString path = library_commands::trashPath();
    int64_t length = 0;
    while (library_commands::trashLength(path, length) != 0) {
        if (!library_commands::trashInUseAnsweredRetry()) return false;
    }
    if (length > 0) return true;
    library_commands::buildEmptyTrash(path);
    if (QFileInfo(path).size() == 0) return false;
    // The new trash joins the browser's list at once, so its symbols can be reached.
    if (shell::SymbolLibraryBrowser* shown = library_commands::browser()) shown->RelistLibraries();
    return true;
}

} // namespace symbols
