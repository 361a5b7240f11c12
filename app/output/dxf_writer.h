// Writes a CAD document as a DXF file of a version code: 0 "Version 10",
// 4 "Version 11", 5 "Version 13", 6 "Version 14", 7 "2000", 8 "2004".
#pragma once

#include "app/output/cad_document.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace output {

// The whole file's bytes, built in memory; none for an unknown version.
std::optional<std::string> DxfFileBytes(const CadDocument& document, int32_t versionCode);

// Writes the file so that it is never left half-written; 0, or an error
// number of the file layer, or -1 for an unknown version.
int32_t WriteDxfFile(const CadDocument& document, int32_t versionCode, const QString& path);

} // namespace output
