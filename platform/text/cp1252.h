// Windows-1252 <-> QString: engine texts are single-byte Windows-1252; the
// program converts at its edges only.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::text {

QString fromCp1252(std::string_view bytes);

// Characters without a Windows-1252 code become '?'.
std::string toCp1252(const QString& text);

} // namespace platform::text
