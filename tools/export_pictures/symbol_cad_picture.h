// A symbol's picture as an export-symbol drawing: one layer FRAMEn per frame,
// one drawing unit per picture unit with y up, the ALIGNMENT square and the
// marker rectangle on PROPERTIES that names the symbol.
#pragma once

#include "app/output/cad_document.h"
#include "tr10/records.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace export_pictures_tool {

inline constexpr QStringView kPictureMarker = u"TLXEXPORT,VER=1.0";

// The frames' draw commands (frame 1 first) as the picture named caption.
output::CadDocument SymbolCadPicture(const std::vector<std::vector<SymbolDraw>>& frames, const QString& caption);

} // namespace export_pictures_tool
