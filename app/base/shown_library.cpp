// The shown library's claim, a change's exclusive claim, and the current
// library's description learnt again from its file at exit.

#include "app/base/shown_library.h"

#include "app/base/data_file_title.h"
#include "app/base/file_kind_headers.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "platform/kernel/files.h"

#include <utility>

namespace shell {
namespace {

using platform::kernel::ClaimKind;
using platform::kernel::ClaimResult;

// The path as the file system spells it, whatever the case of its name.
std::string onDisk(const QString& path) { return platform::kernel::pathAsOnDisk(localPath(path)); }

ShownLibraryClaim& shown() { return Program().shownLibrary; }

// Claimed afresh, the old claim let go only after: a library written anew
// through a file renamed over it is another file, which the old claim misses.
void claimShown() {
    platform::kernel::FileClaim fresh;
    if (!shown().path.isEmpty() && shown().windowShown) fresh.take(onDisk(shown().path), ClaimKind::Shared);
    shown().claim = std::move(fresh);
}

} // namespace

void ClaimShownLibrary(const QString& path) {
    shown().path = path;
    claimShown();
}

void ReleaseShownLibrary() {
    shown().claim.release();
    shown().path.clear();
}

void SetLibraryWindowShown(bool onScreen) {
    shown().windowShown = onScreen;
    claimShown();
}

LibraryChangeClaim::LibraryChangeClaim(const QString& path) {
    shown().claim.release();
    m_shownElsewhere = m_claim.take(onDisk(path), ClaimKind::Exclusive) == ClaimResult::ClaimedElsewhere;
}

LibraryChangeClaim::~LibraryChangeClaim() {
    m_claim.release();
    if (!shown().claim.held()) claimShown();
}

QString LibraryShownElsewhereMessage(const QString& description, const QString& change) {
    return "The library '" + description.trimmed() + "' is shown in another Trellisande window and cannot be " +
           change + " while it is shown there.";
}

void LearnCurrentLibraryName() {
    RecentFile& library = Program().tables.RecentFileSlot[kSymbolLibraryFiles];
    if (library.name.isEmpty()) return;
    const QString path = CombinePath(library.folder, library.name);
    if (!platform::kernel::fileExists(onDisk(path))) {
        library.name.clear();
        library.extra.clear();
        return;
    }
    QString title;
    bool inUse = false;
    if (ReadDataFileTitleNow(path, kSymbolLibraryFile, title, inUse)) library.extra = title;
}

} // namespace shell
