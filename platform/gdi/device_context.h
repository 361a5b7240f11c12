// Device contexts and the drawing objects selected into them, by handle. A
// memory device context draws into the 32-bit bitmap selected into it, a
// window device context into the window's surface image, a page device
// context onto a page (page.h); selecting an object returns the one it
// replaces, and an object that is selected somewhere cannot be deleted. The
// images behind the handles are reached through surfaces.h, so that code
// drawing through handles does not parse Qt.
#pragma once

#include "platform/gdi/basics.h"

namespace platform::gdi {

// Background modes: whether the gaps of hatches and patterned pens and the
// cells behind text are filled with the background colour.
constexpr int32_t TRANSPARENT = 1;
constexpr int32_t OPAQUE = 2;

// Mix modes of pens and brushes: invert the destination, or draw the colour.
constexpr int32_t R2_NOT = 6;
constexpr int32_t R2_COPYPEN = 13;

// The objects a new device context starts with (as stock objects they are
// never deleted): a 1 x 1 bitmap, the black pen, the white brush and the
// system font.
Handle stockObject(ObjectKind kind);

// A memory device context compatible with another (0: with the screen).
Handle createCompatibleDC(Handle deviceContext);

// A 32-bit bitmap of the given size, cleared to black; 0 for a size below 1
// or one too large to allocate.
Handle createCompatibleBitmap(Handle deviceContext, int width, int height);

// Selects a bitmap, pen, brush or font into a device context and returns the
// handle of the object of the same kind it replaces; 0 when either handle is
// not valid, and for a bitmap that is selected elsewhere or a device context
// that does not draw into bitmaps.
Handle selectObject(Handle deviceContext, Handle object);

// The handle of the object of that kind selected into a device context.
Handle currentObject(Handle deviceContext, ObjectKind kind);

// Deletes a device context; the objects selected into it are released, not
// deleted. Deleting a page device context finishes its document.
bool deleteDC(Handle deviceContext);

// Deletes a pen, brush, font, region or bitmap; false while it is selected
// into a device context, and for stock objects and unknown handles.
bool deleteObject(Handle object);

// Each setter returns the previous value; 0 (CLR_INVALID for colours) when
// the handle or the value is not valid.
int32_t setBkMode(Handle deviceContext, int32_t mode);
ColorRef setBkColor(Handle deviceContext, ColorRef colour);
ColorRef setTextColor(Handle deviceContext, ColorRef colour);
int32_t setROP2(Handle deviceContext, int32_t mode);

// The mix mode of a device context; 0 when the handle is not valid.
int32_t getROP2(Handle deviceContext);

// Moves the current position, which lines start from; the old position goes
// to *previous when it is given.
bool moveToEx(Handle deviceContext, int32_t x, int32_t y, Point* previous);

// Sets the brush origin; the old origin goes to *previous when it is given.
bool setBrushOrgEx(Handle deviceContext, int32_t x, int32_t y, Point* previous);

} // namespace platform::gdi
