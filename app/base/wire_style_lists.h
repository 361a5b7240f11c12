// Wire-style tables: blanking their records, which the global tables do
// before the default styles are filled in.
#pragma once

#include "tr10.h"

#include <span>

namespace shell {

// Blanks the name and the three other texts; the three numbers, the colour
// among them, become 0.
void BlankWireStyle(DiagramWireStyle& style);

// Blanks every record from index 0 to the table's upper bound.
void BlankWireStyles(std::span<DiagramWireStyle> table);

} // namespace shell
