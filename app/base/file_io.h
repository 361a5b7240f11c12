// The file-system class: folder contents, creating, copying and deleting
// folders and files, existence tests and the parts of a path. Its members
// report failure by their result and never throw.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

namespace shell {

class cFileIO {
public:
    // Appends the names of the entries of the folder that match any of the
    // comma-separated patterns (files with filesOrFolders 0, folders with 1)
    // to the list; with infoType not 0 each entry is name, size text,
    // creation time and last-write time separated by commas. Returns the
    // list's new upper bound.
    int32_t GetFolderContents(const QString& folderPath, const QString& fileTypes, int32_t infoType,
                              QStringList& entries, int32_t filesOrFolders) const;
    // Creates one folder level unless it exists; 0 when it exists afterwards,
    // else the error number with its text in errorText.
    int32_t CreateFolder(const QString& folderPath, QString& errorText) const;
    // True for "/", the one drive there is.
    bool IsValidDrive(const QString& path) const;
    // Deletes the folder with everything in it; false when it does not exist,
    // is "/" or the home folder, or cannot be deleted whole.
    bool DeleteFolder(const QString& path) const;
    // Copies (or moves) the trimmed source folder to the trimmed destination,
    // which becomes the copy, replacing files of the same name; false when the
    // source is not a folder or the copy fails.
    bool CopyFolder(const QString& sourcePath, const QString& destPath, bool moveFolder) const;
    // Copies a file, replacing the destination through a temporary file beside
    // it; 0, or the error number with its text in errorText.
    int32_t CopyFile(const QString& sourcePath, const QString& destPath, QString& errorText) const;
    bool FileExists(const QString& path) const;
    bool FolderExists(const QString& path) const;
    // The file name without its last extension ("a.b" for "/x/a.b.c").
    QString GetBaseName(const QString& path) const;
    // The text after the last "." of the file name; "" without one.
    QString GetExtension(const QString& path) const;
    // The text after the last "/", trimmed.
    QString GetFileName(const QString& path) const;
    // The path with a trailing "/" added when missing; "" stays "".
    QString QualifyPath(const QString& path) const;
    // The path without one trailing "/"; "/" stays "/".
    QString UnqualifyPath(const QString& path) const;
    // QualifyPath for a drive, else UnqualifyPath.
    QString FixPath(const QString& path) const;
    // Always "": paths have no drive part.
    QString GetDriveName(const QString& path) const;
    // The path without its last name ("/dir" for "/dir/file/", "/" for
    // "/file"); "" for a path without "/".
    QString GetParentFolderName(const QString& path) const;
};

// The names in the folder that match one pattern: "*" and "?" match without
// regard to case ("*.*" matches every name); a pattern without them names one
// entry exactly. Files, or folders, sorted by name; "." and ".." never.
QStringList folderEntriesMatching(const QString& folder, const QString& pattern, bool folders);

// "/" and the home folder, which no helper deletes wholesale.
bool isProtectedFolder(const QString& folder);

// Deletes a folder tree: 0, 76 (path not found) when there is none, 70
// (permission denied) for a protected folder, else the error number.
int32_t removeFolderTree(const QString& path);

} // namespace shell
