/*
 * Checks the palette's hit test, the drawing of its grid and the filling of a single swatch. The
 * hit test and the drawing are held to the same geometry: cells repeat every 10 pixels, each box
 * covers pixels 1 to 9 of its step, and the pixel between boxes belongs to no cell. Drawings go to
 * an image in memory and are read back pixel by pixel.
 */
#include "app/base/palette_grid.h"

#include "app/base/skins.h"
#include "app/base/standard_colors.h"
#include "platform/gdi/surfaces.h"

#include <QPainter>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace shell;

// The index is the column plus 8 times the row: (79, 19) lies in column 7 of row 1, which gives
// 15, with a box from (71, 11) to (79, 19). Both edges of a box count as inside, while 10, 80 and
// 20 fall into gaps and give -1.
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
        // The box starts with values no cell has, so a miss can be seen to leave the caller's
        // rectangle unchanged.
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
    // With one cell a row, y = 151 is row (151 - 1) / 10 = 15, so cell 15. In the next check x =
    // 11 lies beyond the only column.
    EXPECT_EQ(GetPaletteCellAtPoint(1, 151, column, box), 15);
    EXPECT_EQ(GetPaletteCellAtPoint(11, 1, column, box), -1);
    // Zero means no wrapping and must not be used as a divisor; all sixteen cells stay in one row,
    // with the last starting at x = 151.
    column.cellsPerRow = 0;
    EXPECT_EQ(GetPaletteCellAtPoint(151, 1, column, box), 15) << "a row that never fills stays one row";
}

} // namespace

namespace {

using namespace shell;

// The grid drawn on a white surface through a device context.
QImage drawnGrid(const PaletteLayout& layout, int width, int height) {
    auto surface = std::make_shared<QImage>(width, height, QImage::Format_RGB32);
    surface->fill(Qt::white);
    const platform::Handle context = platform::gdi::createSurfaceDC(surface);
    DrawColorPaletteGrid(context, layout);
    platform::gdi::deleteDC(context);
    return *surface;
}

QColor standardColour(int n) { return QtColour(QBColor(n)); }

TEST(DrawColorPaletteGrid, DrawsFramedCellsOfTheStandardColoursRowByRow) {
    const QImage grid = drawnGrid(kDefaultPaletteLayout, 82, 22);
    // The enlarged picture is saved for looking at only; no check depends on it.
    std::filesystem::create_directories("/tmp/shots");
    grid.scaled(grid.size() * 8).save("/tmp/shots/palette_grid.png");
    for (int n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        // For n = 9 this gives left 11 and top 11, the second cell of the second row.
        const int left = 1 + 10 * (n % 8);
        const int top = n < 8 ? 1 : 11;
        // The loops reach one pixel beyond the box on each side, so the gap is checked to have
        // stayed white as well.
        for (int x = left - 1; x <= left + 9; ++x) {
            for (int y = top - 1; y <= top + 9; ++y) {
                const bool frame = x == left || x == left + 8 || y == top || y == top + 8;
                const bool inside = x >= left && x <= left + 8 && y >= top && y <= top + 8;
                const QColor expected = !inside ? QColor(Qt::white) : frame ? standardColour(0) : standardColour(n);
                ASSERT_EQ(grid.pixelColor(x, y), expected) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(grid.pixelColor(5, 15), standardColour(8)) << "colour 8 begins the second row at (1, 11)";
}

TEST(DrawColorPaletteGrid, SixteenToARowIsOneRowAndOneToARowAColumn) {
    PaletteLayout row = kDefaultPaletteLayout;
    row.cellsPerRow = 16;
    const QImage wide = drawnGrid(row, 170, 22);
    // Cell 15 starts at 1 + 10 * 15 = 151, so x = 155 is in its middle. With sixteen to a row, y =
    // 15 has no second row and stays white.
    EXPECT_EQ(wide.pixelColor(155, 5), standardColour(15));
    EXPECT_EQ(wide.pixelColor(5, 15), QColor(Qt::white));

    PaletteLayout column = kDefaultPaletteLayout;
    column.cellsPerRow = 1;
    const QImage tall = drawnGrid(column, 22, 170);
    EXPECT_EQ(tall.pixelColor(5, 155), standardColour(15));
    EXPECT_EQ(tall.pixelColor(15, 5), QColor(Qt::white));
}

TEST(FillColorSwatch, FillsExactlyTheItemRectangle) {
    QImage image(20, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own so that painting has ended before the pixels are
        // read.
        QPainter painter(&image);
        // The number keeps red in its lowest byte: 0x0080FF is red FF, green 80, blue 00, as the
        // check below spells out.
        FillColorSwatch(painter, QRect(3, 2, 10, 6), 0x0080FF);
    }
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // A width of 10 from x = 3 ends at pixel 12, and a height of 6 from y = 2 ends at
            // pixel 7. The swatch has no frame and must not spill over.
            const bool inside = x >= 3 && x < 13 && y >= 2 && y < 8;
            ASSERT_EQ(image.pixelColor(x, y), inside ? QColor(0xFF, 0x80, 0x00) : QColor(Qt::white)) << x << "," << y;
        }
    }
}

} // namespace
