// Colour helpers on 0x00BBGGRR colours.

#include "outside/convert/tr10convert.h"

#include <gtest/gtest.h>

namespace {

// Each component must lie in 0 to 255, as nothing is masked and a larger value would spill into
// the next byte. rgb(12, 34, 56) gives 0x0038220C, with red in the lowest byte.
constexpr int32_t rgb(int32_t red, int32_t green, int32_t blue) { return red | (green << 8) | (blue << 16); }

TEST(Colours, GetRgbFromColorSplitsTheComponents) {
    // No component can be -1, so an output the call leaves unwritten fails its check.
    int32_t red = -1, green = -1, blue = -1;
    GETRGBFROMCOLOR(rgb(12, 34, 56), &red, &green, &blue);
    EXPECT_EQ(red, 12);
    EXPECT_EQ(green, 34);
    EXPECT_EQ(blue, 56);
}

TEST(Colours, ChangeColorHueSetsTheHueAndKeepsTheRest) {
    struct Case {
        const char* name;
        int32_t colour;
        int32_t hue;
        int32_t expected;
    };
    // Keeping lightness and saturation means the largest and smallest components stay while the
    // hue moves them between channels: (255, 128, 128) turned to 120 becomes (128, 255, 128).
    const Case cases[] = {
        {"red to green", rgb(255, 0, 0), 120, rgb(0, 255, 0)},
        {"red to blue", rgb(255, 0, 0), 240, rgb(0, 0, 255)},
        {"green to red, hue taken modulo 360", rgb(0, 255, 0), 360, rgb(255, 0, 0)},
        {"a negative hue counts from 360", rgb(255, 0, 0), -120, rgb(0, 0, 255)},
        {"dark red to dark cyan keeps lightness", rgb(128, 0, 0), 180, rgb(0, 128, 128)},
        {"pale colour keeps its saturation", rgb(255, 128, 128), 120, rgb(128, 255, 128)},
        {"the hue it has already changes nothing", rgb(0, 255, 0), 120, rgb(0, 255, 0)},
        {"a grey has no hue", rgb(90, 90, 90), 200, rgb(90, 90, 90)},
        {"a system colour code stays", static_cast<int32_t>(0x80000005u), 200, static_cast<int32_t>(0x80000005u)},
    };
    for (const Case& c : cases) EXPECT_EQ(CHANGECOLORHUE(c.colour, c.hue), c.expected) << c.name;
}

} // namespace
