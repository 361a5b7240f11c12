// Drawing one drawing object by its kind (drawing layer, multi-cell symbols,
// legend), and the outline of a text box.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"

#include <cstdint>

namespace tr10::render {

using platform::Handle;

// The values of a drawing object's long form by meaning.
enum ObjectValue : size_t {
    kX1 = 0,
    kY1,
    kX2,
    kY2,
    kX3,  // arc: start x; rounded kinds: corner size at 100 %; text box: font-table index
    kY3,  // arc: start y; text box: size in points
    kX4,  // arc: end x; text box: style bits
    kY4,  // arc: end y; text box: text index
    kLineStyle,  // text box: line height
    kLineWidth,  // multi-cell text box: frame flag
};

struct ObjectLook {
    int32_t xOffset = 0;  // the object is drawn at its points less the offsets
    int32_t yOffset = 0;
    float zoom = 1.0f;    // scales the corners of rounded kinds
    bool rawFore = false;  // the colour as stored, else through the scheme row
    bool rawFill = false;
    int32_t schemeRow = 0;  // its low 24 bits select the row
    int32_t widthFactor = 1;  // below 1 counts as 1
};

// Draws the object by its kind; kinds 0, 11 to 14 and above 20 draw nothing.
// A line style above 0 first sets the object's line width to 0, so styled
// lines are one pixel wide. A stored colour goes through the scheme row as
// its standard colour (entry 12 when it is none); a hatched fill keeps its
// hatch.
void drawObject(Handle deviceContext, DrawingObject& object, const ObjectLook& look);

// The box, right and bottom edges included, framed with a one-pixel pen,
// solid or dotted, and filled with the fill colour.
void drawTextBoxOutline(Handle deviceContext, const PaneRect& box, int32_t penColour, bool solid, int32_t fillColour);

} // namespace tr10::render
