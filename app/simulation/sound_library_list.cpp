// Listing the sound-effect libraries of the library folder.

#include "app/simulation/sound_library_list.h"

#include "app/base/data_folders.h"
#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "app/simulation/sound_effects.h"
#include "tr10se.h"

#include <QFileInfo>
#include <algorithm>
#include <string>

namespace simulation {
namespace sound_library_list {

constexpr int32_t kSoundLibraryType = 1;

bool isSoundLibrary(const QFileInfo& file) {
    if (!file.fileName().endsWith(kSoundLibraryExtension, Qt::CaseInsensitive) || file.size() <= 0) return false;
    const std::string path = shell::localPath(file.filePath());
    return GETLIBRARYTYPE(path.c_str()) == kSoundLibraryType;
}

// The file name less its last four characters, as the extension is.
QString libraryName(const QFileInfo& file) {
    const QString name = file.fileName();
    return name.left(name.size() - static_cast<int>(std::char_traits<char>::length(kSoundLibraryExtension)));
}

} // namespace sound_library_list

QStringList ListSoundLibraries() {
    const QString& folder = shell::Program().ApplicationFolders.SoundLibraryFolder;
    QStringList names;
    if (folder.trimmed().isEmpty()) return names;
    // A library of the user's folder hides the shipped one of the same name.
    for (const QString& path : shell::DataFolderFiles(folder, {QStringLiteral("*")})) {
        const QFileInfo file(path);
        if (!sound_library_list::isSoundLibrary(file)) continue;
        const QString name = sound_library_list::libraryName(file);
        if (!name.trimmed().isEmpty()) names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString& left, const QString& right) {
        return QString::compare(left, right, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QString SoundLibraryFile(const QString& libraryName) {
    return LibraryFilePath(libraryName + kSoundLibraryExtension).value_or(QString());
}

} // namespace simulation
