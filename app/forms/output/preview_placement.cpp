// The print preview window's size and position limits.

#include "app/forms/output/preview_placement.h"

#include <algorithm>

// Clamps the size before the position, since the left limit depends on the width: a window 718
// wide may start at -618, which leaves 100 pixels showing; unless maximised, its height has no
// upper limit.
QRect KeepPreviewWithinLimits(const QRect& window, const QSize& screen, bool maximised) {
    const int32_t width = std::max(PreviewMinimumWidth, std::min(window.width(), screen.width() + 8));
    int32_t height = std::max(PreviewMinimumHeight, window.height());
    if (maximised) return {0, 0, width, std::min(height, std::max(PreviewMinimumHeight, screen.height() - 1))};
    const int32_t left = std::min(std::max(window.left(), 100 - width), screen.width() - 50);
    const int32_t top = std::min(std::max(window.top(), 0), screen.height() - 50);
    return {left, top, width, height};
}
