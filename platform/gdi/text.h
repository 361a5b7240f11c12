// Text: fonts mapped to installed faces, text out, formatted text in a
// rectangle, text extents and metrics. Texts are Windows-1252 bytes; sizes
// are pixels at 96 dots per inch; glyphs are drawn without antialiasing in the
// text colour, and in opaque background mode on the background colour. The Qt
// fonts that stand for font requests are in qt_fonts.h. On pages and pictures
// positions, font sizes and measurements are logical units (mapping.h).
#pragma once

#include "platform/gdi/basics.h"

#include <span>
#include <string_view>

namespace platform::gdi {

// Formatting flags of drawText.
constexpr uint32_t DT_TOP = 0x0;
constexpr uint32_t DT_LEFT = 0x0;
constexpr uint32_t DT_CENTER = 0x1;
constexpr uint32_t DT_RIGHT = 0x2;
constexpr uint32_t DT_VCENTER = 0x4;   // with DT_SINGLELINE only
constexpr uint32_t DT_BOTTOM = 0x8;    // with DT_SINGLELINE only
constexpr uint32_t DT_WORDBREAK = 0x10;
constexpr uint32_t DT_SINGLELINE = 0x20;
constexpr uint32_t DT_CALCRECT = 0x400;
constexpr uint32_t DT_NOPREFIX = 0x800;

// number * numerator / denominator with the product in 64 bits, rounded half
// away from zero; -1 when the denominator is 0 or the result does not fit.
int32_t mulDiv(int32_t number, int32_t numerator, int32_t denominator);

// A face name the system's files use and the installed family with its
// metrics that stands for it.
struct FaceSubstitution {
    std::string_view face;
    const char* family;
};
std::span<const FaceSubstitution> faceSubstitutions();

// Draws one line with its top-left corner at (x, y).
bool textOut(Handle deviceContext, int32_t x, int32_t y, std::string_view text);

// Draws text into a rectangle, clipped to it: lines break at line breaks and,
// with DT_WORDBREAK, between words that would pass the right edge; "&" marks
// the next character as underlined ("&&" is one "&") unless DT_NOPREFIX is
// given. With DT_CALCRECT nothing is drawn and the rectangle's right and
// bottom are set to the text's extent. Returns the text's height, or with
// DT_VCENTER or DT_BOTTOM the distance from the rectangle's top to the text's
// bottom; 0 on failure.
int32_t drawText(Handle deviceContext, std::string_view text, Rect* rectangle, uint32_t format);

// The width and height of one line of text in the selected font.
bool getTextExtentPoint32(Handle deviceContext, std::string_view text, Size* size);

struct TextMetrics {
    int32_t height = 0;  // cell height: ascent + descent
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t internalLeading = 0;  // cell height less character height
    int32_t externalLeading = 0;
    int32_t averageCharWidth = 0;
    int32_t maxCharWidth = 0;
    int32_t weight = 0;
    bool italic = false;
    bool underlined = false;
};

bool getTextMetrics(Handle deviceContext, TextMetrics* metrics);

} // namespace platform::gdi
