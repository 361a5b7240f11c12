// Exports: the wire-style table, the wire-colours flag and the wire styles
// of the highlighted block.

#include "tr10/wire_styles.h"

#include "engine/model/wire_styles.h"
#include "engine/state/ladder_index.h"
#include "engine/state/wire_tables.h"

#include <algorithm>

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace wire_styles_exports {

using namespace tr10::model;
using namespace tr10::state;

TR10_API int32_t ACCESSDIAGRAMWIRESTYLEARRAY(int32_t operation, int32_t n) {
    return accessWireStyleTable(wireStyles(), operation, n);
}

TR10_API void ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(int32_t operation, int32_t n, DiagramWireStyle* record) {
    accessWireStyle(wireStyles(), operation, n, record);
}

TR10_API int32_t FINDDIAGRAMWIRESTYLESTRUCTUREINDEX(const DiagramWireStyle* record) {
    return record ? findWireStyleByColour(wireStyles(), *record) : 0;
}

TR10_API int32_t ACCESSGLBWIRECOLORSENABLED(int32_t operation, int32_t value) {
    int32_t& flag = wireColoursShown();
    if (operation == 0) return flag;
    flag = value;
    return 0;
}

TR10_API int32_t GETHIGHLIGHTEDCELLSWIRESTYLESINDEXES(const HighlightArea* area, int32_t* styles, int32_t upperBound) {
    if (area == nullptr) return 0;
    const std::vector<int32_t> found = blockWireStyles(ladderIndex(), *area);
    const int32_t count = static_cast<int32_t>(found.size());
    if (styles != nullptr && upperBound > 0) std::copy_n(found.begin(), std::min(count, upperBound), styles + 1);
    return count;
}

TR10_API void CHANGEHIGHLIGHTEDCELLSWIRESTYLES(int32_t style, const HighlightArea* area) {
    if (area) changeBlockWireStyles(ladderIndex(), *area, style);
}

} // namespace wire_styles_exports
