// The page table's storage and the fit of the print scale to one page.

#include "app/output/page_tiling.h"

#include <algorithm>

namespace output {
namespace {

// Stores the page table and finds the print scale at which a range fits on one page. FitScale cuts
// the range anew at each scale through cutAtScale, which picks the cutting by page usage, and
// looks only at the error code and the table's size. The table keeps pages row by row under
// one-based indexes, and resizing it discards the old pages.
PageCut cutAtScale(const PageGeometry& geometry, const PrintRange& range, const PageRoom& room, float scale,
                   int32_t pageUsage) {
    if (pageUsage == kCombinedPages) return CutCombinedPages(geometry, range, room, scale);
    return CutIndividualPages(geometry.measures(), range, room, scale);
}

bool morePagesThanOne(const PageTable& table) { return table.rows > 1 || table.columns > 1; }

} // namespace

void PageTable::resize(int32_t rowCount, int32_t columnCount) {
    rows = std::max(rowCount, 0);
    columns = std::max(columnCount, 0);
    pages.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), PageSides{});
}

PageSides& PageTable::at(int32_t row, int32_t column) {
    return pages[static_cast<size_t>(row - 1) * static_cast<size_t>(columns) + static_cast<size_t>(column - 1)];
}

const PageSides& PageTable::at(int32_t row, int32_t column) const {
    return pages[static_cast<size_t>(row - 1) * static_cast<size_t>(columns) + static_cast<size_t>(column - 1)];
}

float FitScale(const PageGeometry& geometry, const PrintRange& range, PageRoom room, int32_t pageUsage) {
    float scale = 1.0f;
    for (;;) {
        const PageCut cut = cutAtScale(geometry, range, room, scale, pageUsage);
        if (cut.errCode == kNoPageFits && room.legendOption != 0) {
            room.legendOption = 0;  // the same scale again, without the legend from now on
            continue;
        }
        scale -= 0.01f;
        if (!(scale > 0.0f && morePagesThanOne(cut.table))) break;
    }
    // The step down came before the test, so it is added back: a range that first fits at 0.80
    // leaves the loop at about 0.79 and returns about 0.80.
    return std::clamp(scale + 0.01f, 0.05f, 1.0f);
}

} // namespace output
