// The paper styles, the landscape turn and the view modes of the page dialog.

#include "app/projects/page_options.h"

#include <cfenv>
#include <cmath>

namespace projects {

// Converts a page between its stored values and what the page dialog shows: size to paper style,
// lengths upright or turned, view mode to list row. The style lookup rounds both sides of each
// comparison with the function below, so sizes that differ only past two decimals still match. The
// two turns undo each other when given the same orientation.
float RoundHalfEven(float value, int32_t decimals) {
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(value * scale) / scale;
}

int32_t FindPaperStyle(float width, float height, int32_t orientation) {
    // A landscape Letter page comes in as 11 x 8.5 and is swapped to 8.5 x 11, which matches index
    // 0.
    if (orientation == 1) std::swap(width, height);
    const float w = RoundHalfEven(width, 2);
    const float h = RoundHalfEven(height, 2);
    for (size_t i = 0; i < kPaperStyles.size(); ++i) {
        if (RoundHalfEven(kPaperStyles[i].width, 2) == w && RoundHalfEven(kPaperStyles[i].height, 2) == h) {
            return static_cast<int32_t>(i);
        }
    }
    return kCustomPaperStyle;
}

PageLengths TurnedForDisplay(const PageLengths& upright, int32_t orientation) {
    if (orientation != 1) return upright;
    // The upright bottom margin is shown as left, top as right, left as top and right as bottom.
    return {upright[kHeight], upright[kWidth], upright[kBottom], upright[kTop], upright[kLeft], upright[kRight]};
}

PageLengths TurnedUpright(const PageLengths& shown, int32_t orientation) {
    if (orientation != 1) return shown;
    return {shown[kHeight], shown[kWidth], shown[kTop], shown[kBottom], shown[kRight], shown[kLeft]};
}

int32_t ViewModeListIndex(int32_t viewMode) {
    switch (viewMode) {
    case 0: return 0;
    case 2: return 1;
    case 3: return 2;
    default: return -1;
    }
}

int32_t ViewModeOfListIndex(int32_t index) {
    constexpr int32_t kModes[] = {0, 2, 3};
    return index >= 0 && index < 3 ? kModes[index] : 0;
}

} // namespace projects
