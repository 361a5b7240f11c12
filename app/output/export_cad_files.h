// The export's CAD files: the images written beside the drawing as JPEG files,
// the DXF by our writer, and the DWG made from a DXF by the outside converter.
#pragma once

#include "app/output/cad_document.h"
#include "app/output/export_failure.h"

#include <QString>

#include <cstdint>

namespace output {

inline constexpr char kExportImagePrefix[] = "Exported_Image_";

// Whether "Exported_Image_*.jpg" files lie in the folder.
bool HasOldExportImages(const QString& folder);
// Deletes them; one that stays does no harm, since new names pass it by.
void DeleteOldExportImages(const QString& folder);

// Writes every image the drawing's image entities show as a new
// "Exported_Image_<n>.jpg" (quality 100) in the folder and points the entity
// and the image table at that file. Versions before "Version 14" hold no
// images, so for them the drawing is left as it is. What failed, if anything.
ExportFailure WriteExportImages(CadDocument& drawing, int32_t versionCode, const QString& folder);

// Writes the drawing as a DXF file of the version code; what failed, if anything.
ExportFailure WriteExportDxf(const CadDocument& drawing, int32_t versionCode, const QString& path);

// Moves the finished file over the target in one step; what failed, if anything.
ExportFailure MoveExportFileOver(const QString& finished, const QString& target);

} // namespace output
