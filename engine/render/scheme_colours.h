// The colours of a scheme's entries, and how a stored object colour becomes
// the colour it is drawn in.
#pragma once

#include "engine/state/vocabulary.h"

#include <cstdint>

namespace tr10::render {

// The colour of an entry of scheme row 0 (screen) or 1 (page); 0 for a row
// or an entry that does not exist.
int32_t schemeColour(int32_t row, int32_t entry);

// The entry a stored colour is drawn as: 13 + n for standard colour n, else 12.
int32_t objectColourEntry(int32_t storedColour);

// The colour a stored object colour is drawn in on that scheme row.
int32_t objectColour(int32_t storedColour, int32_t row);

// How far apart two RGB colours (red in the low byte) stand in lightness:
// the ratio of their relative luminances, each plus 0.05, from 1 (the same)
// to 21 (black and white).
double contrastRatio(int32_t first, int32_t second);

// The colour a mark of a symbol picture (a line, a text, an outline) drawn
// over a fill of the same picture takes on the scheme row. A scheme that
// draws dark colours light and light ones dark can bring the two together:
// where the row's colours of the mark and the fill stand less than 3:1 apart
// and less apart than the stored colours, the mark takes the row's black or
// white, whichever stands further from the fill. A row that draws the stored
// colours as they are keeps every mark's own colour.
int32_t markOverFillColour(int32_t storedMark, int32_t storedFill, int32_t row);

} // namespace tr10::render
