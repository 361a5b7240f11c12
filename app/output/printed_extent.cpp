// The last rung and column of what the diagram prints.

#include "app/output/printed_extent.h"

#include "tr10.h"

#include <algorithm>

namespace output {
namespace {

constexpr int32_t kPane = 0;

LastRungAndColumn usedCells() {
    int32_t side = 0;
    int32_t other = 0;
    const int32_t column = GETLASTUSEDCOL(&other, &side);
    const int32_t rung = GETLASTUSEDRUNG(&side, &other);
    return {std::max(rung, 0), std::max(column, 0)};
}

// The cells under the drawing objects' lowest and rightmost points; none
// without objects, whose largest coordinates read 0.
LastRungAndColumn drawingObjectCells() {
    const int32_t lowest = GETDRAWINGOBJECTMAXY();
    const int32_t rightmost = GETDRAWINGOBJECTMAXX();
    if (lowest <= 0 && rightmost <= 0) return {};
    int32_t part = 0;
    const int32_t rung = GETRUNGNUMBERFROMY(kPane, lowest, &part);
    const int32_t column = GETCOLNUMBERFROMX(kPane, rightmost, &part);
    return {std::max(rung, 0), std::max(column, 0)};
}

} // namespace

LastRungAndColumn FindLastRungAndColumn() {
    LastRungAndColumn last;
    if (GETGLBDISPLAYGRIDLAYER() != 0) last = usedCells();
    if (GETGLBDISPLAYDRAWINGLAYER() != 0) {
        const LastRungAndColumn objects = drawingObjectCells();
        last.rung = std::max(last.rung, objects.rung);
        last.column = std::max(last.column, objects.column);
    }
    return last;
}

} // namespace output
