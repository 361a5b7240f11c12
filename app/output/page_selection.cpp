// Counting the pages chosen for printing, the count's text, and the choices
// kept across a change of the page grid.

#include "app/output/page_selection.h"

#include <algorithm>
#include <utility>

namespace output {

int32_t CountSelectedPages(const PageSelection& selection) {
    return static_cast<int32_t>(std::count(selection.flags.begin(), selection.flags.end(), kPageSelected));
}

QString SelectedPageCountText(int32_t count) {
    if (count == 1) return QStringLiteral("(1) Page Selected");
    return QStringLiteral("(%1) Pages Selected").arg(count);
}

void ResizePageSelection(PageSelection& selection, int32_t rows, int32_t columns) {
    PageSelection resized;
    resized.rows = std::max(rows, 0);
    resized.columns = std::max(columns, 0);
    resized.flags.assign(static_cast<size_t>(resized.rows) * static_cast<size_t>(resized.columns), kPageSelected);
    // A table whose flags do not match its size has nothing to keep.
    const bool whole = selection.rows >= 0 && selection.columns >= 0 &&
                       selection.flags.size() == static_cast<size_t>(selection.rows) * static_cast<size_t>(selection.columns);
    const int32_t keptRows = whole ? std::min(selection.rows, resized.rows) : 0;
    const int32_t keptColumns = std::min(selection.columns, resized.columns);
    for (int32_t i = 1; i <= keptRows; ++i) {
        for (int32_t j = 1; j <= keptColumns; ++j) resized.at(i, j) = selection.at(i, j);
    }
    selection = std::move(resized);
}

bool PageIsSelected(const PageSelection& selection, int32_t row, int32_t column) {
    if (row < 1 || column < 1 || row > selection.rows || column > selection.columns) return false;
    // A table whose flags do not match its size holds no choice.
    if (selection.flags.size() != static_cast<size_t>(selection.rows) * static_cast<size_t>(selection.columns)) {
        return false;
    }
    return selection.at(row, column) == kPageSelected;
}

} // namespace output
