// Where the print preview window may stand and how large it may be, on a
// screen of a given size in pixels.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>

inline constexpr int32_t PreviewMinimumWidth = 718;
inline constexpr int32_t PreviewMinimumHeight = 572;

// The window's rectangle (left, top, width, height in pixels) kept within
// its limits: at least the minimum size and at most 8 pixels wider than the
// screen, the left edge from 100 - width to the screen width - 50, the top
// from 0 to the screen height - 50; maximised at (0, 0) and at most the
// screen height - 1 high.
QRect KeepPreviewWithinLimits(const QRect& window, const QSize& screen, bool maximised);
