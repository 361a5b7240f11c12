/* The drawing primitives: absolute pixel coordinates of a device context,
   RGB colours, pens of a platform pen style (0 solid, 1 dash, 2 dot, 3 dash
   dot, 4 dash dot dot, 5 null) and width. Each makes its own pen and brush
   and leaves the device context's objects as it found them. Unless said
   otherwise the two corners may come in any order and are both drawn. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"

/* left = min(x1, x2), top = min(y1, y2), right = max(x1, x2) + 1,
   bottom = max(y1, y2) + 1; null outputs are skipped. */
TR10_API void ADJUSTRECTSIZE(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t* left, int32_t* top,
                             int32_t* right, int32_t* bottom);

/* A filled rectangle; a fill colour below 0 gives a diagonal-cross hatch in
   colour -fill. */
TR10_API void RECTANGLEFILLABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                               int32_t penColour, int32_t fillColour, int32_t penStyle, int32_t width);

/* A rectangle outline. */
TR10_API void RECTANGLEABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                           int32_t penStyle, int32_t width);

/* An ellipse in the box, outlined or filled with a solid brush. */
TR10_API void ELLIPSEABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                         int32_t penStyle, int32_t width);
TR10_API void ELLIPSEFILLABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             int32_t penColour, int32_t fillColour, int32_t penStyle, int32_t width);

/* A rectangle with corners rounded by an ellipse of the corner size,
   outlined or filled with a solid brush. */
TR10_API void ROUNDRECTABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                           int32_t cornerWidth, int32_t cornerHeight, int32_t colour, int32_t penStyle, int32_t width);
TR10_API void ROUNDRECTFILLABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                               int32_t cornerWidth, int32_t cornerHeight, int32_t penColour, int32_t fillColour,
                               int32_t penStyle, int32_t width);

/* The arc of the ellipse in box (1, 2) counter-clockwise from the ray
   towards point 3 to the ray towards point 4; the box is put in order only
   when noNormalise is 0 or less. The pixel at point 4 is then set. */
TR10_API void ARCABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                     int32_t x4, int32_t y4, int32_t colour, int32_t penStyle, int32_t width, int32_t noNormalise);

/* A line from point 1 to point 2, both end pixels drawn. */
TR10_API void LINEABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                      int32_t penStyle, int32_t width);

/* A horizontal line (y1 = y2) or else a vertical one at x1, from the smaller
   coordinate to the larger, of solid dashes of `dash` pixels separated by
   `gap` pixels; dash 32000 with gap 0 is a solid line. */
TR10_API void STRAIGHTLINEABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                              int32_t width, int32_t dash, int32_t gap);

/* The outline of (x1, y1)-(x2, y2), given in order, as four edges drawn in
   steps of the segment length; a step is drawn only when its box widened by
   one pixel meets the clip rectangle (right and bottom outside). Patterned
   pens draw one pixel wide. A null clip draws nothing. */
TR10_API void RECTANGLEABSWITHLINES(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                    int32_t segmentLength, int32_t colour, int32_t penStyle, int32_t width,
                                    const PaneRect* clip);

/* Makes a font of `points` size (MulDiv(round(points), 96, 72) pixels of
   character height), bold or normal weight, italic and underline as flagged,
   gives it to the window as its font and returns its handle; the caller
   deletes it. 0 when the window is not registered. */
TR10_API int32_t SETTEXTBOXFONT(int32_t window, const char* fontName, float points, int32_t bold, int32_t italic,
                                int32_t underline);

/* Replaces drawing-layer object n's kind by its filled (toFilled non-zero) or
   hollow twin and, when filling with a colour of 0 or more, sets its fill
   colour. Returns the new kind, or 0 and changes nothing when there is no twin. */
TR10_API int32_t CONVERTDRAWINGOBJECTFILLEDTYPEBYOBJECTNUM(int32_t objectNumber, int32_t toFilled,
                                                           int32_t fillColour);
