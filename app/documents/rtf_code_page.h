// Code page 1252, the one an RTF file's \'hh bytes and the writer's own
// bytes are in: the characters of its bytes 128 to 255 and back.
#pragma once

#include <QChar>
#include <optional>

namespace documents::rtf {

// The character of a byte; bytes that code page 1252 leaves undefined stand for themselves.
QChar FromCodePage1252(unsigned char byte);
// The byte of a character, none for a character outside the code page.
std::optional<unsigned char> ToCodePage1252(QChar character);

} // namespace documents::rtf
