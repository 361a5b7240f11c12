// Exports: the wire-label sheet's page, font and label counts, and the
// labels of the highlighted block's wire cells.

#include "tr10/labels.h"

#include "engine/model/labels.h"
#include "engine/model/text_result.h"
#include "engine/state/label_sheet.h"
#include "engine/state/ladder_index.h"
#include "engine/state/text_object_tables.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace labels_exports {

using namespace tr10::model;
using namespace tr10::state;

TR10_API void ACCESSLABELDOCUMENT(int32_t direction, LabelDocument* record) {
    accessLabelDocument(labelSheet(), direction, record);
}

TR10_API void ACCESSLABELDOCUMENTFONTINFO(int32_t direction, LabelDocumentFontInfo* record) {
    accessLabelFont(labelSheet(), direction, record);
}

TR10_API int32_t ACCESSWIRENUMBERLABELCOUNTARRAY(int32_t operation, int32_t n, WireNumberLabelCount* record) {
    return accessLabelCounts(wireNumberLabelCounts(), operation, n, record);
}

TR10_API int32_t GETTOTALWIRENUMBERLABELSUSED(void) { return totalLabelsUsed(wireNumberLabelCounts()); }

TR10_API int32_t GETWIRENUMBERLABELCOUNTINDEXFORNAME(const char* name) {
    return labelCountIndexForName(wireNumberLabelCounts(), textArgument(name));
}

TR10_API int32_t GETWIRENUMBERLABELCOUNTINDEXBYCUSTOMINDEX(int32_t k) {
    return labelCountIndexByCustomIndex(wireNumberLabelCounts(), k);
}

TR10_API void CLEARHIGHLIGHTEDCELLSWIRELABELS(const HighlightArea* area) {
    if (area) clearBlockWireLabels(ladderIndex(), textObjects().texts, *area);
}

TR10_API void SETHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(int32_t flag, const HighlightArea* area) {
    if (area) setBlockWireLabelsLock(ladderIndex(), *area, flag != 0);
}

} // namespace labels_exports
