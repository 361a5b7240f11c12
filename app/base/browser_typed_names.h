// What a name typed into the file browser's name box points at: a folder to
// show, or a file in a folder, read against the folder the browser shows.
#pragma once

#include <QString>

namespace shell {

struct TypedBrowserName {
    enum Kind { kFolder, kFile };
    Kind kind = kFile;
    QString folder;  // the folder to show, or the file's folder; either may not exist
    QString name;    // the file's name without folder; "" for a folder
};

// "~" stands for the home folder, a relative name lies in the shown folder,
// "." and ".." are resolved. An existing folder, or a name that ends with
// "/", is a folder; anything else names a file.
TypedBrowserName ResolveTypedBrowserName(const QString& typed, const QString& shownFolder);

// The name of the folder's file that is the named one without regard to case,
// as paths are on the systems the program's files come from; the name as
// given when there is no such file or the name is exact.
QString ExistingFileName(const QString& folder, const QString& name);

} // namespace shell
