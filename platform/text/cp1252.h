// Windows-1252 <-> QString: engine texts are single-byte Windows-1252; the
// program converts at its edges only.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

QString fromCp1252(std::string_view bytes);

// Characters without a Windows-1252 code become '?'.
std::string toCp1252(const QString& text);

// One byte's character, and one character's byte: none for a character without a code.
QChar cp1252Character(uint8_t byte);
std::optional<char> cp1252Byte(char32_t codePoint);

// The first character of the text that has no Windows-1252 code; none when
// the text survives the round trip whole.
std::optional<char32_t> firstWithoutCp1252Code(const QString& text);

} // namespace platform::text
