// Wire-style tables and the lists that show them: blanking the records,
// which the global tables do before the default styles are filled in, and
// the lists whose entries are the named styles with each style's index as
// the entry's item data.
#pragma once

#include "tr10.h"

#include <Qt>
#include <cstdint>
#include <span>

class QComboBox;

namespace shell {

// The role in which a wire-style list keeps each entry's style index.
inline constexpr int kWireStyleIndexRole = Qt::UserRole;

// Blanks the name and the three other texts; the three numbers, the colour
// among them, become 0.
void BlankWireStyle(DiagramWireStyle& style);

// Blanks every record from index 0 to the table's upper bound.
void BlankWireStyles(std::span<DiagramWireStyle> table);

// Empties the list, then adds the trimmed name of every style from index 1
// to the table's upper bound whose name is not blank, with its index as the
// entry's item data; a blank style has no entry.
void FillWireStyleCombo(QComboBox* list, std::span<const DiagramWireStyle> table);

// Refills the list from the program's wire-style table and selects the
// position that was selected before (the position, not the style).
void RefillWireStyleCombo(QComboBox* list);

// The 0-based position of the first entry whose item data is the value; -1
// when there is none.
int32_t FindComboItemData(const QComboBox* list, int32_t value);

} // namespace shell
