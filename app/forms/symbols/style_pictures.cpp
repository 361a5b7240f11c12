// The symbol properties dialog's style pictures from their XPM source.

#include "app/forms/symbols/style_pictures.h"

namespace style_pictures {
#include "data/style_pictures/style_pictures.inc"
} // namespace style_pictures

QPixmap StylePicture(int32_t id) {
    for (const style_pictures::StylePictureSource& source : style_pictures::style_pictures) {
        if (source.id == id) return QPixmap(source.xpm);
    }
    return {};
}
