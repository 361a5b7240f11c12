// Where the wire-label page window draws its preview: the page scaled into
// the preview area with its shadow, and the tape and label shapes of every
// cell of the page's label grid, in pixels.
#pragma once

#include "tr10.h"

#include <QRect>
#include <vector>

namespace output {

// The gap kept free inside the area, and the shadow's offset, in pixels.
inline constexpr int kPreviewShadowPixels = 6;

struct LabelPagePreview {
    // Pixels per twip.
    double scale = 0;
    // The page and its shadow in the area.
    QRect page;
    QRect shadow;
    // Within the page: the whole cell of each label when any tape is used,
    // and each label's own area.
    std::vector<QRect> tapes;
    std::vector<QRect> labels;
};

// The preview of the page in an area of the size (pixels); a page without a
// positive size shows nothing.
LabelPagePreview LabelPagePreviewLayout(const LabelDocument& page, int areaWidth, int areaHeight);

} // namespace output
