// The page borders of diagram printing: the eight border types' line
// patterns, the room a border takes from a page edge, and drawing one.
#pragma once

#include <cstdint>

namespace output {

inline constexpr int32_t kBorderTypes = 8;
// The pattern of a border type: bit i set draws a one-pixel line i pixels
// inside the outer edge. 0 for a type outside 0 .. 7.
int32_t GetPRVBorderCode(int32_t borderType);

// 1 + the index of the highest of bits 0 .. 14 set in the code; 0 when none is.
int32_t HighestSetBitPosition(int32_t code);
// The pixels a border of the code takes from a page edge; 0 for a code of 0 or below.
int32_t PrintBorderWidth(int32_t code);

// Draws a border of the code as black one-pixel rectangles, one per set bit.
// Absolute: the rectangle (left, top)-(right, bottom) less the edge offset on
// each side; else the same rectangle moved so that (left, top) is the origin.
void PrintBorder(int32_t deviceContext, int32_t code, int32_t left, int32_t top, int32_t right, int32_t bottom,
                 int32_t edgeOffset, bool absolute);

} // namespace output
