// The snap grid of the drawing layer: its steps, the dot and mask bitmaps of
// each pane, painting the dot pattern and blending it into a pane.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"

#include <cstdint>

namespace tr10::render {

using platform::Handle;

enum SnapAxis : int32_t { kSnapX = 0, kSnapY = 1 };

// round(zoom x step) of the y step (any axis but 0) or the x step.
int32_t zoomedSnapStep(int32_t axis, float zoom);

// Both zoomed steps of the pane's zoom are at least `least`.
bool snapStepsAtLeast(int32_t pane, int32_t least);

void setSnapGridEnabled(int32_t value);

// The dot and mask bitmap records of pane 0 or 1; null for another pane.
BitmapObject* snapGridDots(int32_t pane);
BitmapObject* snapGridMask(int32_t pane);

// Releases the pane's dot bitmap, then its mask bitmap.
void deleteSnapGridBitmaps(int32_t pane);

void drawSnapGridOnBitmap(Handle deviceContext, int32_t pane, int32_t dotColour, int32_t backgroundColour);

void displaySnapGrid(Handle deviceContext, int32_t pane, int32_t x, int32_t y);

void displaySnapGridOnPane(int32_t pane, int32_t horizontalScroll, int32_t verticalScroll);

} // namespace tr10::render
