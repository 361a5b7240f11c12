// The description texts of cells as the simulation windows list and copy
// them: the stored bytes of an entry, and a text put on one line.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace simulation {

// Description entry n as stored (Windows-1252, line breaks kept); "" for none.
std::string DescriptionBytes(int32_t index);

// The text with carriage returns, line feeds and double blanks taken out
// (removed, not replaced by a blank).
QString OnOneLine(QString text);

// The cell's description on one line and trimmed; "" when it has none.
QString OneLineDescription(int32_t rung, int32_t side, int32_t column);

} // namespace simulation
