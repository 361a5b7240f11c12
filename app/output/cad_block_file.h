// Adds the drawing of a DXF file (an export picture) to a CAD document as one
// block, as the CAD control's add-block-from-file call does.
#pragma once

#include "app/output/cad_document.h"

#include <QString>

#include <optional>

namespace output {

// The block is named by the file's base name in capitals ("Export_12001.vdf"
// gives "EXPORT_12001"), its base point (0, 0), its entities the file's;
// the file's layers, text styles, images and blocks join the document's
// where the document has none of that name. A block of that name already
// there takes the file's entities. The block's name, or none with the reason
// in error when the file cannot be read.
std::optional<QString> AddCadBlockFromFile(CadDocument& document, const QString& path, QString* error = nullptr);

} // namespace output
