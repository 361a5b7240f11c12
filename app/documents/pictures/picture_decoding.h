// Decoding the pictures of imported Word and RTF documents: the kinds Qt's
// image readers know, and EMF and WMF drawn through emf2svg or libwmf and Qt's SVG renderer.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>

namespace documents {

enum class PictureKind { Readable, Emf, Wmf, Unknown };

// The kind of the picture by its first bytes.
PictureKind KindOfPicture(const QByteArray& bytes);

// The picture, decoded only when its pixels fit the budget, which it then
// uses up; null when it does not fit or cannot be drawn (a damaged picture).
// A metafile is drawn at its own size, at most kMostMetafileSide pixels a side.
QImage DecodePicture(const QByteArray& bytes, int64_t& pixelBudget);

inline constexpr int kMostMetafileSide = 2400;

} // namespace documents
