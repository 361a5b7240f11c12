// The library window following its files: what another running copy of the
// program (or another program) changes in the shown library or the library
// folder shows at once, with the current and marked symbols kept by name
// where the library still holds them; and a library chosen from a list that
// another copy has changed meanwhile.

#include "app/base/app_message_box.h"
#include "app/base/data_file_title.h"
#include "app/base/file_kind_headers.h"
#include "app/base/locked_files.h"
#include "app/base/paths.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/shown_library.h"
#include "app/base/symbol_library_files.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/symbols/library_loading.h"
#include "platform/kernel/errors.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace library_follow {

shell::RecentFile& librarySlot() { return shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles]; }
QString libraryPath() { return shell::CombinePath(librarySlot().folder, librarySlot().name); }

void warn(const QString& message) {
    shell::AppMsgBox(message, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
}

} // namespace library_follow

std::optional<shell::ShownSymbol> frmSymbolLibrary::ShownLibrarySymbol(int32_t entry) const {
    const std::optional<shell::LibraryIndexEntry> shown = LoadedLibraryEntry(entry);
    if (!shown || entry > static_cast<int32_t>(LibrarySymbolFingerprints.size())) return std::nullopt;
    return shell::ShownSymbol{shell::LibraryEntryName(*shown).trimmed(),
                              LibrarySymbolFingerprints[static_cast<size_t>(entry - 1)]};
}

void frmSymbolLibrary::FollowLibraryFile() { followFiles(true); }

QString frmSymbolLibrary::RemovedCurrentSymbol() const {
    const bool libraryShown = m_removedCurrent.library == library_follow::libraryPath();
    return CurrentLibrarySymbol() == 0 && libraryShown ? m_removedCurrent.name : QString();
}

// The list is left alone while it is open, and a file another program
// writes until it is done: the watch comes back to them.
void frmSymbolLibrary::followFiles(bool shownChanged) {
    if (lstLibraries->view()->isVisible()) {
        m_watch->retryLater(shownChanged);
        return;
    }
    const bool shownFollowed = !shownChanged || library_follow::librarySlot().name.isEmpty() || followShownLibrary();
    const bool listFollowed = symbols::ListLibraryDescriptionsNow(lstLibraries);
    if (listFollowed) chooseShownLibrary();
    if (!shownFollowed || !listFollowed) m_watch->retryLater(!shownFollowed);
}

// Reads the shown library again under a shared lock, under the name its file
// holds now; false while a writer holds the file.
bool frmSymbolLibrary::followShownLibrary() {
    const QString path = library_follow::libraryPath();
    platform::kernel::ScopedFile file;
    const int32_t opened =
        shell::OpenLockedFile(file, path, platform::kernel::FileMode::Read, platform::kernel::FileLock::Shared);
    if (opened == platform::kernel::kPermissionDenied) return false;
    if (opened != 0) {
        letGoOfVanishedLibrary();
        return true;
    }
    QString title;
    if (shell::ReadHeldDataFileTitle(file.handle(), path, shell::kSymbolLibraryFile, title)) {
        library_follow::librarySlot().extra = title;
    }
    const SelectionNames kept = selectionNames();
    ResetToolTip();
    ResetCopySelections();
    LibrarySelection[0] = 0;
    if (LoadLibraryInSymbolLibrary(file.handle(), -1, 0) == 0) keepSelection(kept);
    return true;
}

// The window shows no library rather than one that is not there.
void frmSymbolLibrary::letGoOfVanishedLibrary() {
    const QString name = library_follow::librarySlot().extra.trimmed();
    ClearLibrary();
    library_follow::warn("The library '" + name +
         "' is no longer in the library folder: another Trellisande window or another program deleted or moved it.");
}

// A library the list still names but the folder no longer holds leaves the
// shown one as it is.
void frmSymbolLibrary::openChosenLibrary(const QString& description) {
    if (library_follow::librarySlot().name.isEmpty() ||
        !shell::FindLibraryFileByDescription(description, library_follow::librarySlot().folder).isEmpty()) {
        LoadLibraryProcedure(description, 0, false);
        return;
    }
    RelistLibraries();
    library_follow::warn("The library '" + description.trimmed() +
         "' is no longer in the library folder: another Trellisande window renamed or deleted it. The list shows "
         "the libraries there now.");
}

frmSymbolLibrary::SelectionNames frmSymbolLibrary::selectionNames() const {
    SelectionNames names;
    const auto nameOf = [this](int32_t entry) {
        const std::optional<shell::LibraryIndexEntry> shown = LoadedLibraryEntry(entry);
        return shown ? shell::LibraryEntryName(*shown).trimmed() : QString();
    };
    names.current = nameOf(LibrarySelection[0]);
    for (size_t n = 1; n < LibrarySelection.size(); ++n) names.marked.push_back(nameOf(LibrarySelection[n]));
    return names;
}

// The entry of that name, as the library store finds names; 0 for none.
int32_t frmSymbolLibrary::entryNamed(const QString& name) const {
    if (name.isEmpty()) return 0;
    for (int32_t entry = 1; entry <= LibrarySymbolCount; ++entry) {
        const QString held = shell::LibraryEntryName(LibraryIndexEntries[static_cast<size_t>(entry)]).trimmed();
        if (held.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return 0;
}

// The current symbol and the marks as they were, where the library still
// holds them; the current symbol's name and picture go with it. A current
// symbol the library lost is remembered, for a click that would place it.
void frmSymbolLibrary::keepSelection(const SelectionNames& kept) {
    LibrarySelection.assign(1, entryNamed(kept.current));
    if (!kept.current.isEmpty()) {
        m_removedCurrent = {LibrarySelection[0] == 0 ? kept.current : QString(), library_follow::libraryPath()};
    }
    for (const QString& name : kept.marked) {
        if (const int32_t entry = entryNamed(name); entry > 0) LibrarySelection.push_back(entry);
    }
    LibraryCopyMode = LibrarySelection.size() > 1;
    redrawAllCells();
    if (LibrarySelection[0] == 0) {
        SelectLibraryDisplayPosition(0);
    } else {
        DisplaySymbolPicture();
    }
    DisplaySymbolName();
    Picture1->update();
}
