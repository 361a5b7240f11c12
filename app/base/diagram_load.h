// Reading a diagram file into the engine: the engine's load with its
// status told to the user, shared by opening a diagram and by undo and redo.
#pragma once

#include <QString>
#include <cstdint>

namespace shell {

// Reads the diagram file into the engine. The documents' paths come back
// trimmed ("" where the file has none); on a non-zero status its message is
// shown and 0 is returned, else the file's format version. The engine then
// leaves its diagram as it was.
float LoadDiagramFile(const QString& path, int32_t& kind, int32_t reserved, QString& mainDocument,
                      QString& labelDocument, QString& workbook, QString& notes, int32_t& status, QString& errorText);

} // namespace shell
