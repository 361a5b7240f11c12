// The page of one document as the page dialog shows it: the paper styles,
// the quarter turn of a landscape page, the view modes of its list and the
// rounding of shown values.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace projects {

struct PaperStyle {
    const char* name;
    float width;   // inches, upright
    float height;
};
inline constexpr std::array<PaperStyle, 7> kPaperStyles = {{
    {"Letter", 8.5f, 11.0f},
    {"Legal", 8.5f, 14.0f},
    {"Comm. Env. #10", 4.122f, 9.5f},
    {"DL Env.", 4.331f, 8.661f},
    {"4x6in 101.6x152.4mm", 4.0f, 6.0f},
    {"5x7 127.0x177.8mm", 5.0f, 7.0f},
    {"Credit Card 2.13x3.39in 54x86mm", 2.126f, 3.386f},
}};
inline constexpr int32_t kCustomPaperStyle = 7;
inline constexpr char kCustomPaperName[] = "Custom...";

// The style of a displayed size in inches: for a landscape page the size is
// turned upright first, then both sides are compared at two decimals; 7
// (Custom...) when no named style matches.
int32_t FindPaperStyle(float width, float height, int32_t orientation);

// A page's six lengths in twips: width, height, left, right, top, bottom.
using PageLengths = std::array<int32_t, 6>;
enum PageLength : size_t { kWidth, kHeight, kLeft, kRight, kTop, kBottom };
// The lengths in the order of the fields that show them: a landscape page
// turned a quarter turn clockwise; TurnedUpright undoes it.
PageLengths TurnedForDisplay(const PageLengths& upright, int32_t orientation);
PageLengths TurnedUpright(const PageLengths& shown, int32_t orientation);

// The list item of a stored view mode (-1 none) and the stored view mode of an item (0 for none).
int32_t ViewModeListIndex(int32_t viewMode);
int32_t ViewModeOfListIndex(int32_t index);

// Rounded to the decimals, an exact half to the even neighbour, in single precision.
float RoundHalfEven(float value, int32_t decimals);

} // namespace projects
