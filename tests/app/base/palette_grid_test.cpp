#include "app/base/palette_grid.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;

TEST(GetPaletteCellAtPoint, FindsTheCellWhoseBoxHoldsThePoint) {
    struct Case {
        int x;
        int y;
        int cell;
        QRect box;
    };
    const Case cases[] = {
        {1, 1, 0, QRect(QPoint(1, 1), QPoint(9, 9))},
        {9, 9, 0, QRect(QPoint(1, 1), QPoint(9, 9))},
        {10, 5, -1, {}},
        {11, 1, 1, QRect(QPoint(11, 1), QPoint(19, 9))},
        {1, 11, 8, QRect(QPoint(1, 11), QPoint(9, 19))},
        {79, 19, 15, QRect(QPoint(71, 11), QPoint(79, 19))},
        {80, 19, -1, {}},
        {1, 20, -1, {}},
        {0, 0, -1, {}},
    };
    for (const Case& c : cases) {
        QRect box(-5, -5, 1, 1);
        const QRect untouched = box;
        EXPECT_EQ(GetPaletteCellAtPoint(c.x, c.y, kDefaultPaletteLayout, box), c.cell) << c.x << "," << c.y;
        EXPECT_EQ(box, c.cell < 0 ? untouched : c.box) << c.x << "," << c.y;
    }
}

TEST(GetPaletteCellAtPoint, OneCellARowMakesAColumn) {
    PaletteLayout column = kDefaultPaletteLayout;
    column.cellsPerRow = 1;
    QRect box;
    EXPECT_EQ(GetPaletteCellAtPoint(1, 151, column, box), 15);
    EXPECT_EQ(GetPaletteCellAtPoint(11, 1, column, box), -1);
    column.cellsPerRow = 0;
    EXPECT_EQ(GetPaletteCellAtPoint(151, 1, column, box), 15) << "a row that never fills stays one row";
}

} // namespace
