// Drawing-layer upkeep around saving and reading a diagram: removing objects
// without a kind and blank text-box texts, and placing every object from its
// grid reference.
#pragma once

#include "engine/model/text_object_tables.h"

#include <cstdint>

namespace tr10::render {

// Removes every drawing-layer object of kind 0 (never record 0) together with
// its grid reference; the later objects and references move down together.
void removeInvalidDrawingObjects();

// Removes object n's text from the texts and, when that succeeds, clears the
// object's text index and lowers by one every higher index held by a text box
// of the objects. False when n is outside the objects or its text is not there.
bool deleteObjectText(model::DrawingObjects& objects, model::Texts& texts, int32_t n);

// For set 0 (drawing layer) or 1 (multi-cell symbols): removes the text of
// every text box whose text is blank, or exactly CR, LF, CR LF or one NUL
// character. Returns how many texts it removed; 0 for any other set.
int32_t removeInvalidDrawingTexts(int32_t set);

// Sets the corner points of every drawing-layer object from its grid
// reference in the geometry of pane 0, 1 or 2 (100 %): each point is its
// zoomed offset from the symbol box of its anchor cell; a shape other than a
// point or a line is kept at least one pixel wide and high. Coordinates are
// held to the 16-bit range. Nothing for any other pane.
void setAllDrawingObjectValuesFromGridReference(int32_t pane);

} // namespace tr10::render
