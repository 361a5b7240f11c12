// Inserting a multi-cell symbol (PLC module, terminal strip, variable-speed
// drive, soft starter) from its data file into the diagram.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

// Loads the data file of the kind (1 PLC I/O, 2 terminal strip, 3
// variable-speed drive, 4 soft starter, 5 legend) into free cells (rung and
// column 0: where the engine finds room). 1 when the file was taken
// (inserted, or refused for lack of room), 0 when it was refused as a file,
// each refusal with its message; the outs give the new symbol and its first
// cell, 0 when nothing was placed.
int32_t InsertMultiCellDataFile(const QString& folder, const QString& name, int32_t kind, int32_t rung,
                                int32_t column, int32_t& symbol, int32_t& symbolRung, int32_t& symbolColumn);

} // namespace projects
