// Wire-style tables: blanking their records, which the global tables do
// before the default styles are filled in.
#pragma once

#include "tr10.h"

#include <span>

class QComboBox;

namespace shell {

// Blanks the name and the three other texts; the three numbers, the colour
// among them, become 0.
void BlankWireStyle(DiagramWireStyle& style);

// Blanks every record from index 0 to the table's upper bound.
void BlankWireStyles(std::span<DiagramWireStyle> table);

// Pending: refills the list from the wire-style table and selects the same
// position again. The placeholder notes its call and leaves the list alone.
void RefillWireStyleCombo(QComboBox& list);

} // namespace shell
