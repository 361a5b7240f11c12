// Listing a folder's symbol libraries for the library browser's combo box
// and the create-library dialog's list box.

#include "app/symbols/library_list.h"

#include "app/base/app_message_box.h"
#include "app/base/data_file_title.h"
#include "app/base/file_kind_headers.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSet>

namespace symbols {
namespace library_list {

// Twips left out of each half of the list when both texts are shown.
constexpr int32_t kFileNameMargin = 240;
constexpr int32_t kTitleMargin = 150;

// Modes 1 and 2 return the text uncut. Otherwise each text gets half the list less its margin: a
// list 6000 twips wide leaves 2760 for the file name and 2850 for the title.
QString itemText(const QWidget* list, const FolderLibrary& library, int32_t displayMode) {
    if (displayMode == 1) return library.fileName;
    if (displayMode == 2) return library.title;
    const int32_t half = shell::PixelsToTwips(list->width()) / 2;
    const QString name = shell::FitTextToWidth(list, library.fileName, shell::TwipsToPixels(half - kFileNameMargin));
    const QString cut = shell::FitTextToWidth(list, library.title, shell::TwipsToPixels(half - kTitleMargin));
    return name + " [" + cut + "]";
}

void warnAboutDuplicate(const QString& title) {
    shell::AppMsgBox("There are two or more libraries being loaded that have the same name of " + title.toUpper() +
                         ". Having the same name may cause the symbols to be displayed incorrectly. Use the RENAME "
                         "LIBRARY feature in the FILE menu of the symbol library to rename one or more of the "
                         "libraries.",
                     platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
}

// Either list control: both measure, clear and add alike.
template <class List>
void showLibraries(List* list, const std::vector<FolderLibrary>& libraries, int32_t displayMode,
                   bool warnDuplicates) {
    // The old items go first, so callers must have the new libraries in hand before calling.
    list->clear();
    QSet<QString> seen;
    for (const FolderLibrary& library : libraries) {
        // The test comes before the insert, so the first library of a title passes silently and
        // three alike give two warnings. Titles are compared exactly here: two that differ only in
        // capitals do not count as duplicates.
        if (warnDuplicates && seen.contains(library.title)) warnAboutDuplicate(library.title);
        seen.insert(library.title);
        list->addItem(itemText(list, library, displayMode));
    }
}

template <class List>
void fillList(List* list, QString& folder, int32_t displayMode, bool warnDuplicates) {
    // folder is the caller's own string, so the default is kept there. This comes before the null
    // test, so a call without a list still settles the folder.
    if (folder.isEmpty()) folder = shell::Program().ApplicationFolders.SymbolLibrariesFolder;
    if (list == nullptr) return;
    // No folder known yet: nothing to list (an empty path would be the working folder).
    showLibraries(list, folder.isEmpty() ? std::vector<FolderLibrary>{} : FolderSymbolLibraries(folder), displayMode,
                  warnDuplicates);
}

QStringList libraryFileNames(const QDir& folder) {
    // QDir name filters ignore case unless told otherwise, so "PUMPS.SLB" is found too.
    return folder.entryList({QStringLiteral("*.slb")}, QDir::Files, QDir::Unsorted);
}

} // namespace library_list

// Override cursors stack in Qt, so each one set must be restored once; an early return added to
// the loop would leave the wait cursor on.
std::vector<FolderLibrary> FolderSymbolLibraries(const QString& folder) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QDir directory(folder);
    std::vector<FolderLibrary> libraries;
    for (const QString& fileName : library_list::libraryFileNames(directory)) {
        QString title;
        // A file whose title cannot be read as a symbol library's is left out without failing the
        // list.
        if (shell::ReadDataFileTitle(directory.filePath(fileName), shell::kSymbolLibraryFile, title)) {
            libraries.push_back({fileName, title});
        }
    }
    QApplication::restoreOverrideCursor();
    return libraries;
}

std::optional<std::vector<FolderLibrary>> FolderSymbolLibrariesNow(const QString& folder) {
    const QDir directory(folder);
    std::vector<FolderLibrary> libraries;
    for (const QString& fileName : library_list::libraryFileNames(directory)) {
        QString title;
        bool inUse = false;
        if (shell::ReadDataFileTitleNow(directory.filePath(fileName), shell::kSymbolLibraryFile, title, inUse)) {
            libraries.push_back({fileName, title});
        } else if (inUse) {
            // One file in use drops the whole result, so the caller never shows a partial list. An
            // empty vector is different: the folder was read and holds no symbol library.
            return std::nullopt;
        }
    }
    return libraries;
}

// The shared template stays in this source file, so the header needs only forward declarations of
// the two Qt classes.
void LoadSymbolLibraryList(QComboBox* list, QString& folder, int32_t displayMode, bool warnDuplicates) {
    library_list::fillList(list, folder, displayMode, warnDuplicates);
}

void LoadSymbolLibraryList(QListWidget* list, QString& folder, int32_t displayMode, bool warnDuplicates) {
    library_list::fillList(list, folder, displayMode, warnDuplicates);
}

// The folder is read before the list is touched, which is how a failed reload keeps the old items.
// Unlike the loading functions, this one neither fills in an empty folder nor tests for a null
// list; the caller must pass both ready for use.
bool ReloadSymbolLibraryList(QComboBox* list, const QString& folder, int32_t displayMode) {
    const std::optional<std::vector<FolderLibrary>> libraries = FolderSymbolLibrariesNow(folder);
    if (libraries) library_list::showLibraries(list, *libraries, displayMode, false);
    return libraries.has_value();
}

} // namespace symbols
