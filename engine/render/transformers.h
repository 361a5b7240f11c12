// Transformer drawing beyond the winding picture of the middle cell: the
// primary and secondary connecting lines that leave the three-cell block,
// the jumper links, the seven terminal labels and the orientation letters.
#pragma once

#include "engine/render/cell_layer.h"
#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"

#include <cstdint>

namespace tr10::render {

using platform::Handle;

// Bits of the transformer's first, middle and last cell lying in the range
// (side 1: rungs r - 1..r + 1 of column c; side 0: columns c - 1..c + 1 of
// rung r); 0 when none does.
int32_t transformerVisibility(const Xfmr& transformer, CellRange range);

// How one transformer is drawn: pane geometry and zoom, page colours, the
// lines' extension past two line lengths.
struct TransformerLook {
    int32_t pane = 0;
    bool page = false;
    int32_t powerState = 0;
    int32_t extension = 1;
};

// The jumper links (none for setting 0, two for 1, one for 2) beside the
// primary, on the other side of the box when rotated.
void drawTransformerJumpers(Handle deviceContext, const TransformerLook& look, int32_t side, const PaneRect& box,
                            bool enabled, int32_t jumperSetting, bool rotated);

// The terminal labels the type and jumper setting call for, in the colour
// the middle cell's enabled flag gives.
void drawTransformerLabels(Handle deviceContext, const TransformerLook& look, const PaneRect& box,
                           const Xfmr& transformer);

// The primary (left/top) or secondary (right/bottom) pair of lines leaving
// the block at its two ends, in the colour of what feeds each end cell; on
// the screen with the power on at 100 % the winding is then flood-filled in
// that colour.
enum class Winding { Primary, Secondary };
struct MiddleCell {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};
void drawTransformerLines(Handle deviceContext, const TransformerLook& look, const SymbolSizeStructure& sizes,
                          MiddleCell middle, const PaneRect& box, bool enabled, Winding winding);

// Every transformer whose reach meets the clip: jumpers, labels and lines in
// the pane at the scrolls, in screen colours.
void drawPaneTransformers(Handle deviceContext, int32_t pane, const PaneRect& clip, int32_t horizontalScroll,
                          int32_t verticalScroll);

// Every transformer with a cell in the range of its side, printed with its
// symbol in page colours in pane 0's geometry.
void printTransformers(Handle deviceContext, CellRange verticalRange, CellRange horizontalRange,
                       int32_t horizontalScroll, int32_t verticalScroll, int32_t powerState, int32_t extension);

// "P" and "S" beside every transformer of the range while the power is off
// or disabled.
void drawTransformerOrientation(Handle deviceContext, int32_t pane, CellRange range, int32_t horizontalScroll,
                                int32_t verticalScroll);

} // namespace tr10::render
