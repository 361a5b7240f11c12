// Exports: the line style and the contents of highlighted blocks.

#include "tr10/block_queries.h"

#include "engine/model/block_queries.h"
#include "engine/state/ladder_index.h"
#include "engine/state/query_lists.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace block_queries_exports {

using namespace tr10::model;

TR10_API int32_t GETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(const HighlightArea* area) {
    return area ? blockLineStyle(tr10::state::ladderIndex(), *area) : -2;
}

TR10_API int32_t SETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(const HighlightArea* area, int32_t dotted) {
    return area ? setBlockLineStyle(tr10::state::ladderIndex(), *area, dotted != 0) : 0;
}

TR10_API int32_t GETINFOFORSYMBOLBYPOSITION(int32_t rung, int32_t side, int32_t column, int32_t /*unused*/,
                                            int32_t* kind, int32_t* identifier) {
    const tr10::state::BlockContentsEntry contents = cellContents(rung, side, column);
    if (kind) *kind = contents.kind;
    if (identifier) *identifier = contents.identifier;
    return 1;
}

TR10_API int32_t GETINFOFORHIGHLIGHTEDAREA(int32_t operation, const HighlightArea* area, int32_t objectFlag,
                                           int32_t* pairs, int32_t capacity) {
    std::span<int32_t> room;
    if (pairs != nullptr && capacity > 0) room = {pairs, 2 * static_cast<size_t>(capacity)};
    return accessBlockContents(operation, area, objectFlag, room);
}

} // namespace block_queries_exports
