// Where the main INI file names the folder of the outside converter that the
// DWG export runs: the environment options write it, the export reads it.
#pragma once

#include "app/base/ini_values.h"
#include "app/base/program_state.h"

#include <QString>

namespace shell {

inline constexpr char kExportConverterSection[] = "Export Converter";
inline constexpr char kExportConverterKey[] = "Path";

// The converter's folder as stored, trimmed; the fallback when none is stored.
inline QString ExportConverterFolder(const QString& fallback = QString()) {
    int32_t valueType = kIniTextType;
    return IniText(ReadINIValue(Program().ApplicationFolders.MainIniFile, kExportConverterSection,
                                kExportConverterKey, fallback, valueType))
        .trimmed();
}

inline void WriteExportConverterFolder(const QString& folder) {
    WriteINIValue(Program().ApplicationFolders.MainIniFile, kExportConverterSection, kExportConverterKey,
                  folder.trimmed());
}

} // namespace shell
