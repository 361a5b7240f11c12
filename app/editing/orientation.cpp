// Turning and flipping a placed symbol in its cell.

#include "app/editing/orientation.h"

#include "app/base/cell_sides.h"
#include "app/base/record_packers.h"
#include "app/editing/edit_step.h"
#include "app/editing/symbol_placing.h"
#include "outside/convert/tr10convert.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace editing {
namespace {

// Turns or flips a symbol by editing a packed copy of its cell's record and storing it back. The
// toggled bits are first reduced to one of four forms, then the symbol's lines are applied again
// and the dashed bits and wire styles follow them. The styles lie in the order of the old
// orientation, so they are taken back through it before the new one is applied.
constexpr int32_t kEntryTakesStyle = 2;

using EntryPairs = std::vector<std::pair<size_t, size_t>>;

// The pairs of line-code entries (0-based) that change places in the orientation.
EntryPairs exchangedEntries(int32_t side, int32_t orientation) {
    // Which flip exchanges which entries depends on the side: a vertical flip gives {0,1},{2,3} on
    // the rung side, while on the other side a horizontal flip does.
    const bool rungCell = side == shell::kRungSide;
    if ((orientation & kHalfTurnBit) != 0) return {{0, 3}, {1, 2}, {4, 5}};
    const bool flipAcross = (orientation & (rungCell ? kFlipVerticalBit : kFlipHorizontalBit)) != 0;
    if (flipAcross) return {{0, 1}, {2, 3}};
    const bool flipAlong = (orientation & (rungCell ? kFlipHorizontalBit : kFlipVerticalBit)) != 0;
    if (flipAlong) return {{0, 2}, {1, 3}, {4, 5}};
    return {};
}

bool takesWireStyle(const SymbolLineCode& lineCode, size_t entry) {
    return (lineCode.points[entry] & kEntryTakesStyle) != 0;
}

// The dashed bits and wire styles moved for one orientation; 0 moves nothing.
void moveLineStyles(LadIndexCellShort& cell, int32_t side, int32_t orientation, const SymbolLineCode& lineCode) {
    if (orientation == 0) return;
    cell.lineStyleBits = static_cast<uint8_t>(ROTATEEXTRALINESTYLEBITS(side, orientation, cell.lineStyleBits));
    std::array<uint8_t, 6> styles{};
    std::copy(std::begin(cell.wireStyles), std::end(cell.wireStyles), styles.begin());
    SwapLineWireStyles(side, orientation, lineCode, styles);
    std::copy(styles.begin(), styles.end(), std::begin(cell.wireStyles));
}

} // namespace

int32_t NormalizeOrientationBits(int32_t bits) {
    const auto has = [bits](int32_t both) { return (bits & both) == both; };
    // Toggling one bit of a normal form leaves two bits at most. From a half turn (1), toggling
    // the vertical flip gives 5, which becomes the horizontal flip (8); toggling it again gives
    // 12, which becomes the half turn.
    if (has(kFlipVerticalBit | kFlipHorizontalBit)) return (bits & ~(kFlipVerticalBit | kFlipHorizontalBit)) | kHalfTurnBit;
    if (has(kHalfTurnBit | kFlipVerticalBit)) return (bits & ~(kHalfTurnBit | kFlipVerticalBit)) | kFlipHorizontalBit;
    if (has(kHalfTurnBit | kFlipHorizontalBit)) return (bits & ~(kHalfTurnBit | kFlipHorizontalBit)) | kFlipVerticalBit;
    return bits;
}

void SwapLineWireStyles(int32_t side, int32_t orientation, const SymbolLineCode& lineCode,
                        std::array<uint8_t, 6>& wireStyles) {
    for (const auto& [first, second] : exchangedEntries(side, orientation)) {
        // A pair in which both entries or neither take a style stays as it is.
        if (takesWireStyle(lineCode, first) != takesWireStyle(lineCode, second)) {
            std::swap(wireStyles[first], wireStyles[second]);
        }
    }
}

void ToggleSymbolOrientation(int32_t rung, int32_t side, int32_t column, LadIndexCellShort cell, int32_t bit) {
    EditStep step;
    const int32_t old = cell.rotation;
    RESETSYMBOLLINESHORTBITS(&cell);
    ClearCellLines(cell);
    cell.rotation = static_cast<uint8_t>(NormalizeOrientationBits(old ^ bit));
    SymbolLineCode lineCode{};
    GETSYMBOLLINECODESTRUCTURE(&lineCode, cell.lineCode);
    ApplySymbolLineCode(cell, lineCode, side);
    // The pairs do not overlap, so applying the old orientation's exchange a second time undoes
    // it.
    moveLineStyles(cell, side, old, lineCode);
    moveLineStyles(cell, side, cell.rotation, lineCode);
    const LadIndexCell whole = shell::UnpackLadderCell(cell);
    SETLADINDEX(rung, side, column, &whole);
    // These calls get only the position, so the changed cell must already be stored.
    SETSYMBOLLINESHORTBITS(rung, side, column);
    SETADJOININGSYMBOLLINESHORTBITS(rung, side, column);
    step.CellsChanged({{rung, side}});
}

} // namespace editing
