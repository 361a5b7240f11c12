// Wire-style tables and the lists that show them: blanking the records,
// which the global tables do before the default styles are filled in, and
// filling a list with the named styles.
#pragma once

#include "tr10.h"

#include <cstdint>
#include <span>

class QComboBox;

namespace shell {

// Blanks the name and the three other texts; the three numbers, the colour
// among them, become 0.
void BlankWireStyle(DiagramWireStyle& style);

// Blanks every record from index 0 to the table's upper bound.
void BlankWireStyles(std::span<DiagramWireStyle> table);

// Empties the list, then adds the trimmed name of each style from index 1 to
// the table's end whose name is not blank, with the style's index as the
// entry's item data.
void FillWireStyleCombo(QComboBox& list, std::span<const DiagramWireStyle> table);
// Refills the list from the program's wire styles and selects the same
// position again (the position, not the style).
void RefillWireStyleCombo(QComboBox& list);
// The position of the first entry whose item data is the value; -1 when none is.
int32_t FindComboItemData(const QComboBox& list, int32_t value);

} // namespace shell
