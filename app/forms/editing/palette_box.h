// A colour palette in a drawing box, as both power-flow colour windows use
// it: drawing it, framing the pressed cell in white until the release, and
// the palette layout of the power-flow windows.
#pragma once

#include "app/base/palette_grid.h"

#include <cstdint>

class DrawingBox;

// Draws the palette into the box and shows it; the frame of a pressed cell goes.
void DrawPalette(DrawingBox& box, const shell::PaletteLayout& layout);
// The cell under the point, framed in white and shown; -1 and nothing drawn
// when the point lies in no cell.
int32_t PressPaletteCell(DrawingBox& box, const shell::PaletteLayout& layout, int32_t x, int32_t y);

// Two rows of eight cells of the given pixel size at 15 twips per pixel,
// 3 such pixels from the corner and one pixel apart, framed in black; other
// screens scale sizes and corner by 15 / twips per pixel, to the nearest whole
// pixel (halves to even).
shell::PaletteLayout PowerFlowPaletteLayout(double twipsPerPixelX, double twipsPerPixelY, int32_t cellPixels);
