// Colour helpers on 0x00BBGGRR colours: set the hue, split into components.

#include "outside/convert/tr10convert.h"

#include <algorithm>
#include <cmath>

namespace {

struct Rgb {
    double red;
    double green;
    double blue;
};

Rgb componentsOf(int32_t colour) {
    return {static_cast<double>(colour & 0xFF) / 255.0, static_cast<double>((colour >> 8) & 0xFF) / 255.0,
            static_cast<double>((colour >> 16) & 0xFF) / 255.0};
}

int32_t colourOf(const Rgb& rgb) {
    const auto byte = [](double value) { return static_cast<int32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); };
    return byte(rgb.red) | (byte(rgb.green) << 8) | (byte(rgb.blue) << 16);
}

// One component of the HSL to RGB conversion; t is the hue (0..1) shifted by
// a third for red and blue.
double hslComponent(double p, double q, double t) {
    if (t < 0.0) t += 1.0;
    if (t > 1.0) t -= 1.0;
    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

} // namespace

TR10_API_CONVERT int32_t CHANGECOLORHUE(int32_t colour, int32_t hue) {
    if ((colour & ~0xFFFFFF) != 0) return colour;  // a system colour code, not an RGB value
    const Rgb rgb = componentsOf(colour);
    const double high = std::max({rgb.red, rgb.green, rgb.blue});
    const double low = std::min({rgb.red, rgb.green, rgb.blue});
    if (high == low) return colour;  // a grey has no hue
    const double lightness = (high + low) / 2.0;
    const double saturation = (high - low) / (lightness <= 0.5 ? high + low : 2.0 - high - low);
    const double h = static_cast<double>(((hue % 360) + 360) % 360) / 360.0;
    const double q = lightness <= 0.5 ? lightness * (1.0 + saturation) : lightness + saturation - lightness * saturation;
    const double p = 2.0 * lightness - q;
    return colourOf({hslComponent(p, q, h + 1.0 / 3.0), hslComponent(p, q, h), hslComponent(p, q, h - 1.0 / 3.0)});
}

TR10_API_CONVERT void GETRGBFROMCOLOR(int32_t colour, int32_t* red, int32_t* green, int32_t* blue) {
    if (red != nullptr) *red = colour & 0xFF;
    if (green != nullptr) *green = (colour >> 8) & 0xFF;
    if (blue != nullptr) *blue = (colour >> 16) & 0xFF;
}
