// Rung numbers and contact cross-references: the numbers that rung-number
// symbols show, and the lists of where a coil's contacts stand.
#pragma once

#include "tr10/records.h"

#include <cstdint>
#include <string>

namespace tr10::model {

// Whether symbols of the class type are coils.
bool isCoilClassType(int32_t classType);

// The class type of the symbol in the cell; 0 for a cell without a symbol
// (pointer 0 or less, or past the symbol table) or outside the grid.
int32_t cellClassType(int32_t rung, int32_t side, int32_t column);

// Writes the shown number (property 2) of every rung-number symbol of the
// used area: horizontal ones count down their column from a start value,
// vertical ones along their rung; without a start value before them in an
// unbroken run they show their own rung (horizontal) or column (vertical).
void generateRungNumbers();

// The column (side 1) or rung (side 0) of the coil that a contact-location
// symbol at the cell belongs to: the nearest coil to its left or above it,
// passing empty cells, wires and other symbols but not another
// contact-location symbol; 0 when none.
int32_t coilBeforeContactLocation(int32_t rung, int32_t side, int32_t column);

// The column (side 1) or rung (side 0) of the nearest rung-number symbol at
// or left of, or at or above, the cell; 0 when none.
int32_t rungNumberCellBefore(int32_t rung, int32_t side, int32_t column);

// The cross-reference list of parent p's children for a contact-location
// symbol on that side: a 6-character field per child, its mark ("_" for a
// normally-closed contact) and its rung number. Empty for p below 1.
std::string contactLocationText(int32_t parent, int32_t side);

// Marks the run of adjacent contact-location symbols that starts at the cell
// (along the rung on side 1, down the column on side 0) as handled and
// returns the size of the area the run gives its list in pane 0: right the
// width and bottom the height in pixels, left and top 0. All zero when the
// cell holds no contact-location symbol.
ContactLocationRect contactLocationArea(int32_t rung, int32_t side, int32_t column);

// Rebuilds the contact-location texts and areas: every contact-location
// symbol that follows a coil with assigned children, and is not itself a
// later symbol of a run, gets the next text and its index in property 1.
void generateContactLocations();

// Text n and area n of the last generation; empty text and a zero area for
// an n outside 1..number of texts.
const std::string& contactLocationTextAt(int32_t n);
ContactLocationRect contactLocationAreaAt(int32_t n);

} // namespace tr10::model
