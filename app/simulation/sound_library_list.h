// The sound-effect libraries that the library folder offers, by name: the
// files the sound library takes for libraries, without their ".sel".
#pragma once

#include <QString>
#include <QStringList>

namespace simulation {

// The extension of a library file; a library's name is its file name without it.
inline constexpr const char* kSoundLibraryExtension = ".sel";

// The names of the non-empty "*.sel" files (any letter case) of the library
// folder, the user's and the shipped one, that the sound library reads as
// libraries, sorted with letter case ignored; a name in the user's folder
// stands for the shipped file of that name too.
QStringList ListSoundLibraries();

// The file of a library named as the list names it, in the library folder
// that holds it (LibraryFilePath); "" for a name that is blank or reaches
// out of the folder.
QString SoundLibraryFile(const QString& libraryName);

} // namespace simulation
