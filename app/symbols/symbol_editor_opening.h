// The parts of the symbol editor's load that need no window: the state made
// ready and its texts read, the handed-over symbol opened, the palette's layout.
#pragma once

#include "app/base/palette_grid.h"
#include "app/symbols/symbol_editor_state.h"
#include "app/symbols/symbol_editor_texts_file.h"

#include <QString>
#include <optional>

namespace symbols {

// Both object lists emptied and the texts read; after a good read the block
// version, the handover's cleared property record (blank texts, zeros; also
// the reference record) and the starting colours. Nothing, with loadFailed
// set, when the texts could not be read.
std::optional<SymbolEditorTexts> PrepareSymbolEditor(SymbolEditorState& state);

// Opens the symbol the handover names, at the state's grid size: a new
// symbol's frames, else the library symbol read. The name to show, which
// reads "<Untitled>" while the symbol has none.
QString OpenHandedOverSymbol(SymbolEditorState& state);

// The colour strip of the tool column: 16 cells of 20 x 20 pixels, one a
// row, 1 pixel apart, 3 pixels in from the corner, framed in black.
shell::PaletteLayout SymbolPaletteLayout();

} // namespace symbols
