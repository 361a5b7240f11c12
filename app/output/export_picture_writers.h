// The export's pictures: the drawing painted at the chosen height and written
// in the format of the file's extension, never leaving a half-written file.
#pragma once

#include "app/output/cad_document.h"
#include "app/output/export_failure.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace output {

// The drawing painted through the CAD painter: the height given, the width by
// the extents' aspect, the extents centred and framed (kCadFramedShare), the
// drawing's own background (white as the export builds it), hidden layers
// left out. A null picture when it would be too large or cannot be made.
QImage RenderExportPicture(const CadDocument& drawing, int32_t height);

// Writes the picture in the extension's format ("bmp", "emf", "gif", "jpg",
// "png", "tga", "tif") with the quality (1..100, for JPG) through a temporary
// file beside the target; what failed, if anything.
ExportFailure WriteExportPicture(const QImage& picture, const QString& extension, int32_t quality, const QString& path);

} // namespace output
