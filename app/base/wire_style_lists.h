// Wire-style tables and the lists that show them: blanking the records,
// which the global tables do before the default styles are filled in,
// filling a list with the named styles, and the colour a style shows in.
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

// The colour the diagram shows a wire of this style colour in on the screen:
// black, the ordinary wire, in the screen scheme's wire colour, which a dark
// scheme makes light.
int32_t ShownWireColour(int32_t styleColour);
// That colour for the program's wire style (1-based); an index naming no
// style shows as the scheme's wire colour too.
int32_t ShownWireStyleColour(int32_t index);

} // namespace shell
