// Twips, the unit of window positions and sizes: a fixed 15 to the pixel, so
// 96 pixels make the 1,440 twips of an inch.
#pragma once

#include <cmath>
#include <cstdint>

namespace shell {

inline constexpr int32_t TwipsPerPixel = 15;

constexpr int32_t PixelsToTwips(int32_t pixels) { return pixels * TwipsPerPixel; }

// Whole pixels, the fraction cut off as an integer division does.
constexpr int32_t TwipsToPixels(int32_t twips) { return twips / TwipsPerPixel; }

// Pixels with their fraction, as text layouts measure lengths.
constexpr double PixelsOfTwips(double twips) { return twips / TwipsPerPixel; }

// A length in pixels with its fraction to the nearest twip.
inline int32_t TwipsOfPixels(double pixels) { return int32_t(std::lround(pixels * TwipsPerPixel)); }

// The size of the screen in twips.
struct ScreenTwips {
    int32_t width = 0;
    int32_t height = 0;
};

// The primary screen's size in twips; 0 x 0 when there is no screen.
ScreenTwips CurrentScreenTwips();

} // namespace shell
