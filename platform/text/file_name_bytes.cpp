// Stored Windows-1252 file names as the system's bytes.

#include "platform/text/file_name_bytes.h"

#include "platform/text/cp1252.h"

#include <QFile>

namespace platform::text {

std::string fileNameFromCp1252(std::string_view storedName) {
    return QFile::encodeName(fromCp1252(storedName)).toStdString();
}

} // namespace platform::text
