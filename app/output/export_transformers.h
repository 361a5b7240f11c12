// What the screen draws around a transformer's symbol, for the CAD drawing:
// jumper brackets, the seven terminal labels and the four connection leads.
#pragma once

#include "app/output/export_drawing.h"
#include "tr10.h"

#include <cstdint>

namespace output {

// The brackets of a jumper kind (0 none, 1 two, 2 one) beside the middle
// cell's box; a rotation flag other than 0 puts them on the other side.
void ExportTransformerJumpers(ExportDrawing& drawing, int32_t side, const PaneRect& box, int32_t jumperKind,
                              int32_t rotated, int32_t penColour, double penWidth);
// The terminal labels the transformer's type and jumper kind show.
void ExportTransformerLabels(ExportDrawing& drawing, const PaneRect& box, const Xfmr& record);
// The two leads at the left/top and at the right/bottom edge of the box.
void ExportTransformerLeadsLT(ExportDrawing& drawing, const SymbolSizeStructure& sizes, int32_t side,
                              const PaneRect& box);
void ExportTransformerLeadsRB(ExportDrawing& drawing, const SymbolSizeStructure& sizes, int32_t side,
                              const PaneRect& box);

} // namespace output
