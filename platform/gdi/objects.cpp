// Pens, brushes, fonts and the stock objects.

#include "platform/gdi/objects.h"

#include "platform/gdi/surfaces.h"

#include <array>
#include <memory>

namespace platform::gdi {
namespace {

template <class Object, class... Arguments>
Handle addObject(bool stock, Arguments&&... arguments) {
    auto object = std::make_unique<Object>(std::forward<Arguments>(arguments)...);
    // The flag has to be set before the next line, which gives the object away and leaves this
    // pointer empty.
    object->stock = stock;
    return handles().add(std::move(object));
}

// The range test relies on the styles being numbered without gaps from PS_SOLID (0) to PS_NULL
// (5).
bool isKnownPenStyle(int32_t style) { return style >= PS_SOLID && style <= PS_NULL; }

// The system font: a bold sans-serif face of 16 pixels cell height.
FontSpec systemFontSpec() {
    FontSpec spec;
    spec.height = 16;
    spec.weight = FW_BOLD;
    spec.face = "SYSTEM";
    return spec;
}

template <class Object>
const Object& selected(const DeviceContext& context, ObjectKind kind) {
    // The cast is unchecked: the slot numbered by a kind must hold an object of exactly that kind,
    // and must not be empty.
    return static_cast<const Object&>(*context.selectedObjects[static_cast<size_t>(kind)]);
}

} // namespace

const Pen& selectedPen(const DeviceContext& context) { return selected<Pen>(context, ObjectKind::Pen); }
const Brush& selectedBrush(const DeviceContext& context) { return selected<Brush>(context, ObjectKind::Brush); }
const Font& selectedFont(const DeviceContext& context) { return selected<Font>(context, ObjectKind::Font); }

std::vector<int> Pen::patternRuns() const {
    // Solid, null and wide pens leave here, so the switch sees dashed and dotted styles only, and
    // PS_DASHDOTDOT takes the default.
    if (!isPatterned()) return {};
    switch (style) {
    // Each list has an even number of runs, so a repeat starts with a drawn run again: 18 drawn
    // and 6 left make a period of 24 pixels.
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    default: return {9, 3, 3, 3, 3, 3};
    }
}

Handle createPen(int32_t style, int32_t width, ColorRef colour) {
    // The width is stored as given, even at 0 or below; devicePen turns such widths into one dot.
    return isKnownPenStyle(style) ? addObject<Pen>(false, style, width, colour) : 0;
}

Handle createSolidBrush(ColorRef colour) { return addObject<Brush>(false, Brush::Fill::Solid, colour); }

Handle createHatchBrush(int32_t hatchStyle, ColorRef colour) {
    return hatchStyle == HS_DIAGCROSS ? addObject<Brush>(false, Brush::Fill::DiagonalCross, colour) : 0;
}

Handle createFont(const FontSpec& spec) { return addObject<Font>(false, spec); }

Handle getStockObject(StockObject which) {
    // The objects are made once, on the first call, and later calls return the same handles. Their
    // order must match the enumerators of StockObject, which index the array: WhiteBrush is 0 and
    // SystemFont is 4.
    static const std::array<Handle, 5> stock = {
        addObject<Brush>(true, Brush::Fill::Solid, rgb(255, 255, 255)),
        addObject<Brush>(true, Brush::Fill::Hollow, rgb(0, 0, 0)),
        addObject<Pen>(true, PS_SOLID, 0, rgb(0, 0, 0)),
        addObject<Pen>(true, PS_NULL, 0, rgb(0, 0, 0)),
        addObject<Font>(true, systemFontSpec()),
    };
    return stock[static_cast<size_t>(which)];
}

} // namespace platform::gdi
