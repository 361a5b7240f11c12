// The export's pictures: the drawing painted at the chosen height and written
// in the format of the file's extension, never leaving a half-written file.
#pragma once

#include "app/output/cad_document.h"
#include "app/output/export_failure.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace output {

// A picture's size in pixels; the width may pass what an int holds.
struct ExportPictureSize {
    double width = 0;
    int32_t height = 0;
};

// The size of the drawing's picture at the height: the width by the
// extents' aspect, at least one pixel.
ExportPictureSize ExportPictureSizeAt(const CadDocument& drawing, int32_t height);

// Whether a picture of the size can be painted and written in every format:
// no side above kExportPictureMaxSide, no more than kExportPictureMaxPixels.
bool ExportPictureFits(const ExportPictureSize& size);

// The largest height, up to the one given, at which the drawing's picture
// fits; 0 when none does.
int32_t LargestFittingExportHeight(const CadDocument& drawing, int32_t height);

// The drawing painted through the CAD painter: the height given, the width by
// the extents' aspect, the extents centred and framed (kCadFramedShare), the
// drawing's own background (white as the export builds it), hidden layers
// left out. A null picture when it does not fit or cannot be made.
QImage RenderExportPicture(const CadDocument& drawing, int32_t height);

// Writes the picture in the extension's format ("bmp", "emf", "gif", "jpg",
// "png", "tga", "tif") with the quality (1..100, for JPG) through a temporary
// file beside the target; what failed, if anything.
ExportFailure WriteExportPicture(const QImage& picture, const QString& extension, int32_t quality, const QString& path);

} // namespace output
