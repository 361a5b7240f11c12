// The class picker's 47 icons (50 x 27 pixels), drawn from their readable
// source in data/class_picker_icons/ and built into the program.
#pragma once

#include <QPixmap>
#include <cstdint>

namespace symbols {

inline constexpr int32_t kClassPickerIconCount = 47;
inline constexpr int32_t kClassPickerIconWidth = 50;
inline constexpr int32_t kClassPickerIconHeight = 27;

// Icon n for n in 1..47; a null picture for any other number.
QPixmap ClassPickerIcon(int32_t number);

} // namespace symbols
