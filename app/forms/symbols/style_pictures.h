// The style pictures of the symbol properties dialog (32 x 32 pixels), drawn
// from their readable source in data/style_pictures/ and built into the
// program.
#pragma once

#include <QPixmap>
#include <cstdint>

// The picture of resource id 21, 22 or 41..48; a null picture for any other.
QPixmap StylePicture(int32_t id);
