// The list of the symbol libraries of a folder, by file name, title or both.
#pragma once

#include <QString>
#include <cstdint>

class QComboBox;

namespace symbols {

// Fills the list with the "*.slb" files of the folder (any case) that are
// symbol libraries, in the file system's order: display mode 1 shows file
// names, 2 titles, any other both, each cut to fit half the list. An empty
// folder means the symbol libraries folder and is set to it. With the
// duplicate warning on, a title seen before is reported once per repeat.
void LoadSymbolLibraryList(QComboBox* list, QString& folder, int32_t displayMode, bool warnDuplicates);

} // namespace symbols
