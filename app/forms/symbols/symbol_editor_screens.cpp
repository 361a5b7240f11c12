// The symbol editor's pictures, connection-point markers, readouts and
// status line. Placeholders until the pictures are drawn.

#include "app/forms/symbols/frmSymbolEditor.h"

void frmSymbolEditor::ReDrawScreens() {}
void frmSymbolEditor::DrawFramePicture(PictureBox*, int32_t, int32_t, const symbols::EditorObjectList&) {}
void frmSymbolEditor::StretchPictureToGrid() {}
void frmSymbolEditor::DrawGrid() {}
void frmSymbolEditor::DrawRulers() {}
void frmSymbolEditor::SetGridSize(int32_t) {}
void frmSymbolEditor::ShowConnectionPoints(int32_t) {}
void frmSymbolEditor::SetSwitchedPointTips(int32_t) {}
void frmSymbolEditor::ShowObjectCount() {}
void frmSymbolEditor::ShowCursorColRow() {}
void frmSymbolEditor::ShowStatusText() {}
void frmSymbolEditor::ShowArcPrompt(int32_t) {}
void frmSymbolEditor::HScroll1_Change() {}
void frmSymbolEditor::VScroll1_Change() {}
