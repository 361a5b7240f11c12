// The drawing layer drawn: every diagram drawing object of a pane or page
// with the selection's handles, the legend objects of a page, the preview of
// an object being created, and the selection frame and resize handles.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <string_view>

namespace tr10::render {

using platform::Handle;

// Output mode 0 draws for the screen, any other for a page (scheme row 1);
// mode 2 draws unselected plain rectangles edge by edge within the clip.
struct LayerPass {
    int32_t pane = 0;
    PaneRect clip{};
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    int32_t outputMode = 0;
    bool outlines = false;
    float zoom = 1.0f;
    int32_t kindFilter = 0;  // 0 every kind
};

// Draws the diagram's drawing objects in table order, each placed for the
// pane from its grid reference, and on the screen of the pane used last the
// handles of the selection. Returns how many text boxes with a text it laid out.
int32_t drawDrawingLayer(Handle deviceContext, const LayerPass& pass);

// Draws the legend objects at their points less the offsets.
struct LegendPass {
    PaneRect clip{};
    int32_t xOffset = 0;
    int32_t yOffset = 0;
    int32_t outputMode = 0;
    std::string_view callerText;
    float zoom = 1.0f;
};
void drawLegendObjects(Handle deviceContext, const LegendPass& pass);

// The outline of an object of the kind while it is being created, its points
// and corner size zoomed.
struct CurrentObject {
    int32_t kind;
    int32_t penStyle;
    int32_t penWidth;
    int32_t cornerSize;
    int32_t colour;
    int32_t x1, y1, x2, y2;
    float zoom;
};
void drawCurrentObject(Handle deviceContext, const CurrentObject& object);

// The selection frame (kinds above 2) and the enabled handles, or padlocks
// when locked, in the colours of the object's status, less the scrolls.
void drawResizeHandles(Handle deviceContext, const DrawingObjectShort& object, const ResizeHandles& handles,
                       int32_t scrollX, int32_t scrollY, bool locked);

} // namespace tr10::render
