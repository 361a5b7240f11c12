// Creating a symbol library or renaming the current one from the file name
// and description the user typed: the checks that refuse them, and the act.
#pragma once

#include "app/symbols/library_list.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace symbols {

// The dialog's setup types: a new library, or a new description for the current one.
inline constexpr int32_t kCreateNewLibrary = 0;
inline constexpr int32_t kRenameCurrentLibrary = 1;

// The box the user is sent back to, and whether its text is selected.
enum class LibraryNameBox { FileName, Description };

struct LibraryNameRefusal {
    QString message;
    uint32_t style = 0;
    LibraryNameBox box = LibraryNameBox::FileName;
    bool selectText = false;
};

// Why the file name and description (trimmed here) cannot be taken, checked
// against the folder's libraries, or nothing when they can. Names compare in
// capitals and in full, a description as the library's file stores it; one
// with a letter that file cannot hold is refused. A rename keeps its own
// file, so only another library's description refuses it.
std::optional<LibraryNameRefusal> CheckLibraryNames(int32_t setupType, const QString& fileName,
                                                    const QString& description,
                                                    const std::vector<FolderLibrary>& libraries);

// Creates folder/fileName.SLB with the default symbols, or writes the
// description into the current library for a rename, then has the browser
// list the folder again and show the library of that description; a rename
// also writes the current library's name to the settings at once. A library
// the store could not write changes neither the browser nor the settings.
void CreateOrRenameLibrary(int32_t setupType, const QString& folder, const QString& fileName,
                           const QString& description);

} // namespace symbols
