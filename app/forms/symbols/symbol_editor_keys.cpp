// The symbol editor's keys read while they are down: Tab, Escape and Delete.
// Placeholders until the selection is built.

#include "app/forms/symbols/frmSymbolEditor.h"

void frmSymbolEditor::CheckForTabKey() {}
void frmSymbolEditor::CheckForEscKey() {}
void frmSymbolEditor::CheckForDelKey() {}
