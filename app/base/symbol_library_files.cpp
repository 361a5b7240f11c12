// Whole-library operations. Every one reads and checks what it needs before
// its first write; paste and delete keep a backup taken under the lock and
// put it back in place when a write fails part-way.

#include "app/base/symbol_library_files.h"

#include "app/base/app_message_box.h"
#include "app/base/data_file_title.h"
#include "app/base/data_folders.h"
#include "app/base/file_helpers.h"
#include "app/base/file_io.h"
#include "app/base/file_kind_headers.h"
#include "app/base/local_path.h"
#include "app/base/locked_files.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/shown_library.h"
#include "app/base/symbol_library_edit.h"
#include "app/base/symbol_library_index.h"
#include "app/base/symbol_library_messages.h"
#include "platform/kernel/errors.h"
#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

namespace shell {
namespace {

using namespace platform::kernel;
using namespace platform::user;

// One symbol of a copy-data file: its entry and its data block.
struct CopyItem {
    // As read from a copy-data file, dataOffset has no meaning for the target library; writeItems
    // sets it again before the entry is written.
    LibraryIndexEntry entry{};
    std::string data;
};

// A paste's outcome: the result the caller gets, and whether the library
// was written to, so that it must be put back.
struct PasteOutcome {
    // 0 covers both a finished paste and a copy file with nothing in it; -2 is reserved for the
    // trash question in refuseForRoom.
    int32_t result = 0;
    // Set only by writeItems when a write or name search fails after writing began. A successful
    // paste leaves it false, so it means "must be undone", not "was modified".
    bool changed = false;
};

// A start below 0 turns progress off even when a callback is given. count must not be 0, which
// holds because the callers report from inside loops over the items. With start 0.5 and span 0.5,
// item 1 of 4 reports 0.5 + 1/4 x 0.5 = 0.625, and the last item reports exactly start + span.
void reportProgress(const ProgressCallback& progress, float start, float span, size_t done, size_t count) {
    if (start >= 0 && progress) progress(start + static_cast<float>(done) / static_cast<float>(count) * span);
}

QString readingMessage() {
    return "An error has occured while reading symbol data. Unable to continue with pasting process.";
}

QString pastingMessage() {
    return "An unknown error has occured while pasting symbols in library. Unable to continue with pasting process.";
}

QString copyWritingMessage() {
    return "An unknown error has occured while writing symbol data. Unable to contine with copy process.";
}

QString deletingMessage() {
    return "An unknown error has occured while deleting a symbol from the library [" + CurrentLibraryName() + "].";
}

// Shows the message and hands the result back, so that a failing path can warn and return in one
// statement. Callers pass an error number in place of -1 where their own caller should see it.
int32_t refuse(const QString& message, int32_t result = -1) {
    ShowLibraryWarning(message);
    return result;
}

// Puts the held library back from its backup; a failure says where the backup is.
void restoreFromBackup(FileHandle library, const QString& backupPath) {
    // The restore works through the handle the caller still holds, so the library's lock is not
    // given up between the failed change and its undoing.
    if (RestoreHeldFile(library, backupPath) == kNoError) return;
    ShowLibraryWarning("The library [" + CurrentLibraryName() +
                       "] could not be put back as it was before the change. A copy of it from before the change "
                       "is kept in '" + backupPath + "'.");
}

// Every item of a copy-data file from its count on, read and checked: the
// header must be a kind-4 header, every entry and block sound, and the items
// must end exactly at the end of the file.
PasteOutcome readCopyItems(FileHandle copy, const QString& copyPath, std::vector<CopyItem>& items,
                           int32_t& objects) {
    // The header and count are read first because they stand in front of the items; a short read
    // and a wrong kind get the same reading message.
    FileKindHeader header{};
    int16_t count = 0;
    if (ReadFileKindHeader(copy, header) != 0 || header.checkValue != kFileCheckValue ||
        header.kind != kSymbolCopyDataFile || readFile(copy, &count, sizeof count) != kNoError) {
        return {refuse(readingMessage())};
    }
    int32_t error = 0;
    // The loop below reads from the current position without seeking, so this call has to leave
    // the file at the first item. It also has to come before the loop, which sizes its buffers
    // from the entries' lengths.
    objects = GetCopyDataObjectTotal(copy, count, error);
    if (error == kLibraryDamaged) return {refuse(InvalidLibraryMessage(copyPath))};
    if (error != 0) return {refuse(readingMessage())};
    // A negative count is taken as 0, which gives an empty list and makes pasteOpenFiles return 0
    // without touching the library.
    items.resize(static_cast<size_t>(std::max<int16_t>(count, 0)));
    int64_t dataLength = 0;
    for (CopyItem& item : items) {
        if (ReadLibraryIndexEntry(copy, item.entry) != 0) return {refuse(readingMessage())};
        item.data.resize(static_cast<size_t>(item.entry.dataLength));
        if (readFile(copy, item.data.data(), item.entry.dataLength) != kNoError) return {refuse(readingMessage())};
        dataLength += item.entry.dataLength;
    }
    // What is left of the file after its fixed start and count index entries must be exactly the
    // blocks. For 2 items with blocks of 300 and 200 bytes, expected has to be 500; a longer file
    // is refused as invalid. The test is skipped for a count of 0 or less, where there are no
    // items to paste.
    const int64_t expected = fileLength(copy) - kFirstCopyDataItemPosition - kIndexEntrySize * count;
    if (count > 0 && dataLength != expected) return {refuse(InvalidLibraryMessage(copyPath))};
    return {};
}

// The library's count and object total, with its whole index and every
// block's object count checked; 0, kLibraryDamaged or a read failure.
int32_t checkLibrary(FileHandle library, int32_t& count, int32_t& objects) {
    // The entries are read only so that a bad index is noticed; they are dropped on return. count
    // and objects may be used only when the result is 0, since objects is not set after an earlier
    // error.
    std::vector<LibraryIndexEntry> entries;
    int32_t error = 0;
    ReadLibraryIndex(library, entries, count, error);
    if (error == 0 && count < 0) error = kLibraryDamaged;
    int32_t percentFull = 0;
    if (error == 0) objects = GetLibraryObjectTotal(library, percentFull, -1, 0, error);
    return error;
}

// The refusal of a paste that would pass the library's limits: the trash
// asks whether to go on without it (OK -2, Cancel -1).
int32_t refuseForRoom(const QString& copyPath) {
    // The trash is recognised by the name of the copy file, not by the library pasted into, so a
    // paste into the trash from another copy file gets the plain refusal below.
    if (FileNameOfPath(copyPath).compare(kTrashCopyFileName, Qt::CaseInsensitive) == 0) {
        const QString question =
            QStringLiteral("The TRASH CAN does not have enough free space to support the number of symbols that "
                           "are being deleted.\r\rSelect OK to continue deleting the symbols without adding any of "
                           "them to the TRASH CAN or select CANCEL to end before anything is deleted.");
        // Cancel is the default button, and an answer other than OK counts as Cancel, so the
        // symbols are lost without a trash copy only after a deliberate OK.
        return ShowLibraryWarning(question, MB_OKCANCEL | MB_DEFBUTTON2) == IDOK ? -2 : -1;
    }
    // Trailing blanks are taken off so that a name padded to its stored length does not leave a
    // gap in the sentence.
    const std::string name(platform::text::trimTrailingBlanks(platform::text::toCp1252(CurrentLibraryName())));
    return refuse("The " + platform::text::fromCp1252(name) +
                  " library does not have enough free space to support the number of symbols that you are trying "
                  "to paste into it. Remove some of symbols from the library or reduce the number of symbols that "
                  "you are trying to paste.");
}

bool passesLimits(FileHandle library, int32_t count, int32_t objects, const std::vector<CopyItem>& items,
                  int32_t pastedObjects) {
    // The sums are made in 64 bits so that large counts and lengths cannot wrap round and slip
    // under a limit.
    int64_t grownSize = fileLength(library);
    for (const CopyItem& item : items) grownSize += kIndexEntrySize + item.entry.dataLength;
    // Reaching a limit exactly is still allowed. The size limit is there because writeItems stores
    // block offsets as 32-bit numbers, and the symbol limit because it stores the new count in 16
    // bits.
    return int64_t{objects} + pastedObjects <= SymbolLibraryCapacity &&
           count + static_cast<int64_t>(items.size()) <= kMaxLibrarySymbols &&
           grownSize <= std::numeric_limits<int32_t>::max();
}

// The item's name, or a unique one when the library holds it already; false
// when the library cannot be searched.
bool nameForPaste(FileHandle library, LibraryIndexEntry& entry) {
    // The search runs against the library as it stands at that moment, so items already written by
    // the same paste count too: of two items with one name, the second is the one renamed. A
    // number of 0 means the name is free and the entry keeps it.
    const QString name = LibraryEntryName(entry).trimmed();
    int32_t number = 0;
    int32_t error = 0;
    FindLibrarySymbol(library, name, number, error);
    if (error == 0 && number != 0) {
        const QString unique = UniqueLibrarySymbolName(library, name, error);
        if (error == 0) SetLibraryEntryName(entry, unique);
    }
    return error == 0;
}

// The writes of a paste once everything is checked: the index gap, the room
// for the blocks in front of the marker line, the count, then each item.
PasteOutcome writeItems(FileHandle library, std::vector<CopyItem>& items, int32_t count, int32_t before,
                        float progressStart, float progressSpan, const ProgressCallback& progress) {
    const auto pasted = static_cast<int32_t>(items.size());
    int64_t dataLength = 0;
    for (const CopyItem& item : items) dataLength += item.entry.dataLength;
    // Only 1 to count names an entry to insert before; 0, negative and larger numbers append.
    const bool inserting = before >= 1 && before <= count;
    const int64_t size = fileLength(library);
    // The library ends with the marker line, then the index entries, then the symbol count, so the
    // positions are worked out backwards from the file's end.
    const int64_t indexStart = size - kIndexEntrySize * count - kSymbolCountSize;
    const int64_t markerPosition = indexStart - LibraryIndexMarkerLength;
    // With 5 symbols and before = 3, the gap opens 2 entries into the index and the old entry 3
    // moves up behind the pasted ones. When appending, it opens right in front of the count.
    const int64_t gap = inserting ? indexStart + kIndexEntrySize * (before - 1) : size - kSymbolCountSize;
    // The index gap must be opened before the marker line is moved: both positions were computed
    // from the old size, and moving the marker first would shift the index away from gap. The
    // second shift then carries marker, index, gap and count along together.
    int32_t error = ShiftFileTail(library, gap, kIndexEntrySize * pasted);
    if (error == kNoError) error = ShiftFileTail(library, markerPosition, dataLength);
    const auto newCount = static_cast<int16_t>(count + pasted);
    const int64_t newSize = size + kIndexEntrySize * pasted + dataLength;
    // The count has moved to the new end of the file but still holds the old number. It is
    // replaced before the items are written because the index is located from the file's end by
    // means of the count, and nameForPaste searches the library while the items go in.
    if (error == kNoError && !WriteBytesAt(library, newSize - kSymbolCountSize, &newCount, sizeof newCount)) {
        error = kDeviceIoError;
    }
    // Part of the file may have moved even if the first shift failed, so the outcome is marked
    // changed and pasteSymbols puts the library back.
    if (error != kNoError) return {refuse(pastingMessage(), error), true};

    const int32_t first = inserting ? before : count + 1;
    // Counts back from the new end to the index start, then forward to the first new entry.
    // Appending 2 items to 5 symbols gives newCount 7 and first 6, so the position is 7 - 5 = 2
    // entries in front of the count.
    int64_t entryPosition = newSize - kSymbolCountSize - kIndexEntrySize * newCount + kIndexEntrySize * (first - 1);
    // The new blocks start where the marker line used to be, behind the existing blocks. Those
    // blocks do not move, so the offsets in the old entries stay right.
    int64_t dataPosition = markerPosition;
    for (size_t i = 0; i < items.size(); ++i) {
        // The browser is fetched again for each item and may be null, as it is registered only
        // while its window is loaded.
        if (SymbolLibraryBrowser* browser = Program().windows.LibraryBrowser) browser->RepaintLibrary();
        reportProgress(progress, progressStart, progressSpan, i + 1, items.size());
        CopyItem& item = items[i];
        // Stored offsets count from 1: a block written at byte 1000 gets 1001. Offset and name
        // must both be final before the entry is written just below.
        item.entry.dataOffset = static_cast<int32_t>(dataPosition + 1);
        if (!nameForPaste(library, item.entry) ||
            !WriteBytesAt(library, entryPosition, &item.entry, sizeof item.entry) ||
            !WriteBytesAt(library, dataPosition, item.data.data(), item.entry.dataLength)) {
            return {refuse(readingMessage()), true};
        }
        entryPosition += kIndexEntrySize;
        dataPosition += item.entry.dataLength;
    }
    return {};
}

// A paste between two open files: everything read and checked, then written.
PasteOutcome pasteOpenFiles(FileHandle copy, const QString& copyPath, FileHandle library, const QString& libraryPath,
                            int32_t before, float progressStart, float progressSpan,
                            const ProgressCallback& progress) {
    std::vector<CopyItem> items;
    int32_t pastedObjects = 0;
    // Up to the call of writeItems nothing is written, so the refusals here leave changed false
    // and the library needs no restoring.
    PasteOutcome outcome = readCopyItems(copy, copyPath, items, pastedObjects);
    if (outcome.result != 0 || items.empty()) return outcome;
    int32_t count = 0;
    int32_t objects = 0;
    const int32_t error = checkLibrary(library, count, objects);
    if (error == kLibraryDamaged) return {refuse(InvalidLibraryMessage(libraryPath))};
    if (error != 0) return {refuse(readingMessage())};
    // This check needs the totals of both files, so it comes after both have been read without
    // error.
    if (!passesLimits(library, count, objects, items, pastedObjects)) return {refuseForRoom(copyPath)};
    return writeItems(library, items, count, before, progressStart, progressSpan, progress);
}

QString copyInUseMessage() {
    return "A data file used in the pasting process is currently in use by another user or may be corrupted. "
           "Unable to access it at this time.";
}

// The delete numbers of the list, each lowered by the earlier listed numbers
// below it; false when one is not a symbol of a library of count symbols.
bool deleteNumbers(const std::vector<int32_t>& list, int32_t count, std::vector<int32_t>& numbers) {
    // Element 0 of the list is not a symbol to delete, so the loop starts at 1; the result has no
    // such element and starts at 0. The numbers are only valid when used in this order.
    for (size_t j = 1; j < list.size(); ++j) {
        int32_t number = list[j];
        // For the list 3, 5, 4 the result is 3, 4, 3: once 3 is gone, old 5 is number 4, and old 4
        // is number 3 because only the deleted 3 stood below it.
        for (size_t earlier = 1; earlier < j; ++earlier) number -= list[earlier] < list[j] ? 1 : 0;
        // The upper bound shrinks with each deletion already planned. With 6 symbols, the third
        // number may be at most 6 - 2 = 4.
        if (number < 1 || number > count - static_cast<int32_t>(j - 1)) return false;
        numbers.push_back(number);
    }
    return true;
}

// The browser's current symbol after the delete: lowered once for every
// listed symbol before it.
void followDeletedSymbols(const std::vector<int32_t>& list) {
    SymbolLibraryBrowser* browser = Program().windows.LibraryBrowser;
    if (!browser) return;
    int32_t& current = browser->CurrentSymbolNumber();
    // The total is gathered before current is changed, because current is a reference to the
    // browser's own number and lowering it inside the loop would spoil the later comparisons. With
    // current 5 and symbols 2, 5 and 7 deleted, only 2 counts and current becomes 4.
    int32_t before = 0;
    for (size_t j = 1; j < list.size(); ++j) before += list[j] < current ? 1 : 0;
    current -= before;
    browser->ResetCopySelections();
}

// Deletes the numbers one after another; 0 or the first error.
int32_t deleteEach(FileHandle library, const std::vector<int32_t>& numbers, float progressStart, float progressSpan,
                   const ProgressCallback& progress) {
    // The numbers must come from deleteNumbers, since each is applied to the library as the
    // deletions before it left it. An error stops the loop with the earlier deletions in the file;
    // the caller has to restore it.
    for (size_t j = 0; j < numbers.size(); ++j) {
        int32_t error = 0;
        DeleteLibrarySymbol(library, numbers[j], error);
        if (error != 0) return error;
        reportProgress(progress, progressStart, progressSpan, j + 1, numbers.size());
    }
    return 0;
}

// The library name as it is stored: trimmed, then cut or padded to 50 characters.
std::string storedLibraryName(const QString& libraryName) {
    // The text is converted before it is cut or padded, so the length is counted in stored bytes
    // rather than in QString characters.
    std::string name = platform::text::toCp1252(libraryName.trimmed());
    name.resize(kLibraryNameLength, ' ');
    return name;
}

// Pastes the default symbols into a library being built; a paste that fails
// leaves it empty.
void addDefaultSymbols(FileHandle library, const QString& libraryPath, const QString& libraryName) {
    const QString defaults =
        ReadableDataPath(CombinePath(Program().ApplicationFolders.ApplicationDataFolder, kDefaultSymbolsFile));
    ScopedFile copy;
    // Giving up on the default symbols is not an error: the library is still created, only empty.
    if (OpenFileAskingRetry(copy, defaults, FileMode::Read, FileLock::Shared, copyInUseMessage()) != kNoError) return;
    // A before of 0 appends, and the start of -1 keeps the paste silent about progress. No backup
    // is needed, because a failed paste is undone by writing the empty library over it.
    if (pasteOpenFiles(copy.handle(), defaults, library, libraryPath, 0, -1, 0, {}).result != 0) {
        WriteEmptyLibrary(library, libraryName.trimmed());
    }
}

// Builds the library beside its path and renames it over; 0 or an error number.
int32_t buildLibrary(const QString& path, const QString& libraryName, bool withDefaults) {
    // The new file takes the place of the old one only in commit, so the early return leaves a
    // library already at the path as it was.
    ReplacingFile file(localPath(path));
    int32_t error = file.open();
    if (error == kNoError && WriteEmptyLibrary(file.handle(), libraryName.trimmed()) != 0) error = kDeviceIoError;
    if (error != kNoError) return error;
    if (withDefaults) addDefaultSymbols(file.handle(), path, libraryName);
    return file.commit();
}

// Repeats a step while it fails and the user answers the failure's message with Retry.
bool retryWhileAsked(const std::function<int32_t()>& step, const std::function<QString(int32_t)>& message) {
    for (;;) {
        // The number of tries is not limited, and each Retry runs the whole step again, so a step
        // must be able to start from the beginning after its own failure.
        const int32_t error = step();
        if (error == kNoError) return true;
        if (ShowLibraryWarning(message(error), MB_RETRYCANCEL) != IDRETRY) return false;
    }
}

int32_t copySymbols(const QString& libraryPath, const QString& copyPath, const LibrarySymbolList& list,
                    std::optional<StaleSymbol>& stale, float progressStart, float progressSpan,
                    const ProgressCallback& progress) {
    ScopedFile library;
    // The lock is exclusive although the library is only read. It is held until the function
    // returns, so the numbers found below still fit the library when the blocks are read.
    if (OpenLockedFile(library, libraryPath, FileMode::Read, FileLock::Exclusive) != kNoError) {
        return refuse(LibraryInUseMessage());
    }
    int32_t found = 0;
    const std::vector<int32_t> numbers = FindListedSymbols(library.handle(), list, stale, found);
    // No message is shown here: stale tells ReportingStaleSymbol what to report once this function
    // has returned and its files are closed.
    if (stale) return -1;
    if (found == kLibraryDamaged) return refuse(InvalidLibraryMessage(libraryPath));
    if (found != 0) return refuse(copyWritingMessage());
    // Until commit the symbols go to a separate file, so a return from the steps below leaves the
    // previous copy file in place.
    ReplacingFile copy(localPath(copyPath));
    if (copy.open() != kNoError) {
        return refuse("A data file used in the copy process cannot be opened. This may be due to another user "
                      "accessing the same file.");
    }
    // Element 0 is not a symbol, so 4 elements mean 3 symbols. The narrowed count below is written
    // only after the limit has been checked.
    const auto count = static_cast<int32_t>(numbers.size() - 1);
    const auto storedCount = static_cast<int16_t>(count);
    if (count > kMaxLibrarySymbols || WriteFileKindHeader(copy.handle(), FileKindHeaderOf(kSymbolCopyDataFile)) != 0 ||
        writeFile(copy.handle(), &storedCount, sizeof storedCount) != kNoError) {
        return refuse(copyWritingMessage());
    }
    for (int32_t i = 1; i <= count; ++i) {
        reportProgress(progress, progressStart, progressSpan, static_cast<size_t>(i), static_cast<size_t>(count));
        LibraryIndexEntry entry{};
        std::string data;
        int32_t error = 0;
        ReadLibrarySymbolData(library.handle(), numbers[static_cast<size_t>(i)], entry, data, error);
        if (error == kLibraryDamaged) return refuse(InvalidLibraryMessage(libraryPath));
        if (error != 0 || WriteLibraryIndexEntry(copy.handle(), entry) != 0 ||
            writeFile(copy.handle(), data.data(), static_cast<int64_t>(data.size())) != kNoError) {
            return refuse(copyWritingMessage());
        }
    }
    if (const int32_t error = copy.commit(); error != kNoError) return refuse(copyWritingMessage(), error);
    // Set only after commit, so the flag is not raised for a copy that failed part-way.
    Program().LibraryCopyDataFlag = true;
    return 0;
}

int32_t pasteSymbols(const QString& copyPath, const QString& libraryPath, const LibrarySymbolRef& before,
                     std::optional<StaleSymbol>& stale, float progressStart, float progressSpan,
                     const ProgressCallback& progress) {
    const QString tempFolder = Program().ApplicationFolders.TempFolder;
    if (const FileErrorResult made = CreateFolderIfMissing(tempFolder); made.number != 0) {
        // A negative error number is turned into -1, so that it cannot be mistaken for the -2 with
        // which the user agrees to delete without the trash.
        return refuse(pastingMessage(), made.number > 0 ? made.number : -1);
    }
    ScopedFile copy;
    ScopedFile library;
    // The copy file is opened first; if that fails the library is not opened at all. The in-use
    // messages go in with the calls, so no further message is shown here.
    if (OpenFileAskingRetry(copy, copyPath, FileMode::Read, FileLock::Exclusive, copyInUseMessage()) != kNoError ||
        OpenFileAskingRetry(library, libraryPath, FileMode::ReadWrite, FileLock::Exclusive, LibraryInUseMessage()) !=
            kNoError) {
        return -1;
    }
    int32_t found = 0;
    // The position is looked up only now that the library is locked, as a symbol known by name may
    // have moved since the window showed it.
    const int32_t beforeNumber = before.numberIn(library.handle(), stale, found);
    if (stale) return -1;
    if (found != 0) return refuse(found == kLibraryDamaged ? InvalidLibraryMessage(libraryPath) : readingMessage());
    const QString backup = CombinePath(tempFolder, kPasteBackupFileName);
    // The backup must be complete before pasteOpenFiles may write, because it is the only source
    // for undoing a half-done paste.
    if (const int32_t error = BackUpHeldFile(library.handle(), backup); error != kNoError) {
        return refuse(pastingMessage(), error);
    }
    const PasteOutcome outcome = pasteOpenFiles(copy.handle(), copyPath, library.handle(), libraryPath, beforeNumber,
                                                progressStart, progressSpan, progress);
    // Refusals before the first write skip this. The restore runs while the library is still open
    // and locked, and the paste's own result is returned whatever the restore does.
    if (outcome.changed) restoreFromBackup(library.handle(), backup);
    return outcome.result;
}

bool deleteSymbols(const QString& libraryPath, const LibrarySymbolList& list, std::optional<StaleSymbol>& stale,
                   float progressStart, float progressSpan, const ProgressCallback& progress) {
    ScopedFile library;
    if (OpenLockedFile(library, libraryPath, FileMode::ReadWrite, FileLock::Exclusive) != kNoError) {
        refuse("The library [" + CurrentLibraryName() +
               "] is currently in use by another user or is locked. Unable to delete symbols at this time.");
        return false;
    }
    int32_t found = 0;
    // An error in found is not handled until after the backup, where it takes the place of the
    // library check; only a stale symbol returns at once.
    const std::vector<int32_t> listed = FindListedSymbols(library.handle(), list, stale, found);
    if (stale) return false;
    const QString folder = Program().ApplicationFolders.ModifiedLibraryFolder;
    const QString backup = CombinePath(folder, kDeleteBackupFileName);
    if (CreateOwnerOnlyFolder(folder).number != 0 || BackUpHeldFile(library.handle(), backup) != kNoError) {
        refuse(deletingMessage());
        return false;
    }
    int32_t count = 0;
    int32_t objects = 0;
    const int32_t error = found != 0 ? found : checkLibrary(library.handle(), count, objects);
    if (error == kLibraryDamaged) {
        refuse(InvalidLibraryMessage(libraryPath));
        return false;
    }
    std::vector<int32_t> numbers;
    // The whole list is turned into delete numbers and checked before the first deletion, so a
    // number outside the library refuses the request with nothing removed.
    if (error != 0 || !deleteNumbers(listed, count, numbers)) {
        refuse(deletingMessage());
        return false;
    }
    if (deleteEach(library.handle(), numbers, progressStart, progressSpan, progress) != 0) {
        // deleteEach may have removed some symbols already, so the library is put back before the
        // user is told, while the lock is still held.
        restoreFromBackup(library.handle(), backup);
        refuse(deletingMessage());
        return false;
    }
    // The library is closed before the browser is told of the change. release gives up the handle,
    // so that ScopedFile does not close it a second time.
    closeFile(library.release());
    // This takes the numbers as listed, not the lowered ones, because the browser's current number
    // still counts the library as it was before the delete.
    followDeletedSymbols(listed);
    return true;
}

} // namespace

int32_t CopySymbolsToCopyFile(const QString& libraryPath, const QString& copyPath, const LibrarySymbolList& list,
                              float progressStart, float progressSpan, const ProgressCallback& progress) {
    // The opened files are locals of copySymbols, so they are closed and unlocked by the time the
    // lambda returns and a stale symbol is reported. The message box therefore does not hold up
    // other users of the library.
    return ReportingStaleSymbol([&](std::optional<StaleSymbol>& stale) {
        return copySymbols(libraryPath, copyPath, list, stale, progressStart, progressSpan, progress);
    });
}

int32_t PasteSymbolsIntoLibrary(const QString& copyPath, const QString& libraryPath, const LibrarySymbolRef& before,
                                float progressStart, float progressSpan, const ProgressCallback& progress) {
    return ReportingStaleSymbol([&](std::optional<StaleSymbol>& stale) {
        return pasteSymbols(copyPath, libraryPath, before, stale, progressStart, progressSpan, progress);
    });
}

bool DeleteLibrarySymbols(const QString& libraryPath, const LibrarySymbolList& list, float progressStart,
                          float progressSpan, const ProgressCallback& progress) {
    return ReportingStaleSymbol([&](std::optional<StaleSymbol>& stale) {
        return deleteSymbols(libraryPath, list, stale, progressStart, progressSpan, progress);
    });
}

bool CreateLibraryFile(const QString& folder, const QString& fileName, const QString& extension,
                       const QString& libraryName, bool addDefaultSymbols) {
    const QString path = CombinePath(folder, fileName.trimmed()) + extension;
    // The name is compared in capitals, so the trash starts without default symbols however its
    // file name is typed.
    const bool withDefaults = addDefaultSymbols && fileName.trimmed().toUpper() != kTrashLibraryFileName;
    // Retry repeats the complete build, default symbols included, and the message is chosen by the
    // error number of the latest try.
    return retryWhileAsked([&] { return buildLibrary(path, libraryName, withDefaults); },
                           [](int32_t error) { return QString::fromLatin1(runtimeErrorText(error)); });
}

bool SetLibraryDescription(const QString& folder, const QString& fileName, const QString& libraryName) {
    const QString path = CombinePath(folder, fileName.trimmed()) + kLibraryExtension;
    // A missing file is caught here because a failed open further down is shown as a library in
    // use, with a Retry that could not help.
    if (!fileExists(pathAsOnDisk(localPath(path)))) {
        refuse(InvalidLibraryMessage(path));
        return false;
    }
    const std::string name = storedLibraryName(libraryName);
    // Another running copy showing the library would write its old name back.
    const LibraryChangeClaim change(path);
    if (change.shownElsewhere()) {
        refuse(LibraryShownElsewhereMessage(CurrentLibraryName(), QStringLiteral("renamed")));
        return false;
    }
    // The file is checked under the lock that its write takes, so that a
    // library in use is only ever reported as in use.
    bool isLibrary = true;
    // A file that is not a library is no error to this step: it returns kNoError, which ends the
    // retry loop, and isLibrary carries the finding out.
    const auto writeName = [&] {
        ScopedFile library;
        int32_t error = OpenLockedFile(library, path, FileMode::ReadWrite, FileLock::Exclusive);
        if (error != kNoError) return error;
        QString title;
        isLibrary = ReadHeldDataFileTitle(library.handle(), path, kSymbolLibraryFile, title);
        // The name lies directly behind the file header in a field of fixed length. Exactly that
        // many bytes are written, so nothing after it moves.
        if (isLibrary && !WriteBytesAt(library.handle(), kFileKindHeaderSize, name.data(), kLibraryNameLength)) {
            error = kDeviceIoError;
        }
        return error;
    };
    if (!retryWhileAsked(writeName, [](int32_t) { return LibraryInUseMessage(); })) return false;
    // Shown only after writeName has returned and its ScopedFile has let go of the lock.
    if (!isLibrary) refuse(InvalidLibraryMessage(path));
    return isLibrary;
}

QString SystemLibraryPath() {
    const QString library = CombinePath(CombinePath(Program().ApplicationFolders.ApplicationDataFolder, "Library"),
                                        kSystemLibraryFileName);
    return ReadableDataPath(library);
}

QString FindLibraryFileByDescription(const QString& libraryName, const QString& folder) {
    // Only trailing blanks are dropped, so leading blanks and capitals must match. The title read
    // from each file is compared as it comes, without trimming here, and files that cannot be read
    // as a symbol library are passed over.
    const std::string wanted(platform::text::trimTrailingBlanks(platform::text::toCp1252(libraryName)));
    for (const QString& name : folderEntriesMatching(folder, "*.slb", false)) {
        QString title;
        if (ReadDataFileTitle(CombinePath(folder, name), kSymbolLibraryFile, title) &&
            platform::text::toCp1252(title) == wanted) {
            // This is the bare file name; the caller has to join it with the folder to open the
            // library.
            return name;
        }
    }
    return {};
}

} // namespace shell
