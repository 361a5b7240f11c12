// Pasting a copy-data or template file into the diagram: the file read and
// checked whole, a free place found for its block, and everything in it made
// anew with fresh numbers; Insert Template around it.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>

namespace editing {

// Results of PasteFromFile.
enum PasteResult : int32_t {
    kPasteFailed = -1,
    kPastedNothing = 0,
    kPastedObjects = 1,
    kPastedCells = 2,
    kPastedBoth = 3,
};

// Pastes the file of the kind (5 copy data, 7 template) with its block
// placed from the start cell on (below 1: the pane's first shown cell).
// Mode 0 leaves nothing highlighted, 1 the block highlighted and in view.
// Without force only in the ladder view while the clipboard holds something.
int32_t PasteFromFile(const QString& path, int32_t kind, int32_t startRung, int32_t startColumn, int32_t mode,
                      int32_t force);

// -1 grid layer locked, -2 drawing layer locked (each with its notice);
// 1 when a hidden layer the paste needs was switched on; else 0.
int32_t CheckPasteLayers(int32_t cells, int32_t objects);

// Pastes the template folder/name as an undoable edit; result as PasteFromFile.
void InsertTemplate(int32_t& result, const QString& folder, const QString& name, int32_t rung, int32_t column,
                    int32_t mode);

} // namespace editing
