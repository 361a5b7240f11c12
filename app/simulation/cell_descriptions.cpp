// Description texts of cells read from the engine's description table.

#include "app/simulation/cell_descriptions.h"

#include "platform/text/cp1252.h"
#include "tr10.h"

#include <algorithm>

namespace simulation {

// Reads a description entry as raw bytes, decodes it from Windows-1252 and flattens it to one
// line. An index of 0 or below gives an empty text all the way through.
std::string DescriptionBytes(int32_t index) {
    if (index <= 0) return {};
    std::string buffer(static_cast<size_t>(std::max(GETDESCRIPTIONTEXTLENGTH(index), 0)), ' ');
    GETDESCRIPTIONTEXT(index, buffer.data());
    return buffer;
}

QString OnOneLine(QString text) {
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    // Runs after the line breaks are gone, so blanks on both sides of a break meet and vanish too:
    // "A \r\n B" becomes "AB".
    text.remove(QLatin1String("  "));
    return text;
}

QString OneLineDescription(int32_t rung, int32_t side, int32_t column) {
    const std::string bytes = DescriptionBytes(GETLADINDEXDESCRIPTIONPTR(rung, side, column));
    return OnOneLine(platform::text::fromCp1252(bytes)).trimmed();
}

} // namespace simulation
