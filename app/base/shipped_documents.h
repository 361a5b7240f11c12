// The documents the install ships (libraries, templates, samples, the
// settings files' defaults), put into the user's documents folder as an
// installer would put them over it: a file missing there is put in, one still
// as it was put in is replaced by a newer install's, and one the user has
// changed stays as the user left it.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The name of the list, in the documents folder, of what was put in: a line
// per file, its SHA-256 as it was put in, a tab and its path in the folder.
inline constexpr const char* kShippedFilesListName = ".shipped-files";

// Puts the files of the shipped folder into the documents folder and keeps
// the list. A file changed or removed since it was put in is the user's, and
// so is one that was there before the list unless it equals the shipped one.
// Gives the files
// that could not be put in, each with the reason; nothing is half-written.
QStringList PutInShippedDocuments(const QString& shippedFolder, const QString& documentsFolder);

} // namespace shell
