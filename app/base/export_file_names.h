// The file names of the export-symbol pictures, "Export_" & id & ".vdf", and
// the id read back from such a name.
#pragma once

#include <QString>
#include <cstdint>

namespace shell {

// "Export_" & n & ".vdf" for n above 0, else "".
QString GetExportFileName(int32_t n);
// n for a path whose base name is "Export_" and a number of at least 1
// (rounded, any letter case), else 0.
int32_t ParseExportFileNumber(const QString& path);

} // namespace shell
