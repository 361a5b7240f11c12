// A file name that a record stores as Windows-1252 text, as the system's bytes
// that name the file on disk (UTF-8 on Linux), for the libraries that join it
// with a folder without Qt.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

std::string fileNameFromCp1252(std::string_view storedName);

} // namespace platform::text
