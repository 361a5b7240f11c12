// Masked bitmaps of WMF pictures (an icon as Windows records it: a mask
// ANDed onto the page, then its colours XORed or ORed onto it) made into the
// one bitmap they show on a white page, for a drawer that ignores raster operations.
#pragma once

#include <QByteArray>

namespace documents {

// The WMF with each bitmap record that ANDs a mask onto the page (SRCAND),
// and the one right after it that XORs (SRCINVERT) or ORs (SRCPAINT) its
// colours onto the same place, replaced by one bitmap record that copies what
// the two leave on white; the WMF as it is where it holds no such pair or
// cannot be read. libwmf draws every bitmap as a copy, which would show such
// an icon on the black of its colour bitmap.
QByteArray WmfWithMasksApplied(const QByteArray& wmf);

// Whether each bitmap the WMF's records hold has no more pixels than its
// bytes can give (libwmf sizes a bitmap's pixels by its header before it
// reads one, so a damaged header would have it ask for gigabytes); false
// where a record runs past the file's end.
bool WmfBitmapsFitTheirRecords(const QByteArray& wmf);

} // namespace documents
