// Exports: the drawing primitives.

#include "tr10/primitives.h"

#include "engine/model/text_result.h"
#include "engine/render/primitives.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace primitives_exports {

using namespace tr10::render;

// The box is worked out completely before the first output is written, and each of the four output
// pointers may be null on its own.
TR10_API void ADJUSTRECTSIZE(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t* left, int32_t* top,
                             int32_t* right, int32_t* bottom) {
    const platform::gdi::Rect box = adjustRectSize(x1, y1, x2, y2);
    if (left) *left = box.left;
    if (top) *top = box.top;
    if (right) *right = box.right;
    if (bottom) *bottom = box.bottom;
}

TR10_API void RECTANGLEFILLABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                               int32_t penColour, int32_t fillColour, int32_t penStyle, int32_t width) {
    // The two zeros are the corner width and height, which matter to the RoundRect exports alone.
    // The fill kind is not fixed here: solidOrHatchedFill derives the request from the single
    // fillColour value.
    drawBox(deviceContext, BoxShape::Rectangle, x1, y1, x2, y2, 0, 0, {penStyle, width, penColour},
            solidOrHatchedFill(fillColour));
}

TR10_API void RECTANGLEABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                           int32_t penStyle, int32_t width) {
    // The empty braces leave the fill request at its defaults, since this export has no fill
    // colour to pass. The other outline exports do the same.
    drawBox(deviceContext, BoxShape::Rectangle, x1, y1, x2, y2, 0, 0, {penStyle, width, colour}, {});
}

TR10_API void ELLIPSEABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                         int32_t penStyle, int32_t width) {
    drawBox(deviceContext, BoxShape::Ellipse, x1, y1, x2, y2, 0, 0, {penStyle, width, colour}, {});
}

TR10_API void ELLIPSEFILLABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             int32_t penColour, int32_t fillColour, int32_t penStyle, int32_t width) {
    // Asks for a solid fill directly, unlike RECTANGLEFILLABS, so a fillColour that
    // solidOrHatchedFill would treat specially gets no such treatment here.
    drawBox(deviceContext, BoxShape::Ellipse, x1, y1, x2, y2, 0, 0, {penStyle, width, penColour},
            {FillRequest::Kind::Solid, fillColour});
}

TR10_API void ROUNDRECTABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                           int32_t cornerWidth, int32_t cornerHeight, int32_t colour, int32_t penStyle, int32_t width) {
    // The corner sizes go on unchecked, and they come before the pen in the argument list.
    drawBox(deviceContext, BoxShape::RoundRect, x1, y1, x2, y2, cornerWidth, cornerHeight, {penStyle, width, colour},
            {});
}

TR10_API void ROUNDRECTFILLABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                               int32_t cornerWidth, int32_t cornerHeight, int32_t penColour, int32_t fillColour,
                               int32_t penStyle, int32_t width) {
    // The pen is built in the order style, width, colour, although the exports take the colour
    // first. All three are plain integers, so swapping two of them would still compile and draw
    // with the wrong pen.
    drawBox(deviceContext, BoxShape::RoundRect, x1, y1, x2, y2, cornerWidth, cornerHeight,
            {penStyle, width, penColour}, {FillRequest::Kind::Solid, fillColour});
}

TR10_API void ARCABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                     int32_t x4, int32_t y4, int32_t colour, int32_t penStyle, int32_t width, int32_t noNormalise) {
    // The flag is turned round: 0 and any negative number pass true, and a value from 1 up passes
    // false. This differs from the != 0 test used for other flags, because -1 counts here as not
    // set.
    drawArcAbs(deviceContext, x1, y1, x2, y2, {x3, y3}, {x4, y4}, {penStyle, width, colour}, noNormalise <= 0);
}

TR10_API void LINEABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                      int32_t penStyle, int32_t width) {
    drawLineAbs(deviceContext, x1, y1, x2, y2, {penStyle, width, colour});
}

TR10_API void STRAIGHTLINEABS(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                              int32_t width, int32_t dash, int32_t gap) {
    // Takes no pen style. The line pattern comes from dash and gap, which stand after the width
    // and are handed on as they are.
    drawStraightLineAbs(deviceContext, x1, y1, x2, y2, colour, width, dash, gap);
}

TR10_API void RECTANGLEABSWITHLINES(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                    int32_t segmentLength, int32_t colour, int32_t penStyle, int32_t width,
                                    const PaneRect* clip) {
    // The clip rectangle is passed by reference, so without one nothing is drawn.
    if (clip) drawRectangleWithLines(deviceContext, x1, y1, x2, y2, segmentLength, {penStyle, width, colour}, *clip);
}

TR10_API int32_t SETTEXTBOXFONT(int32_t window, const char* fontName, float points, int32_t bold, int32_t italic,
                                int32_t underline) {
    // Any nonzero number switches a font style on, so callers may use 1 or -1 for true.
    return setTextBoxFont(window, tr10::model::textArgument(fontName), points,
                          {bold != 0, italic != 0, underline != 0});
}

TR10_API int32_t CONVERTDRAWINGOBJECTFILLEDTYPEBYOBJECTNUM(int32_t objectNumber, int32_t toFilled,
                                                           int32_t fillColour) {
    return convertObjectFilledKind(objectNumber, toFilled != 0, fillColour);
}

} // namespace primitives_exports
