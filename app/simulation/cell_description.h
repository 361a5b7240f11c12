// A cell's description as the simulation windows list it: on one line, line
// breaks and double blanks taken out.
#pragma once

#include <QString>
#include <cstdint>

namespace simulation {

// The cell's description without CR, LF and double blanks (removed, not
// replaced by a blank), trimmed; "" when the cell has none.
QString OneLineDescription(int32_t rung, int32_t side, int32_t column);

} // namespace simulation
