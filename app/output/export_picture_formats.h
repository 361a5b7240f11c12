// Our own encoders of the export's picture formats that Qt does not write:
// TGA (uncompressed 24-bit), GIF (through giflib) and a minimal EMF.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace output {

// The largest side the 16-bit fields of TGA and GIF can hold, and the most
// pixels a picture may have (256 MB in memory while it is painted).
inline constexpr int kExportPictureMaxSide = 65535;
inline constexpr double kExportPictureMaxPixels = 64.0 * 1024 * 1024;

// An 18-byte header (type 2, 24 bits, rows from the bottom), the pixels and
// the 26-byte footer that marks the format's second version.
QByteArray TgaPictureBytes(const QImage& picture);
// An 8-bit palette image of at most 256 colours; none when giflib fails.
std::optional<QByteArray> GifPictureBytes(const QImage& picture);
// EMR_HEADER, one EMR_STRETCHDIBITS holding the picture as a 24-bit DIB, and
// EMR_EOF: a metafile that shows the picture at its size at 96 pixels an inch.
QByteArray EmfPictureBytes(const QImage& picture);

} // namespace output
