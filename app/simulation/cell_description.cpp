// A cell's description on one line, read through the engine.

#include "app/simulation/cell_description.h"

#include "platform/text/cp1252.h"
#include "tr10.h"

#include <algorithm>
#include <string>

namespace simulation {

QString OneLineDescription(int32_t rung, int32_t side, int32_t column) {
    const int32_t index = GETLADINDEXDESCRIPTIONPTR(rung, side, column);
    if (index <= 0) return {};
    std::string buffer(static_cast<size_t>(std::max(GETDESCRIPTIONTEXTLENGTH(index), 0)), ' ');
    GETDESCRIPTIONTEXT(index, buffer.data());
    QString text = platform::text::fromCp1252(buffer);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1String("  "));
    return text.trimmed();
}

} // namespace simulation
