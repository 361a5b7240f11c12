// The list of the symbol libraries of a folder, by file name, title or both,
// in a combo box or a list box.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QListWidget;

namespace symbols {

// A symbol library of a folder: its file name and its title (description).
struct FolderLibrary {
    QString fileName;
    QString title;
};

// The "*.slb" files of the folder (any case) that are symbol libraries, in
// the file system's order.
std::vector<FolderLibrary> FolderSymbolLibraries(const QString& folder);
// The same without asking about a file in use: none while another program
// writes one of them.
std::optional<std::vector<FolderLibrary>> FolderSymbolLibrariesNow(const QString& folder);

// Fills the list with the folder's symbol libraries: display mode 1 shows
// file names, 2 titles, any other both, each cut to fit half the list. An
// empty folder means the symbol libraries folder and is set to it. With the
// duplicate warning on, a title seen before is reported once per repeat.
void LoadSymbolLibraryList(QComboBox* list, QString& folder, int32_t displayMode, bool warnDuplicates);
void LoadSymbolLibraryList(QListWidget* list, QString& folder, int32_t displayMode, bool warnDuplicates);
// Fills the list as above with the folder's libraries as they are now, as
// other programs change them, without a message; false, leaving the list as
// it was, while another program writes one of them.
bool ReloadSymbolLibraryList(QComboBox* list, const QString& folder, int32_t displayMode);

} // namespace symbols
