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

// Whether the WMF's headers and records fit the file: its header's longest
// record, every record, and each bitmap a record holds, which may have no
// more pixels than its bytes can give. libwmf sizes its buffers by those
// claims before it reads what they stand for, so a damaged one would have it
// ask for gigabytes.
bool WmfIsSound(const QByteArray& wmf);

} // namespace documents
