// The hot spot under the pointer on the symbol editor's grid, found on the
// handle boxes the grid shows, and its cursor.

#include "app/symbols/symbol_editor_hot_spot.h"

#include "app/base/record_packers.h"
#include "app/symbols/symbol_editor_pictures.h"

#include <array>

namespace symbols {
namespace symbol_editor_hot_spot {

constexpr int32_t kMinimumHalfSize = 8;

// By hot spot 0..9: corners 1 and 3 lie on the falling diagonal, 2 and 4 on
// the rising one, 5 and 7 are the top and bottom middles, 6 and 8 the sides.
constexpr std::array<Qt::CursorShape, 10> kCursors = {
    Qt::ArrowCursor,    Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
    Qt::SizeVerCursor,  Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeAllCursor};

} // namespace symbol_editor_hot_spot

int32_t GridHotSpot(const SymbolEditorState& state, int32_t object, PanePoint pixel) {
    if (object < 1 || object >= static_cast<int32_t>(state.working.size())) return 0;
    const DrawingObjectShort& stored = state.working[static_cast<size_t>(object)];
    const int16_t* v = stored.values;
    ResizeHandles units{};
    GETRESIZEHANDLEXYS(&units, stored.kind, v[0], v[1], v[2], v[3], symbol_editor_hot_spot::kMinimumHalfSize,
                       symbol_editor_hot_spot::kMinimumHalfSize, 0, 0);
    const ResizeHandles pixels = HandleBoxesToGridPixels(units);
    const DrawingObject drawn = shell::UnpackDrawingObject(stored);
    return GETRESIZEHANDLEHOTSPOT(&pixels, pixel.x, pixel.y, &drawn, 0, 0, 0, 0);
}

Qt::CursorShape HotSpotCursor(int32_t hotSpot) {
    if (hotSpot < 0 || hotSpot > kMoveArea) return Qt::ArrowCursor;
    return symbol_editor_hot_spot::kCursors[static_cast<size_t>(hotSpot)];
}

} // namespace symbols
