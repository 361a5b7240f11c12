// The Qt fonts that stand for font requests: the installed family for a face
// name and the QFont text is drawn with; apart from text.h, which needs no Qt.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace platform::gdi {

struct FontSpec;

// The installed family that stands for a face name (matched without regard
// to case or surrounding blanks); other names are passed on unchanged.
QString substituteFace(std::string_view face);

// The Qt font for a font request: substituted face, pixel size from the
// requested character or cell height, no antialiasing.
QFont qtFont(const FontSpec& spec);

} // namespace platform::gdi
