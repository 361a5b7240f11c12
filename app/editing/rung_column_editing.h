// Inserting and deleting whole rungs and columns: the grid keeps its size,
// so an insert shifts the rest into an empty last rung (column) and a delete
// shifts the rest back over the emptied one, drawing objects along when the
// setting "Update Drawing Object Positions" is on.
#pragma once

#include <cstdint>

namespace editing {

// Inserts an empty rung (column) before n, shifting n.. one step down
// (right). Refused with a message while the last rung (column) is used, or
// when a transformer or multi-cell symbol would be split. Rung numbers alone
// do not make the last rung used: they are dropped, and the new rung is
// numbered where the rungs around it are. True when the grid was shifted.
// The caller takes the undo point first.
bool InsertEmptyRung(int32_t rung);
bool InsertEmptyColumn(int32_t column);

// Mode 1 deletes rung n, any other mode column n: its cells are erased and
// the rest moves one step up (left). Refused with a message when the rung
// (column) holds part of a transformer. True when the grid changed.
bool DeleteRungOrColumn(int32_t mode, int32_t n);

// The work of the deletion over rungs (mode 1) or columns first..last:
// their cells erased, the rest moved back over them. 1 when done (also when
// nothing could be highlighted), 0 when the user declined to lose
// assignments outside.
int32_t RemoveRungOrColumnCells(int32_t mode, int32_t first, int32_t last);

} // namespace editing
