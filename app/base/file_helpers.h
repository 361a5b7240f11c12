// File helpers that report failure as a FileErrorResult instead of throwing:
// existence tests, creating and deleting, renaming, unique temporary names
// and copying with the overwrite question; error_description.h gives the text of an error number.
#pragma once

#include "app/base/error_description.h"

#include <QString>
#include <cstdint>

namespace shell {

struct FileErrorResult {
    // 0 success; negative a refusal or answer of the helper itself; positive
    // the system's error number.
    int32_t number = 0;
    QString description;  // empty on success
};

bool IsExistingFile(const QString& path);
bool DirectoryExists(const QString& path);

// Creates the folder (one level) when it does not exist.
FileErrorResult CreateFolderIfMissing(const QString& path);

// Creates the folder and its missing parents readable by the user alone, and
// takes the rights of the others from the folder when it was there already.
FileErrorResult CreateOwnerOnlyFolder(const QString& path);

// Deletes every file that matches the pattern's name part in its folder (see
// folderEntriesMatching); matching nothing is success. A pattern whose folder
// is empty, "/" or the home folder is refused with -1.
FileErrorResult DeleteFiles(const QString& pathPattern);

// Deletes a folder tree; a folder that is not there is success.
FileErrorResult DeleteFolderResult(const QString& path);

// Renames or moves a file; an existing file of the new name is not replaced.
FileErrorResult RenameFile(const QString& oldName, const QString& newName);

// A path in the folder named after the tick count with the extension ("tmp"
// when blank) that no entry has yet, the next number taken while the name is
// in use; with create the file is created empty, exclusively. "" when the
// folder does not exist, the extension holds "/" or the file cannot be made.
QString MakeUniqueTempFileName(const QString& folder, const QString& extension, bool create);

// Copies source to target (both trimmed). When the target exists and ask is
// set, the overwrite question is asked with the button set unless an answer
// of the "to all" buttons is remembered, and the answer decides:
//  -4 source missing; -1 not overwritten (No, No To All); -2 canceled;
//  -3 overwritten (Yes, Yes To All); 0 copied without a question;
//  positive: the copy failed with that error number.
// Yes To All and No To All are remembered in rememberedAnswer for the next call.
FileErrorResult CopyFileWithPrompt(const QString& source, const QString& target, bool ask, uint32_t buttonSet,
                                   int32_t& rememberedAnswer);

// True when both files exist and have the same length.
bool SameFileLength(const QString& path1, const QString& path2);

// "/" for an empty path; a drive with a trailing "/"; any other path without
// one trailing "/".
QString GetDriveRoot(const QString& path);

// The file-system class's IsValidDrive, QualifyPath and UnqualifyPath.
bool IsDriveText(const QString& path);
QString AddTrailingBackslash(const QString& path);
QString RemoveTrailingBackslash(const QString& path);

} // namespace shell
