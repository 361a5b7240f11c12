// Saving the export drawing to the file the user chose: pictures painted from
// the drawing, DXF by our writer, DWG through the outside converter "dwgconv".
#pragma once

#include "app/output/cad_document.h"
#include "app/output/export_drawing.h"
#include "app/output/export_failure.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace output {

// How long the save waits for the converter before it stops it.
inline constexpr int32_t kExportConverterTimeLimitMs = 300000;

// The file and options the export window's Save hands over: extension lower
// case ("dwg", "dxf", "bmp", ...), version code 0, 4, 5, 6, 7 or 8, image
// height 25..4000 pixels, image quality 1..100.
struct ExportSaveTarget {
    QString folder;
    QString fileName;
    QString extension;
    int32_t versionCode = 0;
    int32_t imageHeight = 2000;
    int32_t imageQuality = 75;
    // How long the converter may run; tests shorten it.
    int32_t converterTimeLimitMs = kExportConverterTimeLimitMs;
};

// Writes the drawing to the target with the other windows disabled and the
// progress window shown; every failure is reported to the user. The export
// window hides itself through hideExportWindow before the work starts. True
// when the file was written.
bool SaveExportFile(ExportDrawing& drawing, const ExportSaveTarget& target,
                    const std::function<void()>& hideExportWindow);

// The text of a file error code of the export (empty for 0).
QString ExportErrorText(int32_t code);

// The codes the export's writers report.
inline constexpr int32_t kExportErrorPathInvalid = 3;
inline constexpr int32_t kExportErrorAccess = 5;
inline constexpr int32_t kExportErrorDiskFull = 13;
inline constexpr int32_t kExportErrorMemory = 16;
inline constexpr int32_t kExportErrorUnsupportedType = 18;
inline constexpr int32_t kExportErrorCannotCreate = 22;

// prefix + tick count + "." + extension (prefix and folder trimmed): a new
// name while the drawing holds an image of that name or a file of that name
// is in the folder (the file test only for a folder that is not blank).
QString MakeExportImageName(const CadDocument& drawing, const QString& extension, const QString& prefix,
                            const QString& folder);

} // namespace output
