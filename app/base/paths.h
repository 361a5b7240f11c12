// Joining and splitting paths, testing file names and making short names.
//
// What a path means here, for every helper of the program:
// - "/" is the only separator; a "\" is an ordinary character. Paths read
//   from stored files, which may hold "\", are converted where they are read.
// - No path has a drive part: the drive helpers give "", and the root "/" is
//   the one drive there is.
// - The parent of "/file" is "/"; there are no network paths.
#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

namespace shell {

// "folder/name" with exactly one "/" between: both are trimmed, one leading
// "/" of the name is dropped. An empty folder gives the trimmed name as it is.
QString CombinePath(const QString& folder, const QString& name);

// Always "": paths have no drive part.
QString DrivePartOfPath(const QString& path);
// The text up to and including the last "/"; "" when there is none.
QString FolderPartOfPath(const QString& path);
// The text after the last "/", trimmed; the whole path trimmed when there is none.
QString FileNameOfPath(const QString& path);
void SplitPath(const QString& path, QString& drive, QString& folder, QString& fileName);

// The path shortened for display to at most maxCharacters characters: the
// file name is kept and "..." stands for the folders cut from its left.
QString CompactPath(const QString& path, int32_t maxCharacters);

// The text up to its first NUL character.
QString TextBeforeNull(const QString& text);

// The Windows-1252 codes that may not stand in a file name.
inline constexpr std::array<uint8_t, 47> ForbiddenFileNameChars = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,  17,  18,  19,  20,  21,  22,  23,  24,
    25, 26, 27, 28, 29, 30, 31, 34, 42, 47, 58, 60, 62, 63, 92, 124, 129, 141, 142, 143, 144, 157, 158,
};

// 1 when the character may stand in a file name, else minus its Windows-1252
// code. A printable character without such a code (a letter of another
// script) may stand in a name, any other counts as "?" (-63); NUL, which ends
// every name the system hands on, gives 0.
int32_t IsAllowedFileNameChar(QChar character);

// Trims the name in place, then: 0 when it is empty or 256 characters or
// longer; minus the code of its first forbidden character; else 1.
int32_t IsValidFileName(QString& name);

// Up to 8 characters from a description (trimmed in place): upper case, a
// blank becomes "_", and only "_", digits, "@" and capital letters are kept.
QString MakeShortName(QString& description);

// The digit before a three-letter extension ("Sheet3.twt" gives "3"), as the
// number it reads as: "0" for anything else.
QString DigitBeforeExtension(const QString& text);

// A document's file name for a project: a bare name goes into the documents
// data folder's "Documents"; anything else is returned trimmed.
QString ResolveProjectFilePath(const QString& text);

} // namespace shell
