// The pages chosen for printing: counting them, the count as the preview
// shows it, and keeping the choices when the page grid changes size.
#pragma once

#include "app/output/preview_pages.h"

#include <QString>
#include <cstdint>

namespace output {

inline constexpr int16_t kPageSelected = -1;
inline constexpr int16_t kPageNotSelected = 0;

int32_t CountSelectedPages(const PageSelection& selection);

// "(1) Page Selected" for one page, else "(n) Pages Selected".
QString SelectedPageCountText(int32_t count);

// A table of rows x columns pages, all selected but those that were in the
// old table too, which keep their flags.
void ResizePageSelection(PageSelection& selection, int32_t rows, int32_t columns);

// Whether page (row, column) exists in the table and is selected.
bool PageIsSelected(const PageSelection& selection, int32_t row, int32_t column);

} // namespace output
