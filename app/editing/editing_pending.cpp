// The pending diagram-editing services: each notes its call.

#include "app/editing/editing_pending.h"

#include "app/base/pending_calls.h"

namespace editing {

using shell::NotePendingCall;

void RebuildSnapGridBitmaps() { NotePendingCall("RebuildSnapGridBitmaps"); }
void SetInitialDrawingToolSettings() { NotePendingCall("SetInitialDrawingToolSettings"); }
void LoadDrawingOptionsWindow() { NotePendingCall("LoadDrawingOptionsWindow"); }
void PlaceDrawingOptionsWindow() { NotePendingCall("PlaceDrawingOptionsWindow"); }
void InitializeDrawingOptionsWindow() { NotePendingCall("InitializeDrawingOptionsWindow"); }
void EditCellText(int32_t rung, int32_t side, int32_t column, int32_t kind, const QString& text) {
    NotePendingCall("EditCellText", rung, side, column, kind, text);
}
void SyncHighlightWithSelectedObject() { NotePendingCall("SyncHighlightWithSelectedObject"); }
void SizeHighlightAreaTable() { NotePendingCall("SizeHighlightAreaTable"); }
void SelectDrawingToolButton(int tool) { NotePendingCall("SelectDrawingToolButton", tool); }
void SuspendToolWindows(int mode) { NotePendingCall("SuspendToolWindows", mode); }
void ShowDrawingToolOptions(int show, int objectKind, int objectIndex) {
    NotePendingCall("ShowDrawingToolOptions", show, objectKind, objectIndex);
}

void RotateTransformer(int32_t rung, int32_t side, int32_t column) { NotePendingCall("RotateTransformer", rung, side, column); }
void DeleteTransformer(int32_t rung, int32_t side, int32_t column) { NotePendingCall("DeleteTransformer", rung, side, column); }
void ConvertPowerPointToThreePhase(int32_t rung, int32_t side, int32_t column) { NotePendingCall("ConvertPowerPointToThreePhase", rung, side, column); }
void ConvertPowerPointToSinglePhase2Wire(int32_t rung, int32_t side, int32_t column) { NotePendingCall("ConvertPowerPointToSinglePhase2Wire", rung, side, column); }
void ConvertPowerPointToSinglePhase3Wire(int32_t rung, int32_t side, int32_t column) { NotePendingCall("ConvertPowerPointToSinglePhase3Wire", rung, side, column); }
void RemovePowerPointSet(int32_t rung, int32_t side, int32_t column) { NotePendingCall("RemovePowerPointSet", rung, side, column); }
void ShowSetRungNumber(int32_t rung, int32_t side, int32_t column) { NotePendingCall("ShowSetRungNumber", rung, side, column); }
void FillWithRungNumbers(int32_t rung, int32_t side, int32_t column) { NotePendingCall("FillWithRungNumbers", rung, side, column); }
void BeginDescriptionEdit(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t horizontalScroll,
                          int32_t verticalScroll) {
    NotePendingCall("BeginDescriptionEdit", pane, rung, side, column, horizontalScroll, verticalScroll);
}
void UnselectAndRedraw() { NotePendingCall("UnselectAndRedraw"); }
void ShowDiagramContextMenu(int32_t kind, const shell::CellInfo&, int32_t windowOrDocument, int32_t rung,
                            int32_t side, int32_t column) {
    NotePendingCall("ShowDiagramContextMenu", kind, windowOrDocument, rung, side, column);
}
void ExecuteSymbolCommand(int32_t command, int32_t pane, int32_t rung, int32_t side, int32_t column,
                          const LadIndexCellShort&, const QString& symbolName, int32_t classType,
                          int32_t symbolClass) {
    NotePendingCall("ExecuteSymbolCommand", command, pane, rung, side, column, symbolName, classType, symbolClass);
}

int32_t ToolFromToolButton(int32_t button) {
    NotePendingCall("ToolFromToolButton", button);
    return shell::PendingAnswer("ToolFromToolButton", 0);
}
void SelectDrawingTool(int32_t objectKind) { NotePendingCall("SelectDrawingTool", objectKind); }
void CancelDrawingTool(int32_t redraw) { NotePendingCall("CancelDrawingTool", redraw); }
void UnhighlightCells() { NotePendingCall("UnhighlightCells"); }
void UnhighlightDrawingObjects() { NotePendingCall("UnhighlightDrawingObjects"); }
void UnhighlightAll() { NotePendingCall("UnhighlightAll"); }

} // namespace editing
