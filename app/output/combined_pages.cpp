// Combined pages: equal tiles of the diagram's picture that can be laid side
// by side; each page prints every cell its tile touches.

#include "app/output/page_tiling.h"

#include <algorithm>

namespace output {
namespace {

// Cuts a range of rungs and columns into a table of pages. CutCombinedPages first counts rows and
// columns, then gets each page's offset and clip from CombinedPageTile and lets TileScan note the
// first and last cells visible there. Pages are filled row by row and left to right, because a
// scan starts where the pages above and to the left ended. Borders and legend room enter both the
// counts and the tiles, so a change to one has to be matched in the other.
int32_t ceilingOf(int32_t numerator, int32_t denominator) {
    if (denominator <= 0 || numerator <= 0) return 0;
    return (numerator + denominator - 1) / denominator;
}

// The cells a tile shows, scanned from the rung and column where the pages
// above and to the left ended; tiles overlap, so edge cells land on both.
class TileScan {
public:
    TileScan(const PageGeometry& geometry, const PrintRange& range, const CombinedTile& tile)
        : m_geometry(geometry), m_range(range), m_tile(tile) {}

    // Stops after two walks in a row that end at an invisible cell with nothing visible between
    // them. A rung cut off at the right edge returns 1, and the next visible cell resets the
    // counter; a rung below the tile then makes it 2. One invisible rung at the start is therefore
    // tolerated.
    PageStartStop run(int32_t startRung, int32_t startColumn) {
        int32_t endsInvisible = 0;
        for (int32_t rung = startRung; rung <= m_range.lastRung; ++rung) {
            endsInvisible = walkRung(rung, startColumn, endsInvisible);
            if (endsInvisible >= 2) break;
        }
        return m_cells;
    }

private:
    // A cell counts as soon as either of its sides, 0 or 1, shows in the clip.
    bool visible(int32_t rung, int32_t column) const {
        return m_geometry.isCellVisible(rung, 0, column, m_tile.xOffset, m_tile.yOffset, m_tile.clip) ||
               m_geometry.isCellVisible(rung, 1, column, m_tile.xOffset, m_tile.yOffset, m_tile.clip);
    }

    // Zero means not yet taken, which works because rungs and columns count from 1. The last
    // values only grow, so a shorter walk on a later rung cannot pull them back.
    void take(int32_t rung, int32_t column) {
        if (m_cells.firstRung == 0) m_cells.firstRung = static_cast<int16_t>(rung);
        if (m_cells.firstColumn == 0) m_cells.firstColumn = static_cast<int16_t>(column);
        m_cells.lastRung = static_cast<int16_t>(std::max<int32_t>(m_cells.lastRung, rung));
        m_cells.lastColumn = static_cast<int16_t>(std::max<int32_t>(m_cells.lastColumn, column));
    }

    // The counter of walks that ended at an invisible cell, after this rung.
    int32_t walkRung(int32_t rung, int32_t startColumn, int32_t endsInvisible) {
        for (int32_t column = startColumn; column <= m_range.lastColumn; ++column) {
            if (!visible(rung, column)) return endsInvisible + 1;
            take(rung, column);
            endsInvisible = 0;
        }
        return endsInvisible;
    }

    const PageGeometry& m_geometry;
    const PrintRange& m_range;
    const CombinedTile& m_tile;
    PageStartStop m_cells;
};

} // namespace

// Border option 2 frames each page, option 1 only the outer edge of the whole set: with b 20 in 2
// rows by 3 columns, page (1,3) gets 20 at the top and right and 0 elsewhere.
PageMargins CombinedPageMargins(const PageRoom& room, int32_t legendRoom, int32_t row, int32_t column, int32_t rows,
                                int32_t columns) {
    const int32_t b = room.b();
    PageMargins margins;
    if (room.borderOption == 2) margins = {b, b, b, b};
    if (room.borderOption == 1) {
        margins.left = column == 1 ? b : 0;
        margins.right = column == columns ? b : 0;
        margins.top = row == 1 ? b : 0;
        margins.bottom = row == rows ? b : 0;
    }
    const bool lastPage = row == rows && column == columns;
    if (room.legendOption == 2 || (room.legendOption == 1 && lastPage)) margins.bottom += legendRoom;
    return margins;
}

// With border option 2, a page 740 wide and b 20 leave 700 for the diagram; a width of 1000 at
// scale 1.5 becomes 1500 and needs 3 columns. A page with no width left gives 0.
int32_t CombinedColumnCount(const PageGeometry& geometry, const PrintRange& range, const PageRoom& room,
                            float scale) {
    const int32_t b = room.b();
    const int32_t diagramWidth =
        geometry.totalWidth(range.lastColumn - range.firstColumn + 1) + (room.borderOption == 1 ? 2 * b : 0);
    const int32_t pageWidth = room.pageWidth - (room.borderOption == 2 ? 2 * b : 0);
    return ceilingOf(RoundHalfEven(static_cast<double>(diagramWidth) * static_cast<double>(scale)), pageWidth);
}

int32_t CombinedRowCount(const PageGeometry& geometry, const PrintRange& range, const PageRoom& room, float scale) {
    const int32_t b = room.b();
    const int32_t diagramHeight =
        RoundHalfEven(static_cast<double>(geometry.totalHeight(range.lastRung - range.firstRung + 1)) *
             static_cast<double>(scale)) +
        (room.borderOption == 1 ? 2 * b : 0);
    const int32_t pageHeight =
        room.pageHeight - (room.borderOption == 2 ? 2 * b : 0) - (room.legendOption == 2 ? room.legend() : 0);
    const int32_t rows = ceilingOf(diagramHeight, pageHeight);
    // Only option 1 adds the legend after the last row; the height test also keeps the remainder
    // below from dividing by zero.
    if (room.legendOption != 1 || pageHeight <= 0) return rows;
    const bool legendFitsUnder = pageHeight - diagramHeight % pageHeight >= room.legend();
    return legendFitsUnder ? rows : rows + 1;
}

CombinedTile CombinedPageTile(const CellMeasures& cells, const PrintRange& range, const PageRoom& room,
                              float scale, int32_t row, int32_t column, int32_t rows, int32_t columns) {
    const int32_t b = room.b();
    // Page column 3 starts two page widths in, and a range starting at column 4 skips three cell
    // widths more.
    double x0 = RoundHalfEven(PerScale(room.pageWidth * (column - 1.0), scale) + cells.cellWidth * (range.firstColumn - 1.0));
    double y0 = RoundHalfEven(PerScale(room.pageHeight * (row - 1.0), scale) + cells.cellHeight * (range.firstRung - 1.0));
    // Earlier pages lost 2 * b each to their borders, so the offset is pulled back by that much,
    // or cells between pages would be missed; the legend below works likewise.
    if (room.borderOption == 2) {
        x0 -= PerScale((column - 1.0) * 2 * b, scale);
        y0 -= PerScale((row - 1.0) * 2 * b, scale);
    }
    if (room.legendOption == 2) y0 -= PerScale((row - 1.0) * room.legend(), scale);
    const PageMargins margins =
        CombinedPageMargins(room, RoundHalfEven(PerScale(room.legend(), scale)), row, column, rows, columns);
    CombinedTile tile;
    tile.xOffset = RoundHalfEven(cells.overlap + x0 - PerScale(b, scale));
    tile.yOffset = RoundHalfEven(cells.overlap + y0 - PerScale(b, scale));
    tile.clip = PaneRect{0, 0, RoundHalfEven(PerScale(room.pageWidth, scale) - margins.left - margins.right),
                         RoundHalfEven(PerScale(room.pageHeight, scale) - margins.top - margins.bottom)};
    return tile;
}

PageCut CutCombinedPages(const PageGeometry& geometry, const PrintRange& range, const PageRoom& room, float scale) {
    PageCut cut;
    const int32_t rows = CombinedRowCount(geometry, range, room, scale);
    const int32_t columns = CombinedColumnCount(geometry, range, room, scale);
    cut.table.resize(rows, columns);
    const CellMeasures cells = geometry.measures();
    for (int32_t k = 1; k <= rows; ++k) {
        // Starts on the last rung of the page above, not the one after it, since a rung cut by the
        // page edge must print on both.
        const int32_t startRung = k == 1 ? range.firstRung : cut.table.at(k - 1, 1)[0].lastRung;
        for (int32_t j = 1; j <= columns; ++j) {
            const int32_t startColumn = j == 1 ? range.firstColumn : cut.table.at(1, j - 1)[0].lastColumn;
            const CombinedTile tile = CombinedPageTile(cells, range, room, scale, k, j, rows, columns);
            // A page that took no cell leaves zeros behind, so the start is raised to 1.
            const PageStartStop page = TileScan(geometry, range, tile).run(std::max(startRung, 1),
                                                                           std::max(startColumn, 1));
            cut.table.at(k, j) = {page, page};
        }
    }
    return cut;
}

} // namespace output
