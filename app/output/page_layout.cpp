// The preview's page layout: print range from the range option, the two
// cutting methods under the preview's names, recomputing and the scale fit.

#include "app/output/page_layout.h"

#include <algorithm>

namespace output {

// The upper ends are cut to what the diagram uses, the lower ends stay as requested: rungs 5 to 40
// with lastRung 30 become 5 to 30. The cutting methods read m_range and RecalculatePages does not
// refresh it, so this has to run before them.
void PageLayout::SetPRVStartEndValues() {
    const PageLayoutInputs& in = m_inputs;
    if (!in.specific) {
        m_range = PrintRange{1, in.lastRung, 1, in.lastColumn};
        return;
    }
    m_range = PrintRange{in.requested.firstRung, std::min(in.requested.lastRung, in.lastRung),
                         in.requested.firstColumn, std::min(in.requested.lastColumn, in.lastColumn)};
}

// Shows the request, not the trimmed m_range. The order must match RangeBox, whose values index
// m_boxTexts.
void PageLayout::SetSpecificTextBoxValues() {
    const PrintRange& requested = m_inputs.requested;
    m_boxTexts = {QString::number(requested.firstRung), QString::number(requested.lastRung),
                  QString::number(requested.firstColumn), QString::number(requested.lastColumn)};
}

// Changes the request only; m_range and the box texts follow when SetPRVStartEndValues and
// SetSpecificTextBoxValues run.
void PageLayout::SetWholeDiagramRange() {
    m_inputs.requested = PrintRange{1, m_inputs.diagramRungs, 1, m_inputs.diagramColumns};
}

// The options are parameters so that a cut can be tried with others than the stored ones, as
// RecalculatePages does without the legend.
PageRoom PageLayout::room(int32_t borderOption, int32_t legendOption) const {
    return PageRoom{m_inputs.pageWidth,   m_inputs.pageHeight,  borderOption,
                    legendOption,         m_inputs.borderWidth, m_inputs.legendHeight};
}

// With setPageArray 0 the caller learns the error and grid size while the current page table
// stays. Otherwise the table is replaced whatever the error code says.
void PageLayout::storeCut(const PageCut& cut, int32_t& errCode, int32_t& pageRows, int32_t& pageColumns,
                          int32_t setPageArray) {
    errCode = cut.errCode;
    pageRows = cut.table.rows;
    pageColumns = cut.table.columns;
    if (setPageArray != 0) m_table = cut.table;
}

void PageLayout::SetIndividualPageStartStops(int32_t& errCode, float tempScale, int32_t borderType,
                                             int32_t legendType, int32_t& pageRows, int32_t& pageColumns,
                                             int32_t setPageArray) {
    const PageCut cut = CutIndividualPages(m_geometry.measures(), m_range, room(borderType, legendType), tempScale);
    storeCut(cut, errCode, pageRows, pageColumns, setPageArray);
}

void PageLayout::SetCombinedPageStartStops(int32_t& errCode, float tempScale, int32_t borderType,
                                           int32_t legendType, int32_t& pageRows, int32_t& pageColumns,
                                           int32_t setPageArray) {
    const PageCut cut = CutCombinedPages(m_geometry, m_range, room(borderType, legendType), tempScale);
    storeCut(cut, errCode, pageRows, pageColumns, setPageArray);
}

// Replaces the width in a copy of the room, so the stored page size stays as it is.
int32_t PageLayout::CombinedPageColumns(float scale, int32_t pageWidth) const {
    PageRoom columnsRoom = room(m_inputs.borderOption, m_inputs.legendOption);
    columnsRoom.pageWidth = pageWidth;
    return CombinedColumnCount(m_geometry, m_range, columnsRoom, scale);
}

int32_t PageLayout::CombinedPageRows(float scale, int32_t pageHeight) const {
    PageRoom rowsRoom = room(m_inputs.borderOption, m_inputs.legendOption);
    rowsRoom.pageHeight = pageHeight;
    return CombinedRowCount(m_geometry, m_range, rowsRoom, scale);
}

float PageLayout::AutoFitScale() const {
    return FitScale(m_geometry, m_range, room(m_inputs.borderOption, m_inputs.legendOption), m_inputs.pageUsage);
}

void PageLayout::RecalculatePages() {
    // Comes before the cut because room() passes the stored legend height on.
    if (m_hooks.legendHeight) m_inputs.legendHeight = m_hooks.legendHeight();
    int32_t errCode = 0;
    int32_t rows = 0;
    int32_t columns = 0;
    const float scale = m_inputs.scale;
    if (m_inputs.pageUsage == kCombinedPages) {
        SetCombinedPageStartStops(errCode, scale, m_inputs.borderOption, m_inputs.legendOption, rows, columns, 1);
    } else {
        SetIndividualPageStartStops(errCode, scale, m_inputs.borderOption, m_inputs.legendOption, rows, columns, 1);
        // A legend that leaves no room for a page is given up, and the cut is repeated. The option
        // stays 0 in the inputs, so later calls also work without a legend.
        if (errCode == kNoPageFits && m_inputs.legendOption != 0) {
            m_inputs.legendOption = 0;
            SetIndividualPageStartStops(errCode, scale, m_inputs.borderOption, 0, rows, columns, 1);
        }
    }
    // The totals are set before the hooks run, since a thumbnail grid made from the preview reads
    // them.
    PRV_TotalRows = rows;
    PRV_TotalCols = columns;
    if (m_hooks.resizePageSelection) m_hooks.resizePageSelection(rows, columns);
    if (m_hooks.sizeThumbnails) m_hooks.sizeThumbnails();
}

} // namespace output
