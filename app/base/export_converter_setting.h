// Where the main INI file names the folder of the outside converter that the
// DWG export runs: the environment options write it, the export reads it.
#pragma once

namespace shell {

inline constexpr char kExportConverterSection[] = "Export Converter";
inline constexpr char kExportConverterKey[] = "Path";

} // namespace shell
