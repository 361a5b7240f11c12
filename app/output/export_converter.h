// The outside converter that turns the export's DXF into a DWG: "dwgconv" in
// the folder the main INI file names, run without a shell and waited for.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace output {

inline constexpr char kExportConverterName[] = "dwgconv";

// "dwgconv" in the INI's converter folder; "" when that folder is blank.
QString ExportConverterPath();
// Only a regular executable file counts as the converter.
bool IsExportConverter(const QString& path);

// The converter's ten arguments: the DXF to read, the DWG to write, the
// version code, then 0, 0, 0, 0, 0, 1 and 0.
QStringList ExportConverterArguments(const QString& dxfPath, const QString& dwgPath, int32_t versionCode);

enum class ConverterOutcome { Converted, NotStarted, Failed };

struct ConverterResult {
    ConverterOutcome outcome = ConverterOutcome::Failed;
    QString cause;  // what went wrong, for the user
};

// Runs the converter, processing events while it runs, and stops it after the
// time limit. It converted only when it ended normally with exit code 0 and
// left a file that is not empty at dwgPath.
ConverterResult RunExportConverter(const QString& program, const QStringList& arguments, const QString& dwgPath,
                                   int32_t timeLimitMs);

} // namespace output
