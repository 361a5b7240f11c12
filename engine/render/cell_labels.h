// The texts the cell layer draws in and beside symbol boxes: group-number
// and switch-group labels, power-point ids, rung numbers and contact
// reference lists.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"

#include <cstdint>
#include <string>

namespace tr10::render {

using platform::Handle;

// A power point's place in the power-point table.
struct PowerPointPlace {
    int32_t entry = 0;
    int32_t set = 0;       // entries 1..3 are set 1, 4..6 set 2, ...
    int32_t terminal = 0;  // 1..3 within the set
};

// The first power point placed in the cell; all 0 when none is.
PowerPointPlace powerPointAt(int32_t rung, int32_t side, int32_t column);

// The font of the group-number labels: made once for a whole drawing.
Handle createGroupLabelFont(float zoom);

enum class LabelCorner { TopLeft, TopRight };

struct LabelColours {
    int32_t text;
    int32_t background;
};

// A label on its background in a top corner of the symbol box, drawn in the
// font selected into the device context.
void drawGroupLabel(Handle deviceContext, const PaneRect& box, const std::string& text, LabelCorner corner,
                    const LabelColours& colours, float zoom);

// "Power  Point  " with the power point's display id and set letter, wrapped
// in the box; nothing for a cell without a power point.
void drawPowerPointId(Handle deviceContext, const PaneRect& box, int32_t rung, int32_t side, int32_t column,
                      float zoom);

// The rung number on one line in the box widened 8 pixels left and 2 right.
void drawRungNumber(Handle deviceContext, int32_t pane, const PaneRect& box, int32_t number, bool print);

// The items of a contact reference list laid out in lines in the rectangle,
// ending with "..." where they do not fit.
void drawCellReferenceList(Handle deviceContext, int32_t pane, const PaneRect& list, const std::string& text,
                           bool print);

} // namespace tr10::render
