// The drawing primitives every engine drawing goes through: each takes
// absolute pixel coordinates of a device context, makes its own pen and
// brush, draws, selects the previous objects back and frees what it made.
#pragma once

#include "platform/gdi/basics.h"
#include "tr10/pane_records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tr10::render {

using platform::Handle;

// The engine's RGB colour (red in the low byte) as the platform takes it.
inline platform::gdi::ColorRef colourRef(int32_t colour) { return static_cast<platform::gdi::ColorRef>(colour); }

// A pen as the engine asks for one: platform pen style, width, RGB colour.
struct PenRequest {
    int32_t style = 0;
    int32_t width = 0;
    int32_t colour = 0;

    bool operator==(const PenRequest&) const = default;
};

// How the inside of a shape is filled.
struct FillRequest {
    enum class Kind { None, Solid, Hatched };
    Kind kind = Kind::None;
    int32_t colour = 0;
};

// A solid fill; a colour below 0 gives a diagonal-cross hatch in -colour.
FillRequest solidOrHatchedFill(int32_t colour);

// Two corners in any order, as the platform's rectangle that draws them both:
// right and bottom are moved out by 1.
platform::gdi::Rect adjustRectSize(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

enum class BoxShape { Rectangle, Ellipse, RoundRect };

// A rectangle, ellipse or round rectangle through both corners (any order);
// the corner size is read for round rectangles only.
void drawBox(Handle deviceContext, BoxShape shape, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
             int32_t cornerWidth, int32_t cornerHeight, const PenRequest& pen, const FillRequest& fill);

// The counter-clockwise arc of the ellipse in box (x1, y1)-(x2, y2) from the
// ray towards `start` to the ray towards `end`; the box is put in order only
// when `normalise` is set. The end point's pixel is set afterwards.
void drawArcAbs(Handle deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, platform::gdi::Point start,
                platform::gdi::Point end, const PenRequest& pen, bool normalise);

// A line that includes both of its end points.
void drawLineAbs(Handle deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const PenRequest& pen);

// A horizontal (y1 = y2) or vertical line of dashes of `dash` pixels with
// gaps of `gap` pixels, from the smaller coordinate to the larger one, both
// included. A dash below 1, or a dash and gap adding up to less than 1,
// draws nothing.
void drawStraightLineAbs(Handle deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                         int32_t width, int32_t dash, int32_t gap);

// The outline of (x1, y1)-(x2, y2) (in order) as four edges of steps of at
// most `segment` pixels, each drawn only where its box widened by 1 meets
// the clip rectangle. A segment below 1 draws nothing.
void drawRectangleWithLines(Handle deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t segment,
                            const PenRequest& pen, const PaneRect& clip);

// The styles of a text: bits 4 bold, 5 italic and 6 underline of a text
// style or a text box's style bits.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
TextStyle textStyleOfBits(int32_t bits);

// Makes a font of the face (blanks around it are ignored) with that
// character height in pixels, bold or normal weight; the caller frees it.
Handle createTextFont(std::string_view face, int32_t characterHeight, const TextStyle& style);

// The character height of a size in points at 96 dpi, the size rounded first.
int32_t pointsToPixels(float points);

// Makes a font of `points` size with the styles asked for, gives it to the
// window as its font and returns its handle, which the caller frees; 0 when
// the window is not registered.
Handle setTextBoxFont(Handle window, const std::string& face, float points, const TextStyle& style);

// Turns drawing-layer object n into its filled (toFilled) or hollow twin kind
// and, when filling with a colour of 0 or more, sets its fill colour. Returns
// the new kind, or 0 (changing nothing) when the kind has no twin or n is not
// an object.
int32_t convertObjectFilledKind(int32_t objectNumber, bool toFilled, int32_t fillColour);

} // namespace tr10::render
