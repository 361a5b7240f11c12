// Walking the palette grid's cells row by row.

#include "app/base/palette_grid.h"

namespace shell {

int32_t GetPaletteCellAtPoint(int32_t x, int32_t y, const PaletteLayout& layout, QRect& cell) {
    int32_t left = layout.left;
    int32_t top = layout.top;
    int32_t column = 0;
    for (int32_t j = 0; j < layout.cellCount; ++j) {
        const QRect box(QPoint(left, top), QPoint(left + layout.cellWidth - 1, top + layout.cellHeight - 1));
        if (box.contains(x, y)) {
            cell = box;
            return j;
        }
        if (column + 1 == layout.cellsPerRow) {
            column = 0;
            top += layout.cellHeight + layout.gapDown;
            left = layout.left;
        } else {
            ++column;
            left += layout.cellWidth + layout.gapAcross;
        }
    }
    return -1;
}

} // namespace shell
