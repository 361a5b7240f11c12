// Opening the symbol editor from the library browser: for a new symbol of a
// class the user picks, or for the browser's current symbol.
#pragma once

namespace symbols {

// The class picker, then the editor for a new symbol unless the picker was
// left without a class.
void OpenEditorForNewSymbol();
// The editor for the browser's current symbol; a system symbol is refused
// with its message, and nothing opens without a current symbol.
void OpenEditorForCurrentSymbol();

} // namespace symbols
