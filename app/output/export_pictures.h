// Export-symbol pictures: reading one with a cap on its size, the caption of
// its marker entity as the selection list shows it, and the marker test that
// lets a picture become symbol blocks.
#pragma once

#include "app/output/cad_document.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace output {

inline constexpr QStringView kExportPropertiesLayer = u"PROPERTIES";
inline constexpr QStringView kExportAlignmentLayer = u"ALIGNMENT";
inline constexpr QStringView kExportFrameLayerPrefix = u"FRAME";
inline constexpr QStringView kExportMarkerWord = u"TLXEXPORT";

// Pictures may be downloaded: larger files are refused unread.
inline constexpr int64_t kExportPictureMaxBytes = 16LL * 1024 * 1024;

// The picture file's drawing; none when it cannot be read.
std::optional<CadDocument> ReadExportPicture(const QString& path);

// The first entity on layer "PROPERTIES" decides: its caption, trimmed, when
// its marker is "TLXEXPORT," key "=" a number of 1 to 1.99 (more parts
// after a second comma allowed); else empty.
QString ExportPictureCaption(const CadDocument& picture);

// The last entity on layer "PROPERTIES" whose marker holds "TLXEXPORT" must
// be exactly "TLXEXPORT," key "=" a number of 1 to 1.99.
bool HasExportBlockMarker(const CadDocument& picture);

// The picture's block name: the file's base name in capitals.
QString ExportPictureBlockName(const QString& path);

} // namespace output
