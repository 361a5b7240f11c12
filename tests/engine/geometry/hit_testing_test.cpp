// The cell part nearest to a point, and the point's offset from it at 100 %.

#include "tests/engine/geometry/geometry_fixture.h"

#include "engine/geometry/hit_testing.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using geometry_testing::GeometryFixture;
using tr10::geometry::GridCell;
using tr10::geometry::GridGeometry;
using tr10::geometry::nearestCellPart;

// Keeps copies of pane 2's records, so a test can alter one field and ask again without changing
// the engine's own geometry.
class HitTesting : public GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        setUpDiagram(4, 4);
        m_display = display(2);
        m_sizes = symbolSizes(2);
    }

    // The last two numbers are the rungs and columns and must match setUpDiagram(4, 4). The zoom
    // is passed separately from the records, which stay those of pane 2.
    GridGeometry grid(float zoom = 1.0f) const { return {m_display, m_sizes, zoom, 4, 4}; }

    PaneRect box(int32_t rung, int32_t side, int32_t column) const {
        PaneRect rectangle{};
        GETSYMBOLBOXXY(&m_display, &m_sizes, rung, side, column, &rectangle, 0, 0);
        return rectangle;
    }

    // No cell becomes {-1, -1, -1}, which equals none of the expected cells, so a missing result
    // fails as an ordinary array mismatch instead of reading an empty optional.
    static std::array<int32_t, 3> cellOf(const std::optional<GridCell>& cell) {
        return cell ? std::array{cell->rung, cell->side, cell->column} : std::array{-1, -1, -1};
    }

    DisplayStructure m_display{};
    SymbolSizeStructure m_sizes{};
};

TEST_F(HitTesting, APointInASymbolBoxBelongsToItsCell) {
    for (const auto& [rung, side, column] : {std::array{1, 0, 1}, std::array{2, 1, 3}, std::array{4, 0, 4}}) {
        const PaneRect cell = box(rung, side, column);
        EXPECT_EQ(cellOf(nearestCellPart(grid(), cell.left + 3, cell.bottom - 1)), (std::array{rung, side, column}));
    }
}

TEST_F(HitTesting, APointBesideTheBoxesTakesTheNearestOne) {
    const PaneRect cell = box(3, 1, 2);
    EXPECT_EQ(cellOf(nearestCellPart(grid(), cell.right + 3, cell.top + 2)), (std::array{3, 1, 2}));
}

TEST_F(HitTesting, NoCellIsNearAPointFarOutsideOrAGridWithoutCellSize) {
    EXPECT_FALSE(nearestCellPart(grid(), -5000, -5000));
    // Neighbouring cells lie cellWidth - 1 apart, so a width of 1 gives a step of 0, which must
    // not be divided by.
    m_display.cellWidth = 1;
    EXPECT_FALSE(nearestCellPart(grid(), 100, 100));
}

TEST_F(HitTesting, OffsetsAreTakenBackToOneHundredPercent) {
    const PaneRect cell = box(2, 1, 2);
    // The box comes from the 100 % records and only the zoom says 0.5, so the 7 and -3 pixels
    // become 7 / 0.5 = 14 and -3 / 0.5 = -6.
    const tr10::geometry::PointOffset offset =
        tr10::geometry::offsetFromCell(grid(0.5f), GridCell{2, 1, 2}, cell.left + 7, cell.top - 3);
    EXPECT_EQ((std::array{offset.x, offset.y}), (std::array{14, -6}));
}

} // namespace
