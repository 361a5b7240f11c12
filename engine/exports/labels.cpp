// Exports: the wire-label sheet's page, font and label counts, and the
// labels of the highlighted block's wire cells.

#include "tr10/labels.h"

#include "engine/model/labels.h"
#include "engine/model/text_result.h"
#include "engine/state/engine_state.h"

using namespace tr10::model;
using namespace tr10::state;

TR10_API void ACCESSLABELDOCUMENT(int32_t direction, LabelDocument* record) {
    accessLabelDocument(engineState().labelSheet, direction, record);
}

TR10_API void ACCESSLABELDOCUMENTFONTINFO(int32_t direction, LabelDocumentFontInfo* record) {
    accessLabelFont(engineState().labelSheet, direction, record);
}

TR10_API int32_t ACCESSWIRENUMBERLABELCOUNTARRAY(int32_t operation, int32_t n, WireNumberLabelCount* record) {
    return accessLabelCounts(engineState().wireNumberLabelCounts, operation, n, record);
}

TR10_API int32_t GETTOTALWIRENUMBERLABELSUSED(void) { return totalLabelsUsed(engineState().wireNumberLabelCounts); }

TR10_API int32_t GETWIRENUMBERLABELCOUNTINDEXFORNAME(const char* name) {
    return labelCountIndexForName(engineState().wireNumberLabelCounts, textArgument(name));
}

TR10_API int32_t GETWIRENUMBERLABELCOUNTINDEXBYCUSTOMINDEX(int32_t k) {
    return labelCountIndexByCustomIndex(engineState().wireNumberLabelCounts, k);
}

TR10_API void CLEARHIGHLIGHTEDCELLSWIRELABELS(const HighlightArea* area) {
    EngineState& state = engineState();
    if (area) clearBlockWireLabels(state.ladderIndex, state.textObjects.texts, *area);
}

TR10_API void SETHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(int32_t flag, const HighlightArea* area) {
    if (area) setBlockWireLabelsLock(engineState().ladderIndex, *area, flag != 0);
}
