// The symbol editor's tools, colours, new objects and arcs. Placeholders
// until the tools are built.

#include "app/forms/symbols/frmSymbolEditor.h"

void frmSymbolEditor::wireTools() {}
void frmSymbolEditor::SSRibbon1_MouseDown(int32_t) {}
void frmSymbolEditor::SetColourPanelsForTool(int32_t) {}
void frmSymbolEditor::DrawButtonSelect(int32_t) {}
void frmSymbolEditor::PickArcPoint() {}
void frmSymbolEditor::ShowArcBox() {}
void frmSymbolEditor::EscapePressed() {}
