// A cell's description on one line, read through the engine.

#include "app/simulation/cell_description.h"

#include "app/base/engine_text.h"
#include "tr10.h"

namespace simulation {

QString OneLineDescription(int32_t rung, int32_t side, int32_t column) {
    const int32_t index = GETLADINDEXDESCRIPTIONPTR(rung, side, column);
    if (index <= 0) return {};
    QString text = shell::EngineText(GETDESCRIPTIONTEXTLENGTH, GETDESCRIPTIONTEXT, index);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1String("  "));
    return text.trimmed();
}

} // namespace simulation
