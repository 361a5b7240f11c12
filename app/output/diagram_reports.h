// The two reports on the open diagram, printed straight to the current
// printer with the progress window shown: what the file holds, and how the
// diagram is wired together.
#pragma once

#include <cstdint>

namespace output {

// The file, its size and fonts, and a row per symbol of the symbol table, on
// landscape pages: 1 printed, 0 failed (the error shown, nothing printed).
int32_t PrintDiagramTechnicalInformation();
// The power sources and symbol counts, then per report class each parent
// with its contacts, then the module lists, on portrait pages: 1 printed, 0 failed.
int32_t PrintDiagramGeneralInformation();

} // namespace output
