// The operations that change whole symbol libraries by path: copying symbols
// into a copy-data file, pasting one into a library, deleting symbols,
// creating a library, renaming one, and finding a library by its name. Each
// opens its files for its whole run, shows its own messages and closes them.
// A library being changed is held with an exclusive lock, a file being read
// with a shared one; the locks are advisory and bind only programs that take
// them.
#pragma once

#include "app/base/progress_window.h"
#include "app/base/shown_symbols.h"
#include "app/base/symbol_library_format.h"
#include "platform/kernel/files.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace shell {

// The files the operations use, one constant per name.
inline constexpr char kSystemLibraryFileName[] = "SYS_LIB.SLB";  // in the data folder's "Library"
inline constexpr char kLibraryExtension[] = ".SLB";
inline constexpr char kTrashLibraryFileName[] = "TRASH_CA";  // with kLibraryExtension
inline constexpr char kTrashLibraryName[] = "TRASH CAN";
inline constexpr char kSymbolCopyFileName[] = "SL_Copy.TMP";  // in the temporary folder
inline constexpr char kTrashCopyFileName[] = "DEL_DAT.TMP";   // in the temporary folder
inline constexpr char kDefaultSymbolsFile[] = "Library/new_lib.dat";  // in the data folder
inline constexpr char kPasteBackupFileName[] = "Library Before Paste.Slb";    // in the temporary folder
inline constexpr char kDeleteBackupFileName[] = "Library Before Delete.Slb";  // in the modified-library folder

// The library browser as the operations reach it; the window registers
// itself in the program state while it is loaded.
class SymbolLibraryBrowser {
public:
    virtual ~SymbolLibraryBrowser() = default;
    // The number of the symbol the browser shows as current.
    virtual int32_t& CurrentSymbolNumber() = 0;
    // The loaded index entry of the current symbol; none without one.
    virtual std::optional<LibraryIndexEntry> CurrentLibraryEntry() const = 0;
    // The loaded index entry of the symbol with that number; none outside the library.
    virtual std::optional<LibraryIndexEntry> LoadedLibraryEntry(int32_t entry) const = 0;
    // The symbol with that number as the browser shows it; none outside the library.
    virtual std::optional<ShownSymbol> ShownLibrarySymbol(int32_t entry) const = 0;
    // Clears the marks of the symbols chosen for copying.
    virtual void ResetCopySelections() = 0;
    // Repaints the browser while a paste runs.
    virtual void RepaintLibrary() = 0;

    // The current symbol (element 0, 0 for none) and the marked symbols, as
    // entry numbers in marking order (elements 1 and up).
    virtual const std::vector<int32_t>& LibrarySelectionList() const = 0;
    // The entry numbers of the displayed symbols in display order, from element 1.
    virtual const std::vector<int32_t>& DisplayedLibrarySymbols() const = 0;
    // The number of symbols of the loaded library.
    virtual int32_t LoadedLibrarySymbolCount() const = 0;
    // Turns marking symbols for copying on or off.
    virtual void SetLibraryCopyMode(bool marking) = 0;
    // Adds the symbol at the display position to the marks and inverts its cell.
    virtual void MarkLibrarySymbol(int32_t position) = 0;
    // Forgets the loaded library and lists the library folder's libraries, none loaded.
    virtual void ClearLibrary() = 0;
    // Reads the current library again and shows it: 0 when shown, -1 when not
    // (the window is then cleared). A handle of -1 opens and closes the file
    // here; a progress start below 0 reports no progress.
    virtual int32_t LoadLibraryInSymbolLibrary(platform::kernel::FileHandle handle, float progressStart,
                                               float progressSpan) = 0;
    // Lists the library folder's libraries by description again, without the
    // duplicate warning, and loads the one with the description as choosing it
    // in the list does; when none has it, nothing is loaded and the list
    // still names the shown library.
    virtual void ChooseLibraryByDescription(const QString& description) = 0;
    // Lists the library folder's libraries again (a library was added beside
    // the shown one), the shown one still chosen in the list.
    virtual void RelistLibraries() = 0;
    // Shows the library folder's libraries and the shown library as their
    // files hold them now, keeping the current and marked symbols by name
    // where the library still holds them; a library whose file went is let
    // go with a message saying so.
    virtual void FollowLibraryFile() = 0;
};

// A list of symbols (shown_symbols.h) names entry numbers, or symbols as the
// library window showed them, which an operation finds by name once it holds
// the library: one that is gone or changed stops the operation before it
// changes anything, and ReportStaleSymbol says so once the files are closed.
// Progress, with a start of 0 or more, gets start + i / count x span after item i.

// Writes a copy-data file (kind 4) of the listed symbols, replacing an old
// one only once the new one is complete, and sets the program's copy-data
// flag. 0, -1 after its message, or the error number of a failed write.
int32_t CopySymbolsToCopyFile(const QString& libraryPath, const QString& copyPath, const LibrarySymbolList& list,
                              float progressStart, float progressSpan, const ProgressCallback& progress = {});

// Pastes the copy-data file's symbols in front of entry `before` (1 to the
// library's count; any other value appends), their blocks after every block
// there was, each name the library holds already made unique. A backup of
// the library is written to the temporary folder first, after the library is
// locked; a failure part-way puts the library back from it, in place. 0 when
// pasted (or nothing to paste), -1 refused or failed, -2 when the trash has
// no room and the user chose to delete without it, or the error number of a
// failure outside the files' contents.
int32_t PasteSymbolsIntoLibrary(const QString& copyPath, const QString& libraryPath, const LibrarySymbolRef& before,
                                float progressStart, float progressSpan, const ProgressCallback& progress = {});

// Deletes the listed symbols (each number as it was before any of them went)
// after a backup of the library in the modified-library folder. The
// browser's current symbol number is lowered by the number of listed symbols
// before it and its copy marks are cleared. A failure part-way puts the
// library back from the backup: none of the deletions stay. True once deleted.
bool DeleteLibrarySymbols(const QString& libraryPath, const LibrarySymbolList& list, float progressStart,
                          float progressSpan, const ProgressCallback& progress = {});

// Builds an empty library beside folder/fileName + extension (the library
// name trimmed and padded to 50 characters), with the default symbols when
// asked and the file is not the trash, and renames it over any old file once
// complete. A failure shows its description and offers Retry and Cancel.
// True once the library is there; false when the user cancelled.
bool CreateLibraryFile(const QString& folder, const QString& fileName, const QString& extension,
                       const QString& libraryName, bool addDefaultSymbols);

// Writes the library name, trimmed and padded to 50 characters, into
// folder/fileName.SLB; a file that is not a symbol library is refused with
// the invalid-file message, one that another running copy of the program
// shows with a message saying so, and a library in use offers Retry and Cancel.
// True once the name is written; false when it is not.
bool SetLibraryDescription(const QString& folder, const QString& fileName, const QString& libraryName);

// The system library the program draws its own symbols from: the user's
// copy when the user's data folder holds one, else the shipped one.
QString SystemLibraryPath();

// The name of the first "*.slb" file of the folder (any case, in name order)
// that is a symbol library whose name, trimmed on the right, is the given
// one trimmed on the right, compared exactly; "" when none is.
QString FindLibraryFileByDescription(const QString& libraryName, const QString& folder);

} // namespace shell
