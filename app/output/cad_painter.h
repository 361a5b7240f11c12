// Draws a CAD document onto any painter: the preview window, the export's
// pictures and the tests' rasters all go through this one routine.
#pragma once

#include "app/output/cad_document.h"

#include <QPainter>
#include <QSizeF>
#include <QTransform>

namespace output {

// The share of a picture or view that a drawing's extents fill when framed:
// the rest is an even margin that keeps the outermost lines and texts clear
// of the edge, where a line on the extents' right or bottom edge would fall
// just outside the last pixel.
inline constexpr double kCadFramedShare = 0.95;

// The map from drawing units (y up) to device pixels that shows the box
// centred at units-per-pixel in a device of the size (y flipped once here).
QTransform CadDeviceTransform(CadPoint centre, double unitsPerPixel, QSizeF device);

// Fills the device with the document's background and draws every entity
// not on a hidden layer through the map.
void PaintCadDocument(QPainter& painter, const CadDocument& document, const QTransform& toDevice,
                      QSizeF device);

} // namespace output
