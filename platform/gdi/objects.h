// Pens, brushes and fonts: the drawing objects selected into a device context,
// and the stock objects that belong to the layer.
#pragma once

#include "platform/gdi/basics.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::gdi {

// Pen styles. Dashed and dotted styles apply to pens of width 1 or less; a
// wider pen of such a style draws solid lines.
constexpr int32_t PS_SOLID = 0;
constexpr int32_t PS_DASH = 1;
constexpr int32_t PS_DOT = 2;
constexpr int32_t PS_DASHDOT = 3;
constexpr int32_t PS_DASHDOTDOT = 4;
constexpr int32_t PS_NULL = 5;

// The one hatch pattern the layer offers: two diagonals crossing every 8 pixels.
constexpr int32_t HS_DIAGCROSS = 5;

// Font weights; 0 asks for the normal weight.
constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;

class Pen : public GdiObject {
public:
    Pen(int32_t penStyle, int32_t penWidth, ColorRef penColour)
        : style(penStyle), width(penWidth), colour(penColour) {}
    ObjectKind kind() const override { return ObjectKind::Pen; }

    bool isNull() const { return style == PS_NULL; }
    // A pen of width 1 or less draws one pixel wide; wider pens are round-capped.
    bool isWide() const { return width > 1; }
    // A dashed or dotted pen that draws its pattern.
    bool isPatterned() const { return !isWide() && style != PS_SOLID && style != PS_NULL; }
    // The lengths in pixels of the pattern's runs, drawn and left alternately
    // from a drawn one; empty for a pen that draws solid.
    std::vector<int> patternRuns() const;

    int32_t style;
    int32_t width;
    ColorRef colour;
};

class Brush : public GdiObject {
public:
    enum class Fill { Solid, DiagonalCross, Hollow };
    Brush(Fill brushFill, ColorRef brushColour) : fill(brushFill), colour(brushColour) {}
    ObjectKind kind() const override { return ObjectKind::Brush; }

    // Whether a hatched brush sets pixel (x, y); the pattern is anchored at the
    // device context's origin.
    static bool isHatchPixel(int32_t x, int32_t y) { return ((x - y) & 7) == 0 || ((x + y) & 7) == 7; }

    Fill fill;
    ColorRef colour;
};

// What a font is asked to be.
struct FontSpec {
    // Below 0: character height in pixels; above 0: cell height (character
    // height plus internal leading); 0: the default size.
    int32_t height = 0;
    int32_t weight = 0;
    bool italic = false;
    bool underline = false;
    std::string face;  // Windows-1252
};

class Font : public GdiObject {
public:
    explicit Font(FontSpec fontSpec) : spec(std::move(fontSpec)) {}
    ObjectKind kind() const override { return ObjectKind::Font; }
    FontSpec spec;
};

class DeviceContext;

// The objects selected into a device context (there always is one of each).
const Pen& selectedPen(const DeviceContext& context);
const Brush& selectedBrush(const DeviceContext& context);
const Font& selectedFont(const DeviceContext& context);

// 0 for an unknown pen style.
Handle createPen(int32_t style, int32_t width, ColorRef colour);
Handle createSolidBrush(ColorRef colour);
// 0 for any hatch style but HS_DIAGCROSS.
Handle createHatchBrush(int32_t hatchStyle, ColorRef colour);
Handle createFont(const FontSpec& spec);

enum class StockObject { WhiteBrush, NullBrush, BlackPen, NullPen, SystemFont };

// The layer's own object of that kind; it is never deleted.
Handle getStockObject(StockObject which);

} // namespace platform::gdi
