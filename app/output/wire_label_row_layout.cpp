// The grid of the apply dialog's row groups in their panel.

#include "app/output/wire_label_row_layout.h"

#include <algorithm>

namespace output {
namespace wire_label_row_layout {

// Works out, in twips, how many row groups a panel holds and where they go. Counting and placing
// both take their grid from fitting, once across and once down, so they agree for the same panel
// size. Groups are 3945 wide and step by 4395, lines step by 435, and no state is kept between
// calls.
constexpr int32_t kInset = 300;
constexpr int32_t kGroupGap = 450;
constexpr int32_t kLineGap = 150;
constexpr int32_t kGroupWidth = kRowCaptionWidth + kRowPartGap + kRowTextWidth + kRowPartGap + kRowCountWidth;
constexpr int32_t kGroupStep = kGroupWidth + kGroupGap;
constexpr int32_t kLineStep = kRowHeight + kLineGap;

// How many steps fit from the inset while an item's far end stays within the
// extent less the inset; at least one.
int32_t fitting(int32_t extent, int32_t item, int32_t step) {
    // A width of 9000 leaves room 4455, which holds one more step of 4395, so two groups fit. A
    // negative room must give 1, since callers divide by the result.
    const int32_t room = extent - kInset - kInset - item;
    return room < 0 ? 1 : room / step + 1;
}

} // namespace wire_label_row_layout

VisibleRows CountVisibleRows(int32_t panelWidth, int32_t panelHeight, int32_t rowCount) {
    namespace layout = wire_label_row_layout;
    VisibleRows visible;
    visible.perLine = layout::fitting(panelWidth, layout::kGroupWidth, layout::kGroupStep);
    const int32_t fit = layout::fitting(panelHeight, kRowHeight, layout::kLineStep);
    // Needs perLine set first, because CountRowLines divides by it.
    visible.lines = std::max(1, std::min(fit, CountRowLines(visible, rowCount)));
    return visible;
}

int32_t CountRowLines(const VisibleRows& visible, int32_t rowCount) {
    // Rounds up: 11 rows at 2 per line need 6 lines.
    return std::max(1, (rowCount + visible.perLine - 1) / visible.perLine);
}

std::vector<RowPlace> PlaceWireNumberRows(int32_t first, int32_t panelWidth, int32_t panelHeight, int32_t rowCount) {
    namespace layout = wire_label_row_layout;
    const int32_t perLine = layout::fitting(panelWidth, layout::kGroupWidth, layout::kGroupStep);
    const int32_t lines = layout::fitting(panelHeight, kRowHeight, layout::kLineStep);
    std::vector<RowPlace> places;
    for (int32_t row = std::max(1, first); row <= rowCount; ++row) {
        // Offset from the first row shown: with first 3 and two per line, row 5 has offset 2 and
        // starts the second line at top 735.
        const int32_t at = row - std::max(1, first);
        if (at / perLine >= lines) break;
        places.push_back({row, layout::kInset + at % perLine * layout::kGroupStep,
                          layout::kInset + at / perLine * layout::kLineStep});
    }
    return places;
}

} // namespace output
