// Border codes and widths, and the border drawn as nested rectangles.

#include "app/output/print_borders.h"

#include "outside/convert/tr10convert.h"
#include "tr10.h"
#include "app/base/standard_colors.h"

#include <array>

namespace output {
namespace print_borders {

// Turns a border type into a bit pattern, and the pattern into the room it needs and the nested
// rectangles it draws. The code is looked up first and then handed to the width and drawing calls,
// which scan the same 15 bits, so higher bits neither widen nor draw. Type 7 is 295, bits 0, 1, 2,
// 5 and 8: five lines.
constexpr std::array<int32_t, kBorderTypes> kBorderCodes = {1, 3, 15, 9, 51, 231, 39, 295};
constexpr int32_t kPatternBits = 15;
constexpr int32_t kBorderMargin = 10;
constexpr int32_t kSolidPen = 0;

} // namespace print_borders

int32_t GetPRVBorderCode(int32_t borderType) {
    if (borderType < 0 || borderType >= kBorderTypes) return 0;
    return print_borders::kBorderCodes[static_cast<size_t>(borderType)];
}

int32_t HighestSetBitPosition(int32_t code) {
    for (int32_t bit = print_borders::kPatternBits - 1; bit >= 0; --bit) {
        if (EXAMINEBIT(&code, bit) != 0) return bit + 1;
    }
    return 0;
}

int32_t PrintBorderWidth(int32_t code) {
    // For code 295 the highest bit is 8, so its position is 9 and the border takes 10 + 9 = 19
    // pixels.
    return code > 0 ? print_borders::kBorderMargin + HighestSetBitPosition(code) : 0;
}

void PrintBorder(int32_t deviceContext, int32_t code, int32_t left, int32_t top, int32_t right, int32_t bottom,
                 int32_t edgeOffset, bool absolute) {
    const int32_t originX = absolute ? left : -left;
    const int32_t originY = absolute ? top : -top;
    const int32_t endX = absolute ? right : right - left;
    const int32_t endY = absolute ? bottom : bottom - top;
    for (int32_t bit = 0; bit < print_borders::kPatternBits; ++bit) {
        if (EXAMINEBIT(&code, bit) == 0) continue;
        const int32_t inset = edgeOffset + bit;
        // The extra 1 keeps the far edges inside right and bottom: absolute 0 to 100, offset 0 and
        // bit 3 run from 3 to 96.
        RECTANGLEABS(deviceContext, originX + inset, originY + inset, endX - inset - 1, endY - inset - 1,
                     shell::kBlackRgb, print_borders::kSolidPen, 1);
    }
}

} // namespace output
