// The class picker's icons from their XPM source.

#include "app/forms/symbols/class_picker_icons.h"

namespace class_picker_icons {
#include "data/class_picker_icons/class_icons.inc"
} // namespace class_picker_icons

namespace symbols {

QPixmap ClassPickerIcon(int32_t number) {
    if (number < 1 || number > kClassPickerIconCount) return {};
    return QPixmap(class_picker_icons::class_icons[number - 1]);
}

} // namespace symbols
