// The library the library window shows, claimed for as long as the window
// is on the screen and shows it, so that another running copy of the program
// neither renames nor deletes it under it; and the claim a rename or a
// delete takes first. A hidden window claims nothing: it follows a change
// another copy makes meanwhile.
#pragma once

#include "platform/kernel/file_claims.h"

#include <QString>

namespace shell {

// The shown library's path, whether the window is on the screen, and the
// claim. The path stays while this copy lets the claim go for a change of its own.
struct ShownLibraryClaim {
    QString path;
    bool windowShown = false;
    platform::kernel::FileClaim claim;
};

// Claims the library at the path as the shown one while the window is on the
// screen; a library shown before is let go. A library that cannot be claimed
// is shown all the same.
void ClaimShownLibrary(const QString& path);
void ReleaseShownLibrary();
// The library window came on the screen (claiming its library) or left it.
void SetLibraryWindowShown(bool shown);

// For the length of a rename or a delete of the library at the path: its
// exclusive claim, with this copy's own shown claim let go meanwhile and
// taken again at the end while the shown library's file is there.
class LibraryChangeClaim {
public:
    explicit LibraryChangeClaim(const QString& path);
    ~LibraryChangeClaim();
    LibraryChangeClaim(const LibraryChangeClaim&) = delete;
    LibraryChangeClaim& operator=(const LibraryChangeClaim&) = delete;

    // Another running copy shows the library: the change must not go on.
    bool shownElsewhere() const { return m_shownElsewhere; }

private:
    platform::kernel::FileClaim m_claim;
    bool m_shownElsewhere = false;
};

// The word for a change refused because another copy shows the library;
// `change` is "renamed", "deleted" or "emptied".
QString LibraryShownElsewhereMessage(const QString& description, const QString& change);

// Before the settings are written at exit: the current library's
// description as its file holds it now, which another running copy may
// have changed since; no library when its file is gone. A file that cannot
// be read now keeps the description this copy knows.
void LearnCurrentLibraryName();

} // namespace shell
